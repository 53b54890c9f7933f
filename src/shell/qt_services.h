// The platform as the real program has it: Qt windows, message boxes, timers and the event loop.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace ruzoror::shell {

class FormView;
class AudioOutput;

class QtServices : public platform::Services {
 public:
  QtServices();
  ~QtServices() override;

  // The form others centre on; its window is the parent of message boxes.
  void setMainForm(platform::Form* form) { mainForm_ = form; }
  bool quitRequested() const { return quitRequested_; }
  // The window drawing `form`, if it has been shown.
  FormView* viewOf(const platform::Form& form) const;
  // Shows every form's current state.
  void syncAll();

  platform::MsgResult messageBox(const std::string& text, const std::string& caption,
                                 platform::MsgKind kind, platform::MsgButtons buttons) override;
  void errorBox(const std::string& message) override;
  int showModal(platform::Form& form) override;
  void formShown(platform::Form& form) override;
  void formHidden(platform::Form& form) override;
  void formDestroyed(platform::Form& form) override;
  void quit() override;
  void processMessages() override;
  void waitProcessingMessages(std::uint32_t milliseconds) override;
  std::uint32_t tickCount() override;
  std::uint32_t clockSeed() override;
  void setCursor(platform::Cursor cursor) override;
  void beep() override;
  std::uint32_t waveOutGetVolume() override;
  void waveOutSetVolume(std::uint32_t volume) override;
  bool playWave(const std::string& image, bool loop) override;
  void stopSound() override;
  void mediaOpen(const std::string& path) override;
  void mediaPlay(bool loop, std::function<void()> onFinished) override;
  void mediaStop() override;
  void mediaClose() override;
  bool shellOpen(const std::string& target) override;
  platform::Size workArea() override;
  platform::Size screenSize() override;
  int textWidth(const platform::Font& font, const std::string& text) override;
  std::optional<platform::Color> chooseColor(platform::Color initial) override;
  std::optional<platform::Font> chooseFont(const platform::Font& initial) override;
  bool isBitmap(const std::string& bytes) override;
  std::string executablePath() override;
  std::vector<std::string> places() override;
  // The desktop's data folder for the program (QStandardPaths::AppDataLocation); the records
  // are written with QSaveFile under a QLockFile (qt_data_files.cpp).
  std::string dataFolder() override;
  std::string updateDataFile(
      const std::string& name,
      const std::function<DataFileChange(const std::optional<std::string>&)>& change) override;
  void timerChanged(platform::Timer& timer) override;
  void timerDestroyed(platform::Timer& timer) override;

 protected:
  void eventHandled() override { syncAll(); }

 private:
  FormView& viewFor(platform::Form& form);
  QWidget* mainWindow() const;

  std::map<const platform::Form*, std::unique_ptr<FormView>> views_;
  // The windows running modally, the innermost last.
  std::vector<FormView*> modalRuns_;
  std::map<const platform::Timer*, std::unique_ptr<QTimer>> timers_;
  platform::Form* mainForm_ = nullptr;
  QElapsedTimer clock_;
  static constexpr qint64 FrameMilliseconds = 16;
  qint64 lastSync_ = -FrameMilliseconds;
  // The sound output, loaded with the first sound (see audio_output.h); null before, or when
  // the sound module cannot be loaded.
  AudioOutput* audio();
  std::unique_ptr<AudioOutput> audio_;
  bool audioLoaded_ = false;
  std::uint32_t volume_ = 0xFFFF;
  bool quitRequested_ = false;
  bool waitCursor_ = false;
};

}  // namespace ruzoror::shell
