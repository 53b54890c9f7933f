// What plays the game's sounds: an effect for an event, a preview from the options, the looping
// music, each through the wave-sound call from memory or through the media player from its file.
// The options dialog lists and loads the sounds at its creation and says which effect each event
// has; the player asks it through SoundChoices and nothing else.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/dialogs.h"

namespace ruzoror::game {

// The events the options dialog chooses an effect for, in the order of its lists.
enum class SoundEvent { GoodDrop, Incorrect, GoodWord, Penalty, GameOver, GameWon, NewGame, TimerStart };

// The sounds as the options dialog loaded them.
struct SoundLibrary {
  // The sound folders' names as listed at start (without "None"), and the files they name, as
  // spelt on disk with their folders; the effects are looked up here, never re-read.
  std::vector<std::string> wavlist;
  std::vector<std::string> wavFiles;
  // The memory image of each effect list entry (0 = "None", empty), each with one zero byte
  // appended. Loaded once at start and never changed: effects play from these bytes in place.
  std::vector<std::string> SoundData;
  // "None", empty, the chosen music's file content, or the text naming a file that could not be
  // read. MusicBuffer is what the looping music plays from, kept until the next PlayMusic.
  std::string MusicData;
  std::string MusicBuffer;
  // The file the music text names, as found on disk; empty for "None".
  std::string MusicFile;
  // Why an effect that plays from memory was not loaded (too large), by list entry (0-based, as
  // wavlist); empty for the others. Told once, when it is first played.
  std::vector<std::string> Refusals;
  // Whether each list entry's memory image has been read (or refused), by list entry. A file
  // whose own name says ".WAV" is read at start; another is read the first time a name in
  // ".WAV" plays it ("DROP.WAV" for drop.wav), and never when only its media player plays it.
  std::vector<bool> Read;
};

// The memory image of the sound file at `path`: a ".music" file restored to its wave, with one
// zero byte appended. Throws FileError when it cannot be read.
std::string ReadSoundImage(const std::string& path);
// Reads entry `index` of `sounds` (0-based, as wavlist) into its image, unless it was read
// already; a file too large is refused instead (its reason kept in Refusals), one that cannot
// be read held as an empty image. Either way it is read once.
void HoldSoundImage(SoundLibrary& sounds, std::size_t index);

// The most a sound may hold to be played from memory: six minutes of CD-quality wave. A larger
// file would hold the memory all run and delay the start by as long as it takes to read.
inline constexpr std::uintmax_t MaxSoundImage = 64u << 20;
// Why the sound file at `path` is too large to be played from memory, in words; empty when it
// is not (or when its size cannot be told: reading it will say why).
std::string SoundTooLarge(const std::string& path);
// What the sound lists show for no sound: "None" in the player's language. The kept settings
// hold it in English, so that they mean the same in any language.
std::string NoSoundName();
// Whether an effect of this name plays from memory (its name holds ".WAV" in capitals) rather
// than from its file through the media player.
bool PlaysFromMemory(const std::string& name);

// What the player asks of the options dialog.
class SoundChoices {
 public:
  // The name the effect list of `event` shows ("None" for none).
  virtual std::string EffectFor(SoundEvent event) const = 0;
  virtual SoundLibrary& Sounds() = 0;

 protected:
  ~SoundChoices() = default;
};

class SoundPlayer {
 public:
  // `effectsOn` and `musicOn` read the two menu switches.
  SoundPlayer(platform::Audio& audio, platform::Dialogs& dialogs, std::function<bool()> effectsOn,
              std::function<bool()> musicOn);
  // The options dialog is made after the main window: until it is there, nothing plays.
  void Attach(SoundChoices& choices) { choices_ = &choices; }

  // The effect chosen for `event`.
  void Play(SoundEvent event) {
    if (choices_) PlayEffect(choices_->EffectFor(event));
  }
  // Plays the effect a sound list names ("None" and unknown names play nothing), if the effects
  // are on; it stops the effect or music before it.
  void PlayEffect(const std::string& name);
  // (Re)starts the chosen music, looping, if the music is on.
  void PlayMusic();
  // Stops what the wave-sound call plays, and music looping in the media player.
  void Stop();
  // An effect still playing in the media player stops (the program closes).
  void EndEffect();
  // The media player played an effect to its end.
  void MediaFinished() { mp3Playing_ = false; }

  // The media player is playing an effect; the music loops in it (an MP3 chosen as music).
  bool Mp3Playing() const { return mp3Playing_; }
  bool MusicInMediaPlayer() const { return musicInMediaPlayer_; }

 private:
  platform::Audio& audio_;
  platform::Dialogs& dialogs_;
  SoundChoices* choices_ = nullptr;
  std::function<bool()> effectsOn_;
  std::function<bool()> musicOn_;
  bool mp3Playing_ = false;
  bool musicInMediaPlayer_ = false;
};

// `bytes` and one zero byte, held in no more memory than that: appending to a string of its own
// size would double its room, and the images stay for the whole run.
std::string WithZeroByte(const std::string& bytes);

}  // namespace ruzoror::game
