// The program's sound as the game sees it: one output volume, the wave-sound call playing a wave
// file held in memory, and the media player playing one file from disk.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace ruzoror::platform {

// The media player could not open a file: the message says which and why.
class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Audio {
 public:
  virtual ~Audio() = default;

  // The program's output volume: level in the low 16 bits, the high 16 bits 0. The level scales
  // everything the program plays, the wave sound and the media player alike.
  virtual std::uint32_t waveOutGetVolume() = 0;
  virtual void waveOutSetVolume(std::uint32_t volume) = 0;

  // The wave-sound call. Plays `image`, a whole wave file held in memory, without waiting for it,
  // once or looping until stopped, in place of whatever the call was playing. `image` must stay
  // alive and unchanged until the next playWave or stopSound. An image that cannot be played is
  // silent (nothing else plays instead): the result is false.
  virtual bool playWave(const std::string& image, bool loop) = 0;
  // Stops whatever the wave-sound call is playing (an effect or the music).
  virtual void stopSound() = 0;

  // The media player: one file at a time, played from disk.
  // Opens the file at `path` (closing the one open before); throws MediaError saying why when
  // the file cannot be opened or is not a format the player knows.
  virtual void mediaOpen(const std::string& path) = 0;
  // Plays the open file from its start, once or looping, without waiting for it. `onFinished`
  // runs once, on the user-interface thread, when it ends by itself; never after mediaStop or
  // mediaClose. Nothing happens when no file is open.
  virtual void mediaPlay(bool loop, std::function<void()> onFinished) = 0;
  virtual void mediaStop() = 0;
  virtual void mediaClose() = 0;
};

}  // namespace ruzoror::platform
