// What screen readers are told of the game's panels and labels, through Qt's accessibility
// interfaces (AT-SPI on Linux): a tile is a button named by its text, described by what the game
// says of it ("movable, row 3, cell 2 of 3"), checked while it is picked up; a label is text
// named by its caption or by the name the game gives it ("Rating 30, good").
#pragma once

#include <QString>

class QWidget;

namespace ruzoror::platform {
class Control;
}

namespace ruzoror::shell {

// What a screen reader knows of a control, compared after every sync so that what changed is
// announced.
struct AccessibleLook {
  QString name;
  QString description;
  bool pickedUp = false;
  bool operator==(const AccessibleLook&) const = default;
};

AccessibleLook accessibleLookOf(const platform::Control& control);

// The object name of the main window's notice, which screen readers read as a notification.
inline constexpr const char* NoticeObjectName = "ruzoror-notice";

// Lets the accessibility tree read the panels and labels as above, and the notice as a
// notification; once, any number of calls.
void installControlAccessibility();

// Tells screen readers what changed of `widget` between `before` and `now`: its name, its
// description, its picked-up state.
void announceChanges(QWidget* widget, const AccessibleLook& before, const AccessibleLook& now);

}  // namespace ruzoror::shell
