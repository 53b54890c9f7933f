// The split word formats, as the game names them. The table is the word lists' own
// (wordlists/split_formats.h), so that the list tools judge a list by the very formats the game
// cuts words by. What stays here serves code that still picks a format by its caption, and goes
// when the last of it does.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "wordlists/split_formats.h"

namespace ruzoror::game {

using wordlists::DefaultSplitFormat;
using wordlists::SplitFormat;

// The captions of wordlists::SplitFormats, in its order: the items of the options' Presets.
inline constexpr std::array<const char*, wordlists::SplitFormats.size()> SplitFormats = [] {
  std::array<const char*, wordlists::SplitFormats.size()> captions{};
  for (std::size_t i = 0; i < captions.size(); ++i)
    captions[i] = wordlists::SplitFormats[i].Caption;
  return captions;
}();

// A format's caption ("5 letters: 1-2-2", as the records keep it) in the player's language.
std::string ShownFormat(const std::string& caption);

// The word length of the format with this caption; 0 for a caption that names none.
int FormatLength(const std::string& caption);

}  // namespace ruzoror::game
