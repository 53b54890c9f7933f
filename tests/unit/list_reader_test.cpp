// The list reader: a file's bytes to the text the game draws from, or one verdict and reason for
// each kind of file it refuses; UTF-8 lists read as the same words in Windows-1252.
#include "wordlists/list_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wordlists/packing.h"
#include "wordlists/scrambled.h"
#include "zip_fixture.h"

using namespace ruzoror::wordlists;
using ruzoror::testing::deflated;
using ruzoror::testing::LocalHeader;
using ruzoror::testing::member;
using ruzoror::testing::put16;
using ruzoror::testing::zipMember;

namespace {

// A list long enough to draw from.
std::string listOf(int count, const std::string& word = "word") {
  // Every list opens with a comment line, then one entry per number, each ended by CRLF;
  // listOf(40) comes to 15 + 10 × 35 + 30 × 37 = 1475 bytes, past the 1000-character floor the
  // last test checks, so tests built on it are not marked TooShort.
  std::string text = "; a test list\r\n";
  for (int i = 0; i < count; ++i)
    text += word + std::to_string(i) + "=[N] the meaning of number " + std::to_string(i) + "\r\n";
  return text;
}

// Text as UTF-16, from ASCII.
std::string utf16(const std::string& ascii, bool little, bool mark) {
  // The byte-order mark is FF FE for little-endian and FE FF for big-endian, or nothing when mark
  // is false.
  std::string out = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
  // Each ASCII byte gets a zero byte after it (little-endian) or before it (big-endian), so "A"
  // with a little-endian mark becomes FF FE 41 00.
  for (char c : ascii) {
    if (!little) out += '\0';
    out += c;
    if (little) out += '\0';
  }
  return out;
}

// A ZIP local header is 30 fixed bytes followed by the name and the extra field, whose lengths sit
// at offsets 26 and 28; only their low bytes are read, so the result holds only while both lengths
// are under 256.
std::size_t offsetOfData(const std::string& zip) {
  return 30 + static_cast<unsigned char>(zip[26]) + static_cast<unsigned char>(zip[28]);
}

}  // namespace

