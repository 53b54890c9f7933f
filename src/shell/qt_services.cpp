#include "shell/qt_services.h"

namespace ruzoror::shell {

// The roles find each other as parts of this one object: the audio and the windows hand their
// events to its event loop, which has its windows show what they changed.
QtServices::QtServices()
    : QtAudio(static_cast<platform::EventLoop&>(*this)),
      QtWindows(static_cast<platform::EventLoop&>(*this)),
      QtEventLoop(static_cast<QtWindows&>(*this)) {}

}  // namespace ruzoror::shell
