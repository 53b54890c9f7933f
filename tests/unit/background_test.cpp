// The background chooser: its drive, folder and file lists on real folders, linked one to the
// next; the picture chosen behind the board and kept for the next run; a file that is no bitmap
// refused; the chooser used beside the styles dialog and keeping its choices between openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/background_form.h"
#include "game/style_form.h"
#include "program_fixture.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::platform;
using ruzoror::testing::solidBitmap;

namespace {

using ruzoror::testing::InFolder;

using Names = std::vector<std::string>;

// Copies the items in [from, to) into a plain vector of strings, where a negative `to` means the
// end of the list. For example, itemsOf(folders().items(), 1) drops the place's root at index 0,
// and itemsOf(items, 0, openCount()) keeps only the open folders. Neither bound is checked, so
// both must lie within the list.
Names itemsOf(const ItemList& items, int from = 0, int to = -1) {
  return Names(items.begin() + from, to < 0 ? items.end() : items.begin() + to);
}

// Each test writes its files under dir, starts the program in a chosen folder, then drives the
// background form's place, folder and file lists through services.dispatch, the way the player's
// clicks reach them.
class Background : public ruzoror::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Only two places are given, the root and the test folder, so place index 1 always means dir;
    // the tests below rely on that index.
    services.Places = {"/", dir.string()};
  }

  // The program started from `current` as the process's current folder.
  void startIn(const fs::path& current) {
    const InFolder here(current);
    start();
    // Discards what start-up logged, so a later takeLog() in a test holds only what that test's
    // own steps reported.
    takeLog();
  }

  game::TfrmBG& bg() { return *program->frmBG; }
  DriveComboBox& places() { return bg().DriveComboBox1; }
  DirectoryListBox& folders() { return bg().DirectoryListBox1; }
  FileListBox& files() { return bg().FileListBox1; }
  // The raw bytes of the main form's Image2 picture, compared directly with solidBitmap(...)
  // bytes; empty means no picture has been loaded.
  const std::string& background() { return main().Image2.Picture.Bytes; }

  // Records a non-fatal failure when the text is missing, then returns the list's size, which the
  // caller passes on as the index.
  static int indexOf(const ItemList& items, const std::string& text) {
    const auto it = std::find(items.begin(), items.end(), text);
    EXPECT_NE(it, items.end()) << "no item " << text;
    return static_cast<int>(it - items.begin());
  }
  // What the lists' widgets do with the player's choice.
  void choosePlace(const std::string& path) {
    // Searches places(), the plain place paths, rather than the combo's items. The lambda captures
    // `index` by reference, so dispatch must run it before this helper returns.
    const auto& all = places().places();
    const int index = static_cast<int>(std::find(all.begin(), all.end(), path) - all.begin());
    services.dispatch([&] { places().setItemIndex(index); });
  }
  // Folder entries are the open path from the place's root down to the current folder, followed by
  // that folder's subfolders. Opening an entry of the open path goes back up to it, and opening a
  // subfolder goes down.
  void openFolder(const std::string& text) {
    const int index = indexOf(folders().items(), text);
    services.dispatch([&] {
      folders().setItemIndex(index);
      folders().OpenCurrent();
    });
  }
  // After setting the index, OnChange is called explicitly, and the tests treat that call as what
  // loads the picture. Selecting by index alone is also what reopening the chooser does, and that
  // loads nothing.
  void pick(const std::string& text) {
    const int index = indexOf(files().items(), text);
    services.dispatch([&] {
      files().setItemIndex(index);
      files().OnChange();
    });
  }
  // The box is set before its click handler is dispatched, so the handler sees the new state and
  // passes it on to Image2.Stretch.
  void setStretch(bool on) {
    bg().CheckBox1.Checked = on;
    services.dispatch(bg().CheckBox1.OnClick);
  }
};

}  // namespace

// A path belongs to the deepest place that holds it by whole path parts. "/home/anna/pictures" is
// not inside "/home/ann" and so falls to "/" (0); "/home/ann/sticker" stays on "/home/ann" (1);
// "/home/ann/stick/../x" resolves the ".." before matching, which also gives 1. setPlaces drops
// the repeated "/home/ann" and the trailing slash.
TEST(DriveComboBox, APathLiesOnTheDeepestPlaceThatHoldsItWholeFoldersOnly) {
  DriveComboBox places("places", nullptr);
  places.setPlaces({"/", "/home/ann", "/home/ann/stick/", "/home/ann"});
  EXPECT_EQ(places.places(), (Names{"/", "/home/ann", "/home/ann/stick"})) << "each once, plain";
  const std::pair<const char*, int> table[] = {
      {"/", 0},
      {"/usr/share", 0},
      {"/home/ann", 1},
      {"/home/ann/pictures", 1},
      {"/home/anna/pictures", 0},  // not inside /home/ann
      {"/home/ann/stick", 2},
      {"/home/ann/stick/a/b", 2},
      {"/home/ann/sticker", 1},
      {"/home/ann/stick/../x", 1},
  };
  for (const auto& [path, place] : table) EXPECT_EQ(places.PlaceOf(path), place) << path;
}

