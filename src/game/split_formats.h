// The split word formats as the game shows them. The table is the word lists' own
// (wordlists/split_formats.h), so that the list tools judge a list by the very formats the game
// cuts words by; the records keep a format by its caption.
#pragma once

#include <string>

#include "wordlists/split_formats.h"

namespace ruzoror::game {

using wordlists::DefaultSplitFormat;
using wordlists::SplitFormat;

// A format's caption ("5 letters: 1-2-2", as the records keep it) in the player's language.
std::string ShownFormat(const std::string& caption);

}  // namespace ruzoror::game
