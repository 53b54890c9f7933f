#include "shell/qt_audio.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/catalogue.h"
#include "shell/sound/audio_output.h"

namespace ruzoror::shell {

QtAudio::QtAudio(platform::EventLoop& events, QString folder)
    : events_(events), folder_(std::move(folder)) {}

QtAudio::~QtAudio() = default;

AudioOutput* QtAudio::output() {
  if (loaded_) return output_.get();
  loaded_ = true;
  // The first sound loads the module and opens the device. Without the module the program goes
  // on silently.
  const ModuleEntry make = loadModule(SoundModule, MakeAudioOutputSymbol, folder_);
  if (make) {
    output_.reset(make.as<MakeAudioOutput>()());
    output_->setVolume(volume_);
  } else {
    fallbackReason_ = make.why;
    std::fprintf(stderr, "ruzoror: no sound: %s\n", qPrintable(fallbackReason_));
  }
  return output_.get();
}

std::uint32_t QtAudio::waveOutGetVolume() {
  return volume_;
}

void QtAudio::waveOutSetVolume(std::uint32_t volume) {
  volume_ = volume;
  if (output_) output_->setVolume(volume);
}

bool QtAudio::playWave(const std::string& image, bool loop) {
  AudioOutput* out = output();
  return out && out->playWave(image, loop);
}

void QtAudio::stopSound() {
  if (output_) output_->stopWave();
}

void QtAudio::mediaOpen(const std::string& path) {
  AudioOutput* out = output();
  if (!out) return;
  try {
    out->mediaOpen(path);
  } catch (const platform::MediaError& error) {
    // The module, which holds no catalogue, says it in English ("Cannot play PATH: why"); the
    // player reads it in the game's language, with the mixer's own reason.
    std::string why = error.what();
    const std::string english = "Cannot play " + path + ": ";
    if (why.rfind(english, 0) == 0) why.erase(0, english.size());
    throw platform::MediaError(i18n("Cannot play %1: %2", path, why));
  }
}

void QtAudio::mediaPlay(bool loop, std::function<void()> onFinished) {
  AudioOutput* out = output();
  if (!out) return;
  // The end of play is an event like a timer tick: an error in its handler is shown, and the
  // windows show what it changed.
  std::function<void()> finished;
  if (onFinished) finished = [this, done = std::move(onFinished)] { events_.dispatch(done); };
  out->mediaPlay(loop, std::move(finished));
}

void QtAudio::mediaStop() {
  if (output_) output_->mediaStop();
}

void QtAudio::mediaClose() {
  if (output_) output_->mediaClose();
}

}  // namespace ruzoror::shell
