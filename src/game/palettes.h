// The colours a tile's letters take for its cell's state. The classic colours are the game's own;
// the others keep the three states apart for players who cannot tell red from green (or blue from
// green), and the strongest also stands out most from the tile.
#pragma once

#include <span>
#include <string>

#include "game/round_model.h"
#include "platform/types.h"

namespace ruzoror::game {

// The classic colours.
namespace tileColors {
constexpr std::uint32_t Red = 251;
constexpr std::uint32_t Green = 0x66AA00;
constexpr std::uint32_t Blue = 0xEC0000;
constexpr std::uint32_t Retired = 0;
}  // namespace tileColors

struct TilePalette {
  const char* Key;   // as the settings keep it
  const char* Name;  // as the styles dialog shows it (translated where shown)
  platform::Color ToPlace;  // a red cell's letters, in 0xBBGGRR
  platform::Color Placed;   // a green cell's
  platform::Color Found;    // a blue cell's: a word found
  platform::Color Answer;   // a word not found, shown when the round is lost or given up
};

// The palettes in the order the styles dialog lists them; the first is the classic one, which a
// new install has.
std::span<const TilePalette> TilePalettes();
// The palette kept under `key`; the classic one for a key no palette has (a newer version's).
const TilePalette& PaletteNamed(const std::string& key);
// The colour of a cell's letters in `palette` (black for a retired cell, which never shows).
platform::Color StateColor(CellState state, const TilePalette& palette);

}  // namespace ruzoror::game
