// Word picking: the catalogue of lists in the options, the default list, choosing a list, and the
// words of a round drawn by the format, the number of words and the definitions switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "game/split_formats.h"
#include "platform/timer.h"
#include "program_fixture.h"
#include "wordlists/list_reader.h"
#include "wordlists/packing.h"
#include "wordlists/unzip_dict.h"
#include "wordlists/word_draw.h"

using namespace ruzoror;
using namespace ruzoror::platform;
using WordPicking = ruzoror::testing::ProgramFixture;

namespace {

// The log line of the warning box and its OK answer, expected whenever a list reads but cannot
// fill the round; a list that cannot be read gives the cannotRead box instead.
constexpr const char* NotEnough =
    "message warning \"Ruzoror\" \"Insufficient words in dictionary matching your "
    "criteria.\\r\\nPlease change your options.\" -> OK";

// A list padded with a comment to the length that draws need, holding `lines`.
std::string listOf(const std::vector<std::string>& lines) {
  // The header is 2 + 1000 + 2 = 1004 bytes, and each line that follows also ends in CRLF.
  std::string text = "; " + std::string(1000, '-') + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Letters four and five count in base 26 from "aa", so i = 0 gives "aaaaa" and i = 27 gives
// "aaabb"; up to 676 words stay distinct. Each line holds two senses split by '!', and a round
// takes one of them.
std::vector<std::string> fiveLetterWords(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string word = "aaaaa";
    word[3] = static_cast<char>('a' + i / 26);
    word[4] = static_cast<char>('a' + i % 26);
    lines.push_back(word + "=[N] sense one of " + word + "![V] sense two of " + word);
  }
  return lines;
}

}  // namespace

// Both 0x80 and 0x87 map to the same capital; the loop below checks all 256 bytes, not only the
// listed ones.
TEST(Accents, DosAccentedLettersBecomeWindowsCapitals) {
  const std::pair<unsigned char, unsigned char> table[] = {
      {0x80, 0xC7}, {0x87, 0xC7}, {0x82, 0xC9}, {0x83, 0xC2}, {0x85, 0xC0},
      {0x88, 0xCA}, {0x89, 0xCB}, {0x8A, 0xC8}, {0x8B, 0xCF}, {0x8C, 0xCE},
      {0x93, 0xD4}, {0x95, 0xD2}, {0x96, 0xDB}, {0x97, 0xD9}, {0xA0, 0xC1}};
  std::set<unsigned char> listed;
  for (const auto& [from, to] : table) {
    EXPECT_EQ(wordlists::ConvertAccents(std::string(1, static_cast<char>(from))),
              std::string(1, static_cast<char>(to)))
        << std::hex << int(from);
    listed.insert(from);
  }
  for (int b = 0; b < 256; ++b) {
    if (listed.count(static_cast<unsigned char>(b))) continue;
    const std::string in(1, static_cast<char>(b));
    // An unlisted byte from 0x80 to 0xBD becomes "?" (0x81 gives "?"), while 0xBE and anything
    // below 0x80 pass unchanged.
    const std::string expected = b >= 0x80 && b <= 0xBD ? "?" : in;
    EXPECT_EQ(wordlists::ConvertAccents(in), expected) << std::hex << b;
  }
}

TEST(Accents, UpperCasingFollowsTheWindowsCodePage) {
  // Bytes with no capital in the code page, such as 0xF7, and digits or punctuation stay as they
  // are.
  const std::pair<const char*, const char*> table[] = {
      {"abc xyz", "ABC XYZ"},
      {"caf\xE9", "CAF\xC9"},
      {"\xE0\xF6\xF7\xFE\xFF", "\xC0\xD6\xF7\xDE\x9F"},
      {"\x9A\x9C\x9E", "\x8A\x8C\x8E"},
      {"ABC-1'", "ABC-1'"},
  };
  for (const auto& [in, out] : table) EXPECT_EQ(wordlists::AnsiUpperCase(in), out) << in;
  // Upper-casing first, then the accents: 0x9A becomes 0x8A, then È.
  EXPECT_EQ(wordlists::ConvertAccents(wordlists::AnsiUpperCase("\x9A")), "\xC8");
}

