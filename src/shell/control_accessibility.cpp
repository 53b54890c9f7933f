#include "shell/control_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "shell/control_widgets.h"
#include "shell/convert.h"

namespace ruzoror::shell {

using namespace platform;

namespace {

const Panel* panelOf(const Control& control) {
  return control.kind() == ControlKind::Panel ? static_cast<const Panel*>(&control) : nullptr;
}

// A panel the player acts on, or one the game describes, is a button; other panels with a
// caption and labels are text; the rest group what stands on them.
QAccessible::Role roleOf(const Control& control) {
  if (const Panel* panel = panelOf(control)) {
    if (panel->OnClick || panel->DragMode == DragMode::Automatic ||
        !panel->AccessibleDescription.empty())
      return QAccessible::Button;
    return panel->Caption.empty() ? QAccessible::Grouping : QAccessible::StaticText;
  }
  if (control.kind() == ControlKind::Label) return QAccessible::StaticText;
  return QAccessible::Client;
}

class ControlAccessible : public QAccessibleWidget {
 public:
  explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    const Control* c = control();
    return c ? roleOf(*c) : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text t) const override {
    const Control* c = control();
    if (c && (t == QAccessible::Name || t == QAccessible::Description)) {
      const AccessibleLook look = accessibleLookOf(*c);
      return t == QAccessible::Name ? look.name : look.description;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const Control* c = control();
    if (c && roleOf(*c) == QAccessible::Button) {
      // The board cursor gives a tile the focus: it is focusable, though not by Tab.
      s.focusable = true;
      s.checkable = true;
      s.checked = accessibleLookOf(*c).pickedUp;
    }
    return s;
  }

 private:
  const Control* control() const {
    auto* w = dynamic_cast<ControlWidget*>(widget());
    return w ? &w->control() : nullptr;
  }
};

QAccessibleInterface* controlAccessibleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || !(dynamic_cast<PanelWidget*>(widget) || dynamic_cast<LabelWidget*>(widget)))
    return nullptr;
  return new ControlAccessible(widget);
}

}  // namespace

AccessibleLook accessibleLookOf(const Control& control) {
  AccessibleLook look;
  QString name =
      toQString(control.AccessibleName.empty() ? control.Caption : control.AccessibleName);
  // A label's "&&" shows as one "&", and is read so.
  if (control.kind() == ControlKind::Label) name.replace("&&", "&");
  look.name = name.trimmed();
  look.description = toQString(control.AccessibleDescription);
  if (const Panel* panel = panelOf(control)) look.pickedUp = panel->PickedUp;
  return look;
}

void installControlAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(controlAccessibleFactory);
    return true;
  }();
  (void)installed;
}

void announceChanges(QWidget* widget, const AccessibleLook& before, const AccessibleLook& now) {
  if (!QAccessible::isActive()) return;
  if (before.name != now.name) {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (before.description != now.description) {
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (before.pickedUp != now.pickedUp) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace ruzoror::shell
