// The game holds its text as Windows-1252 bytes; the file system and Qt speak Unicode. This is
// the one table between the two, used at those boundaries and nowhere else.
#pragma once

namespace ruzoror::platform {

// The character a byte of Windows-1252 text stands for. The five bytes of 0x80..0x9F that stand
// for nothing are kept as the control characters of the same number, so every byte survives a
// round trip.
char32_t unicodeOfWindows1252(unsigned char byte);
// The byte for a character, or '?' for a character Windows-1252 lacks.
char windows1252Of(char32_t character);

}  // namespace ruzoror::platform