// English is stored packed by PackList, so the default is read through the unpacking path. It is
// selected although Alpha sorts first.
TEST_F(WordPicking, TheCatalogueFillsTheListOfListsAndTheDefaultIsSelectedAndLoaded) {
  put("DICT/Alpha.DICT", listOf({"alpha=[N] first"}));
  put("DICT/English.DICT", wordlists::PackList(listOf(fiveLetterWords(12)), "e"));
  put("DICT/Zulu.DICT", listOf({"zulu=[N] last"}));
  start();
  EXPECT_EQ(fo().Dictionary.Items, (std::vector<std::string>{"Alpha", "English", "Zulu"}));
  EXPECT_EQ(fo().Dictionary.text(), "English");
  // The list shown is the list drawn from, though it is not the first in name order.
  const std::string& text = main().WordListStore->ActiveText();
  EXPECT_NE(text.find("aaaaa=[N]"), std::string::npos);
  EXPECT_EQ(text.find("alpha="), std::string::npos);
  EXPECT_EQ(main().lDict.Caption, "English");
}

// No other list is chosen in place of the missing default: the index stays -1 and the caption
// stays empty.
TEST_F(WordPicking, WithoutTheDefaultListNothingIsSelected) {
  put("DICT/Alpha.DICT", listOf({"alpha=[N] first"}));
  start();
  EXPECT_EQ(fo().Dictionary.Items, std::vector<std::string>{"Alpha"});
  EXPECT_EQ(fo().Dictionary.itemIndex(), -1);
  EXPECT_EQ(fo().Dictionary.text(), "");
  EXPECT_EQ(main().lDict.Caption, "");
}

TEST_F(WordPicking, AnEmptyOrMissingFolderLeavesTheListOfListsEmpty) {
  start();
  EXPECT_TRUE(fo().Dictionary.Items.empty());
  // The store exists even with no lists; it is asserted before it is dereferenced.
  ASSERT_TRUE(main().WordListStore);
  EXPECT_TRUE(main().WordListStore->ActiveText().empty());
}

TEST_F(WordPicking, ChoosingAListMakesItTheOnlyActiveOne) {
  put("DICT/English.DICT", listOf(fiveLetterWords(12)));
  put("DICT/Other.DICT", listOf({"other=[N] another list"}));
  start();
  // Setting the index alone changes nothing. DictionaryChange is dispatched through services so
  // the handler runs as it would from the event loop.
  fo().Dictionary.setItemIndex(1);
  services.dispatch([&] { fo().DictionaryChange(); });
  // The active text is Other's alone; English's words are no longer drawn from.
  EXPECT_EQ(main().WordListStore->ActiveText(), listOf({"other=[N] another list"}));
  EXPECT_EQ(main().lDict.Caption, "Other");
}

TEST_F(WordPicking, AListThatCannotBeOpenedEndsTheChoiceWithTheFileError) {
  put("DICT/English.DICT", listOf(fiveLetterWords(12)));
  put("DICT/Gone.DICT", listOf(fiveLetterWords(12)));
  start();
  // This clears the start-up log, so only the error from the choice is compared.
  takeLog();
  // The file goes after start, so the catalogue still offers it.
  std::filesystem::remove(dir / "DICT/Gone.DICT");
  fo().Dictionary.setItemIndex(1);
  services.dispatch([&] { fo().DictionaryChange(); });
  EXPECT_EQ(takeLog(), std::vector<std::string>{"error \"Cannot open file " +
                                                (dir / "DICT/Gone.DICT").string() + "\""});
}

