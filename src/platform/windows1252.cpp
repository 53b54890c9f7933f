/*
 * Converts between Windows-1252 bytes and Unicode characters. Only bytes 0x80..0x9F need the
 * table, since every other byte has the same number as its character, and the reverse lookup
 * searches the table for the rest. utf8At decodes a single UTF-8 sequence, checking its lead byte,
 * its continuation bytes, its length and its range.
 */
#include "platform/windows1252.h"

#include <algorithm>
#include <array>

namespace ruzoror::platform {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char32_t unicodeOfWindows1252(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? High[byte - 0x80] : char32_t{byte};
}

char windows1252Of(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
    return static_cast<char>(character);
  // A linear search over the 32 entries; the index found gives the byte 0x80 plus that index.
  const auto* found = std::find(High.begin(), High.end(), character);
  return found != High.end() ? static_cast<char>(0x80 + (found - High.begin())) : '?';
}

std::optional<std::pair<char32_t, std::size_t>> utf8At(std::string_view s, std::size_t at) {
  // The caller must pass an index inside s; only the later bytes are checked against its size.
  const auto b = static_cast<unsigned char>(s[at]);
  std::size_t length;
  char32_t c;
  if (b < 0x80) return std::pair<char32_t, std::size_t>{b, 1};
  // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and those above 0xF4 would
  // exceed 0x10FFFF.
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
    c = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    c = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    c = b & 0x07;
  } else {
    return std::nullopt;
  }
  // A sequence cut off by the end of the text is refused.
  if (at + length > s.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(s[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Example: C3 A9 starts with 0x03, and (0x03 << 6) | 0x29 gives 0xE9 with length 2.
    c = (c << 6) | (next & 0x3F);
  }
  if ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
      (length == 4 && (c < 0x10000 || c > 0x10FFFF)))
    return std::nullopt;
  return std::pair<char32_t, std::size_t>{c, length};
}

}  // namespace ruzoror::platform
