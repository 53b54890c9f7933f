// The platform layer's own promises: timers restart, errors in handlers are shown and survived,
// menus keep their radio groups, aligned controls fill their parents, files are found by name.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "hostile_files.h"
#include "platform/controls.h"
#include "platform/data_files.h"
#include "platform/excerpt.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/memory/memory_services.h"

namespace fs = std::filesystem;
using namespace ruzoror::platform;

// The clock is moved to 250 before the timer exists, so the first tick lands one interval after
// the timer is switched on, at 1250, not at 1000. A tick falling exactly at the end of an advance,
// here at 3250, still fires.
TEST(ManualClock, TimerFiresEveryIntervalFromWhenItWasSwitchedOn) {
  MemoryServices services;
  services.advance(250);
  Timer timer(services, "t", 1000, true);
  std::vector<std::uint64_t> ticks;
  timer.OnTimer = [&] { ticks.push_back(services.Now); };
  services.advance(3000);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1250, 2250, 3250}));
}

TEST(ManualClock, SwitchingOffAndOnOrANewIntervalStartsTheIntervalAfresh) {
  MemoryServices services;
  Timer timer(services, "t", 1000, true);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  services.advance(900);
  timer.setEnabled(false);
  timer.setEnabled(true);
  services.advance(900);
  EXPECT_EQ(ticks, 0) << "the restart at 900 moves the tick to 1900";
  services.advance(100);
  EXPECT_EQ(ticks, 1);

  // The new interval restarts the count from the current time, 1900, so the next tick is due at
  // 2400. Advancing 499 reaches 2399, and one more step reaches it.
  timer.setInterval(500);
  services.advance(499);
  EXPECT_EQ(ticks, 1);
  services.advance(1);
  EXPECT_EQ(ticks, 2);

  // Setting the state it already has is no restart.
  services.advance(400);
  timer.setEnabled(true);
  // The tick stays due at 2400 + 500 = 2900, which this advance reaches exactly. A restart at 2800
  // would have moved it to 3300.
  services.advance(100);
  EXPECT_EQ(ticks, 3);
}

// The restart inside the handler takes effect from the tick's own time and is not overwritten when
// the timer reschedules itself after the handler. That gives ticks at 1000, 4000 and 7000.
TEST(ManualClock, AHandlerThatRestartsItsTimerMovesItsNextTick) {
  MemoryServices services;
  Timer timer(services, "t", 1000, true);
  std::vector<std::uint64_t> ticks;
  timer.OnTimer = [&] {
    ticks.push_back(services.Now);
    timer.setEnabled(false);
    timer.setInterval(3000);
    timer.setEnabled(true);
  };
  services.advance(7000);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1000, 4000, 7000}));
}

// Each processMessages call moves Now by IdleStep. The first call reaches 5, too early for the 10
// ms timer. The second reaches 10 and fires it.
TEST(ManualClock, LettingMessagesRunMovesTheClockByTheIdleStep) {
  MemoryServices services;
  services.IdleStep = 5;
  Timer timer(services, "t", 10, true);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  services.processMessages();
  EXPECT_EQ(ticks, 0);
  services.processMessages();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(services.Now, 10u);
}

// Starting at 40 with a 600 wait, the loop stops at 641. Reaching exactly 640 is not enough,
// because more than the wait must have passed.
TEST(ManualClock, BusyWaitEndsOnceMoreThanTheWaitHasPassed) {
  MemoryServices services;
  services.advance(40);
  services.waitProcessingMessages(600);
  EXPECT_EQ(services.Now, 641u);
}

// dispatch catches what escapes a handler and logs it as one error entry carrying the exception's
// text, here FileError's "Cannot open file " and the path. The next dispatch still runs.
TEST(Dispatch, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
  MemoryServices services;
  bool after = false;
  services.dispatch([] { throw FileError("/x/missing.DICT"); });
  services.dispatch([&] { after = true; });
  ASSERT_EQ(services.Log.size(), 1u);
  EXPECT_EQ(services.Log[0], "error \"Cannot open file /x/missing.DICT\"");
  EXPECT_TRUE(after);
}

