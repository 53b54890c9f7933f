// The split word formats a round can be cut by, in the order the options list them: the word's
// length, then the letters of each cell.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ruzoror::game {

// clang-format off
inline constexpr std::array<const char*, 36> SplitFormats = {
    "4 letters: 1-2-1",      "4 letters: 1-1-1-1",     "5 letters: 1-1-1-1-1", "5 letters: 2-1-2",
    "5 letters: 1-2-2",      "6 letters: 2-2-2",       "6 letters: 1-1-3-1",   "7 letters: 3-1-3",
    "7 letters: 2-2-2-1",    "7 letters: 1-2-2-2",     "8 letters: 2-3-3",     "8 letters: 2-2-2-2",
    "8 letters: 4-1-3",      "9 letters: 3-3-3",       "9 letters: 2-3-4",     "9 letters: 2-3-2-2",
    "9 letters: 2-5-2",      "10 letters: 2-3-3-2",    "10 letters: 1-2-4-3",  "10 letters: 1-2-3-4",
    "10 letters: 2-2-2-2-2", "11 letters: 2-3-3-3",    "11 letters: 2-2-3-2-2", "12 letters: 3-3-3-3",
    "12 letters: 4-4-4",     "13 letters: 3-4-3-3",    "13 letters: 3-5-3-2",  "14 letters: 3-4-4-3",
    "14 letters: 3-5-3-3",   "15 letters: 3-3-3-3-3",  "15 letters: 5-5-5",    "16 letters: 4-4-4-4",
    "16 letters: 5-6-5",     "20 letters: 5-5-5-5",    "20 letters: 4-4-4-4-4", "25 letters: 5-5-5-5-5",
};
// clang-format on
inline constexpr int DefaultSplitFormat = 4;

// The word length a format asks for: its text up to the first blank, as a decimal number.
int FormatLength(const std::string& format);

}  // namespace ruzoror::game
