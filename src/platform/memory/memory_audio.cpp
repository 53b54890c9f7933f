// The in-memory audio: what plays, kept for the test to see, and the volume's history.
#include <utility>

#include "platform/files.h"
#include "platform/memory/memory_services.h"

namespace ruzoror::platform {

void MemoryServices::waveOutSetVolume(std::uint32_t volume) {
  Volume = volume;
  VolumeHistory.push_back(volume);
  // VolumeSetAt stays index-aligned with VolumeHistory, giving the clock value Now at which each
  // volume was set.
  VolumeSetAt.push_back(Now);
}

bool MemoryServices::playWave(const std::string& image, bool loop) {
  // What the real mixer needs to decode an image at all: the RIFF and WAVE marks.
  const bool playable =
      image.size() >= 12 && image.compare(0, 4, "RIFF") == 0 && image.compare(8, 4, "WAVE") == 0;
  Log.push_back("play wave " + std::to_string(image.size()) + " bytes" + (loop ? " looping" : "") +
                (playable ? "" : " (unplayable)"));
  // PlayingWave points at the caller's string itself. It is null for an image without the marks,
  // so an unplayable image also ends what was playing.
  PlayingWave = playable ? &image : nullptr;
  WaveLoops = playable && loop;
  return playable;
}

void MemoryServices::stopSound() {
  Log.push_back("stop sound");
  PlayingWave = nullptr;
  WaveLoops = false;
}

void MemoryServices::mediaOpen(const std::string& path) {
  Log.push_back("media open " + path);
  // Everything from the previous open is cleared first, so a failed open leaves no file, no
  // playing state and no pending callback.
  mediaFinished_ = nullptr;
  MediaPlaying = false;
  MediaFile.clear();
  if (UnplayableMedia.count(path) || !fileExists(path))
    throw MediaError("Cannot play " + path + ": not a sound the media player knows");
  MediaFile = path;
}

void MemoryServices::mediaPlay(bool loop, std::function<void()> onFinished) {
  Log.push_back(std::string("media play") + (loop ? " looping" : ""));
  // With no file opened, play is only logged.
  if (MediaFile.empty()) return;
  MediaPlaying = true;
  MediaLoops = loop;
  mediaFinished_ = std::move(onFinished);
}

void MemoryServices::mediaStop() {
  Log.push_back("media stop");
  MediaPlaying = false;
  mediaFinished_ = nullptr;
}

void MemoryServices::mediaClose() {
  Log.push_back("media close");
  MediaPlaying = false;
  MediaFile.clear();
  mediaFinished_ = nullptr;
}

void MemoryServices::finishMedia() {
  if (!MediaPlaying) return;
  MediaPlaying = false;
  // The callback is taken out before it is dispatched, so it runs at most once for each play.
  if (auto done = std::exchange(mediaFinished_, nullptr)) dispatch(done);
}

}  // namespace ruzoror::platform