TEST_F(WordPicking, ExactlyTheWordsThereAreAreAllFoundNoneTwice) {
  put("DICT/English.DICT", listOf(fiveLetterWords(10)));
  start();
  // Ten words exist and ten are wanted by default, so each must be taken exactly once.
  main().GetWords();
  const auto& words = main().Board.RoundWords();
  ASSERT_EQ(words.size(), 10u);
  std::set<std::string> distinct;
  for (const game::tWord& w : words) {
    distinct.insert(w.Text);
    EXPECT_EQ(w.Text.size(), 5u);
    // Round words are upper-case ASCII; adding 32 lowers them, so 'B' (66) becomes 'b' (98) to
    // rebuild the headword the definition names.
    const std::string lower = "aaa" + std::string(1, static_cast<char>(w.Text[3] + 32)) +
                              static_cast<char>(w.Text[4] + 32);
    EXPECT_TRUE(w.Definition == "[N] sense one of " + lower ||
                w.Definition == "[V] sense two of " + lower)
        << w.Definition;
  }
  EXPECT_EQ(distinct.size(), 10u);
  EXPECT_EQ(main().Board.WordPool().size(), 10u);
  EXPECT_EQ(main().Board.WordsWanted(), 10);
  EXPECT_EQ(main().Rating(), 10) << "the rating counts the words found";
  EXPECT_EQ(main().Counter.Caption, "10");
}

TEST_F(WordPicking, TooFewWordsWarnAfter5001DrawsAndLeaveNothing) {
  put("DICT/English.DICT", listOf(fiveLetterWords(9)));
  start();
  takeLog();
  // The tab is disabled first, so the test can show that a failed draw enables it again.
  fo().TabSheet1.Enabled = false;
  main().GetWords();
  EXPECT_EQ(takeLog(), std::vector<std::string>{NotEnough});
  EXPECT_TRUE(main().Board.RoundWords().empty());
  EXPECT_TRUE(main().Board.WordPool().empty());
  EXPECT_TRUE(fo().TabSheet1.Enabled);
}

TEST_F(WordPicking, NoStoreOrAnEmptyListWarnsToo) {
  start();
  takeLog();
  // With the folder empty, the store exists but its text is empty; after reset there is no store
  // at all, and both give the same warning.
  main().GetWords();
  EXPECT_EQ(takeLog(), std::vector<std::string>{NotEnough});
  main().WordListStore.reset();
  main().GetWords();
  EXPECT_EQ(takeLog(), std::vector<std::string>{NotEnough});
}

TEST_F(WordPicking, AHeadwordOnTwoLinesIsTakenOnce) {
  auto lines = fiveLetterWords(9);
  // The tenth line repeats the headword "aaaaa", so only nine distinct words remain and ten cannot
  // be filled.
  lines.push_back("aaaaa=[N] sense one of aaaaa again");
  put("DICT/English.DICT", listOf(lines));
  start();
  takeLog();
  main().GetWords();
  EXPECT_EQ(takeLog(), std::vector<std::string>{NotEnough}) << "nine distinct words only";
}

TEST_F(WordPicking, DefinitionsOffLeaveThemEmpty) {
  put("DICT/English.DICT", listOf(fiveLetterWords(10)));
  start();
  pick(fo().Def, false);
  main().GetWords();
  ASSERT_EQ(main().Board.RoundWords().size(), 10u);
  // With definitions off, every pool line ends at the comma after which a definition would follow.
  for (const game::tWord& w : main().Board.RoundWords()) EXPECT_EQ(w.Definition, "");
  for (const std::string& line : main().Board.WordPool()) EXPECT_EQ(line.back(), ',');
}

