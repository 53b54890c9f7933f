// The sound output behind the program's audio (qt_audio.h): the wave-sound call, the media player
// and one volume. The real one (SDL2_mixer, sdl_audio.h) lives in a module of its own,
// "ruzoror-sound", loaded when the program first plays something: a player who never turns sound on
// never loads the audio libraries nor opens a device.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ruzoror::shell {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // See platform::Audio: playWave, stopSound, mediaOpen ... and the volume's low 16 bits.
  virtual bool playWave(const std::string& image, bool loop) = 0;
  virtual void stopWave() = 0;
  virtual void mediaOpen(const std::string& path) = 0;
  virtual void mediaPlay(bool loop, std::function<void()> onFinished) = 0;
  virtual void mediaStop() = 0;
  virtual void mediaClose() = 0;
  virtual void setVolume(std::uint32_t value) = 0;
};

// The module's one export: makes the output, which opens the audio device.
using MakeAudioOutput = AudioOutput* (*)();
inline constexpr const char* MakeAudioOutputSymbol = "ruzoror_make_audio_output";
// The module's name; the program looks for it where it looks for every module (module_loader.h).
inline constexpr const char* SoundModule = "ruzoror-sound";

}  // namespace ruzoror::shell
