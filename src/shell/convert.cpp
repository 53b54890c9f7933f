#include "shell/convert.h"

#include <array>

namespace ruzoror::shell {

QString toQString(const std::string& bytes) {
  // Windows-1252 differs from Latin-1 only in 0x80..0x9F.
  static constexpr std::array<char16_t, 32> high = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    text.append(b >= 0x80 && b <= 0x9F ? QChar(high[b - 0x80]) : QChar(b));
  }
  return text;
}

QFont toQFont(const platform::Font& font) {
  QFont f(QString::fromStdString(font.Name));
  f.setPixelSize(font.Size > 0 ? font.Size : 11);
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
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
  if (!key) return 0;
  if (modifiers & Qt::ShiftModifier) key += platform::keys::Shift;
  if (modifiers & Qt::ControlModifier) key += platform::keys::Ctrl;
  if (modifiers & Qt::AltModifier) key += platform::keys::Alt;
  return key;
}

}  // namespace ruzoror::shell