TEST_F(WordPicking, HeadwordsAreTrimmedRaisedAndTheirAccentsConverted) {
  // The leading spaces are trimmed, and byte 0x82 becomes 0xC9 as in the accent table. "caf\xE9"
  // has four letters, so the five-letter preset never draws it, and four words are wanted for the
  // four five-letter entries.
  put("DICT/English.DICT",
      listOf({"  world=[N] the earth", "cr\x82pe=[N] a thin pancake", "s,a,b=[N] with commas",
              "caf\xE9=[N] a coffee house", "Hello=[N] a greeting"}));
  start();
  pick(fo().nWords, 4);
  pick(fo().Presets, 2);  // "5 letters: 1-1-1-1-1"
  main().GetWords();
  std::map<std::string, std::string> words;
  for (const game::tWord& w : main().Board.RoundWords()) words[w.Text] = w.Definition;
  EXPECT_EQ(words, (std::map<std::string, std::string>{{"WORLD", "[N] the earth"},
                                                       {"CR\xC9PE", "[N] a thin pancake"},
                                                       {"S,A,B", "[N] with commas"},
                                                       {"HELLO", "[N] a greeting"}}))
      << "a word holding a comma keeps its own definition";
}

TEST_F(WordPicking, FormatsWithFiveLetterPartsWidenTheTemplateCell) {
  // No list is put, so each GetWords ends in a warning; the width is still checked, so it follows
  // the preset alone.
  start();
  takeLog();
  const int base = main().BaseCellWidth;
  // Presets 16 and 30 widen the cell by 25, while presets 13 and 4 keep the base width.
  const std::pair<int, int> table[] = {{16, base + 25}, {13, base}, {30, base + 25}, {4, base}};
  for (const auto& [preset, width] : table) {
    pick(fo().Presets, preset);
    main().GetWords();
    EXPECT_EQ(main().pCopy.Width, width) << wordlists::SplitFormats[static_cast<std::size_t>(preset)].Caption;
  }
}

namespace {
// The list name is fixed as "English"; a caller naming another list replaces it, as at the end.
// The \\r\\n sequences are literal in the log.
std::string cannotRead(const std::string& path, const std::string& reason) {
  return "message warning \"Ruzoror\" \"The word list \"English\" cannot be read: " + reason +
         ".\\r\\nFile: " + path + "\\r\\nPlease choose another word list in the options.\" -> OK";
}
}  // namespace

TEST_F(WordPicking, ABrokenListIsNamedWithTheReadersReasonOncePerNewGame) {
  const std::string zip = wordlists::PackList(listOf(fiveLetterWords(12)), "e");
  // Member data starts after the 30-byte local header and the one-letter name "e", at byte 31.
  const std::size_t data = 30 + 1;  // header and the one-letter member name
  const std::size_t packed = wordlists::FindFirstMember(zip)->CompressedSize;
  std::string fakeZip = zip;
  // Only the compressed bytes are overwritten, so the header still parses and the damage shows up
  // in zlib.
  std::fill(fakeZip.begin() + data, fakeZip.end(), '\xFF');
  std::string garbage;
  // Because 37 is odd and so coprime with 256, every 256 consecutive values of i give each byte
  // once.
  for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
  std::string utf16 = "\xFF\xFE";
  // A UTF-16 little-endian text: a byte-order mark, then each character followed by a zero byte.
  for (char c : listOf(fiveLetterWords(12))) (utf16 += c) += '\0';
  const std::tuple<const char*, std::string, std::string> table[] = {
      {"empty", "", "it is empty"},
      {"truncated", zip.substr(0, zip.size() / 2),
       "the ZIP archive is cut short: its first member needs " + std::to_string(data + packed) +
           " bytes, and the file holds " + std::to_string(zip.size() / 2)},
      {"garbage", garbage, "it holds binary data, not text"},
      {"zeros packed", wordlists::PackList(std::string(1 << 20, '\0'), "z"),
       "it holds binary data, not text"},
      {"fake ZIP", fakeZip, "its compressed data is damaged (zlib error -3: invalid block type)"},
      {"UTF-16", utf16,
       "it is UTF-16 text (little-endian), which the game does not read: save it as UTF-8 or "
       "Windows-1252"},
      // Whatever a reason quotes of the file is a short excerpt, not hundreds of its bytes.
      {"plain, beginning with P", "P" + std::string(600, 'x') + "=[N] a long line\r\n",
       "it begins with \"P\" and is taken for a ZIP archive, but it is none: a plain list must "
       "not begin with P (this one begins \"Pxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\")"},
  };
  for (const auto& [what, bytes, reason] : table) {
    // Another list comes first, so the broken one is loaded as the chosen default.
    put("DICT/Alpha.DICT", listOf(fiveLetterWords(12)));
    put("DICT/English.DICT", bytes);
    // Each case starts a fresh program; the reset at the end of the loop tears the previous one
    // down.
    start();
    EXPECT_EQ(takeLog().size(), 1u) << what << ": only the news question at start-up";
    ASSERT_EQ(fo().Dictionary.text(), "English") << what;
    // The in-game reason must match DecodeList's word for word, so both report from one reader.
    EXPECT_EQ(wordlists::DecodeList(bytes).Reason, reason) << what << ": the tool says the same";
    const std::string box = cannotRead((dir / "DICT/English.DICT").string(), reason);
    // Two new games each give exactly one box naming the file and the reason, so a failure is not
    // silenced after the first attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
      key(keys::F2);
      const auto log = takeLog();
      EXPECT_EQ(std::count(log.begin(), log.end(), box), 1) << what;
      EXPECT_EQ(std::count_if(
                    log.begin(), log.end(),
                    [](const std::string& line) { return line.rfind("message warning", 0) == 0; }),
                1)
          << what << ": one box per attempt";
    }
    EXPECT_TRUE(main().Board.RoundWords().empty());
    // Settings stay enabled, so the player can reach the options to choose another list.
    EXPECT_TRUE(main().Command("mSettings")->enabled());
    // The player can go on with another list.
    fo().Dictionary.setItemIndex(0);
    services.dispatch([&] { fo().DictionaryChange(); });
    // The same program recovers once a good list is chosen: ten words are drawn.
    main().GetWords();
    EXPECT_EQ(main().Board.RoundWords().size(), 10u) << what;
    program.reset();
  }
}

