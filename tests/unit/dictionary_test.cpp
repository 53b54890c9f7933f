// The word-list store: the catalogue of lists, the three forms a list is stored in, the line
// format, and the random draws of entries and senses.
#include "wordlists/dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "platform/files.h"
#include "platform/random.h"
#include "wordlists/packing.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {

class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own folder, named after the test, so tests never share files. remove_all
    // runs first so leftovers from an earlier run that stopped early are gone before the test
    // starts.
    dir = fs::temp_directory_path() /
          ("ruzoror-dict-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Seed 7 is also used by AStoreMadeFromAListsTextDrawsAsOneThatLoadedTheList, which seeds its
    // own Random with 7 and expects the same draws as a store opened here.
    random.seed(7);
  }
  void TearDown() override { fs::remove_all(dir); }

  void put(const std::string& name, const std::string& bytes) {
    platform::writeFile((dir / name).string(), bytes);
  }
  // The store is given the folder with a trailing "/". The default loadCount of 1 loads the first
  // list in catalogue order at construction, and 0 loads none. progress may be null.
  std::unique_ptr<tDictionary> open(int loadCount = 1,
                                    const tDictionary::Progress& progress = nullptr) {
    return std::make_unique<tDictionary>(random, dir.string() + "/", progress, loadCount);
  }

  fs::path dir;
  platform::Random random;
};

// A list of `count` entries, long enough to draw from.
std::string listOf(int count, const std::string& prefix = "word") {
  // Lists use CRLF line ends and start with one comment line. Each entry holds two senses joined
  // by '!'; for example listOf(1, "ant") gives "; a test list\r\nant0=[N] the meaning of ant
  // number 0![V] another sense\r\n".
  std::string text = "; a test list\r\n";
  for (int i = 0; i < count; ++i)
    text += prefix + std::to_string(i) + "=[N] the meaning of " + prefix + " number " +
            std::to_string(i) + "![V] another sense\r\n";
  return text;
}

}  // namespace

// Only files ending in .DICT, in any case, are listed. Names sort without regard to case, so "A"
// comes before "b", and "English" before "English - Common". Dotfiles, a bare "DICT", other
// extensions and folders are all left out.
TEST_F(Store, TheCatalogueListsPlainDictFilesInNameOrderWhateverTheirCase) {
  put("b.DICT", "");
  put("A.dict", "");
  put("English.DICT", "");
  put("English - Common.DICT", "");
  put(".hidden.DICT", "");
  put("notes.txt", "");
  put("DICT", "");
  fs::create_directories(dir / "folder.DICT");
  std::vector<int> filesLeft;
  // With loadCount 0 nothing is loaded, but the progress callback still gets one call per listed
  // file with the count still to go.
  auto store = open(0, [&](int left) { filesLeft.push_back(left); });
  EXPECT_EQ(store->ListNames(),
            (std::vector<std::string>{"A", "b", "English", "English - Common"}));
  // ListPaths keeps the file's own spelling, "A.dict", while ListNames drops the extension.
  EXPECT_EQ(store->ListPaths()[0], (dir / "A.dict").string());
  EXPECT_EQ(store->ListTexts().size(), 4u);
  EXPECT_EQ(filesLeft, (std::vector<int>{4, 3, 2, 1}))
      << "the progress counts down, told once per file";
  EXPECT_TRUE(store->ActiveText().empty());
}

TEST_F(Store, AMissingFolderOrOneWithoutListsGivesAnEmptyCatalogue) {
  auto empty = open();
  EXPECT_TRUE(empty->ListNames().empty());
  EXPECT_TRUE(empty->ActiveText().empty());
  // The constructor is given a folder that does not exist. It must not throw; it just yields no
  // lists.
  tDictionary missing(random, (dir / "absent/").string(), nullptr, 1);
  EXPECT_TRUE(missing.ListNames().empty());
}

TEST_F(Store, OnlyTheFirstListIsLoadedWithALoadCountOfOne) {
  put("b.DICT", listOf(40, "bee"));
  put("a.DICT", listOf(40, "ant"));
  auto store = open(1);
  // "a.DICT" is loaded although it was written second, because the catalogue is in name order.
  EXPECT_EQ(store->ActiveText(), listOf(40, "ant"));
  store->LoadList(1);
  EXPECT_EQ(store->ActiveText(), listOf(40, "ant") + listOf(40, "bee")) << "lists are appended";
}