TEST(ListReader, EachKindOfBadFileHasItsVerdictAndReason) {
  // One valid list is built once and reused: zip is its packed form, size its unpacked length, and
  // data its deflate stream, from which the hand-made members below are assembled.
  const std::string text = listOf(60);
  const std::string zip = PackList(text, "list.txt");
  const auto size = static_cast<std::uint32_t>(text.size());
  const std::string data = deflated(text);

  std::string garbage;
  // Since 37 is odd, i * 37 + 11 modulo 256 runs through all 256 byte values in every 256 bytes,
  // NUL among them.
  for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
  // Bytes 1 to 255 only: no NUL, but control bytes all through.
  std::string noNul;
  for (int i = 0; i < 3000; ++i) noNul += static_cast<char>(1 + (i * 37 + 11) % 255);
  // The extra field takes the ZIP64 form: header ID 0x0001, a data size of 16, then 16 zero bytes
  // where the two 8-byte sizes go.
  std::string zip64Extra;
  put16(zip64Extra, 0x0001);
  put16(zip64Extra, 16);
  zip64Extra += std::string(16, '\0');
  std::string badData = data;
  // Bits 1 and 2 of the first deflate byte hold the block type; 0xFF sets both, which zlib reports
  // as error -3, invalid block type.
  badData[0] = static_cast<char>(0xFF);  // a block of the reserved type
  // ScrambledMarker first and 1000 bytes in all: one short of the 1001 the table's reason names as
  // the least any scrambled list holds.
  std::string shortScrambled(1000, 'x');
  shortScrambled[0] = static_cast<char>(ScrambledMarker);
  std::string damagedScrambled = ScrambleArchive(zip);
  // The bytes from where the plain archive's member data starts up to offset 200 of the scrambled
  // form become 0x5A; the first byte, and so the scrambled mark, is untouched, and the table
  // expects the failure to come from inflating.
  for (std::size_t i = offsetOfData(zip); i < 200; ++i) damagedScrambled[i] = '\x5A';

  // Each row pairs the bytes with the verdict and the exact reason text; reasons with numbers are
  // built from the same values, so "cut in half" expects the header size plus the deflate stream's
  // length, and "cut inside its header" expects 30 because 20 bytes do not even hold the fixed
  // header.
  const struct Case {
    const char* what;
    std::string bytes;
    ListVerdict verdict;
    std::string reason;
  } table[] = {
      {"no bytes", "", ListVerdict::Empty, "it is empty"},
      {"blank lines", std::string(1200, ' ') + "\r\n\r\n", ListVerdict::Empty, "it is empty"},
      {"random bytes", garbage, ListVerdict::Binary, "it holds binary data, not text"},
      {"control bytes, no NUL", noNul, ListVerdict::Binary, "it holds binary data, not text"},
      {"a NUL first", std::string(1, '\0') + text, ListVerdict::Binary,
       "it holds binary data, not text"},
      {"zeros packed", PackList(std::string(1 << 20, '\0'), "z"), ListVerdict::Binary,
       "it holds binary data, not text"},
      {"UTF-16, little-endian", utf16(text, true, true), ListVerdict::Utf16,
       "it is UTF-16 text (little-endian), which the game does not read: save it as UTF-8 or "
       "Windows-1252"},
      {"UTF-16, big-endian", utf16(text, false, true), ListVerdict::Utf16,
       "it is UTF-16 text (big-endian), which the game does not read: save it as UTF-8 or "
       "Windows-1252"},
      {"UTF-16 without a mark", utf16(text, true, false), ListVerdict::Utf16,
       "it is UTF-16 text (little-endian), which the game does not read: save it as UTF-8 or "
       "Windows-1252"},
      {"UTF-16 beginning with P", utf16("Pelican=a bird\r\n" + text, true, false),
       ListVerdict::Utf16,
       "it is UTF-16 text (little-endian), which the game does not read: save it as UTF-8 or "
       "Windows-1252"},
      {"plain text beginning with P", "Pelican=[N] a bird\r\n" + text, ListVerdict::NoArchive,
       "it begins with \"P\" and is taken for a ZIP archive, but it is none: a plain list must "
       "not begin with P (this one begins \"Pelican=[N] a bird\\r\\n; a test l...\")"},
      {"PK, but no member first", "PK\x07\x08" + zip, ListVerdict::NoArchive,
       "it is no ZIP archive the game can read: the word list must be the archive's first "
       "member, at its very start"},
      {"an empty archive", "PK\x05\x06" + std::string(18, '\0'), ListVerdict::EmptyArchive,
       "it is a ZIP archive with nothing in it"},
      {"cut in half", zip.substr(0, 300), ListVerdict::ArchiveCutShort,
       "the ZIP archive is cut short: its first member needs " +
           std::to_string(offsetOfData(zip) + data.size()) + " bytes, and the file holds 300"},
      {"cut inside its header", zip.substr(0, 20), ListVerdict::ArchiveCutShort,
       "the ZIP archive is cut short: its first member needs 30 bytes, and the file holds 20"},
      {"ZIP64, sizes in the extra field",
       zipMember({0, 8, 0xFFFFFFFFu, 0xFFFFFFFFu, "list.txt", zip64Extra, {}}, data),
       ListVerdict::Zip64,
       "it is a ZIP64 archive, which the game cannot read: pack the list with ruzoror-dict pack"},
      {"ZIP64 with its sizes in the header too",
       zipMember({0, 8, static_cast<std::uint32_t>(data.size()), size, "list.txt", zip64Extra, {}},
                 data),
       ListVerdict::Zip64,
       "it is a ZIP64 archive, which the game cannot read: pack the list with ruzoror-dict pack"},
      {"streamed", zipMember({0x0008, 8, 0, 0, "list.txt", "", {}}, data + std::string(16, '\0')),
       ListVerdict::Streamed,
       "it is a streamed ZIP archive (its sizes follow the data), which the game cannot read: "
       "pack the list with ruzoror-dict pack"},
      {"encrypted",
       zipMember({0x0001, 8, static_cast<std::uint32_t>(data.size()), size, "list.txt", "", {}}, data),
       ListVerdict::Encrypted, "its ZIP member is encrypted"},
      {"bzip2", member(12, data, size), ListVerdict::UnsupportedMethod,
       "its ZIP member is compressed by method 12 (bzip2), which the game cannot unpack: it "
       "reads stored and deflated members"},
      {"damaged deflate data", member(8, badData, size), ListVerdict::DamagedData,
       "its compressed data is damaged (zlib error -3: invalid block type)"},
      {"deflate data cut short", member(8, data.substr(0, data.size() / 2), size),
       ListVerdict::DamagedData,
       "its compressed data ends early, as if cut short (zlib error -5: buffer error)"},
      {"more data than declared", member(8, data, 10), ListVerdict::DamagedData,
       "its compressed data holds more than the 10 bytes its header declares (zlib error -5: "
       "buffer error)"},
      {"a member beyond any list", member(8, std::string(600000, 'x'), 600u << 20),
       ListVerdict::TooLarge,
       "its member would unpack to 600 MiB, more than a word list may hold (512 MiB)"},
      {"stored, declaring more than its data", member(0, text, 1u << 20),
       ListVerdict::DamagedHeader,
       "its ZIP header is damaged: it declares 1048576 bytes unpacked from " +
           std::to_string(text.size()) + " bytes of data"},
      {"a folder first", member(0, "", 0, "words/") + zip, ListVerdict::NoListMember,
       "its first member, \"words/\", is a folder, and the word list must be the archive's "
       "first member"},
      {"an empty member first", member(0, "", 0, std::string(600, 'n')) + zip,
       ListVerdict::NoListMember,
       "its first member, \"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn...\", is empty, and the word list "
       "must be the archive's first member"},
      {"scrambled, under 1001 bytes", shortScrambled, ListVerdict::ScrambledTooShort,
       "it is marked as a scrambled list (its first byte is 0xFF), but holds only 1000 bytes, "
       "fewer than any scrambled list (1001)"},
      {"scrambled, damaged", damagedScrambled, ListVerdict::ScrambledDamaged,
       "it is a scrambled list, but damaged: its compressed data is damaged (zlib error -3: "
       "invalid distance too far back)"},
      {"UTF-8 of which nothing shows",
       "\xCE\xB1\xCE\xBB\xCF\x86\xCE\xB1=[N] the first\r\n"
       "\xCE\xB2\xCE\xB7\xCF\x84\xCE\xB1=[N] the second\r\n",
       ListVerdict::NothingShowable,
       "it was read as UTF-8, and none of its 2 entries can be shown in Windows-1252, such as "
       "\"\?\?\?\?=[N] the first\" (U+03B1)"},
  };
  // Every row must be refused: besides the verdict and reason, the text stays empty.
  for (const Case& c : table) {
    const ListText list = DecodeList(c.bytes);
    EXPECT_EQ(list.Verdict, c.verdict) << c.what << ": " << list.Reason;
    EXPECT_EQ(list.Reason, c.reason) << c.what;
    EXPECT_TRUE(list.refused()) << c.what;
    EXPECT_TRUE(list.Text.empty()) << c.what;
    // A default-constructed string's capacity is only its inline buffer, so this fails if Text
    // keeps any storage beyond that, such as the refused file's bytes left allocated.
    EXPECT_LE(list.Text.capacity(), std::string().capacity()) << c.what << ": holds no memory";
  }
}

