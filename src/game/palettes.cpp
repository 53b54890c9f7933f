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
    // the classic colours only the shape marks tell them from words found. Dark, the same hues
    // lightened: blue, then red, then green, the order they have on light tiles.
    {"classic",
     I18N_NOOP("Classic"),
     {tileColors::Red, tileColors::Green, tileColors::Blue, tileColors::Blue},
     {FromRgb(0xFF6B6B), FromRgb(0x47D16C), FromRgb(0x6F86FF), FromRgb(0x6F86FF)}},
    // Okabe and Ito's colours for every kind of colour vision: vermillion, blue and black, and
    // their reddish purple, darkened to stand out from the tile, for the answers. Dark, a light
    // orange, a sky blue and a grey, still the darkest, and a light purple for the answers.
    {"colour-blind",
     I18N_NOOP("Colour-blind safe"),
     {FromRgb(0xD55E00), FromRgb(0x0072B2), FromRgb(0x000000), FromRgb(0xB0608F)},
     {FromRgb(0xFECC8B), FromRgb(0x4EC4FB), FromRgb(0x717171), FromRgb(0xF6ADFF)}},
    // The same hues darker: each at least 4.5 : 1 against the default tile, and still apart. Dark,
    // each at least 4.5 : 1 against the nearly black tile of a dark high-contrast desktop, which
    // leaves room for less colour than the colour-blind safe dark letters have.
    {"strong",
     I18N_NOOP("High contrast"),
     {FromRgb(0xA33A00), FromRgb(0x00509E), FromRgb(0x000000), FromRgb(0x9B4F96)},
     {FromRgb(0xF9CC9F), FromRgb(0x9ACBFD), FromRgb(0x777777), FromRgb(0xF8C4F2)}},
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

platform::Color StateColor(CellState state, const TilePalette& palette, bool dark) {
  const StateInks& inks = dark ? palette.Dark : palette.Light;
  switch (state) {
    case CellState::Red:
      return inks.ToPlace;
    case CellState::Green:
      return inks.Placed;
    case CellState::Blue:
      return inks.Found;
    case CellState::Answer:
      return inks.Answer;
    case CellState::Retired:
      break;
  }
  return tileColors::Retired;
}

}  // namespace ruzoror::game