TEST_F(Store, PlainZipAndScrambledListsHoldTheSameEntries) {
  const std::string text = listOf(60);
  put("1 plain.DICT", text);
  put("2 zip.DICT", PackList(text, "list.txt"));
  put("3 scrambled.DICT", ScrambleArchive(PackList(text, "list.txt")));
  auto store = open(0);
  for (int i = 0; i < 3; ++i) {
    // The text is cleared before each load, because LoadList appends and each form must be
    // compared on its own.
    store->ClearActiveText();
    store->LoadList(i);
    // A plain list loads byte for byte. Lists from an archive, scrambled or not, come back with a
    // CRLF added at each end.
    EXPECT_EQ(store->ActiveText(), i == 0 ? text : "\r\n" + text + "\r\n") << store->ListNames()[i];
  }
}

TEST_F(Store, ATinyListScrambledIsPaddedAndStillReads) {
  const std::string text = "cat=[N] a small pet\r\n";
  put("tiny.DICT", ScrambleArchive(PackList(text, "t")));
  // Scrambling pads even a tiny archive to at least 1001 bytes. The 1000-byte scrambled case in
  // the refusal table shows that anything shorter is refused.
  EXPECT_GE(fs::file_size(dir / "tiny.DICT"), 1001u);
  EXPECT_EQ(open()->ActiveText(), "\r\n" + text + "\r\n");
}

// Where a packed list's member data begins, from its local header.
std::size_t dataOffset(const std::string& zip) {
  auto le16 = [&](std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(zip[at]) |
                                    static_cast<unsigned char>(zip[at + 1]) << 8);
  };
  // A zip local header is 30 fixed bytes, followed by the name and the extra field. Their lengths
  // are little-endian 16-bit values at offsets 26 and 28. A member named "x" with no extra field
  // gives 30 + 1 + 0 = 31.
  return 30 + le16(26) + le16(28);
}

void putLe32(std::string& zip, std::size_t at, std::uint32_t value) {
  // Writes value little-endian over four bytes. Offset 18 of a local header holds the compressed
  // size.
  for (int k = 0; k < 4; ++k) zip[at + k] = static_cast<char>(value >> (8 * k) & 0xFF);
}

TEST_F(Store, ListsThatCannotBeReadAddNothingHoldNothingAndSayWhy) {
  const std::string zip = PackList(listOf(50), "x");
  std::string shortScrambled(1000, 'x');
  // A leading 0xFF byte marks a scrambled list, as the Scrambling test checks, so this case
  // reaches the scrambled path and is refused for its length.
  shortScrambled[0] = static_cast<char>(0xFF);
  // Deflate data whose first block has the reserved type.
  std::string fakeZip = zip;
  std::fill(fakeZip.begin() + static_cast<std::ptrdiff_t>(dataOffset(zip)), fakeZip.end(), '\xFF');
  // Cut short, with the header telling the truth about what is left.
  std::string cutStream = zip.substr(0, dataOffset(zip) + (zip.size() - dataOffset(zip)) / 2);
  // The compressed size is rewritten to match what remains, so the header is consistent and only
  // the deflate stream itself ends early.
  putLe32(cutStream, 18, static_cast<std::uint32_t>(cutStream.size() - dataOffset(zip)));
  std::string otherMethod = zip;
  // Offset 8 of the local header is the compression method. Writing 12 there names a method this
  // reader refuses.
  otherMethod[8] = 12;
  std::string garbage;
  // 37 is odd, so i * 37 + 11 mod 256 passes through all 256 byte values once in every 256 steps.
  for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
  std::string corrupt = zip;
  // With a one-byte name, member data starts at 31, so byte 40 lies inside the compressed data.
  corrupt[40] = static_cast<char>(corrupt[40] ^ 0x55);
  // The reader's reasons are its own tests' matter; here, that the store tells them.
  const std::pair<const char*, std::string> table[] = {
      {"scrambled, under 1001 bytes", shortScrambled},
      {"plain text starting with P", "Pelican=[N] a bird\r\n" + listOf(50)},
      {"archive cut in half", zip.substr(0, zip.size() / 2)},
      {"fake archive", fakeZip},
      {"deflate stream cut short", cutStream},
      {"unsupported method", otherMethod},
      {"corrupt archive", corrupt},
      {"empty file", ""},
      {"blank lines only", std::string(1200, ' ') + "\r\n\r\n"},
      {"binary garbage", garbage},
      {"binary packed", PackList(garbage, "x")},
      {"8 MiB of zeros packed", PackList(std::string(8 << 20, '\0'), "x")},
      {"UTF-16", "\xFF\xFE" + std::string(2000, 'a').replace(1, 1999, 1999, '\0')},
  };
  // Each case overwrites list.DICT and opens a new store, which loads it at once. A refused list
  // still counts as loaded last (index 0), and the store reports exactly the reason DecodeList
  // gives.
  for (const auto& [what, bytes] : table) {
    put("list.DICT", bytes);
    auto store = open();
    EXPECT_TRUE(store->ActiveText().empty()) << what;
    EXPECT_EQ(store->LastLoaded(), 0) << what;
    const ListText verdict = DecodeList(bytes);
    EXPECT_TRUE(verdict.refused()) << what;
    EXPECT_EQ(store->LoadProblem(), verdict.Reason) << what;
    EXPECT_NE(store->LoadProblem(), "") << what;
    // A refused list keeps no text: it may be hundreds of megabytes of nothing.
    EXPECT_LE(store->ListTexts()[0].capacity(), std::string().capacity()) << what;
    EXPECT_LE(store->ActiveText().capacity(), std::string().capacity()) << what;
  }
}

