// The ZIP reader: the first member of an archive held in memory, stored or deflated, with the
// reader's codes for everything else, and no trust in the sizes a header declares.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "wordlists/packing.h"
#include "wordlists/unzip_dict.h"
#include "wordlists/zip_in_mem.h"
#include "zip_fixture.h"

using namespace ruzoror::wordlists;

namespace {

using ruzoror::testing::deflated;
using ruzoror::testing::member;

const std::string kText = "wren=[N] a very small songbird\r\ncold feet\r\n";

}  // namespace

TEST(ArchiveReader, RefusesWhatIsNoArchiveOrReachesPastItsEnd) {
  const std::string stored = member(0, kText, static_cast<std::uint32_t>(kText.size()));
  struct Case {
    const char* what;
    std::string bytes;
  } table[] = {
      {"empty", ""},
      {"31 bytes", stored.substr(0, 31)},
      {"no signature", "QK" + stored.substr(2)},
      {"plain text", std::string(100, 'a')},
      {"data one byte short", stored.substr(0, stored.size() - 1)},
      {"name reaches past the end", member(0, "", 0, std::string(40, 'n')).substr(0, 50)},
  };
  for (const Case& c : table) {
    const ExtractResult r = ExtractWordList(c.bytes);
    EXPECT_EQ(r.Code, 1002) << c.what;
    EXPECT_EQ(r.Message, "No Dicts in ZIP") << c.what;
    EXPECT_TRUE(r.Text.empty()) << c.what;
  }
}

TEST(ArchiveReader, ReadsStoredAndDeflatedMembersEndingExactlyAtTheArchivesEnd) {
  for (const std::string& zip :
       {member(0, kText, static_cast<std::uint32_t>(kText.size()), "w", "extra!"),
        member(8, deflated(kText), static_cast<std::uint32_t>(kText.size())),
        PackList(kText, "English.txt")}) {
    const ExtractResult r = ExtractWordList(zip);
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Message, "No error");
    EXPECT_EQ(r.Text, kText);
  }
}

TEST(ArchiveReader, TakesTheFirstMemberWhateverItsName) {
  const std::string zip =
      member(0, "first", 5, "picture.bmp") + member(0, "second", 6, "list.DICT");
  EXPECT_EQ(ExtractWordList(zip).Text, "first");
}

TEST(ArchiveReader, MethodsOtherThanStoredAndDeflatedAreRefused) {
  // Each member carries good deflate data, so a method wrongly read as deflate would be read.
  const std::string data = deflated(kText);
  const auto size = static_cast<std::uint32_t>(kText.size());
  for (std::uint16_t method : {1, 2, 6, 7, 9, 10, 12, 14, 18, 93, 98, 99, 0x0108, 0x0800, 0xFFFF}) {
    const ExtractResult r = ExtractWordList(member(method, data, size));
    EXPECT_EQ(r.Code, 1003) << "method " << method;
    EXPECT_EQ(r.Message, "Unsupported compression method") << "method " << method;
    EXPECT_TRUE(r.Text.empty()) << "method " << method;
  }
}

TEST(ArchiveReader, ADeclaredSizeOfZeroIsAnEmptyList) {
  // Also what a member written with a data descriptor declares in its local header.
  for (std::uint16_t method : {0, 8, 12}) {
    const ExtractResult r = ExtractWordList(member(method, deflated(kText), 0));
    EXPECT_EQ(r.Code, 0);
    EXPECT_TRUE(r.Text.empty());
  }
}

TEST(ArchiveReader, CorruptDeflateDataGivesZlibsCodeAndMessage) {
  std::string data = deflated(kText);
  data[0] = static_cast<char>(0xFF);  // an invalid block type
  const ExtractResult r =
      ExtractWordList(member(8, data, static_cast<std::uint32_t>(kText.size())));
  EXPECT_EQ(r.Code, Z_DATA_ERROR);
  EXPECT_EQ(r.Message, "invalid block type");
  EXPECT_TRUE(r.Text.empty());

  const std::string cut = deflated(kText).substr(0, 5);
  const ExtractResult shortInput = ExtractWordList(member(8, cut, 40));
  EXPECT_EQ(shortInput.Code, Z_BUF_ERROR);
  EXPECT_TRUE(shortInput.Text.empty());
  EXPECT_FALSE(shortInput.OutputFull) << "the input ran out";

  const ExtractResult tooSmall = ExtractWordList(member(8, deflated(kText), 10));
  EXPECT_EQ(tooSmall.Code, Z_BUF_ERROR) << "an output buffer too small for the stream";
  EXPECT_TRUE(tooSmall.OutputFull);
}

