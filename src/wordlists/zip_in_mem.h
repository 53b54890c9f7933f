// ZipInMem: the data of one ZIP member, copied or inflated in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ruzoror::wordlists {

// Status codes of the archive reader besides zlib's own (negative) ones.
namespace zipStatus {
constexpr std::int32_t Ok = 0;
constexpr std::int32_t NoDicts = 1002;
constexpr std::int32_t UnsupportedMethod = 1003;
constexpr std::int32_t Unknown = 1004;
// The header declares an uncompressed size its data cannot produce, or one far beyond any word
// list: refused before anything is allocated.
constexpr std::int32_t ImplausibleSize = 1005;
// What the member unpacked to is not what its CRC-32 says: a byte of the archive is damaged.
constexpr std::int32_t ChecksumMismatch = 1006;
}  // namespace zipStatus

// Deflate expands at most about 1032:1; a declared size beyond this ratio cannot be real.
constexpr std::uint64_t MaxInflateRatio = 1032;
// No word list comes near this; a larger declared size is refused.
constexpr std::uint64_t MaxListSize = 512ull * 1024 * 1024;

// The first member's local header, as far as it is read.
struct ZipMember {
  std::uint16_t Flags = 0;
  std::uint16_t Method = 0;
  std::uint32_t Crc = 0;
  std::uint32_t CompressedSize = 0;
  std::uint32_t UncompressedSize = 0;
  std::uint16_t NameLength = 0;
  std::uint16_t ExtraLength = 0;
  std::size_t dataOffset() const { return 30u + NameLength + ExtraLength; }
};

struct ExtractResult {
  std::int32_t Code = zipStatus::Ok;
  std::string Message = "No error";
  std::string Text;  // empty whenever Code is not 0
  // Inflating filled the declared size before the stream ended: the data holds more than its
  // header says, rather than ending early (zlib calls both a buffer error).
  bool OutputFull = false;
};

// The member's content, checked against its CRC-32 (a member whose sizes follow its data has
// its CRC there too). A caller that wants a few bytes around it (a list's line ends) passes
// them as `before` and `after`: the text is then made in one piece, never copied again.
ExtractResult InflateMember(std::string_view archive, const ZipMember& member,
                            std::string_view before = {}, std::string_view after = {});

}  // namespace ruzoror::wordlists
