#include "game/sound_player.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/sound_images.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

bool endsWithIgnoringCase(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}
}  // namespace

std::string SoundTooLarge(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size <= MaxSoundImage) return {};
  return i18n(
      "Cannot play %1: it is %2 MB, more than the %3 MB a sound played from memory may have",
      textFromFileName(path), size >> 20, MaxSoundImage >> 20);
}

std::string NoSoundName() {
  return i18n("None");
}

bool PlaysFromMemory(const std::string& name) {
  return contains(name, ".WAV");
}

std::string WithZeroByte(const std::string& bytes) {
  std::string held;
  held.reserve(bytes.size() + 1);
  held.append(bytes).push_back('\0');
  return held;
}

std::string ReadSoundImage(const std::string& path) {
  std::string image = readRegularFile(path, MaxSoundImage);
  if (contains(path.substr(path.find_last_of('/') + 1), ".music"))
    image = RestoreWaveImage(image);
  return WithZeroByte(image);
}

void HoldSoundImage(SoundLibrary& sounds, std::size_t index) {
  if (index >= sounds.wavFiles.size() || index >= sounds.Read.size() || sounds.Read[index])
    return;
  sounds.Read[index] = true;
  const std::string& path = sounds.wavFiles[index];
  if (std::string why = SoundTooLarge(path); !why.empty()) {
    sounds.Refusals[index] = std::move(why);
    return;
  }
  // Only the entry's own string changes: the images held already stay where they are.
  try {
    sounds.SoundData[index + 1] = ReadSoundImage(path);
  } catch (const FileError&) {
    sounds.SoundData[index + 1] = WithZeroByte({});
  }
}

SoundPlayer::SoundPlayer(Audio& audio, Dialogs& dialogs, std::function<bool()> effectsOn,
                         std::function<bool()> musicOn)
    : audio_(audio),
      dialogs_(dialogs),
      effectsOn_(std::move(effectsOn)),
      musicOn_(std::move(musicOn)) {}

void SoundPlayer::Stop() {
  audio_.stopSound();
  // Music that loops in the media player stands where the wave-sound call's music would.
  if (musicInMediaPlayer_) {
    audio_.mediaClose();
    musicInMediaPlayer_ = false;
  }
}

void SoundPlayer::EndEffect() {
  if (!mp3Playing_) return;
  audio_.mediaStop();
  audio_.mediaClose();
  mp3Playing_ = false;
}

void SoundPlayer::PlayMusic() {
  if (!choices_) return;
  SoundLibrary& sounds = choices_->Sounds();
  if (!musicOn_() || sounds.MusicData == NoSoundName() || sounds.MusicData.empty()) return;
  Stop();
  if (mp3Playing_) {
    audio_.mediaStop();
    mp3Playing_ = false;
  }
  if (endsWithIgnoringCase(sounds.MusicFile, ".mp3")) {
    // A wave header in front of an MP3 plays nothing: the media player loops the file instead.
    audio_.mediaClose();
    try {
      audio_.mediaOpen(sounds.MusicFile);
    } catch (const MediaError& e) {
      dialogs_.errorBox(e.what());
      return;
    }
    audio_.mediaPlay(true, {});
    musicInMediaPlayer_ = true;
    return;
  }
  // Decided on the content: a stored form is restored once and kept restored.
  if (sounds.MusicData.compare(0, 4, "RIFF") != 0)
    sounds.MusicData = RestoreWaveImage(sounds.MusicData);
  sounds.MusicBuffer = WithZeroByte(sounds.MusicData);
  audio_.playWave(sounds.MusicBuffer, true);
}

void SoundPlayer::PlayEffect(const std::string& name) {
  if (!choices_ || !effectsOn_()) return;
  Audio& s = audio_;
  // Each effect stops the one before, and the music.
  Stop();
  if (name == NoSoundName()) {
    if (mp3Playing_) s.mediaClose();
    mp3Playing_ = false;
  }
  SoundLibrary& sounds = choices_->Sounds();
  const auto found =
      std::find_if(sounds.wavlist.begin(), sounds.wavlist.end(),
                   [&](const std::string& entry) { return equalsIgnoringCase(entry, name); });
  if (found == sounds.wavlist.end()) return;
  const auto index = static_cast<std::size_t>(found - sounds.wavlist.begin());
  if (PlaysFromMemory(name)) {
    // A file named in another case than its own ("DROP.WAV" for drop.wav) is read now.
    HoldSoundImage(sounds, index);
    if (index < sounds.Refusals.size() && !sounds.Refusals[index].empty()) {
      // Refused by name, once; from then on it is as silent as any effect that cannot play.
      const std::string why = std::move(sounds.Refusals[index]);
      sounds.Refusals[index].clear();
      dialogs_.errorBox(why);
      return;
    }
    s.playWave(sounds.SoundData[index + 1], false);
    return;
  }
  if (mp3Playing_) s.mediaStop();
  mp3Playing_ = false;
  s.mediaClose();
  const std::string& path = sounds.wavFiles[index];
  if (!fileExists(path)) return;
  try {
    s.mediaOpen(path);
  } catch (const MediaError& e) {
    // Reported, and the move or clue that asked for the effect goes on.
    dialogs_.errorBox(e.what());
    return;
  }
  s.mediaPlay(false, [this] { MediaFinished(); });
  mp3Playing_ = true;
}

}  // namespace ruzoror::game