// Starting in dir/pics selects place 1 and opens two folders (dir, then pics), so pics is at index
// 1 with its subfolder "deep" after it. No file is selected (-1), stretch starts checked, and the
// form stays hidden.
TEST_F(Background, OpensInTheCurrentFolderOnThePlaceThatHoldsIt) {
  fs::create_directories(dir / "pics" / "deep");
  put("pics/a.bmp", solidBitmap());
  startIn(dir / "pics");

  EXPECT_EQ(itemsOf(places().items()), (Names{"/", dir.string()}));
  EXPECT_EQ(places().itemIndex(), 1);
  EXPECT_EQ(folders().drive(), dir.string());
  EXPECT_EQ(folders().directory(), (dir / "pics").string());
  EXPECT_EQ(itemsOf(folders().items()), (Names{dir.string(), "pics", "deep"}));
  EXPECT_EQ(folders().openCount(), 2);
  EXPECT_EQ(folders().itemIndex(), 1) << "the current folder is the one selected";
  EXPECT_EQ(itemsOf(files().items()), Names{"a.bmp"});
  EXPECT_EQ(files().itemIndex(), -1);
  EXPECT_TRUE(bg().CheckBox1.Checked);
  EXPECT_FALSE(bg().Visible);
  EXPECT_TRUE(background().empty()) << "nothing is loaded before the player picks";
}

TEST_F(Background, APlaceShowsItsFoldersAndAFolderItsPictures) {
  put("top.bmp", solidBitmap());
  put("pics/a.bmp", solidBitmap());
  put("pics/deep/b.bmp", solidBitmap());
  startIn(dir / "pics" / "deep");
  EXPECT_EQ(itemsOf(files().items()), Names{"b.bmp"});

  choosePlace("/");
  EXPECT_EQ(folders().directory(), "/");
  EXPECT_EQ(files().directory(), "/");
  EXPECT_EQ(folders().openCount(), 1);
  // The path part right after "/" in the absolute test folder (for /tmp/x it is "tmp") must appear
  // among the root's subfolders.
  const std::string top = std::next(dir.begin())->string();  // the folder under "/" holding ours
  // From index 1 on, since index 0 is the root entry itself.
  const Names rootFolders = itemsOf(folders().items(), 1);
  EXPECT_NE(std::find(rootFolders.begin(), rootFolders.end(), top), rootFolders.end());

  choosePlace(dir.string());
  // Subfolders come sorted by name, so pics falls between music and sound. top.bmp is the only
  // bitmap directly in dir.
  EXPECT_EQ(itemsOf(folders().items()), (Names{dir.string(), "music", "pics", "sound", "ty"}));
  EXPECT_EQ(itemsOf(files().items()), Names{"top.bmp"});

  openFolder("pics");
  EXPECT_EQ(files().directory(), (dir / "pics").string());
  EXPECT_EQ(itemsOf(files().items()), Names{"a.bmp"});
  // The first openCount() entries form the open path, here the place root and pics.
  EXPECT_EQ(itemsOf(folders().items(), 0, folders().openCount()), (Names{dir.string(), "pics"}));
  openFolder("deep");
  EXPECT_EQ(itemsOf(files().items()), Names{"b.bmp"});

  // The place's root, first of the open folders, is the way back up; there is none above it.
  openFolder(dir.string());
  EXPECT_EQ(folders().directory(), dir.string());
  EXPECT_EQ(folders().openCount(), 1);
  EXPECT_EQ(itemsOf(files().items()), Names{"top.bmp"});
  // An empty log shows that moving through places and folders reported nothing.
  EXPECT_EQ(takeLog(), Names{});
}