// Ticks at 100, 200 and 300 each throw. Each throw adds one log entry, and the timer stays
// scheduled for the next tick.
TEST(Dispatch, AnErrorInATimerTickIsShownAndTheTimerKeepsTicking) {
  MemoryServices services;
  Timer timer(services, "t", 100, true);
  int ticks = 0;
  timer.OnTimer = [&] {
    ++ticks;
    throw std::runtime_error("tick failed");
  };
  services.advance(300);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(services.Log.size(), 3u);
}

// a and b share group 1 and other is in group 2. Checking b clears a but leaves other checked.
// Unchecking b is allowed and leaves group 1 with nothing checked.
TEST(Menus, CheckingARadioItemUnchecksTheOthersOfItsGroupOnly) {
  Menu menu("m");
  MenuItem& a = menu.add("a", "A");
  MenuItem& b = menu.add("b", "B");
  MenuItem& other = menu.add("c", "C");
  for (MenuItem* item : {&a, &b}) {
    item->RadioItem = true;
    item->GroupIndex = 1;
  }
  other.RadioItem = true;
  other.GroupIndex = 2;
  other.setChecked(true);
  a.setChecked(true);
  b.setChecked(true);
  EXPECT_FALSE(a.checked());
  EXPECT_TRUE(b.checked());
  EXPECT_TRUE(other.checked());
  b.setChecked(false);
  EXPECT_FALSE(a.checked()) << "both may be unchecked";
}

// A disabled item is neither found by its shortcut nor run by Click. Shift is part of the key
// value, so Shift+F12 does not find the item bound to F12.
TEST(Menus, ShortCutsFindOnlyEnabledItems) {
  Menu menu("m");
  MenuItem& game = menu.add("Game", "Game");
  MenuItem& solve = game.add("Solve", "Solve", keys::F12);
  int clicks = 0;
  solve.OnClick = [&] { ++clicks; };
  solve.Enabled = false;
  EXPECT_EQ(menu.findShortCut(keys::F12), nullptr);
  solve.Click();
  EXPECT_EQ(clicks, 0);
  solve.Enabled = true;
  EXPECT_EQ(menu.findShortCut(keys::F12), &solve);
  EXPECT_EQ(menu.findShortCut(keys::Shift + keys::F12), nullptr);
}

// Each key must turn into its text and parse back to the same value. Parsing ignores case, and an
// unknown name such as F13 parses to 0.
TEST(Keys, ShortCutTextsReadBack) {
  const std::pair<int, const char*> table[] = {{keys::F1, "F1"},
                                               {keys::F12, "F12"},
                                               {keys::Shift + keys::F12, "Shift+F12"},
                                               {keys::Ctrl + 'N', "Ctrl+N"},
                                               {keys::F2, "F2"}};
  for (const auto& [key, text] : table) {
    EXPECT_EQ(shortCutText(key), text);
    EXPECT_EQ(shortCutFromText(text), key);
  }
  EXPECT_EQ(shortCutFromText("shift+f12"), keys::Shift + keys::F12);
  EXPECT_EQ(shortCutFromText("F13"), 0);
}

// Top and Bottom children take their edges before Client fills the rest: top covers 0..20, bottom
// starts at 200 - 30 = 170, and client spans 20..170, a height of 150. Inside bottom, with no
// outer bevel, BorderWidth 2 insets each side, so left sits at (2,2) with height 30 - 2*2 = 26.
TEST(Layout, AlignedChildrenFillTheirParentInOrder) {
  MemoryServices services;
  Form form(services, "f");
  form.Width = 300;
  form.Height = 200;
  Panel top("top", &form), bottom("bottom", &form), client("client", &form);
  Label left("left", &bottom);
  top.Align = Align::Top;
  top.Height = 20;
  bottom.Align = Align::Bottom;
  bottom.Height = 30;
  bottom.BevelOuter = Bevel::None;
  bottom.BorderWidth = 2;
  client.Align = Align::Client;
  left.Align = Align::Left;
  left.Width = 40;
  form.Realign();
  EXPECT_EQ((std::array{top.Left, top.Top, top.Width, top.Height}), (std::array{0, 0, 300, 20}));
  EXPECT_EQ((std::array{bottom.Top, bottom.Width}), (std::array{170, 300}));
  EXPECT_EQ((std::array{client.Top, client.Height, client.Width}), (std::array{20, 150, 300}));
  EXPECT_EQ((std::array{left.Left, left.Top, left.Height}), (std::array{2, 2, 26}));
}

