// The player's own word lists through the options dialog on the in-memory platform, whose data
// folder is a real folder: a file added is checked, packed into the player's list folder, listed
// and selected, and a round drawn from it; what cannot serve a round is refused and nothing is
// written; Remove takes the player's lists only. And the system's lists of other languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

#include "game/player_lists.h"
#include "program_fixture.h"
#include "wordlists/list_reader.h"
#include "wordlists/packing.h"

using namespace ruzoror;
using namespace ruzoror::platform;
namespace fs = std::filesystem;

namespace {

// `count` distinct five-letter words, "pre" followed by two letters.
std::vector<std::string> fiveLetterWords(int count, const std::string& prefix = "pre") {
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i)
    words.push_back(prefix + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26));
  return words;
}

// A list of `words`, padded with a comment to the length the store needs to draw from.
std::string lines(const std::vector<std::string>& words, const std::string& end = "\n") {
  std::string text = "; " + std::string(1000, '-') + end;
  for (const std::string& word : words) text += word + end;
  return text;
}

class PlayerLists : public ruzoror::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    put("DICT/English.DICT",
        wordlists::PackList(ruzoror::testing::AllLengthsList(40), "English.txt"));
    fs::create_directories(incoming);
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    fs::remove_all(incoming);
  }
  // A file the player has somewhere, outside the program's folders.
  std::string file(const std::string& name, const std::string& bytes) {
    const std::string path = (incoming / name).string();
    writeFile(path, bytes);
    return path;
  }
  fs::path playerFolder() { return fs::path(services.dataFolder()) / "DICT"; }
  std::vector<std::string> playerFiles() {
    std::vector<std::string> names;
    if (fs::exists(playerFolder()))
      for (const auto& entry : fs::directory_iterator(playerFolder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void add(const std::optional<std::string>& path) {
    services.answerFileDialog(path);
    services.dispatch([&] { fo().AddListClick(); });
  }
  void remove(MsgResult answer) {
    services.answerMessageBox(answer);
    services.dispatch([&] { fo().RemoveListClick(); });
  }
  std::vector<std::string> roundWords() {
    services.dispatch([&] { main().New1Click(); });
    std::vector<std::string> words;
    for (const auto& word : main().Board.RoundWords()) words.push_back(word.Text);
    return words;
  }

  const fs::path incoming = fs::temp_directory_path() /
                            ("ruzoror-incoming-" + std::to_string(::getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(PlayerLists, AUtf8TextWithAnyLineEndsIsPackedListedSelectedAndPlayed) {
  start();
  // LF, CR LF and CR line ends; UTF-8 accents; definitions on some lines.
  std::vector<std::string> words = fiveLetterWords(11);
  words.push_back("\xC3\xA9tage=a floor");  // "étage"
  std::string text = "; " + std::string(1000, '-') + "\n";
  for (std::size_t i = 0; i < words.size(); ++i)
    text += words[i] + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r\n" : "\r");
  takeLog();
  add(file("Mots fran\xC3\xA7" "ais.txt", text));

  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(playerFiles(), std::vector<std::string>{"Mots fran\xC3\xA7" "ais.DICT"});
  const std::string name = "Mots fran\xE7" "ais";
  EXPECT_EQ(fo().Dictionary.Items, (std::vector<std::string>{"English", name}));
  EXPECT_EQ(fo().Dictionary.text(), name);
  EXPECT_EQ(main().lDict.Caption, name);
  EXPECT_TRUE(fo().bRemoveList.Enabled);
  const std::string note = "\"" + name +
                           "\": 12 entries. Split formats it fills: those of 5 letters at 10 "
                           "words; none at 45 words.";
  EXPECT_EQ(fo().lListNote.Caption, note);
  EXPECT_EQ(services.Announcements.back(), note);

  // The file added reads as the game reads a bundled list: lines end in CR LF.
  const wordlists::ListText added =
      wordlists::DecodeList(readFile((playerFolder() / "Mots fran\xC3\xA7" "ais.DICT").string()));
  EXPECT_NE(added.Text.find("\r\npreab\r\npreac\r\n"), std::string::npos);
  EXPECT_NE(added.Text.find("\r\n\xE9tage=a floor\r\n"), std::string::npos);

  pick(fo().Presets, 2);  // 5 letters
  std::vector<std::string> round = roundWords();
  std::sort(round.begin(), round.end());
  std::vector<std::string> expected;
  for (const std::string& word : fiveLetterWords(11)) {
    std::string capitals = word;
    std::transform(capitals.begin(), capitals.end(), capitals.begin(), ::toupper);
    expected.push_back(capitals);
  }
  expected.push_back("\xC9TAGE");
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> drawn;
  std::set_difference(round.begin(), round.end(), expected.begin(), expected.end(),
                      std::back_inserter(drawn));
  EXPECT_EQ(round.size(), 10u);
  EXPECT_EQ(drawn, std::vector<std::string>{}) << "words not from the list";

  // The next start lists it with the program's.
  program.reset();
  start();
  EXPECT_EQ(fo().Dictionary.Items, (std::vector<std::string>{"English", name}));
}

TEST_F(PlayerLists, WhatCannotServeARoundIsRefusedWithItsReasonAndNothingIsWritten) {
  std::string names = "; " + std::string(1000, '-') + "\n";
  for (const std::string& word : fiveLetterWords(40, "Ali")) names += word + "\n";
  std::string binary(3000, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i % 7);
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: the file is gone when the game reads it
    const char* reason;
  };
  const Case cases[] = {
      {"empty.txt", "", "it is empty"},
      {"blank.txt", "\n\n  \r\n", "it is empty"},
      {"program.bin", binary, "it holds binary data, not text"},
      {"names.txt", names,
       "most of its entries are written as names are, with a capital first (\"Alice\"); a word "
       "list's words are written in small letters or in capitals"},
      {"short.txt", "alpha\nbravo\ncharl\ndelta\necho\n",
       "it holds only 29 characters, and a list needs 1000 to draw from"},
      {"three.txt", lines({"alpha", "bravo", "charl"}),
       "no round can be drawn from it: it does not hold 4 different words of any length a split "
       "format takes"},
      {"gone.txt", std::nullopt, "the file cannot be opened"},
      {"broken.DICT", "PK\x03\x04 not really an archive", ""},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path =
        c.bytes ? file(c.name, *c.bytes) : (incoming / c.name).string();
    takeLog();
    add(path);
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    const std::string start = "message warning \"Ruzoror\" \"The file \"" + path +
                              "\" cannot be added as a word list: " + c.reason;
    EXPECT_EQ(shown[0].substr(0, start.size()), start) << shown[0];
    EXPECT_NE(shown[0].find(".\\r\\nNothing was written.\""), std::string::npos) << shown[0];
    EXPECT_EQ(playerFiles(), std::vector<std::string>{});
    EXPECT_EQ(fo().Dictionary.Items, std::vector<std::string>{"English"});
  }
  // Cancelled: nothing at all.
  takeLog();
  add(std::nullopt);
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(PlayerLists, WhatIsNoFileOrTooLargeIsRefusedUnreadAndAtOnce) {
  const std::string pipe = (incoming / "pipe.txt").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path zero = incoming / "zero.txt";
  fs::create_symlink("/dev/zero", zero);
  const fs::path aFolder = incoming / "folder.txt";
  fs::create_directories(aFolder);
  // Sparse: a size past the limit that takes no room on the disk.
  const fs::path huge = incoming / "huge.txt";
  writeFile(huge.string(), "");
  fs::resize_file(huge, game::MaxPlayerListBytes + 1);
  const fs::path gig = incoming / "gig.txt";
  writeFile(gig.string(), "");
  fs::resize_file(gig, std::uintmax_t{1} << 30);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {pipe, "it is not an ordinary file but a folder, a device or a pipe"},
      {zero.string(), "it is not an ordinary file but a folder, a device or a pipe"},
      {aFolder.string(), "it is not an ordinary file but a folder, a device or a pipe"},
      {huge.string(), "it is 65 MB, more than the 64 MB a word list may have"},
      {gig.string(), "it is 1,024 MB, more than the 64 MB a word list may have"},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    takeLog();
    add(c.path);
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("cannot be added as a word list: " + std::string(c.reason) + "."),
              std::string::npos)
        << shown[0];
    EXPECT_EQ(playerFiles(), std::vector<std::string>{});
  }
  // The largest file taken is read whole.
  std::string text;
  EXPECT_NO_THROW(text = readRegularFile(huge.string(), game::MaxPlayerListBytes + 1));
  EXPECT_EQ(text.size(), game::MaxPlayerListBytes + 1);
}

TEST_F(PlayerLists, ANameTakenIsReplacedOnlyWhenItIsThePlayersOwnAndThePlayerSaysSo) {
  start();
  const std::string mine = lines(fiveLetterWords(12));
  // The program's "English" stays; the player's takes the next free name.
  add(file("English.txt", mine));
  EXPECT_EQ(fo().Dictionary.Items, (std::vector<std::string>{"English", "English (2)"}));
  EXPECT_EQ(fo().Dictionary.text(), "English (2)");

  add(file("Mine.txt", mine));
  const std::string other = lines(fiveLetterWords(12, "oth"));
  services.answerMessageBox(MsgResult::No);
  add(file("Mine.txt", other));
  const std::string kept = readFile((playerFolder() / "Mine.DICT").string());
  EXPECT_NE(wordlists::DecodeList(kept).Text.find("preab"), std::string::npos);
  services.answerMessageBox(MsgResult::Yes);
  takeLog();
  add(file("Mine.txt", other));
  EXPECT_EQ(messages().size(), 1u);  // the question, and nothing after it
  const std::string replaced = readFile((playerFolder() / "Mine.DICT").string());
  EXPECT_NE(wordlists::DecodeList(replaced).Text.find("othab"), std::string::npos);
  EXPECT_EQ(fo().Dictionary.Items,
            (std::vector<std::string>{"English", "English (2)", "Mine"}));
  EXPECT_EQ(main().WordListStore->ActiveText().find("preab"), std::string::npos);
}

TEST_F(PlayerLists, RemoveTakesThePlayersListsOnlyAndUncoversAProgramListOfTheSameName) {
  // A list the player put in the folder by hand, named as the program's.
  fs::create_directories(playerFolder());
  writeFile((playerFolder() / "English.DICT").string(), lines(fiveLetterWords(30, "own")));
  start();
  EXPECT_EQ(fo().Dictionary.Items, std::vector<std::string>{"English"});
  EXPECT_NE(main().WordListStore->ActiveText().find("ownab"), std::string::npos);
  EXPECT_TRUE(fo().bRemoveList.Enabled);

  remove(MsgResult::No);
  EXPECT_TRUE(fs::exists(playerFolder() / "English.DICT"));
  remove(MsgResult::Yes);
  EXPECT_FALSE(fs::exists(playerFolder() / "English.DICT"));
  EXPECT_EQ(fo().Dictionary.Items, std::vector<std::string>{"English"});
  EXPECT_EQ(fo().Dictionary.text(), "English");
  EXPECT_EQ(main().WordListStore->ActiveText().find("ownab"), std::string::npos);
  // The program's own cannot be removed: Remove is off, and does nothing if called.
  EXPECT_FALSE(fo().bRemoveList.Enabled);
  takeLog();
  services.dispatch([&] { fo().RemoveListClick(); });
  EXPECT_EQ(takeLog(), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(dir / "DICT/English.DICT"));

  // Another list of the player's goes back to the first list when removed.
  add(file("Mine.txt", lines(fiveLetterWords(12))));
  EXPECT_EQ(fo().Dictionary.text(), "Mine");
  remove(MsgResult::Yes);
  EXPECT_EQ(fo().Dictionary.Items, std::vector<std::string>{"English"});
  EXPECT_EQ(fo().Dictionary.text(), "English");
  EXPECT_EQ(fo().lListNote.Caption, "");
}

// A file whose name begins with a dot would become a hidden list file, which the Dictionary box
// never shows and Remove cannot reach: the list takes its name without the leading dots.
TEST_F(PlayerLists, ANameBeginningWithADotIsAddedVisibleAndCanBeRemoved) {
  const struct {
    const char* file;
    const char* name;  // empty: refused
  } table[] = {{".x.txt", "x"}, {"..txt", "txt"}, {".hidden", "hidden"}, {"...", ""}};
  start();
  for (const auto& c : table) {
    SCOPED_TRACE(c.file);
    takeLog();
    add(file(c.file, lines(fiveLetterWords(12))));
    if (!*c.name) {
      const std::vector<std::string> said = messages();
      ASSERT_EQ(said.size(), 1u);
      EXPECT_NE(said[0].find("its name is made of dots alone"), std::string::npos) << said[0];
      EXPECT_EQ(playerFiles(), std::vector<std::string>{});
      continue;
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(playerFiles(), std::vector<std::string>{std::string(c.name) + ".DICT"});
    EXPECT_EQ(fo().Dictionary.Items, (std::vector<std::string>{"English", c.name}));
    EXPECT_EQ(fo().Dictionary.text(), c.name);
    remove(MsgResult::Yes);
    EXPECT_EQ(playerFiles(), std::vector<std::string>{});
    EXPECT_EQ(fo().Dictionary.Items, std::vector<std::string>{"English"});
  }
}

TEST_F(PlayerLists, RemoveAndTheNoteFollowTheListChosenHoweverItIsChosen) {
  start();
  add(file("Mine.txt", lines(fiveLetterWords(12))));
  ASSERT_EQ(fo().Dictionary.text(), "Mine");
  EXPECT_TRUE(fo().bRemoveList.Enabled);
  EXPECT_NE(fo().lListNote.Caption, "");
  // A setting changed elsewhere (restored, or the defaults) chooses the program's list: Remove
  // is off for it, and the note of the list added before says nothing of it.
  chooseSetting([](game::KeptSettings& s) { s.Round.List = "English"; });
  EXPECT_EQ(fo().Dictionary.text(), "English");
  EXPECT_FALSE(fo().bRemoveList.Enabled);
  EXPECT_EQ(fo().lListNote.Caption, "");
  // Back to the player's own, the note stays empty: it was for the list just added.
  chooseSetting([](game::KeptSettings& s) { s.Round.List = "Mine"; });
  EXPECT_TRUE(fo().bRemoveList.Enabled);
  EXPECT_EQ(fo().lListNote.Caption, "");

  // A second list added, then the first chosen in the dialog's list.
  add(file("Yours.txt", lines(fiveLetterWords(14, "you"))));
  ASSERT_EQ(fo().Dictionary.text(), "Yours");
  EXPECT_NE(fo().lListNote.Caption.find("Yours"), std::string::npos) << fo().lListNote.Caption;
  services.dispatch([&] { pick(fo().Dictionary, "Mine"); });
  EXPECT_TRUE(fo().bRemoveList.Enabled);
  EXPECT_EQ(fo().lListNote.Caption, "");
  services.dispatch([&] { pick(fo().Dictionary, "English"); });
  EXPECT_FALSE(fo().bRemoveList.Enabled);
}

TEST_F(PlayerLists, TheSystemsListsAreListedInTheirLanguagesAfterTheOthersAndPlayed) {
  const fs::path system = incoming / "dict";
  fs::create_directories(system);
  std::string spanish;
  for (const std::string& word : fiveLetterWords(200, "ca\xC3\xB1")) spanish += word + "\n";
  spanish += "Madrid\nl'agua\n";
  writeFile((system / "spanish").string(), spanish);
  writeFile((system / "words").string(), "not one of the languages\n");
  services.SystemWordListFolder = system.string();
  start();
  const std::string espanol = "Espa\xF1ol";
  EXPECT_EQ(fo().Dictionary.Items, (std::vector<std::string>{"English", espanol}));
  EXPECT_EQ(fo().Dictionary.text(), "English");
  // Converted when first chosen, not at start.
  const fs::path copy = fs::path(services.cacheFolder()) / "DICT/spanish.DICT";
  EXPECT_FALSE(fs::exists(copy));

  services.dispatch([&] { fo().SelectList(espanol); });
  EXPECT_TRUE(fs::exists(copy));
  EXPECT_FALSE(fo().bRemoveList.Enabled);
  pick(fo().Presets, 4);  // 5 letters
  pick(fo().Def, false);
  const std::vector<std::string> round = roundWords();
  ASSERT_EQ(round.size(), 10u);
  for (const std::string& word : round) EXPECT_EQ(word.substr(0, 3), "CA\xD1") << word;
}

}  // namespace
