#include "shell/menus.h"

#include <QMenuBar>

#include "shell/convert.h"

namespace ruzoror::shell {

void MenuBinding::fill(QWidget& target, platform::MenuItem& menu) {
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
      fill(*sub, *item);
      action = sub->menuAction();
    } else {
      action = new QAction(&target);
      QObject::connect(action, &QAction::triggered, action,
                       [this, item] { services_.dispatch([item] { item->Click(); }); });
    }
    action->setObjectName(QString::fromStdString(item->name()));
    target.addAction(action);
    bindings_.push_back({action, item});
  }
}

void MenuBinding::sync() {
  for (const Binding& b : bindings_) {
    QString text = toQString(b.item->Caption);
    const std::string key = platform::shortCutText(b.item->ShortCut);
    if (!key.empty()) text += "\t" + QString::fromStdString(key);
    if (b.action->text() != text) b.action->setText(text);
    if (b.action->isEnabled() != b.item->Enabled) b.action->setEnabled(b.item->Enabled);
    if (b.action->isVisible() != b.item->Visible) b.action->setVisible(b.item->Visible);
    const bool checkable = b.item->RadioItem || b.item->checked();
    if (b.action->isCheckable() != checkable) b.action->setCheckable(checkable);
    if (b.action->isChecked() != b.item->checked()) b.action->setChecked(b.item->checked());
  }
}

}  // namespace ruzoror::shell
