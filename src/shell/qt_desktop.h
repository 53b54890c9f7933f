// The desktop and the screen of the real program: the desktop's handlers, the mounted volumes,
// the executable's path; the primary screen's sizes, Qt's font metrics and picture reader.
#pragma once

#include <functional>
#include <memory>

#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/screen.h"

namespace ruzoror::shell {

class DesktopLookWatcher;

class QtDesktop : public virtual platform::Desktop {
 public:
  QtDesktop();
  ~QtDesktop() override;
  bool shellOpen(const std::string& target) override;
  std::vector<std::string> places() override;
  std::string executablePath() override;
  // Through the desktop portal, asked the first time either is used.
  platform::DesktopLook desktopLook() override;
  void onDesktopLookChanged(std::function<void()> changed) override;
  // The windows' own colours (menus, dialogs, lists, message boxes): Qt's dark palette, or the
  // style's own.
  void showLook(const platform::DesktopLook& look) override;

 private:
  DesktopLookWatcher& watcher();
  std::unique_ptr<DesktopLookWatcher> watcher_;
  platform::DesktopLook shown_;
};

class QtScreen : public virtual platform::Screen {
 public:
  platform::Size workArea() override;
  platform::Rect workAreaBounds() override;
  platform::Size screenSize() override;
  int textWidth(const platform::Font& font, const std::string& text) override;
  bool isBitmap(const std::string& bytes) override;
};

// The clipboard of the desktop's session; X11 serves it from the program while it runs.
class QtClipboard : public virtual platform::Clipboard {
 public:
  bool setClipboardText(const std::string& text) override;
  bool setClipboardUtf8(const std::string& text) override;
};

}  // namespace ruzoror::shell
