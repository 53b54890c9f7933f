// What "Remember Settings and Round" keeps between runs: the player's choices as one value, and
// a round left unfinished, each as a JSON file of the configuration folder. Reading either
// refuses a damaged file or one of a later program as a whole (KeptFileError); a single value
// that is out of range is left at its default and named.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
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
// Another copy's unfinished round, moved from round.json to make room for this copy's.
inline constexpr const char* OtherSavedRoundFile = "round.other.json";
// The layouts this program writes; a file of a later one is not ours to change.
inline constexpr int SettingsVersion = 1;
inline constexpr int SavedRoundVersion = 1;

// A kept file that cannot be used: damaged, or written by a later program (Newer).
class KeptFileError : public std::runtime_error {
 public:
  KeptFileError(const std::string& why, bool newer) : std::runtime_error(why), Newer(newer) {}
  bool Newer;
};

// The player's choices. The defaults here are a new install's: the dialogs and menus show what
// this value holds, and start from them.
struct KeptSettings {
  bool Remember = false;
  // The options dialog: the "Settings" page (and "Relaxed Play", which rounds are built with).
  RoundSettings Round;
  std::string Music;  // the music list's text, "None" in English
  // The effect lists' texts, in the dialog's order, "None" in English.
  std::array<std::string, 8> Effects{"None", "None", "None", "None",
                                     "None", "None", "None", "None"};
  // The volume bar's position, when the player has moved it (until then the device keeps the
  // start-up level): 0 for not moved.
  int Volume = 0;
  // The styles dialog and the board. The tile's colour and font are the template tile's until
  // the first activation takes them up (TfrmMain::FormActivate).
  std::string CellStyle = "PANEL5";
  // The colours of the tiles' letters by state (a TilePalette's key).
  std::string Palette = "classic";
  // How the Round of the Day's result is shared (a ShareFormKeys key).
  std::string ShareAs = "marks";
  // A dark desktop darkens the windows' own colours, and a high-contrast one shows the shape
  // marks and the strongest letter colours. A light desktop of normal contrast changes nothing.
  bool FollowDesktop = true;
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
  // A move's result told to a screen reader in a few words ("2 correct, rating 34").
  bool BriefReports = false;
  bool PauseWhileDialogs = true;
  bool PhraseGame = false;
  bool ShowRoundParameters = false;

  bool operator==(const KeptSettings&) const = default;
};

// The one settings value of a run. Every window shows its part of it and changes it only through
// Change; whoever acts on a choice (the board's look, the sounds, the remembering) listens.
class PlayerSettings {
 public:
  using Listener = std::function<void(const KeptSettings& was)>;

  const KeptSettings& operator*() const { return value_; }
  const KeptSettings* operator->() const { return &value_; }

  // `edit` changes a copy of the value; a copy that differs becomes the value, and every
  // listener hears of it in the order they listened, given the value as it was.
  void Change(const std::function<void(KeptSettings&)>& edit);
  template <typename T, typename V>
  void Set(T KeptSettings::*field, V&& value) {
    Change([&](KeptSettings& s) { s.*field = std::forward<V>(value); });
  }
  void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  KeptSettings value_;
  std::vector<Listener> listeners_;
};

// A sound's name as kept (English "None" for no sound), and as the lists show it.
std::string KeptSoundName(const std::string& shown);
std::string ShownSoundName(const std::string& kept);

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
