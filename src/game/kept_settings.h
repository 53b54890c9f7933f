// What "Remember Settings and Round" keeps between runs: the player's choices as one value, and
// a round left unfinished, each as a JSON file of the configuration folder. Reading either
// refuses a damaged file or one of a later program as a whole (KeptFileError); a single value
// that is out of range is left at its default and named.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/round_settings.h"
#include "platform/types.h"
#include "game/round_model.h"

namespace ruzoror::game {

inline constexpr const char* SettingsFile = "settings.json";
inline constexpr const char* DamagedSettingsFile = "settings.damaged.json";
inline constexpr const char* NewerSettingsFile = "settings.newer.json";
inline constexpr const char* SavedRoundFile = "round.json";
inline constexpr const char* DamagedSavedRoundFile = "round.damaged.json";
inline constexpr const char* NewerSavedRoundFile = "round.newer.json";
// The layouts this program writes; a file of a later one is not ours to change.
inline constexpr int SettingsVersion = 1;
inline constexpr int SavedRoundVersion = 1;

// A kept file that cannot be used: damaged, or written by a later program (Newer).
class KeptFileError : public std::runtime_error {
 public:
  KeptFileError(const std::string& why, bool newer) : std::runtime_error(why), Newer(newer) {}
  bool Newer;
};

struct KeptSettings {
  bool Remember = false;
  // The options dialog: the "Settings" page (and "Relaxed Play", which rounds are built with).
  RoundSettings Round;
  std::string Music;  // the music list's text
  std::array<std::string, 8> Effects;  // the effect lists' texts, in the dialog's order
  // The volume bar's position, when the player has moved it (until then the device keeps the
  // start-up level): 0 for not moved.
  int Volume = 0;
  // The styles dialog and the board.
  std::string CellStyle;
  platform::Color TileColor = 0;
  platform::Font TileFont;
  bool Stretch = true;
  int Zoom = 100;
  // The menus' checks.
  bool Banner = true;
  bool HoverHints = true;
  bool SoundEffects = false;
  bool MusicOn = false;
  bool ShapeMarks = false;
  bool PauseWhileDialogs = true;
  bool PhraseGame = false;
  bool ShowRoundParameters = false;

  bool operator==(const KeptSettings&) const = default;
};

std::string KeptSettingsToJson(const KeptSettings& settings);
// The settings the file holds, every one that is missing or out of range taken from `defaults`
// and named in `refused` ("the number of words 99"). Throws KeptFileError.
KeptSettings KeptSettingsFromJson(const std::string& bytes, const KeptSettings& defaults,
                                  std::vector<std::string>& refused);

// A round left unfinished, and what it was built from.
struct SavedRound {
  RoundState State;
  std::uint32_t PlayedTime = 0;  // milliseconds of play so far
  RoundSettings Settings;
};

std::string SavedRoundToJson(const SavedRound& round);
// Throws KeptFileError; whether the round can be played on is the model's to say.
SavedRound SavedRoundFromJson(const std::string& bytes);

}  // namespace ruzoror::game