TEST(ListReader, TheSameListReadsInEveryFormAndEncoding) {
  // "délai" and "œuvre" are Windows-1252 letters (0xE9, 0x9C); "naïve" in the comment too.
  const std::string windows =
      "; na\xEFve comments\r\n" + listOf(40) + "d\xE9lai=[N] a delay\r\n\x9Cuvre=[N] a work\r\n";
  // The same list in UTF-8, where each of those letters takes two bytes; it must decode to exactly
  // the windows bytes.
  const std::string utf8 = "; na\xC3\xAFve comments\r\n" + listOf(40) +
                           "d\xC3\xA9lai=[N] a delay\r\n\xC5\x93uvre=[N] a work\r\n";
  // Lists read out of an archive are expected with one CRLF added before and after the text,
  // whichever encoding the member held.
  const std::string wrapped = "\r\n" + windows + "\r\n";
  const struct Case {
    const char* what;
    std::string bytes;
    ListEncoding encoding;
    std::string text;
  } table[] = {
      {"Windows-1252", windows, ListEncoding::Windows1252, windows},
      {"UTF-8", utf8, ListEncoding::Utf8, windows},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8, ListEncoding::Utf8, windows},
      {"Windows-1252 packed", PackList(windows, "l"), ListEncoding::Windows1252, wrapped},
      {"UTF-8 packed", PackList("\xEF\xBB\xBF" + utf8, "l"), ListEncoding::Utf8, wrapped},
      {"UTF-8 scrambled", ScrambleArchive(PackList(utf8, "l")), ListEncoding::Utf8, wrapped},
  };
  // Whatever the form, each row must come back read, with no reason and no note, in the stated
  // encoding and as the Windows-1252 text.
  for (const Case& c : table) {
    const ListText list = DecodeList(c.bytes);
    EXPECT_EQ(list.Verdict, ListVerdict::Read) << c.what << ": " << list.Reason;
    EXPECT_EQ(list.Reason, "") << c.what;
    EXPECT_EQ(list.Encoding, c.encoding) << c.what;
    EXPECT_EQ(list.Text, c.text) << c.what;
    EXPECT_EQ(list.Note, "") << c.what;
  }
}

