// Qt menus built from the game's menu items. The items' shortcut keys are shown beside their
// captions but not registered with Qt: keys go to the window, which lets the game decide.
#pragma once

#include <QAction>
#include <QMenu>
#include <vector>

#include "platform/event_loop.h"
#include "platform/menu.h"

namespace ruzoror::shell {

class MenuBinding {
 public:
  explicit MenuBinding(platform::EventLoop& events) : events_(events) {}

  // Adds the items of `menu` (and their sub-items) to `target`.
  void fill(QWidget& target, platform::MenuItem& menu);
  // Shows every item's caption, key, enabled state and check.
  void sync();

 private:
  struct Binding {
    QAction* action;
    platform::MenuItem* item;
  };
  platform::EventLoop& events_;
  std::vector<Binding> bindings_;
};

}  // namespace ruzoror::shell