TEST_F(Store, AReplacedListLeavesNoMemoryBehind) {
  // The archive holds over 1 MiB of text, so a leftover buffer after clearing would show clearly
  // in the capacity checks.
  put("a.DICT", PackList(std::string(1 << 20, 'x') + "\r\n" + listOf(50), "x"));
  put("b.DICT", listOf(50));
  auto store = open(1);
  ASSERT_GT(store->ActiveText().size(), 1u << 20);
  store->ClearActiveText();
  EXPECT_LE(store->ActiveText().capacity(), std::string().capacity());
  store->LoadList(1);
  EXPECT_EQ(store->ActiveText(), listOf(50));
  // Loading a small list after clearing must not reuse the large buffer: capacity stays under
  // twice the list's size.
  EXPECT_LT(store->ActiveText().capacity(), 2 * listOf(50).size());
  // After loading, each per-file text is empty: its contents were moved into the active text.
  for (const std::string& text : store->ListTexts())
    EXPECT_LE(text.capacity(), std::string().capacity()) << "handed on, not copied";
}

TEST_F(Store, AUtf8ListIsDrawnFromInWindows1252AndWhatIsLeftOutIsNoted) {
  // "d\xC3\xA9lai" is UTF-8 for a character that Windows-1252 writes as the single byte 0xE9. The
  // alpha line has no Windows-1252 form, so it is dropped and named in the note with "?" in its
  // place.
  put("a.DICT", listOf(40) + "d\xC3\xA9lai=[N] a delay\r\n\xCE\xB1=[N] alpha\r\n");
  put("b.DICT", listOf(40));
  auto store = open(1);
  EXPECT_EQ(store->ActiveText(), listOf(40) + "d\xE9lai=[N] a delay\r\n");
  EXPECT_EQ(store->LoadProblem(), "");
  EXPECT_EQ(store->LoadNote(),
            "it was read as UTF-8, and 1 entry was left out for characters Windows-1252 lacks, "
            "such as \"?=[N] alpha\" (U+03B1)");
  store->LoadList(1);
  // Loading b, which is plain Windows-1252 text, clears the note.
  EXPECT_EQ(store->LoadNote(), "") << "the note is of the list loaded last";
}

TEST_F(Store, AListThatReadsHasNoProblemThoughItHoldsTooFewWords) {
  // A single entry, comments only, and a line without '=' all load without a problem. Having too
  // few entries only matters when drawing.
  const std::string table[] = {"cat=[N] a small pet\r\n", std::string(1200, ';') + "\r\n",
                               "cold feet"};
  for (const std::string& text : table) {
    put("list.DICT", text);
    auto store = open();
    EXPECT_EQ(store->LoadProblem(), "") << text;
    EXPECT_EQ(store->ActiveText(), text);
  }
}

TEST_F(Store, TheProblemIsThatOfTheListLoadedLast) {
  put("a.DICT", "");
  put("b.DICT", listOf(40));
  auto store = open(1);
  // A zero-byte file is refused with the reason "it is empty".
  EXPECT_EQ(store->LoadProblem(), "it is empty");
  store->LoadList(1);
  EXPECT_EQ(store->LastLoaded(), 1);
  EXPECT_EQ(store->LoadProblem(), "");
  store->LoadList(0);
  EXPECT_EQ(store->LastLoaded(), 0);
  EXPECT_EQ(store->LoadProblem(), "it is empty");
  // Reloading the empty list after b leaves b's text in place.
  EXPECT_EQ(store->ActiveText(), listOf(40)) << "the empty list added nothing";
}