TEST_F(WordPicking, AUtf8ListPlaysItsWordsInWindows1252AndSaysWhatItLeftOut) {
  // What an editor on Linux writes: "délai", "façon" and "naïve" in UTF-8, and two Greek entries
  // Windows-1252 cannot show.
  put("DICT/English.DICT",
      listOf({"d\xC3\xA9lai=[N] a delay", "fa\xC3\xA7on=[N] a manner", "na\xC3\xAFve=[Aj] innocent",
              "abcde=[N] letters", "\xCE\xB1\xCE\xBB\xCF\x86\xCE\xB1\xCF\x82=[N] alpha",
              "\xCE\xB2\xCE\xAE\xCF\x84\xCE\xB1=[N] beta"}));
  start();
  pick(fo().nWords, 4);
  pick(fo().Presets, 2);  // "5 letters: 1-1-1-1-1"
  main().GetWords();
  std::set<std::string> words;
  for (const game::tWord& w : main().Board.RoundWords()) words.insert(w.Text);
  // The UTF-8 letters are converted to Windows-1252 and then raised, so é becomes 0xC9. The Greek
  // entries are missing.
  EXPECT_EQ(words, (std::set<std::string>{"D\xC9LAI", "FA\xC7ON", "NA\xCFVE", "ABCDE"}));
  // The player hears of the entries left out on the status line, once.
  const std::string note =
      "The word list \"English\": it was read as UTF-8, and 2 entries were left out for "
      "characters Windows-1252 lacks, such as \"\?\?\?\?\?=[N] alpha\" (U+03B1).";
  EXPECT_EQ(main().BannerText, note);
  // The note moves to the status line and BannerText is cleared, so it shows once.
  main().NextBannerTip();
  EXPECT_NE(main().LB.Caption.find(note), std::string::npos) << main().LB.Caption;
  EXPECT_EQ(main().BannerText, "");
}

