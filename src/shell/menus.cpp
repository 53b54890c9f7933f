/*
 * Builds Qt menus from the game's tree of menu items and keeps them in step with it. fill walks a
 * menu recursively: separators become separator actions, items with children become submenus, and
 * leaf items become actions whose trigger queues the item's Click on the event loop. Each
 * non-separator action is recorded with its item, and sync later copies each recorded item's
 * caption, shortcut text, enabled, visible and checked state onto its action, changing only what
 * differs. sync has nothing to do until fill has run.
 */
#include "shell/menus.h"

#include <QActionGroup>
#include <QMenuBar>
#include <map>

#include "shell/convert.h"

namespace ruzoror::shell {

void MenuBinding::fill(QWidget& target, platform::MenuItem& menu) {
  // Radio items of one group in one menu share an action group, so the style draws them with
  // radio marks. Neither may be checked, as the game allows.
  std::map<int, QActionGroup*> groups;
  for (const auto& child : menu.items()) {
    platform::MenuItem* item = child.get();
    if (item->isSeparator()) {
      QAction* separator = new QAction(&target);
      separator->setSeparator(true);
      target.addAction(separator);
      continue;
    }
    QAction* action = nullptr;
    if (!item->items().empty()) {
      auto* sub = new QMenu(toQString(item->Caption), &target);
      sub->setObjectName(QString::fromStdString(item->name()));
      // The submenu's own items are filled and bound before this item's action is added to the
      // parent.
      fill(*sub, *item);
      action = sub->menuAction();
    } else {
      action = new QAction(&target);
      // The click runs as an event of the game's loop, not inside Qt's signal. The item is
      // captured as a raw pointer, so it must outlive the action.
      QObject::connect(action, &QAction::triggered, action,
                       [this, item] { events_.dispatch([item] { item->Click(); }); });
    }
    action->setObjectName(QString::fromStdString(item->name()));
    if (item->RadioItem) {
      // This is a reference into the map, so a group made here is stored for later items. Each
      // fill call has its own map, so the same GroupIndex in two menus makes two groups.
      QActionGroup*& group = groups[item->GroupIndex];
      if (!group) {
        group = new QActionGroup(&target);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      }
      action->setCheckable(true);
      group->addAction(action);
    }
    target.addAction(action);
    // Submenu actions are bound too, so their captions and enabled state follow the items.
    bindings_.push_back({action, item});
  }
}

void MenuBinding::sync() {
  for (const Binding& b : bindings_) {
    QString text = toQString(b.item->Caption);
    const QString key = shortCutTextOf(b.item->ShortCut);
    if (!key.isEmpty()) text += "\t" + key;
    if (b.action->text() != text) b.action->setText(text);
    if (b.action->isEnabled() != b.item->enabled()) b.action->setEnabled(b.item->enabled());
    if (b.action->isVisible() != b.item->Visible) b.action->setVisible(b.item->Visible);
    // A plain item becomes checkable while it is checked, so it shows a mark, and loses that once
    // it is unchecked.
    const bool checkable = b.item->RadioItem || b.item->checked();
    if (b.action->isCheckable() != checkable) b.action->setCheckable(checkable);
    // This runs after checkability is set, because Qt ignores setChecked on an action that is not
    // checkable.
    if (b.action->isChecked() != b.item->checked()) b.action->setChecked(b.item->checked());
  }
}

}  // namespace ruzoror::shell