TEST(ListReader, TextThatIsNoUtf8IsHeldExactlyAsTheFileHasIt) {
  // Accented letters of code page 437 (the store converts them later), Windows-1252 letters
  // next to ASCII, and a lone continuation byte: none of them UTF-8.
  const std::vector<std::string> table = {
      listOf(40) + "cr\x82pe=[N] a pancake\r\n",
      listOf(40) + "caf\xE9=[N] a coffee house\r\n",
      listOf(40) + "\xC3=[N] a lone lead byte\r\n",
      listOf(40) + "x\xA9y=[N] a lone continuation byte\r\n",
  };
  // None of these rows is valid UTF-8, so each is expected as Windows-1252 and byte for byte as
  // given, 0x82 included.
  for (const std::string& bytes : table) {
    const ListText list = DecodeList(bytes);
    EXPECT_EQ(list.Verdict, ListVerdict::Read);
    EXPECT_EQ(list.Encoding, ListEncoding::Windows1252);
    EXPECT_EQ(list.Text, bytes);
  }
  // A byte-order mark says UTF-8 even so; a byte that is none is taken as Windows-1252.
  const ListText marked = DecodeList("\xEF\xBB\xBF" + listOf(40) + "caf\xE9=[N] coffee\r\n");
  // The three byte-order-mark bytes are dropped from the text, while the stray 0xE9, not being
  // UTF-8, is kept as it is.
  EXPECT_EQ(marked.Encoding, ListEncoding::Utf8);
  EXPECT_EQ(marked.Text, listOf(40) + "caf\xE9=[N] coffee\r\n");
}

TEST(ListReader, EntriesWindows1252CannotShowAreLeftOutCountedAndNamed) {
  // Greek and Chinese headwords, a definition with an emoji, and a comment in Greek: the entries
  // go with their line ends and are counted; the comment goes uncounted.
  const std::string list = listOf(40) +
                           "\xCE\xB1\xCE\xBB\xCF\x86\xCE\xB1=[N] a letter\r\n"
                           "caf\xC3\xA9=[N] a coffee house\r\n"
                           "; \xCE\xB3\xCE\xB5\xCE\xB9\xCE\xB1\r\n"
                           "\xE4\xB8\xAD=[N] middle\r\n"
                           "smile=[N] \xF0\x9F\x98\x80 happy\n"
                           "last=[N] the last";
  // Three entries go: the Greek headword, the Chinese one and the line whose definition holds an
  // emoji, though that one ends in a bare LF; the Greek comment goes too but is not counted, café
  // becomes 0xE9, and the last line is kept without a line end.
  const ListText read = DecodeList(list);
  EXPECT_EQ(read.Verdict, ListVerdict::Read);
  EXPECT_EQ(read.Encoding, ListEncoding::Utf8);
  EXPECT_EQ(read.Text, listOf(40) + "caf\xE9=[N] a coffee house\r\nlast=[N] the last");
  EXPECT_EQ(read.LeftOut, 3u);
  // The note quotes the first entry left out, with one "?" for each character Windows-1252 lacks
  // (four for the four Greek letters), and names that first character's code point.
  EXPECT_EQ(read.Note,
            "it was read as UTF-8, and 3 entries were left out for characters Windows-1252 "
            "lacks, such as \"\?\?\?\?=[N] a letter\" (U+03B1)");

  // With a single entry left out the note reads "1 entry was" rather than "entries were".
  const ListText one = DecodeList(listOf(40) + "\xE4\xB8\xAD=[N] middle\r\n");
  EXPECT_EQ(one.Note,
            "it was read as UTF-8, and 1 entry was left out for characters Windows-1252 lacks, "
            "such as \"?=[N] middle\" (U+4E2D)");
}

TEST(ListReader, AListTooShortToDrawFromKeepsItsTextWithTheReason) {
  // Lists loaded together are drawn from as one text: a short one is not refused, but alone it
  // gives no entries, and the tools say so.
  const std::string text = "cat=[N] a small pet\r\n";
  // The text is 21 characters: 19 for the entry and 2 for CRLF.
  const ListText list = DecodeList(text);
  EXPECT_EQ(list.Verdict, ListVerdict::TooShort);
  // TooShort keeps the text and is not a refusal, unlike every verdict in the refused table.
  EXPECT_FALSE(list.refused());
  EXPECT_EQ(list.Text, text);
  EXPECT_EQ(list.Reason, "it holds only 21 characters, and a list needs 1000 to draw from");
  // The floor counts the whole text, comments and line ends too.
  EXPECT_EQ(DecodeList(std::string(976, ';') + "\r\n" + text).Verdict, ListVerdict::TooShort);
  EXPECT_EQ(DecodeList(std::string(977, ';') + "\r\n" + text).Verdict, ListVerdict::Read);
}