TEST(ArchiveReader, ImpossibleDeclaredSizesAreRefusedBeforeAnythingIsAllocated) {
  struct Case {
    const char* what;
    std::string zip;
  } table[] = {
      {"100 bytes declaring 4 GiB", member(8, std::string(70, '\x03'), 0xFFFFFFFFu)},
      {"beyond 1032:1", member(8, deflated(kText), 1032u * 200 + 2000)},
      {"stored, declaring more than its data", member(0, kText, 1u << 30)},
      {"beyond any word list", member(8, std::string(600000, 'x'), 600u * 1024 * 1024)},
  };
  for (const Case& c : table) {
    const ExtractResult r = ExtractWordList(c.zip);
    EXPECT_EQ(r.Code, 1005) << c.what;
    EXPECT_TRUE(r.Text.empty()) << c.what;
  }
}

TEST(ArchiveReader, StoredMembersWhoseSizesDifferStayInsideBothBuffers) {
  const ExtractResult smaller = ExtractWordList(member(0, kText, 4));
  EXPECT_EQ(smaller.Code, 0);
  EXPECT_EQ(smaller.Text, "wren");
}

TEST(ArchiveReader, AStreamEndingBeforeTheDeclaredSizeGivesWhatItHolds) {
  const ExtractResult r =
      ExtractWordList(member(8, deflated(kText), static_cast<std::uint32_t>(kText.size() + 50)));
  EXPECT_EQ(r.Code, 0);
  EXPECT_EQ(r.Text, kText) << "no trailing zero bytes";

  // Nor the room it declared: a short stream with bytes after its end may declare megabytes.
  const std::string padded = deflated(kText) + std::string(100000, '\0');
  const ExtractResult big = ExtractWordList(member(8, padded, 50u << 20));
  EXPECT_EQ(big.Code, 0);
  EXPECT_EQ(big.Text, kText);
  EXPECT_LT(big.Text.capacity(), 4096u);
}

TEST(Packing, APackedListIsAWholeZipArchiveThatOtherToolsRead) {
  const std::string zip = PackList(kText, "English.txt");
  auto le16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(zip[at]) |
                                 static_cast<unsigned char>(zip[at + 1]) << 8);
  };
  auto le32 = [&](std::size_t at) { return le16(at) | le16(at + 2) << 16; };
  // The end record, 22 bytes from the end, points at the central directory.
  const std::size_t end = zip.size() - 22;
  ASSERT_EQ(le32(end), 0x06054B50u);
  EXPECT_EQ(le16(end + 10), 1u) << "one member";
  const std::size_t directory = le32(end + 16);
  EXPECT_EQ(le32(end + 12), end - directory) << "the directory's size";
  ASSERT_EQ(le32(directory), 0x02014B50u);
  const auto member = FindFirstMember(zip);
  ASSERT_TRUE(member);
  // The directory says of the member what its local header says, and names it alike.
  EXPECT_EQ(zip.substr(directory + 6, 20), zip.substr(4, 20));
  EXPECT_EQ(le16(directory + 28), 11u);
  EXPECT_EQ(le16(directory + 30) + le16(directory + 32), 0u) << "no extra field or comment";
  EXPECT_EQ(le32(directory + 42), 0u) << "the local header's offset";
  EXPECT_EQ(zip.substr(directory + 46, 11), "English.txt");
  EXPECT_EQ(directory + 46 + 11, end);
  EXPECT_EQ(le32(14), static_cast<unsigned>(crc32(0, reinterpret_cast<const Bytef*>(kText.data()),
                                                  static_cast<uInt>(kText.size()))));
}

// A list whose archive took a hit anywhere in its data or its checksum is never read as a good
// list with altered entries: every single-bit flip is refused as damaged, or (where the flip
// falls on bits deflate does not read) gives the very text packed.
TEST(ArchiveReader, EverySingleBitFlipInAPackedListIsRefusedOrChangesNothing) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "word" + std::to_string(i) + "=[N] meaning " + std::to_string(i * 7) + "\r\n";
  const std::string zip = PackList(text, "English.txt");
  const auto first = FindFirstMember(zip);
  ASSERT_TRUE(first);
  const std::size_t from = 14, to = first->dataOffset() + first->CompressedSize;
  int refused = 0, flips = 0;
  for (std::size_t at = from; at < to; ++at) {
    if (at >= 18 && at < first->dataOffset()) continue;  // sizes and name: other checks
    for (int bit = 0; bit < 8; ++bit) {
      std::string hit = zip;
      hit[at] = static_cast<char>(hit[at] ^ (1 << bit));
      ++flips;
      const ExtractResult r = ExtractWordList(hit);
      if (r.Code != 0)
        ++refused;
      else
        EXPECT_EQ(r.Text, text) << "bit " << bit << " of byte " << at;
    }
  }
  EXPECT_GT(refused, flips * 9 / 10) << refused << " of " << flips;
  // Stored, a flipped bit is always refused.
  const std::string stored = member(0, text, static_cast<std::uint32_t>(text.size()));
  for (std::size_t at = 30 + 9; at < stored.size(); at += 97) {
    std::string hit = stored;
    hit[at] = static_cast<char>(hit[at] ^ 4);
    EXPECT_EQ(ExtractWordList(hit).Code, zipStatus::ChecksumMismatch) << at;
  }
}
