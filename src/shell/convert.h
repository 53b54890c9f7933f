// Conversions between the game's values and Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/types.h"

namespace ruzoror::shell {

inline QColor toQColor(platform::Color c) {
  return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
}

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

}  // namespace ruzoror::shell
