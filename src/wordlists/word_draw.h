// The draw rule of a round's words: random entries of the active list, their headwords raised to
// capitals (Windows-1252) with DOS accented letters converted, until enough distinct words of the
// wanted length are found or the draws run out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wordlists/dictionary.h"

namespace ruzoror::wordlists {

constexpr int MaxDraws = 5001;
constexpr std::size_t MaxDefinitionLength = 255;

// Raised to capitals as the Windows-1252 code page does: a..z, the small accented letters
// 0xE0..0xFE but 0xF7, and 0x9A, 0x9C, 0x9E, 0xFF.
std::string AnsiUpperCase(std::string text);
// Accented letters of code page 437 become the capitals of Windows-1252; other bytes from 0x80
// to 0xBD become "?".
std::string ConvertAccents(std::string text);

struct DrawnWord {
  std::string Word;
  std::string Definition;  // empty when definitions are not wanted
};

// Draws until `wanted` distinct words of `length` characters are found; `accepted` is told of
// each word as it is taken. Returns the words, or nothing when 5001 draws were not enough.
std::vector<DrawnWord> DrawWords(tDictionary& store, int length, int wanted, bool definitions,
                                 const std::function<void(const DrawnWord&)>& accepted = {});

}  // namespace ruzoror::wordlists
