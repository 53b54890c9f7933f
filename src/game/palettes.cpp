#include "game/palettes.h"

#include <array>

#include "platform/catalogue.h"

namespace ruzoror::game {

namespace {
// From 0xRRGGBB, as colour sets are published, to the 0xBBGGRR the controls take.
constexpr platform::Color FromRgb(std::uint32_t rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

constexpr std::array<TilePalette, 3> Palettes{{
    // The answers of a lost round show as the game always showed them, in the words' blue: with
    // the classic colours only the shape marks tell them from words found.
    {"classic", I18N_NOOP("Classic"), tileColors::Red, tileColors::Green, tileColors::Blue,
     tileColors::Blue},
    // Okabe and Ito's colours for every kind of colour vision: vermillion, blue and black, and
    // their reddish purple, darkened to stand out from the tile, for the answers.
    {"colour-blind", I18N_NOOP("Colour-blind safe"), FromRgb(0xD55E00), FromRgb(0x0072B2),
     FromRgb(0x000000), FromRgb(0xB0608F)},
    // The same hues darker: each at least 4.5 : 1 against the default tile, and still apart.
    {"strong", I18N_NOOP("High contrast"), FromRgb(0xA33A00), FromRgb(0x00509E),
     FromRgb(0x000000), FromRgb(0x9B4F96)},
}};
}  // namespace

std::span<const TilePalette> TilePalettes() {
  return Palettes;
}

const TilePalette& PaletteNamed(const std::string& key) {
  for (const TilePalette& palette : Palettes)
    if (key == palette.Key) return palette;
  return Palettes.front();
}

platform::Color StateColor(CellState state, const TilePalette& palette) {
  switch (state) {
    case CellState::Red:
      return palette.ToPlace;
    case CellState::Green:
      return palette.Placed;
    case CellState::Blue:
      return palette.Found;
    case CellState::Answer:
      return palette.Answer;
    case CellState::Retired:
      break;
  }
  return tileColors::Retired;
}

}  // namespace ruzoror::game