TEST_F(Store, AListThatVanishesWhileTheCatalogueIsBuiltCostsNotTheOthers) {
  put("a.DICT", listOf(40, "ant"));
  put("b.DICT", listOf(40, "bee"));
  // The callback deletes a.DICT while the catalogue is being built, and repeat calls to remove do
  // nothing. a stays listed; its load fails inside the constructor with a problem set and no
  // exception, and b is untouched.
  auto store = open(1, [&](int) { fs::remove(dir / "a.DICT"); });
  EXPECT_EQ(store->ListNames(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(store->ActiveText().empty());
  EXPECT_EQ(store->LastLoaded(), 0);
  EXPECT_EQ(store->LoadProblem(), "the file cannot be opened");
}

TEST_F(Store, AFileThatCannotBeOpenedRaisesTheFileError) {
  put("gone.DICT", listOf(50));
  auto store = open(0);
  fs::remove(dir / "gone.DICT");
  // Outside the constructor, LoadList throws FileError. LastLoaded and LoadProblem are still set,
  // as the checks after the catch show.
  try {
    store->LoadList(0);
    FAIL() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot open file " + (dir / "gone.DICT").string());
  }
  EXPECT_EQ(store->LastLoaded(), 0);
  EXPECT_EQ(store->LoadProblem(), "the file cannot be opened");
}

// The table shows that comment and blank lines are not entries. Headwords are trimmed and
// uppercased in ASCII only (0xE9 stays). Senses split on '!' are joined with "; ", with two-letter
// senses, all-capital senses and a trailing "SEE ..." dropped. A '=' after a space stays in the
// definition, and reading stops at CR.
TEST(LineFormat, EntriesAreParsedAsTheStoreReadsThem) {
  struct Case {
    const char* line;
    bool entry;
    const char* headword;
    const char* definition;
  } table[] = {
      {"; birds and beasts", false, "", ""},
      {"   ", false, "", ""},
      {"  ; indented comment", false, "", ""},
      {"wren=[N] a very small songbird!ok!a sharp tongue SEE TONGUE", true, "WREN",
       "[N] a very small songbird; a sharp tongue"},
      {"cold feet", true, "COLD FEET", ""},
      {"wren =a bird!another", true, "WREN", "=a bird; another"},
      {"ox=ab!cd", true, "OX", ""},
      {"fox=Mixed Case Sense!UPPER ONLY", true, "FOX", "Mixed Case Sense"},
      {"nato=NORTH ATLANTIC!TREATY", true, "NATO", ""},
      {"run=[V] move fast![Aj] running![Av] quickly", true, "RUN",
       "[V] move fast; [Aj] running; [Av] quickly"},
      {"  caf\xE9 au lait = coffee with milk  ", true, "CAF\xE9 AU LAIT", "= coffee with milk"},
      {"\tfish=[N] swims\r\nnext=line", true, "FISH", "[N] swims"},
      {"dog=barks; bites!", true, "DOG", "barks; bites"},
  };
  for (const Case& c : table) {
    tDictionaryEntry entry;
    EXPECT_EQ(ParseLine(c.line, entry), c.entry) << c.line;
    EXPECT_EQ(entry.Headword, c.headword) << c.line;
    EXPECT_EQ(entry.Definition, c.definition) << c.line;
  }
}

TEST(LineFormat, LinesAreReadUpTo5555Characters) {
  const std::string line = "long=" + std::string(6000, 'a');
  tDictionaryEntry entry;
  ASSERT_TRUE(ParseLine(line, entry));
  // The 6005-character line is cut at 5555 characters, and "long=" takes 5 of them, leaving a
  // 5550-character definition.
  EXPECT_EQ(entry.Definition.size(), 5555u - 5);
}

TEST(LineFormat, ALineEndingInLineFeedAloneRunsOnIntoTheNext) {
  tDictionaryEntry entry;
  // Only CR ends a line, so the LF and the next entry stay in the definition.
  ASSERT_TRUE(ParseLine("owl=[N] a bird\nemu=[N] another bird\r\n", entry));
  EXPECT_EQ(entry.Headword, "OWL");
  EXPECT_EQ(entry.Definition, "[N] a bird\nemu=[N] another bird");
}

TEST_F(Store, NoEntriesFromATextUnder1000Characters) {
  // 978 spaces, CRLF (2), "bee=[N] an insect" (17) and CRLF (2) make 999 bytes, one under the 1000
  // needed before any entry is drawn. One more leading space makes 1000.
  const std::string text = std::string(999 - 21, ' ') + "\r\nbee=[N] an insect\r\n";
  auto store = tDictionary::FromText(text, random);
  tDictionaryEntry entry;
  ASSERT_EQ(store.ActiveText().size(), 999u);
  store.RandomEntry(entry);
  EXPECT_EQ(entry.Headword, "");
  auto oneLonger = tDictionary::FromText(" " + text, random);
  oneLonger.RandomEntry(entry);
  EXPECT_EQ(entry.Headword, "BEE");
  EXPECT_EQ(entry.Definition, "[N] an insect");
}

TEST_F(Store, ATextOfOnlyCommentsGivesAnEmptyEntryInsteadOfAHang) {
  std::string text;
  // The 100 comment-and-blank pairs come to 2300 bytes, well past the size floor. Only the limit
  // on fruitless draws can end the search.
  for (int i = 0; i < 100; ++i) text += "; only a comment here\r\n\r\n";
  auto store = tDictionary::FromText(text, random);
  tDictionaryEntry entry;
  store.RandomEntry(entry);
  EXPECT_EQ(entry.Headword, "");
  EXPECT_EQ(entry.Definition, "");
}

TEST(StoreDraws, ATextWithoutAnEntryLineStopsDrawingOnceItIsSeenToHaveNone) {
  // Lines a draw could land in are comments, blank, or control characters: none is an entry,
  // so after a few fruitless draws the store looks once and draws no more, not a thousand.
  std::string text;
  // Each group is 13 + 4 + 4 = 21 bytes, so 60 groups make 1260. \x01 and \x02 are below 32, so
  // the look-back stops at them and the line is empty.
  for (int i = 0; i < 60; ++i) text += "; a comment\r\n  \r\n\x01\x02\r\n";
  platform::Random random, twin;
  random.seed(3);
  twin.seed(3);
  auto store = tDictionary::FromText(text, random);
  for (int call = 0; call < 3; ++call) EXPECT_EQ(store.RandomLine(), "");
  // twin replays the 16 below() calls the store should make across all three RandomLine calls. The
  // next values match only if the store drew exactly 16 times and then stopped.
  for (int draw = 0; draw < 16; ++draw) twin.below(text.size() - 1);
  EXPECT_EQ(random(1 << 30), twin(1 << 30)) << "16 draws in all, then none";

  // One entry line anywhere, and the draws go on until they find it.
  auto withOne = tDictionary::FromText(text + "owl=[N] a bird\r\n", random);
  // RandomLine returns the line without its CRLF.
  EXPECT_EQ(withOne.RandomLine(), "owl=[N] a bird");
}

// The list tools and the fuzz target draw from a text in hand: they must see what the game sees.
TEST_F(Store, AStoreMadeFromAListsTextDrawsAsOneThatLoadedTheList) {
  const std::string zip = PackList(listOf(50), "x");
  put("list.DICT", zip);
  auto loaded = open();
  platform::Random sameSeed;
  sameSeed.seed(7);
  // A store built from text has no catalogue and reports LastLoaded as -1. With the same seed and
  // the same text, its draws must match the loaded store's one for one.
  auto fromText = tDictionary::FromText(DecodeList(zip).Text, sameSeed);
  EXPECT_TRUE(fromText.ListNames().empty());
  EXPECT_EQ(fromText.LastLoaded(), -1);
  EXPECT_EQ(fromText.ActiveText(), loaded->ActiveText());
  for (int i = 0; i < 200; ++i) ASSERT_EQ(fromText.RandomLine(), loaded->RandomLine()) << i;
}

TEST_F(Store, DrawsReachEveryEntryAndNeverACommentOrBlankLine) {
  // The list is packed so that the decoded text gains CRLF wrappers, and the first and last
  // entries sit next to them.
  put("list.DICT", PackList(listOf(30) + "\r\n; comment=NOT AN ENTRY\r\n\r\n", "x"));
  auto store = open();
  std::set<std::string> seen;
  tDictionaryEntry entry;
  for (int i = 0; i < 3000; ++i) {
    store->RandomEntry(entry);
    // rfind with position 0 is a starts-with test, so every draw must be a WORD entry and never
    // the comment.
    ASSERT_EQ(entry.Headword.rfind("WORD", 0), 0u) << entry.Headword;
    EXPECT_EQ(entry.Definition,
              "[N] the meaning of word number " + entry.Headword.substr(4) + "; [V] another sense");
    seen.insert(entry.Headword);
  }
  EXPECT_EQ(seen.size(), 30u) << "the first and last entries of an archive too";
}

TEST_F(Store, RandomSensePicksOneSenseOfTheDefinition) {
  auto store = open();
  tDictionaryEntry entry;
  // A default entry has an empty definition, so there is no sense to pick.
  EXPECT_EQ(store->RandomSense(entry), "");
  entry.Definition = "   ";
  EXPECT_EQ(store->RandomSense(entry), "");
  entry.Definition = "[N] a bird; [V] to fly; [Aj] flying";
  std::map<std::string, int> counts;
  // 300 picks over three senses gives about 100 each. Requiring more than 50 of each shows none is
  // starved.
  for (int i = 0; i < 300; ++i) ++counts[store->RandomSense(entry)];
  EXPECT_EQ(counts.size(), 3u);
  for (const char* sense : {"[N] a bird", "[V] to fly", "[Aj] flying"})
    EXPECT_GT(counts[sense], 50);
  // WholeDefinition returns the definition unchanged, joined senses and all.
  EXPECT_EQ(store->WholeDefinition(entry), entry.Definition);
  entry.Definition = "single sense";
  EXPECT_EQ(store->RandomSense(entry), "single sense");
}

TEST(Scrambling, NeedsAPackedListAndRoundTrips) {
  EXPECT_THROW(ScrambleArchive("plain text"), std::invalid_argument);
  const std::string zip = PackList(listOf(100), "x");
  const std::string scrambled = ScrambleArchive(zip);
  // The first byte becomes the 0xFF marker, and bytes 10 to 999 must differ from the archive's.
  EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), 0xFF);
  EXPECT_NE(scrambled.substr(10, 990), zip.substr(10, 990));
  const ListText decoded = DecodeList(scrambled);
  EXPECT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.Text, "\r\n" + listOf(100) + "\r\n");
}

