// What the game asks of the platform beyond its controls, by role: the event loop, the dialogs,
// the audio, the desktop, the screen, the clipboard and the player's data files. Each window of
// the game is handed the roles it uses, and reaches no other; Services is all of them together,
// what the program hands its start-up and its main window. The program implements the roles with
// Qt (src/shell); tests use the in-memory implementation (memory/).
#pragma once

#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/data_files.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/screen.h"

namespace ruzoror::platform {

// The roles are virtual bases, so that an implementation can be put together from one class per
// role, each implementing its own, and still be one Services.
class Services : public virtual EventLoop,
                 public virtual Dialogs,
                 public virtual Audio,
                 public virtual Desktop,
                 public virtual Screen,
                 public virtual Clipboard,
                 public virtual DataFiles {
 public:
  Services() = default;
  // One platform per program: never copied.
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
};

}  // namespace ruzoror::platform
