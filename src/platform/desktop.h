// The desktop the program runs on, as the game sees it: the handlers that open documents and
// links, the places files are kept, and where the program itself lies.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ruzoror::platform {

// The look the desktop asks of its programs.
struct DesktopLook {
  bool Dark = false;          // dark windows preferred
  bool HighContrast = false;  // the desktop's high contrast is on
  bool operator==(const DesktopLook&) const = default;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Opens a document, a mail link or a web address with the desktop's default handler; false
  // when the desktop has none for it or it could not be started.
  virtual bool shellOpen(const std::string& target) = 0;

  // The places a player looks for files, as paths on disk: the file system's root, the home
  // folder and the mounted volumes that hold files (no pseudo file systems), each once.
  virtual std::vector<std::string> places() = 0;

  // The full path of the running executable.
  virtual std::string executablePath() = 0;

  // The desktop's look as it last said it: light and of normal contrast until it says otherwise,
  // and where it says nothing. Asking never waits on the desktop.
  virtual DesktopLook desktopLook() = 0;
  // `changed` runs in the event loop whenever the desktop's look changes (the one handler).
  virtual void onDesktopLookChanged(std::function<void()> changed) = 0;
  // Shows every window in `look`: dark, the windows' standard colours (menus, dialogs, lists,
  // message boxes) go dark and the game's own light colours dark with them, its dark letters light;
  // dark and of high contrast, the game's surfaces go darker still.
  virtual void showLook(const DesktopLook& look) = 0;
};

}  // namespace ruzoror::platform
