// The audio of the real program: the sound module's output (SDL2_mixer, see audio_output.h),
// loaded with the first sound. Until then the volume is only remembered; where the module cannot
// be loaded the program plays silently and says why once, on the error output.
#pragma once

#include <QString>
#include <memory>

#include "platform/audio.h"
#include "platform/event_loop.h"
#include "shell/module_loader.h"

namespace ruzoror::shell {

class AudioOutput;

class QtAudio : public virtual platform::Audio {
 public:
  // The end of a media file is an event of `events`; the sound module is looked for in
  // `folder`.
  explicit QtAudio(platform::EventLoop& events, QString folder = moduleFolder());
  ~QtAudio() override;
  QtAudio(const QtAudio&) = delete;
  QtAudio& operator=(const QtAudio&) = delete;

  // Whether the module's output plays the sounds, once something has been played; why the
  // program is silent, if it is.
  bool hasOutput() const { return output_ != nullptr; }
  const QString& fallbackReason() const { return fallbackReason_; }

  std::uint32_t waveOutGetVolume() override;
  void waveOutSetVolume(std::uint32_t volume) override;
  bool playWave(const std::string& image, bool loop) override;
  void stopSound() override;
  void mediaOpen(const std::string& path) override;
  void mediaPlay(bool loop, std::function<void()> onFinished) override;
  void mediaStop() override;
  void mediaClose() override;

 private:
  // The output, loaded at the first call; null before, or when the module cannot be loaded.
  AudioOutput* output();

  platform::EventLoop& events_;
  QString folder_;
  std::unique_ptr<AudioOutput> output_;
  bool loaded_ = false;
  QString fallbackReason_;
  std::uint32_t volume_ = 0xFFFF;
};

}  // namespace ruzoror::shell
