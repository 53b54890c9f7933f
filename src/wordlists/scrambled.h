// The scrambled form of a ZIP word list: a marker byte, and the first and last thousand bytes
// combined with two one-byte masks. Reading and writing the form share these constants.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ruzoror::wordlists {

constexpr unsigned char ScrambledMarker = 0xFF;
constexpr unsigned char FirstMask = 0xA5;   // the first 1000 bytes
constexpr unsigned char SecondMask = 0x3C;  // the last 1001 bytes
constexpr std::size_t ScrambledMinimum = 1001;
// What the first ten bytes of every scrambled list become again: the start of a ZIP local
// header with version 20, no flags and method 8.
inline constexpr char ArchiveStart[10] = {'P', 'K', 3, 4, 20, 0, 0, 0, 8, 0};

// The archive inside a scrambled list; none when the list is shorter than 1001 bytes.
std::optional<std::string> Unscramble(std::string bytes);

}  // namespace ruzoror::wordlists
