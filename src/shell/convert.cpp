#include "shell/convert.h"

#include "platform/windows1252.h"

namespace ruzoror::shell {

QString toQString(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    // Every character of the table lies in the Basic Multilingual Plane: one UTF-16 unit.
    text.append(QChar(static_cast<char16_t>(
        platform::unicodeOfWindows1252(static_cast<unsigned char>(c)))));
  }
  return text;
}

std::string fromQString(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t c : text.toUcs4()) bytes += platform::windows1252Of(c);
  return bytes;
}

QFont toQFont(const platform::Font& font) {
  QFont f(toQString(font.Name));
  f.setPixelSize(font.Size > 0 ? font.Size : 11);
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  f.setStrikeOut(font.StrikeOut);
  return f;
}

void installFontSubstitutes() {
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
  QFont::insertSubstitutions("Book Antiqua", {"P052", "Liberation Serif", "DejaVu Serif"});
}

int shortCutOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  int key = 0;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
    key = platform::keys::F1 + (qtKey - Qt::Key_F1);
  else if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    key = qtKey;
  else if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
    key = platform::keys::Enter;
  else if (qtKey == Qt::Key_Escape)
    key = platform::keys::Escape;
  else if (qtKey == Qt::Key_Space)
    key = platform::keys::Space;
  else if (qtKey == Qt::Key_Left)
    key = platform::keys::Left;
  else if (qtKey == Qt::Key_Up)
    key = platform::keys::Up;
  else if (qtKey == Qt::Key_Right)
    key = platform::keys::Right;
  else if (qtKey == Qt::Key_Down)
    key = platform::keys::Down;
  else if (qtKey == Qt::Key_Plus || qtKey == Qt::Key_Equal)
    key = platform::keys::Plus;
  else if (qtKey == Qt::Key_Minus || qtKey == Qt::Key_Underscore)
    key = platform::keys::Minus;
  if (!key) return 0;
  // Ctrl+Plus is typed with Shift on most layouts ("+" shares its key with "="): it is one key.
  if (modifiers & Qt::ShiftModifier && key != platform::keys::Plus) key += platform::keys::Shift;
  if (modifiers & Qt::ControlModifier) key += platform::keys::Ctrl;
  if (modifiers & Qt::AltModifier) key += platform::keys::Alt;
  return key;
}

}  // namespace ruzoror::shell
