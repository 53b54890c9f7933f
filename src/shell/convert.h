// Conversions between the game's values and Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QString>
#include <string>

#include "platform/types.h"

namespace ruzoror::shell {

inline QColor toQColor(platform::Color c) {
  return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
}

// The game's own colours as the look shown draws them. Light, they stand as the game gives them;
// on the desktop's dark look a light surface turns dark and dark letters turn light, each keeping
// its hue, while colours already right for a dark look (a navy counter, yellow digits) stay.
// Under high contrast the dark surfaces go nearly black.
void showDarkLook(bool dark, bool highContrast = false);
bool darkLookShown();
// A window's, a panel's or a list's colour.
QColor shownSurface(platform::Color c);
// Letters' and lines' colour; `chosenForLook` when the game has picked it for the look shown
// already (the board's palettes have dark forms of their own).
QColor shownInk(platform::Color c, bool chosenForLook = false);
// The transforms themselves, whatever the look shown.
QColor darkSurface(const QColor& c, bool highContrast = false);
QColor darkInk(const QColor& c);

// Game texts are Windows-1252 bytes; only here do they become Unicode.
QString toQString(const std::string& bytes);
// And back: a character Windows-1252 lacks becomes "?".
std::string fromQString(const QString& text);

QFont toQFont(const platform::Font& font);

// Asks for the fonts the game names by the faces of a Linux system that look most like them.
void installFontSubstitutes();

// The key as the menus' shortcuts write it (virtual-key code, plus `keys::Shift` with Shift); 0 for
// other keys.
int shortCutOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The reverse: a menu shortcut as Qt's key sequence, so that the menus name it in the words of the
// player's language that Qt's own translation gives ("Strg+D", "Umschalt+F12"); an empty
// sequence for a key Qt has no code for here.
QKeySequence keySequenceOf(int shortCut);
// What a menu shows beside an item: Qt's native text of its key in the language loaded.
QString shortCutTextOf(int shortCut);

}  // namespace ruzoror::shell
