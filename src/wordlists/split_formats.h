// The split word formats a round can be cut by, in the order the options list them: a word's
// length, the letters of each of its cells, and the caption the player picks it by. The game,
// the list tools and the tests all read this one table; nothing reads lengths out of a caption.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace ruzoror::wordlists {

// A word is cut into at most this many cells.
inline constexpr int MaxSplitParts = 5;

struct SplitFormat {
  int Letters;                           // the word's length
  std::array<int, MaxSplitParts> Parts;  // the letters of each cell, first to last; then zeros
  const char* Caption;                   // "5 letters: 1-2-2"

  // The cells a word is cut into: the parts before the first zero.
  constexpr int PartCount() const {
    int n = 0;
    while (n < MaxSplitParts && Parts[static_cast<std::size_t>(n)] > 0) ++n;
    return n;
  }
  constexpr std::span<const int> PartLengths() const {
    return {Parts.data(), static_cast<std::size_t>(PartCount())};
  }
};

// clang-format off
inline constexpr std::array<SplitFormat, 36> SplitFormats = {{
    {4, {1, 2, 1}, "4 letters: 1-2-1"},              {4, {1, 1, 1, 1}, "4 letters: 1-1-1-1"},
    {5, {1, 1, 1, 1, 1}, "5 letters: 1-1-1-1-1"},    {5, {2, 1, 2}, "5 letters: 2-1-2"},
    {5, {1, 2, 2}, "5 letters: 1-2-2"},              {6, {2, 2, 2}, "6 letters: 2-2-2"},
    {6, {1, 1, 3, 1}, "6 letters: 1-1-3-1"},         {7, {3, 1, 3}, "7 letters: 3-1-3"},
    {7, {2, 2, 2, 1}, "7 letters: 2-2-2-1"},         {7, {1, 2, 2, 2}, "7 letters: 1-2-2-2"},
    {8, {2, 3, 3}, "8 letters: 2-3-3"},              {8, {2, 2, 2, 2}, "8 letters: 2-2-2-2"},
    {8, {4, 1, 3}, "8 letters: 4-1-3"},              {9, {3, 3, 3}, "9 letters: 3-3-3"},
    {9, {2, 3, 4}, "9 letters: 2-3-4"},              {9, {2, 3, 2, 2}, "9 letters: 2-3-2-2"},
    {9, {2, 5, 2}, "9 letters: 2-5-2"},              {10, {2, 3, 3, 2}, "10 letters: 2-3-3-2"},
    {10, {1, 2, 4, 3}, "10 letters: 1-2-4-3"},       {10, {1, 2, 3, 4}, "10 letters: 1-2-3-4"},
    {10, {2, 2, 2, 2, 2}, "10 letters: 2-2-2-2-2"},  {11, {2, 3, 3, 3}, "11 letters: 2-3-3-3"},
    {11, {2, 2, 3, 2, 2}, "11 letters: 2-2-3-2-2"},  {12, {3, 3, 3, 3}, "12 letters: 3-3-3-3"},
    {12, {4, 4, 4}, "12 letters: 4-4-4"},            {13, {3, 4, 3, 3}, "13 letters: 3-4-3-3"},
    {13, {3, 5, 3, 2}, "13 letters: 3-5-3-2"},       {14, {3, 4, 4, 3}, "14 letters: 3-4-4-3"},
    {14, {3, 5, 3, 3}, "14 letters: 3-5-3-3"},       {15, {3, 3, 3, 3, 3}, "15 letters: 3-3-3-3-3"},
    {15, {5, 5, 5}, "15 letters: 5-5-5"},            {16, {4, 4, 4, 4}, "16 letters: 4-4-4-4"},
    {16, {5, 6, 5}, "16 letters: 5-6-5"},            {20, {5, 5, 5, 5}, "20 letters: 5-5-5-5"},
    {20, {4, 4, 4, 4, 4}, "20 letters: 4-4-4-4-4"},  {25, {5, 5, 5, 5, 5}, "25 letters: 5-5-5-5-5"},
}};
// clang-format on
inline constexpr int DefaultSplitFormat = 4;

// Whether a format says the same thing three times: its parts are positive and contiguous, add
// up to its letters, and its caption spells them as "L letters: a-b-c".
constexpr bool CaptionAgrees(const SplitFormat& format) {
  const std::string_view caption = format.Caption ? format.Caption : "";
  std::size_t at = 0;
  auto literal = [&](std::string_view text) {
    if (caption.substr(at, text.size()) != text) return false;
    at += text.size();
    return true;
  };
  auto number = [&](int value) {
    char digits[12] = {};
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0);
    while (n > 0)
      if (at >= caption.size() || caption[at++] != digits[--n]) return false;
    return true;
  };
  const int count = format.PartCount();
  if (format.Letters <= 0 || count == 0) return false;
  for (int k = count; k < MaxSplitParts; ++k)
    if (format.Parts[static_cast<std::size_t>(k)] != 0) return false;
  if (!number(format.Letters) || !literal(" letters: ")) return false;
  int letters = 0;
  for (int k = 0; k < count; ++k) {
    const int part = format.Parts[static_cast<std::size_t>(k)];
    if ((k > 0 && !literal("-")) || !number(part)) return false;
    letters += part;
  }
  return at == caption.size() && letters == format.Letters;
}

static_assert(std::all_of(SplitFormats.begin(), SplitFormats.end(), CaptionAgrees),
              "a split format's caption, letters and parts disagree");
static_assert(DefaultSplitFormat >= 0 && DefaultSplitFormat < int(SplitFormats.size()));

// The format an index names, or nullptr for one outside the table.
constexpr const SplitFormat* SplitFormatAt(int index) {
  return index >= 0 && index < static_cast<int>(SplitFormats.size())
             ? &SplitFormats[static_cast<std::size_t>(index)]
             : nullptr;
}

}  // namespace ruzoror::wordlists
