// A board as a short code a player can read out or type: the word list (by a fingerprint of its
// name), the settings that shape the board, and the seed its words were drawn and dealt with.
// Another home with the same list gets the same board from it. Sixteen letters and digits of
// Crockford's base 32 in groups of four ("1A2B-3C4D-5E6F-7G8H"), with a check that catches
// mistyped ones; the letters I, L and O read as 1, 1 and 0, case and spaces do not matter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/round_settings.h"

namespace ruzoror::game {

// The layout of the codes this program makes; a code of a later one is refused as newer.
inline constexpr int BoardCodeVersion = 1;

// The fingerprint a code carries for a list's name (15 bits).
std::uint32_t ListPrint(const std::string& listName);

// The code of a board built from `settings` (its list, format, words, fixed cell, handicap and
// definitions; not Relaxed, which is the player's own choice) and `seed`.
std::string BoardCodeText(const RoundSettings& settings, std::uint32_t seed);

// What a code gives: the settings (List empty: the caller finds the list by ListPrint) and seed,
// or why it gives none.
struct BoardCode {
  enum class Problem : std::uint8_t { None, Mistyped, Newer, UnknownList };
  Problem Why = Problem::None;
  RoundSettings Settings;
  std::uint32_t Seed = 0;
  std::uint32_t List = 0;  // the list's fingerprint
};
// Reads a code; with `lists` (the names of the lists this home has), also finds its list's name,
// or says UnknownList.
BoardCode ReadBoardCode(const std::string& text, const std::vector<std::string>& lists);

}  // namespace ruzoror::game