// Only names ending in ".bmp" in any case are listed; "bmp" with no dot, ".bmp.txt", ".bmpx",
// ".png" and the dot-led ".hidden.bmp" are left out.
TEST_F(Background, TheFileListShowsBitmapsWhateverTheirCaseAndNothingElse) {
  for (const char* name :
       {"c.Bmp", "a.bmp", "B.BMP", "d.png", "e.bmp.txt", "f.bmpx", "bmp", ".hidden.bmp"})
    put(std::string("pics/") + name, solidBitmap());
  fs::create_directories(dir / "pics" / "g.bmp");
  startIn(dir / "pics");
  // The order ignores case, so B.BMP sorts between a.bmp and c.Bmp.
  EXPECT_EQ(itemsOf(files().items()), (Names{"a.bmp", "B.BMP", "c.Bmp"}));
  // Entries past the open path are subfolders, and the folder g.bmp is the only one here.
  EXPECT_EQ(itemsOf(folders().items(), folders().openCount()), Names{"g.bmp"})
      << "a folder named like a picture is a folder";
}

// Names on disk are UTF-8, while the lists show them in the game's single-byte text. A character
// with no such form shows as '?', yet picking the shown name still opens the file by its disk
// spelling; the different bitmap sizes (2x1 and 3x1) show which file was loaded.
TEST_F(Background, NamesOnDiskShowAsGameTextAndOpenByTheirOwnSpelling) {
  const std::string summer = "\xC3\x89t\xC3\xA9";            // "Été" in UTF-8
  const std::string cafe = "caf\xC3\xA9.bmp";                // "café.bmp"
  const std::string kanji = "\xE6\x97\xA5\xE6\x9C\xAC.bmp";  // two characters Windows-1252 lacks
  put(summer + "/" + cafe, solidBitmap(2, 1));
  put(summer + "/" + kanji, solidBitmap(3, 1));
  startIn(dir);

  openFolder("\xC9t\xE9");
  EXPECT_EQ(folders().directory(), (dir / summer).string());
  EXPECT_EQ(itemsOf(files().items()), (Names{"caf\xE9.bmp", "??.bmp"}));
  pick("caf\xE9.bmp");
  EXPECT_EQ(background(), solidBitmap(2, 1));
  pick("??.bmp");
  EXPECT_EQ(background(), solidBitmap(3, 1));
  EXPECT_EQ(takeLog(), Names{});
}

// Each failed pick logs one error and leaves the earlier 4x4 picture in place, while the file list
// keeps the failed name selected.
TEST_F(Background, AFileThatIsNoBitmapIsReportedAndTheBackgroundStays) {
  put("pics/good.bmp", solidBitmap(4, 4));
  put("pics/text.bmp", "not a picture at all, though named like one");
  put("pics/empty.bmp", "");
  put("pics/gone.bmp", solidBitmap());
  startIn(dir / "pics");
  pick("good.bmp");
  ASSERT_EQ(background(), solidBitmap(4, 4));
  // The list was read before the removal, so gone.bmp is still offered; picking it fails at
  // opening, a different message from a file that opens but is no bitmap.
  fs::remove(dir / "pics" / "gone.bmp");  // after the folder was listed

  const std::string in = (dir / "pics").string() + "/";
  const std::pair<const char*, std::string> table[] = {
      {"text.bmp", "error \"Cannot load picture " + in + "text.bmp: not a bitmap\""},
      {"empty.bmp", "error \"Cannot load picture " + in + "empty.bmp: not a bitmap\""},
      {"gone.bmp", "error \"Cannot open file " + in + "gone.bmp\""},
  };
  for (const auto& [name, report] : table) {
    pick(name);
    EXPECT_EQ(takeLog(), Names{report}) << name;
    EXPECT_EQ(background(), solidBitmap(4, 4)) << name;
    EXPECT_EQ(files().items()[static_cast<std::size_t>(files().itemIndex())], name)
        << "the list shows what the player picked";
  }
}

// Closing the main form writes the chosen picture's bytes to VORE.BMP in dir, the program folder,
// and the next start loads it back with stretch on.
TEST_F(Background, APictureChosenComesBackAtTheNextStart) {
  put("pics/sky.bmp", solidBitmap(5, 3, colors::Navy));
  startIn(dir / "pics");
  pick("sky.bmp");
  services.dispatch([&] { main().Close(); });
  EXPECT_EQ(readFile((dir / "VORE.BMP").string()), solidBitmap(5, 3, colors::Navy));

  // The first program is destroyed before the second start, so nothing carries over but files on
  // disk.
  program.reset();
  startIn(dir);
  EXPECT_EQ(background(), solidBitmap(5, 3, colors::Navy));
  EXPECT_TRUE(main().Image2.Stretch);
}

