/*
 * Describes the game's panels and labels to Qt's accessibility tree. A factory, installed once,
 * wraps each PanelWidget and LabelWidget in ControlAccessible, and gives the notice widget a plain
 * notification interface. ControlAccessible reads its role, name, description and checked state
 * from the platform Control behind its widget. It lists only visible children, sorted by
 * ReadingOrder. After each sync the widgets compare accessibleLookOf with the look they stored,
 * and announceChanges raises events only for the parts that differ.
 */
#include "shell/control_accessibility.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "shell/control_widgets.h"
#include "shell/convert.h"

namespace ruzoror::shell {

using namespace platform;

namespace {

// The kind is checked before the static_cast, so this doubles as a test and returns null for
// anything that is not a Panel.
const Panel* panelOf(const Control& control) {
  return control.kind() == ControlKind::Panel ? static_cast<const Panel*>(&control) : nullptr;
}

// A panel the player acts on, or one the game describes, is a button; other panels with a
// caption and labels are text; the rest group what stands on them.
QAccessible::Role roleOf(const Control& control) {
  // The button test comes first. A clickable or draggable panel is a Button even with a caption. A
  // panel with no handler and no description is StaticText when it has a caption and a Grouping
  // when it has none.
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

  // When the widget is not a ControlWidget, Qt's own role is used.
  QAccessible::Role role() const override {
    const Control* c = control();
    return c ? roleOf(*c) : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text t) const override {
    const Control* c = control();
    // Only the name and the description come from the game. Every other text kind is left to Qt.
    if (c && (t == QAccessible::Name || t == QAccessible::Description)) {
      const AccessibleLook look = accessibleLookOf(*c);
      return t == QAccessible::Name ? look.name : look.description;
    }
    return QAccessibleWidget::text(t);
  }

  // What stands on the control, as a screen reader meets it: what is out of sight is not there,
  // and the rest comes in the game's reading order.
  int childCount() const override { return static_cast<int>(readingChildren().size()); }
  // The list is rebuilt and sorted on every call. An index outside it gives null.
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = readingChildren();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
  }
  // Children are matched by object pointer against the same list that child() uses. A hidden or
  // unknown child gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    const std::vector<QWidget*> children = readingChildren();
    const auto it = std::find(children.begin(), children.end(), child->object());
    return it == children.end() ? -1 : static_cast<int>(it - children.begin());
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const Control* c = control();
    // A label counts as focusable only when its focus policy allows it, which LabelWidget::sync
    // sets from the game.
    if (c && c->kind() == ControlKind::Label && widget()->focusPolicy() != Qt::NoFocus) {
      s.focusable = true;
      s.readOnly = true;
    }
    if (c && roleOf(*c) == QAccessible::Button) {
      // The board cursor gives a tile the focus: it is focusable, though not by Tab.
      s.focusable = true;
      s.checkable = true;
      // checked mirrors pickedUp, which announceChanges reports as a change of the checked state.
      s.checked = accessibleLookOf(*c).pickedUp;
    }
    return s;
  }

 private:
  const Control* control() const {
    // Returns null for a widget that is not a ControlWidget; every caller then falls back to Qt's
    // defaults.
    auto* w = dynamic_cast<ControlWidget*>(widget());
    return w ? &w->control() : nullptr;
  }

  std::vector<QWidget*> readingChildren() const {
    std::vector<std::pair<int, QWidget*>> found;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // Windows and hidden widgets are left out, so a screen reader never reaches them.
      if (!child || child->isWindow() || child->isHidden()) continue;
      auto* game = dynamic_cast<ControlWidget*>(child);
      // A widget not made by the game sorts at order 0.
      found.emplace_back(game ? game->control().ReadingOrder : 0, child);
    }
    // stable_sort keeps Qt's child order among equal orders. Orders 2, 0, 1 come out as 0, 1, 2,
    // and two zeros stay in creation order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> children;
    for (const auto& [order, child] : found) children.push_back(child);
    return children;
  }
};

// The notice is recognised by its object name before the type test. Any other widget gets null, so
// Qt falls back to its own interfaces.
QAccessibleInterface* controlAccessibleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && widget->objectName() == NoticeObjectName)
    return new QAccessibleWidget(widget, QAccessible::Notification);
  if (!widget || !(dynamic_cast<PanelWidget*>(widget) || dynamic_cast<LabelWidget*>(widget)))
    return nullptr;
  return new ControlAccessible(widget);
}

}  // namespace

AccessibleLook accessibleLookOf(const Control& control) {
  AccessibleLook look;
  const std::string& scrolling = control.ScrollingText;
  // The text scrolls when ScrollingText ends with Caption. With ScrollingText "Round over, well
  // done" and Caption "well done", the name is the whole scrolling text. An empty caption matches
  // any non-empty ScrollingText.
  const bool scrolls = !scrolling.empty() && control.Caption.size() <= scrolling.size() &&
                       scrolling.compare(scrolling.size() - control.Caption.size(),
                                         std::string::npos, control.Caption) == 0;
  // The name comes from AccessibleName first, then the scrolling text, then the caption.
  QString name = toQString(!control.AccessibleName.empty() ? control.AccessibleName
                           : scrolls                       ? scrolling
                                                           : control.Caption);
  // A label's "&&" shows as one "&", and is read so.
  if (control.kind() == ControlKind::Label) name.replace("&&", "&");
  look.name = name.trimmed();
  look.description = toQString(control.AccessibleDescription);
  // Only panels can be picked up; a label's look keeps pickedUp false.
  if (const Panel* panel = panelOf(control)) look.pickedUp = panel->PickedUp;
  return look;
}

void installControlAccessibility() {
  // The static is initialised once, and thread-safely under C++11, so the factory is installed
  // only once although every panel and label constructor calls this.
  static const bool installed = [] {
    QAccessible::installFactory(controlAccessibleFactory);
    return true;
  }();
  (void)installed;
}

void announceChanges(QWidget* widget, const AccessibleLook& before, const AccessibleLook& now) {
  // With no assistive technology active nothing is sent. Callers still store the new look, so
  // changes made meanwhile are not replayed later.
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
    // The event names only the checked flag as changed; the new value is read back through
    // state().
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace ruzoror::shell