class FilesTest : public ::testing::Test {
 protected:
  // Each test gets its own empty folder under the system temp directory. Its name joins the run's
  // random seed and the test's name, and it is removed both before use and in TearDown.
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("ruzoror-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

// The error text is "Cannot open file " followed by the path exactly as given. A folder's path
// fails with the same error type.
TEST_F(FilesTest, ReadingAFileThatCannotBeOpenedRaisesTheFileErrorWithThePath) {
  const std::string missing = (folder / "nothing.DICT").string();
  try {
    readFile(missing);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot open file " + missing);
  }
  EXPECT_THROW(readFile(folder.string()), FileError) << "a folder is not a file";
}

TEST_F(FilesTest, WholeFilesRoundTripAsBytes) {
  // The length 6 is given so the string keeps the NUL and everything after it. Reading back NUL,
  // CR LF and 0xFF unchanged shows no newline translation either way.
  const std::string bytes("a\0b\r\n\xFF", 6);
  writeFile((folder / "f").string(), bytes);
  EXPECT_EQ(readFile((folder / "f").string()), bytes);
  writeFile((folder / "f").string(), "x");
  EXPECT_EQ(readFile((folder / "f").string()), "x") << "writing replaces the whole file";
}

TEST_F(FilesTest, AFolderIsWritableOnlyWhenItsPermissionsLetSomeoneWrite) {
  fs::create_directories(folder / "open");
  fs::create_directories(folder / "shut");
  writeFile((folder / "file").string(), "x");
  // All write bits are removed from "shut". A plain file and a path that does not exist also count
  // as not writable.
  fs::permissions(folder / "shut",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const struct {
    const char* name;
    bool writable;
  } cases[] = {{"open", true}, {"shut", false}, {"file", false}, {"absent", false}};
  for (const auto& c : cases)
    EXPECT_EQ(folderWritable((folder / c.name).string()), c.writable) << c.name;
  // Owner write is given back to "shut", so the folder is left in an ordinary state for TearDown.
  fs::permissions(folder / "shut", fs::perms::owner_write, fs::perm_options::add);

  // makeFolders creates any missing intermediate folders. A path that runs under a regular file
  // throws FileError.
  makeFolders((folder / "a" / "b").string());
  EXPECT_TRUE(folderExists((folder / "a" / "b").string()));
  EXPECT_THROW(makeFolders((folder / "file" / "b").string()), FileError);
}

// An absent name, or a folder that does not exist, gives an empty string. A spelling that differs
// only in case is found, and an exact spelling on disk is preferred over it.
TEST_F(FilesTest, NamesAreFoundWhateverTheirCase) {
  EXPECT_EQ(findIgnoringCase(folder.string(), "VORE.bmp"), "");
  writeFile((folder / "vore.BMP").string(), "1");
  EXPECT_EQ(findIgnoringCase(folder.string(), "VORE.bmp"), (folder / "vore.BMP").string());
  writeFile((folder / "VORE.bmp").string(), "2");
  EXPECT_EQ(findIgnoringCase(folder.string(), "VORE.bmp"), (folder / "VORE.bmp").string())
      << "the exact spelling wins";
  EXPECT_EQ(findIgnoringCase((folder / "absent").string(), "x"), "");
}

// Each path component is matched separately against what is on disk. The empty components in
// "ty//./" are dropped, "." is kept as written, and an empty relative path gives the base itself.
TEST_F(FilesTest, PathsOfTheProgramFolderAreResolvedWhateverTheCaseOfEachComponent) {
  fs::create_directories(folder / "TY");
  fs::create_directories(folder / "DICT");
  fs::create_directories(folder / "Sound");
  for (const char* file :
       {"TY/Splash1.BMP", "TY/ty.htm", "DICT/English.dict", "C999", "VORE.bmp", "vore.BMP"})
    writeFile((folder / file).string(), "x");
  const std::string base = folder.string();
  const std::pair<const char*, std::string> table[] = {
      {"ty/splash1.bmp", base + "/TY/Splash1.BMP"},
      {"TY/SPLASH1.BMP", base + "/TY/Splash1.BMP"},
      {"ty/ty.htm", base + "/TY/ty.htm"},
      {"dict/english.DICT", base + "/DICT/English.dict"},
      {"Dict/", base + "/DICT/"},
      {"DICT", base + "/DICT"},
      {"c999", base + "/C999"},
      {"sound", base + "/Sound"},
      // Two spellings on disk: the one asked for wins, otherwise the first in byte order.
      {"vore.BMP", base + "/vore.BMP"},
      {"Vore.Bmp", base + "/VORE.bmp"},
      // What does not exist keeps the spelling asked for, inside the folders that do.
      {"ty/splash9.bmp", base + "/TY/splash9.bmp"},
      {"music/Theme.mp3", base + "/music/Theme.mp3"},
      {"c999/under/a/file", base + "/C999/under/a/file"},
      {"ty//./SPLASH1.bmp", base + "/TY/./Splash1.BMP"},
      {"", base},
  };
  for (const auto& [relative, expected] : table) {
    EXPECT_EQ(resolveIgnoringCase(base, relative), expected) << relative;
    // With a base ending in "/", results are the same and the separator is not doubled. The only
    // exception is an empty relative path, which returns the base as given.
    EXPECT_EQ(resolveIgnoringCase(base + "/", relative),
              std::string(relative).empty() ? base + "/" : expected)
        << "the program folder ends in a separator: " << relative;
  }
}

// "folder.DICT" is a folder and ".hidden.DICT" starts with a dot, so neither is listed.
// "x.dictionary" shows that a mask must match the whole name. Names are ordered ignoring case,
// with ties in byte order, so "A.dict" (0x41) comes before "a.Dict" (0x61).
TEST_F(FilesTest, FolderListingsMatchTheirMaskWhateverTheCase) {
  for (const char* file :
       {"b.DICT", "A.dict", "English.DICT", "a.Dict", ".hidden.DICT", "notes.txt", "DICT",
        "x.dictionary", "Good.WAV", "bad.wav", "bad.wav.txt", "Theme.MP3", "Night.Music"})
    writeFile((folder / file).string(), "x");
  fs::create_directories(folder / "folder.DICT");
  const std::string base = folder.string();
  using Names = std::vector<std::string>;
  const std::pair<const char*, Names> table[] = {
      // Names equal but for case come in byte order.
      {"*.DICT", {"A.dict", "a.Dict", "b.DICT", "English.DICT"}},
      {"*.wav", {"bad.wav", "Good.WAV"}},
      {"*.mp3", {"Theme.MP3"}},
      {"*.music", {"Night.Music"}},
      {"?.dict", {"A.dict", "a.Dict", "b.DICT"}},
      {"*a*.WAV", {"bad.wav"}},
      {"dict", {"DICT"}},
      {"*.none", {}},
      // Several patterns: a name matching any of them, listed once.
      {"*.wav;*.mp3;*.music", {"bad.wav", "Good.WAV", "Night.Music", "Theme.MP3"}},
      {"*.wav;*a*", {"A.dict", "a.Dict", "bad.wav", "bad.wav.txt", "Good.WAV", "x.dictionary"}},
  };
  for (const auto& [mask, names] : table) EXPECT_EQ(listIgnoringCase(base, mask), names) << mask;
  // A base ending in "/" lists the same names, and a folder that does not exist lists none.
  EXPECT_EQ(listIgnoringCase(base + "/", "*.mp3"), Names{"Theme.MP3"});
  EXPECT_TRUE(listIgnoringCase(base + "/absent", "*").empty());
}

TEST(FileNames, CrossBetweenWindows1252TextAndUtf8NamesBothWays) {
  // Every byte the game's text can hold comes back from its name on disk.
  for (int b = 1; b < 256; ++b) {
    const std::string text(1, static_cast<char>(b));
    EXPECT_EQ(textFromFileName(fileNameFromText(text)), text) << b;
  }
  const std::pair<std::string, std::string> table[] = {
      {"Caf\xE9.wav", "Caf\xC3\xA9.wav"},        // é
      {"\x80 \x93x\x94", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},  // €, curly quotes
      {"\x81", "\xC2\x81"},                       // a byte that stands for nothing keeps its number
      {"plain.WAV", "plain.WAV"},
  };
  for (const auto& [text, name] : table) {
    EXPECT_EQ(fileNameFromText(text), name) << text;
    EXPECT_EQ(textFromFileName(name), text) << text;
  }
  // A character Windows-1252 lacks shows as "?"; bytes that are not UTF-8 are taken as they are.
  EXPECT_EQ(textFromFileName("\xCE\xA9mega \xF0\x9F\x8E\xB5"), "?mega ?");
  EXPECT_EQ(textFromFileName("caf\xE9 \xC3"), "caf\xE9 \xC3");
  EXPECT_EQ(textFromFileName("\xE0\x80\x80"), "\xE0\x80\x80") << "an overlong form is no character";
}

// Printable bytes and bytes from 0x80 up are copied as they are. CR, LF and tab become \r, \n and
// \t, and other control bytes and 0x7F become \xNN. Excerpt keeps the first 32 characters and then
// adds "...". ExcerptOfEnd puts "..." before the last 32.
TEST(Excerpt, QuotesAFewPrintableCharactersOfAnyBytes) {
  const struct {
    std::string text;
    std::string start;
    std::string end;
  } table[] = {
      {"wren=[N] a bird", "wren=[N] a bird", "wren=[N] a bird"},
      {"line\r\nnext\tcell", "line\\r\\nnext\\tcell", "line\\r\\nnext\\tcell"},
      {std::string("\0\x01\x7F\x81\xE9", 5), "\\x00\\x01\\x7F\\x81\xE9",
       "\\x00\\x01\\x7F\\x81\xE9"},
      {std::string(600, 'a') + "z", std::string(32, 'a') + "...",
       "..." + std::string(31, 'a') + "z"},
      // An escape goes whole or not at all: 30 characters and a 4-character escape are 34.
      {std::string(30, 'b') + "\x01" + "bb", std::string(30, 'b') + "...",
       "..." + std::string(26, 'b') + "\\x01bb"},
  };
  for (const auto& c : table) {
    EXPECT_EQ(Excerpt(c.text), c.start);
    EXPECT_EQ(ExcerptOfEnd(c.text), c.end);
  }
}

// What the player keeps is read by one reader: a pipe, a device or a folder at its name is
// refused without waiting for a writer, and a file far larger than any kept one is refused before
// a byte of it is read; each refusal names the file and why. No file at all is no error.
TEST_F(FilesTest, TheKeptFileReaderRefusesPipesDevicesAndHugeFilesByNameBeforeReading) {
  const std::string path = (folder / "settings.json").string();
  // A missing file and a link to nowhere both read as no file. A link to a regular file is
  // followed and its contents are returned.
  EXPECT_EQ(readKeptFile(path, MaxKeptFileBytes), std::nullopt) << "no file";
  ASSERT_EQ(::symlink((folder / "gone").c_str(), path.c_str()), 0);
  EXPECT_EQ(readKeptFile(path, MaxKeptFileBytes), std::nullopt) << "a link to nowhere";
  writeFile((folder / "real.json").string(), "{}");
  fs::remove(path);
  ASSERT_EQ(::symlink((folder / "real.json").c_str(), path.c_str()), 0);
  EXPECT_EQ(readKeptFile(path, MaxKeptFileBytes), "{}") << "a link to a file of the player's";

  MemoryServices services;
  services.ConfigFolder = folder.string();
  // Each hostile kind is tried through both the plain reader and updateConfigFile. Each attempt
  // must throw a FileError with "Cannot read <path>: " and that kind's reason. The update's
  // callback must never run, the thing at the path must stay in place, and no ".saving" file may
  // be left.
  for (const auto& hostile : ruzoror::testing::HostileKinds()) {
    ASSERT_TRUE(ruzoror::testing::MakeHostile(path, hostile.Kind)) << hostile.What;
    for (const bool throughTheUpdate : {false, true}) {
      bool asked = false;
      try {
        if (throughTheUpdate)
          services.updateConfigFile("settings.json", [&](const std::optional<std::string>&) {
            asked = true;
            DataFiles::DataFileChange change;
            change.Write = "{}";
            return change;
          });
        else
          readKeptFile(path, MaxKeptFileBytes);
        ADD_FAILURE() << hostile.What << " was read";
      } catch (const FileError& error) {
        const std::string said = error.what();
        EXPECT_NE(said.find("Cannot read " + path + ": "), std::string::npos) << said;
        EXPECT_NE(said.find(hostile.Said), std::string::npos) << said;
      }
      EXPECT_FALSE(asked) << hostile.What << ": nothing decided on a file not read";
      EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << hostile.What << " is left alone";
      EXPECT_FALSE(fs::exists(path + ".saving")) << hostile.What;
    }
  }
  // The same reader bounds any file to the size asked for.
  fs::remove_all(path);
  writeFile(path, std::string(2000, 'x'));
  // 2000 bytes against a limit of 1999 throws FileTooLarge, while a file exactly at the limit is
  // read whole.
  EXPECT_THROW(readRegularFile(path, 1999), FileTooLarge);
  EXPECT_EQ(readRegularFile(path, 2000).size(), 2000u);
}

// Whatever stands beside a kept file at the writer's name, a save goes into a file of its own
// made there: never through a link into another file of the player's, and what a killed run left
// there goes. What cannot go (a folder) fails the save with its reason, the old file whole.
TEST_F(FilesTest, TheSafeWriterNeverWritesThroughWhatStandsAtItsFileBeside) {
  // replaceFile writes through a ".saving" file beside the target, and each case first plants
  // something at that name. Links, leftovers and pipes are replaced, and the save succeeds with no
  // ".saving" left behind. A folder with a file in it makes the save fail with "Cannot save
  // <path>: " and leaves the old contents whole.
  const std::string path = (folder / "honor-roll.json").string();
  const std::string saving = path + ".saving";
  const fs::path other = folder / "letter.txt";
  const struct {
    const char* what;
    std::function<void()> put;
    bool saves;
  } cases[] = {
      {"a link to another file of the player's",
       [&] { ASSERT_EQ(::symlink(other.c_str(), saving.c_str()), 0); }, true},
      {"a link to nowhere", [&] { ASSERT_EQ(::symlink("/nowhere/x", saving.c_str()), 0); }, true},
      {"a half-written file a killed run left", [&] { writeFile(saving, "{\"cut"); }, true},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(saving.c_str(), 0600), 0); }, true},
      {"a folder with a file in it",
       [&] {
         fs::create_directories(saving);
         writeFile(saving + "/x", "x");
       },
       false},
  };
  for (const auto& c : cases) {
    // The letter and the old records are rewritten each round, so a write through a link in any
    // case would show in the check that follows.
    writeFile(other.string(), "my letter");
    writeFile(path, "old records");
    c.put();
    std::string said;
    try {
      replaceFile(path, "new records");
    } catch (const FileError& error) {
      said = error.what();
    }
    EXPECT_EQ(readFile(other.string()), "my letter") << c.what;
    EXPECT_FALSE(fs::is_symlink(path)) << c.what;
    if (c.saves) {
      EXPECT_EQ(said, "") << c.what;
      EXPECT_EQ(readFile(path), "new records") << c.what;
      EXPECT_FALSE(fs::exists(fs::symlink_status(saving))) << c.what;
    } else {
      EXPECT_NE(said.find("Cannot save " + path + ": "), std::string::npos) << c.what << said;
      EXPECT_EQ(readFile(path), "old records") << c.what;
    }
    // Clears whatever the case left at the ".saving" name, so the next case starts with nothing
    // there.
    fs::remove_all(saving);
  }
}
