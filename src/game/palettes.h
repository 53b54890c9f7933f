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

// The letters' colours of the four states a tile shows, in 0xBBGGRR.
struct StateInks {
  platform::Color ToPlace;  // a red cell's letters
  platform::Color Placed;   // a green cell's
  platform::Color Found;    // a blue cell's: a word found
  platform::Color Answer;   // a word not found, shown when the round is lost or given up
};

struct TilePalette {
  const char* Key;   // as the settings keep it
  const char* Name;  // as the styles dialog shows it (translated where shown)
  StateInks Light;   // on the tiles as the game draws them
  // On the dark tiles of the desktop's dark look: light letters, the states of play in the same
  // order of lightness as on light tiles, so that what the darkest and the lightest letters mean
  // holds in both looks.
  StateInks Dark;
};

// The palettes in the order the styles dialog lists them; the first is the classic one, which a
// new install has.
std::span<const TilePalette> TilePalettes();
// The palette kept under `key`; the classic one for a key no palette has (a newer version's).
const TilePalette& PaletteNamed(const std::string& key);
// The colour of a cell's letters in `palette`, on dark tiles or light ones (black for a retired
// cell, which never shows).
platform::Color StateColor(CellState state, const TilePalette& palette, bool dark = false);

}  // namespace ruzoror::game
