// The program's sound with SDL2_mixer: the wave-sound call on a channel of its own, the media
// player on SDL_mixer's music stream, and one volume over both.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "shell/sound/audio_output.h"

// SDL_mixer's own types; its header stays out of ours, so its compiler flags stay in one file.
struct Mix_Chunk;
struct _Mix_Music;

namespace ruzoror::shell {

// Opens the audio device once, for the object's lifetime, and falls back to SDL's silent
// "dummy" driver where no device can be opened, so a machine without sound plays silently
// instead of failing. One at a time: SDL_mixer has a single device and a single music stream.
class SdlAudio : public AudioOutput {
 public:
  // The mixer channel the wave-sound call plays on, kept out of SDL_mixer's free channels.
  static constexpr int WaveChannel = 0;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...); empty when even the dummy
  // driver could not be opened and every call is silent.
  const std::string& driverName() const { return driver_; }
  // Frames the mixer fills per callback: how late, at most, a sound starts after its call.
  int bufferFrames() const { return bufferFrames_; }

  // Plays `image`, a whole wave file in memory, once or looping, in place of whatever the call
  // played before; false (and silence) when the image cannot be decoded.
  bool playWave(const std::string& image, bool loop) override;
  void stopWave() override;

  // Opens the file at `path` for the media player, closing the one open before; throws
  // platform::MediaError naming the file and the reason. Without a device it opens nothing and
  // throws nothing: a machine without sound shows no error about it.
  void mediaOpen(const std::string& path) override;
  // Plays the open file from its start; `onFinished` runs once on the thread that owns this
  // object when the file ends by itself, never after mediaStop, mediaClose or another play.
  void mediaPlay(bool loop, std::function<void()> onFinished) override;
  void mediaStop() override;
  void mediaClose() override;

  // The level is the low 16 bits (0..0xFFFF); it scales the wave sound and the media player.
  void setVolume(std::uint32_t value) override;
  std::uint32_t volume() const { return volume_; }

 private:
  // SDL_mixer must not be called at all without an open device: it does not check.
  bool hasDevice() const { return !driver_.empty(); }
  static void musicFinished();
  void finishedPlay(std::uint64_t play);

  std::string driver_;
  int bufferFrames_ = 0;
  std::uint32_t volume_ = 0xFFFF;
  Mix_Chunk* chunk_ = nullptr;
  _Mix_Music* music_ = nullptr;
  // Each play gets a new number; `playing_` holds the one whose natural end must be reported,
  // 0 when none. The finished hook runs on SDL's audio thread (or inside Mix_HaltMusic) and
  // only posts the number it saw; the user-interface thread drops it unless it is still current.
  std::uint64_t plays_ = 0;
  std::atomic<std::uint64_t> playing_{0};
  std::function<void()> onFinished_;
  // Receives the posted notices on the user-interface thread; whatever is still queued for it
  // goes with it when this object is destroyed.
  QObject notifier_;
};

}  // namespace ruzoror::shell
