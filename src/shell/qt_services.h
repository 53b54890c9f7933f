// The platform as the real program has it: every role, each played by the class of its own, put
// together into the one Services the program hands its start-up and its main window.
#pragma once

#include "platform/services.h"
#include "shell/qt_audio.h"
#include "shell/qt_data_files.h"
#include "shell/qt_desktop.h"
#include "shell/qt_event_loop.h"
#include "shell/qt_windows.h"

namespace ruzoror::shell {

// The roles' classes come in the order they are made; they go in the reverse: the timers before
// the windows, the windows before the sound.
class QtServices : public platform::Services,
                   public QtAudio,
                   public QtWindows,
                   public QtEventLoop,
                   public QtDesktop,
                   public QtScreen,
                   public QtClipboard,
                   public QtDataFiles {
 public:
  QtServices();
  QtServices(const QtServices&) = delete;
  QtServices& operator=(const QtServices&) = delete;

  // The desktop's news comes from D-Bus, outside any handler: it is handed to the game as an
  // event, so that the windows show what it changed and an error in it is reported.
  void onDesktopLookChanged(std::function<void()> changed) override {
    QtDesktop::onDesktopLookChanged([this, changed = std::move(changed)] { dispatch(changed); });
  }
};

}  // namespace ruzoror::shell
