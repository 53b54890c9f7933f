// The settings a round is built from, as one value: what the options dialog's "Settings" page
// shows when the round starts. The dialog hands it out (Tfo::Settings); whoever builds a round
// reads this instead of the controls, so the round can be built and tested without the dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/round_model.h"
#include "wordlists/split_formats.h"

namespace ruzoror::game {

struct RoundSettings {
  // The Presets item chosen: an index into wordlists::SplitFormats, kept as the dialog holds it
  // (it may name no format at all).
  int Format = wordlists::DefaultSplitFormat;
  int Words = 10;  // nWords, 4..45
  FixedCell Fixed = FixedCell::Random;
  int Handicap = 0;         // -3 (easier) .. 3 (harder)
  bool Definitions = true;  // "Show Definitions"
  std::string List;         // the Dictionary text: the chosen list's name, empty when none
  bool Relaxed = false;     // the Options menu's "Relaxed Play": no time penalties
  // The Round of the Day's date, "2024-05-01"; empty for a round of the player's own settings.
  std::string Daily{};
  // The seed the round's words are drawn and dealt with (none: the generator as it stands). With
  // the list and the settings above it gives the same board again, on any machine that has the
  // list: a board code is made of them.
  std::optional<std::uint32_t> Seed{};

  // The chosen format, or nullptr when Format names none.
  const wordlists::SplitFormat* Split() const { return wordlists::SplitFormatAt(Format); }

  bool operator==(const RoundSettings&) const = default;
};

}  // namespace ruzoror::game