TEST_F(WordPicking, TheNoteOfAListIsDroppedWhenAnotherIsChosenBeforeItShows) {
  put("DICT/Alpha.DICT", listOf({"\xCE\xB1=[N] alpha", "caf\xC3\xA9=[N] coffee"}));
  put("DICT/English.DICT", listOf(fiveLetterWords(12)));
  start();
  // Alpha has an entry that would leave a note, but English is chosen after it, so the note is
  // dropped.
  EXPECT_EQ(fo().Dictionary.text(), "English");
  EXPECT_EQ(main().BannerText, "") << "Alpha was loaded first, but English is played";
}

// F2 while the catalogue is built and its first list loads (the store lets messages run): the
// player is told to wait, not that there are no lists, and no empty dialog opens.
TEST_F(WordPicking, NewGameWhileTheListsLoadAsksToWaitAndFindsThemAfterwards) {
  put("DICT/English.DICT", listOf(fiveLetterWords(12)));
  put("DICT/Zulu.DICT", listOf(fiveLetterWords(12)));
  std::string captionAtF2;
  // The timer fires every millisecond while start runs, since the store lets messages run during
  // loading.
  platform::Timer player(services, "player", 1, true);
  player.OnTimer = [&] {
    // The timer can fire before the main form exists.
    if (!program || !program->frmMain) return;
    const std::string& caption = main().lDict.Caption;
    if (caption.rfind("Please wait - ", 0) != 0) return;
    // The timer disables itself first, so F2 is pressed once and the caption then is kept.
    player.setEnabled(false);
    captionAtF2 = caption;
    key(keys::F2);
  };
  start();
  ASSERT_NE(captionAtF2, "") << "F2 came while the lists loaded";
  const auto log = takeLog();
  EXPECT_EQ(std::count(log.begin(), log.end(),
                       "message information \"Ruzoror\" \"The word lists are still loading. "
                       "Please wait a moment, then start the round again.\" -> OK"),
            1)
      << ::testing::PrintToString(log);
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("There are no word lists"), std::string::npos) << line;
    // No modal dialog opens with an empty list of lists.
    EXPECT_EQ(line.find("modal"), std::string::npos) << line;
  }
  EXPECT_FALSE(main().ListsLoading);
  // Once loading is over, F2 builds the round normally.
  key(keys::F2);
  EXPECT_EQ(main().Board.RoundWords().size(), 10u) << "once loaded, the round is built";
}

TEST_F(WordPicking, AListThatReadsButLacksWordsStillBlamesTheOptions) {
  // These are nine words, one short; an unpadded list whose only word has three letters; and a
  // padded list with no five-letter word. Each reads, so each gives the options warning, not the
  // cannot-read box.
  const std::string table[] = {listOf(fiveLetterWords(9)), "cat=[N] a small pet\r\n",
                               listOf({"cat=[N] no word of five letters"})};
  for (const std::string& text : table) {
    put("DICT/English.DICT", text);
    start();
    takeLog();
    main().GetWords();
    EXPECT_EQ(takeLog(), std::vector<std::string>{NotEnough}) << text;
    program.reset();
  }
}

TEST_F(WordPicking, AListThatCannotBeOpenedIsNamedWhenTheRoundNeedsIt) {
  put("DICT/English.DICT", listOf(fiveLetterWords(12)));
  put("DICT/Gone.DICT", listOf(fiveLetterWords(12)));
  start();
  std::filesystem::remove(dir / "DICT/Gone.DICT");
  // The removed file is chosen only after the catalogue listed it.
  fo().Dictionary.setItemIndex(1);
  services.dispatch([&] { fo().DictionaryChange(); });
  takeLog();
  main().GetWords();
  const std::string path = (dir / "DICT/Gone.DICT").string();
  std::string box = cannotRead(path, "the file cannot be opened");
  // Seven is the length of "English", which cannotRead puts in every box.
  box.replace(box.find("English"), 7, "Gone");
  EXPECT_EQ(takeLog(), std::vector<std::string>{box});
}
