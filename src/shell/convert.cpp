#include "shell/convert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/windows1252.h"

namespace ruzoror::shell {

namespace {
bool darkLook = false;
bool highContrastLook = false;

// CIELAB (D65): lightness is reflected there, where a step means the same to the eye at every
// lightness and hue stays put while it changes.
struct Lab {
  double L, A, B;
};

double toLinear(int c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double fromLinear(double v) {
  return 255.0 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
}

Lab labOf(const QColor& c) {
  const double r = toLinear(c.red()), g = toLinear(c.green()), b = toLinear(c.blue());
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The linear sRGB of a Lab colour; components outside 0..1 when it is out of the screen's gamut.
std::array<double, 3> linearOf(const Lab& lab) {
  const double fy = (lab.L + 16) / 116, fx = fy + lab.A / 500, fz = fy - lab.B / 200;
  auto inv = [](double f) {
    return f * f * f > 216.0 / 24389.0 ? f * f * f : (116 * f - 16) / (24389.0 / 27.0);
  };
  const double x = inv(fx) * 0.95047, y = inv(fy), z = inv(fz) * 1.08883;
  return {3.2404542 * x - 1.5371385 * y - 0.4985314 * z,
          -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
          0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
}

// The colour of that lightness and hue, its chroma cut down as far as the screen needs.
QColor colourOf(double lightness, double a, double b) {
  auto inGamut = [](const std::array<double, 3>& rgb) {
    return std::all_of(rgb.begin(), rgb.end(), [](double v) { return v >= -1e-4 && v <= 1 + 1e-4; });
  };
  double low = 0, high = 1;
  if (!inGamut(linearOf({lightness, a, b}))) {
    for (int step = 0; step < 20; ++step) {
      const double mid = (low + high) / 2;
      (inGamut(linearOf({lightness, a * mid, b * mid})) ? low : high) = mid;
    }
  } else {
    low = 1;
  }
  const std::array<double, 3> rgb = linearOf({lightness, a * low, b * low});
  auto channel = [](double v) { return static_cast<int>(std::lround(fromLinear(std::clamp(v, 0.0, 1.0)))); };
  return QColor(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}
}  // namespace

void showDarkLook(bool dark, bool highContrast) {
  darkLook = dark;
  highContrastLook = highContrast;
}

bool darkLookShown() {
  return darkLook;
}

// Light surfaces go dark in the reverse order, the lightest darkest, all within the dark greys a
// dark desktop uses, and a little less colourful so that a tinted window does not glow.
// Under high contrast, the same nearly black.
QColor darkSurface(const QColor& c, bool highContrast) {
  const Lab lab = labOf(c);
  if (lab.L <= 50) return c;
  if (highContrast) return colourOf((100 - lab.L) * 0.15, lab.A * 0.3, lab.B * 0.3);
  return colourOf(12 + (100 - lab.L) * 0.45, lab.A * 0.6, lab.B * 0.6);
}

// Dark letters go light in the reverse order too: black reads as near white, a full red as a
// lighter red, each at least 4.5 : 1 on the dark surfaces.
QColor darkInk(const QColor& c) {
  const Lab lab = labOf(c);
  if (lab.L >= 60) return c;
  return colourOf(95 - lab.L * 0.6, lab.A, lab.B);
}

QColor shownSurface(platform::Color c) {
  return darkLook ? darkSurface(toQColor(c), highContrastLook) : toQColor(c);
}

QColor shownInk(platform::Color c, bool chosenForLook) {
  return darkLook && !chosenForLook ? darkInk(toQColor(c)) : toQColor(c);
}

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

QKeySequence keySequenceOf(int shortCut) {
  namespace keys = platform::keys;
  const int key = shortCut & keys::KeyMask;
  int qtKey = 0;
  if (key >= keys::F1 && key <= keys::F12)
    qtKey = Qt::Key_F1 + (key - keys::F1);
  else if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
    qtKey = key;
  else {
    const std::pair<int, int> named[] = {
        {keys::Enter, Qt::Key_Return}, {keys::Escape, Qt::Key_Escape}, {keys::Space, Qt::Key_Space},
        {keys::Left, Qt::Key_Left},    {keys::Up, Qt::Key_Up},         {keys::Right, Qt::Key_Right},
        {keys::Down, Qt::Key_Down},    {keys::Plus, Qt::Key_Plus},     {keys::Minus, Qt::Key_Minus}};
    for (const auto& [ours, qt] : named)
      if (key == ours) qtKey = qt;
  }
  if (qtKey == 0) return {};
  Qt::KeyboardModifiers modifiers;
  if (shortCut & keys::Ctrl) modifiers |= Qt::ControlModifier;
  if (shortCut & keys::Shift) modifiers |= Qt::ShiftModifier;
  if (shortCut & keys::Alt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(qtKey)));
}

QString shortCutTextOf(int shortCut) {
  return keySequenceOf(shortCut).toString(QKeySequence::NativeText);
}

}  // namespace ruzoror::shell