// Panel22 on the styles form shows the chooser, and Button1 hides it with ModalResult Ok. On
// reopening, the place, folder, selection and stretch box are kept while the file list is read
// again. a.bmp now sorts first, so the selection follows b.bmp by name to index 1 rather than
// staying at index 0.
TEST_F(Background, KeepsItsChoicesBetweenOpeningsAndSeesNewPictures) {
  put("pics/b.bmp", solidBitmap(2, 2));
  startIn(dir);
  game::TfrmStyle& style = *program->frmStyle;
  style.Panel22.OnClick();
  ASSERT_TRUE(bg().Visible);
  openFolder("pics");
  pick("b.bmp");
  setStretch(false);
  EXPECT_FALSE(main().Image2.Stretch);
  services.dispatch(bg().Button1.OnClick);
  EXPECT_FALSE(bg().Visible);
  EXPECT_EQ(bg().Button1.ModalResult, modal::Ok);

  put("pics/a.bmp", solidBitmap(1, 1));  // saved while the chooser was closed
  style.Panel22.OnClick();
  EXPECT_TRUE(bg().Visible);
  EXPECT_EQ(places().itemIndex(), 1);
  EXPECT_EQ(folders().directory(), (dir / "pics").string());
  EXPECT_EQ(itemsOf(files().items()), (Names{"a.bmp", "b.bmp"}));
  EXPECT_EQ(files().itemIndex(), 1) << "b.bmp stays selected";
  EXPECT_FALSE(bg().CheckBox1.Checked);
  // The file list is read again without a pick, so the picture shown is still the 2x2 one.
  EXPECT_EQ(background(), solidBitmap(2, 2)) << "reading the lists again loads nothing";
  setStretch(true);
  EXPECT_TRUE(main().Image2.Stretch);
}

// F8 shows the styles form modally. closeNextModal runs the callback while it is up and then
// closes it with Cancel, which the log records as 2. An ASSERT inside the lambda leaves only the
// lambda, hence `ran`.
TEST_F(Background, OpensFromTheStylesDialogWhichStaysOpenBesideIt) {
  put("a.bmp", solidBitmap(3, 3));
  startIn(dir);
  game::TfrmStyle& style = *program->frmStyle;
  bool ran = false;
  services.closeNextModal(modal::Cancel, [&](Form& open) {
    ASSERT_EQ(&open, &style);
    style.Panel22.OnClick();
    // The chooser is up and takes a choice while the styles dialog is still open.
    EXPECT_TRUE(bg().Visible);
    EXPECT_TRUE(style.Visible);
    pick("a.bmp");
    EXPECT_EQ(background(), solidBitmap(3, 3));
    ran = true;
  });
  EXPECT_TRUE(key(keys::F8));
  ASSERT_TRUE(ran);
  EXPECT_EQ(takeLog(), Names{"modal frmStyle -> 2"}) << "the chooser is not modal";
  EXPECT_TRUE(bg().Visible) << "closing the styles dialog leaves the chooser open";
  // After the styles form closes, only the main form and the chooser remain visible.
  EXPECT_EQ(services.visibleForms(), (std::vector<Form*>{&main(), &bg()}));
}

// Installed, the program folder is read-only: the picture goes to the user's data folder and is
// read from there first, before one an earlier copy left in the program folder.
TEST_F(Background, AReadOnlyProgramFolderKeepsThePictureInTheUsersDataFolder) {
  // The program folder holds "VORE.bmp", spelled differently from the "VORE.BMP" the save writes,
  // and it becomes read-only before the first start.
  put("VORE.bmp", solidBitmap(2, 2, colors::Red));
  put("pics/sky.bmp", solidBitmap(5, 3, colors::Navy));
  makeReadOnly();
  startIn(dir);
  EXPECT_EQ(background(), solidBitmap(2, 2, colors::Red)) << "the program folder's, for want of another";
  program.reset();
  startIn(dir / "pics");
  pick("sky.bmp");
  services.dispatch([&] { main().Close(); });
  // The save into the data folder must log no "could not be saved" message for the read-only
  // program folder.
  for (const std::string& entry : takeLog())
    EXPECT_EQ(entry.find("could not be saved"), std::string::npos) << entry;
  EXPECT_EQ(readFile((fs::path(services.dataFolder()) / "VORE.BMP").string()),
            solidBitmap(5, 3, colors::Navy));
  // The older copy in the program folder is left untouched.
  EXPECT_EQ(readFile((dir / "VORE.bmp").string()), solidBitmap(2, 2, colors::Red));

  program.reset();
  startIn(dir);
  EXPECT_EQ(background(), solidBitmap(5, 3, colors::Navy));
}
