// The game holds its text as Windows-1252 bytes; the file system and Qt speak Unicode. This is
// the one table between the two, used at those boundaries and nowhere else.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace ruzoror::platform {

// The character a byte of Windows-1252 text stands for. The five bytes of 0x80..0x9F that stand
// for nothing are kept as the control characters of the same number, so every byte survives a
// round trip.
char32_t unicodeOfWindows1252(unsigned char byte);
// The byte for a character, or '?' for a character Windows-1252 lacks.
char windows1252Of(char32_t character);
// Whether Windows-1252 has a byte for the character.
inline bool inWindows1252(char32_t character) {
  return windows1252Of(character) != '?' || character == U'?';
}

// The character a well-formed UTF-8 sequence at `at` stands for, and its length; nothing for a
// byte that does not begin one (overlong forms and surrogates are no characters).
std::optional<std::pair<char32_t, std::size_t>> utf8At(std::string_view s, std::size_t at);

}  // namespace ruzoror::platform