TEST(StoreDraws, ADrawFindsTheStartOfItsLineWhateverTheBytesAroundIt) {
  // Lines of every length up to 40, with tabs and bytes above 127 inside them: the line a draw
  // lands in must be the one a byte-by-byte look back finds.
  std::string text;
  unsigned state = 99;
  // A fixed linear congruential step makes the text the same on every run. Each value is 15 bits,
  // 0 to 32767.
  auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
  while (text.size() < 3000) {
    const unsigned length = 1 + next() % 40;
    for (unsigned i = 0; i < length; ++i) {
      const unsigned kind = next() % 10;
      text += kind == 0   ? '\t'
              : kind == 1 ? static_cast<char>(0x80 + next() % 128)
                          : static_cast<char>('a' + next() % 26);
    }
    // Three lines in four end in CRLF and one in LF alone. LF is below 32, so the look-back stops
    // there as well.
    text += next() % 4 ? "\r\n" : "\n";
  }
  platform::Random random, twin;
  random.seed(11);
  twin.seed(11);
  auto store = tDictionary::FromText(text, random);
  for (int draw = 0; draw < 2000; ++draw) {
    // The reference: the draw rule spelt out, one byte at a time.
    std::string_view expected;
    // The reference redraws up to MaxFruitlessDraws times, as the store does, and keeps the first
    // line that is neither empty nor a comment.
    for (int tries = 0; tries < MaxFruitlessDraws && expected.empty(); ++tries) {
      std::size_t r = static_cast<std::size_t>(twin.below(text.size() - 1));
      // Draws below 5 are raised to 5. For example, r = 2 becomes 5, and the look-back starts at
      // byte 4.
      if (r < 5) r = 5;
      std::size_t p = r - 1;
      while (p >= 1 && static_cast<unsigned char>(text[p - 1]) >= 32) --p;
      // The view is taken over the store's own copy of the text, which holds the same bytes as
      // text.
      std::string_view line(store.ActiveText().data() + p,
                            std::min(MaxLineLength, text.size() - p));
      // The line is cut at the first CR, then trimmed. An LF inside it stays, as
      // ALineEndingInLineFeedAloneRunsOnIntoTheNext expects.
      line = TrimText(line.substr(0, line.find('\r')));
      if (!line.empty() && line.front() != ';') expected = line;
    }
    ASSERT_EQ(store.RandomLine(), expected) << draw;
  }
}
