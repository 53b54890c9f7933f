/*
 * Converts menu shortcut codes to their text and back. shortCutText names the key under KeyMask
 * and puts the modifiers before it, always in the order Ctrl, Shift, Alt. shortCutFromText strips
 * the modifier prefixes in any order, then searches every key code for a name that matches the
 * rest; case is ignored throughout.
 */
#include "platform/types.h"

#include <algorithm>
#include <cctype>

namespace ruzoror::platform {

namespace {
std::string keyName(int key) {
  if (key >= keys::F1 && key <= keys::F12) return "F" + std::to_string(key - keys::F1 + 1);
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
    return std::string(1, static_cast<char>(key));
  if (key == keys::Enter) return "Enter";
  if (key == keys::Escape) return "Esc";
  if (key == keys::Space) return "Space";
  if (key == keys::Left) return "Left";
  if (key == keys::Up) return "Up";
  if (key == keys::Right) return "Right";
  if (key == keys::Down) return "Down";
  if (key == keys::Plus) return "Plus";
  if (key == keys::Minus) return "Minus";
  return {};
}
}  // namespace

std::string shortCutText(int shortCut) {
  if (shortCut == 0) return {};
  // Example: Shift+F12 is 8192 | 123; the mask leaves 123, which is named "F12", giving
  // "Shift+F12".
  std::string name = keyName(shortCut & keys::KeyMask);
  // A key with no name makes the whole shortcut unshowable, whatever its modifiers.
  if (name.empty()) return {};
  std::string text;
  if (shortCut & keys::Ctrl) text += "Ctrl+";
  if (shortCut & keys::Shift) text += "Shift+";
  if (shortCut & keys::Alt) text += "Alt+";
  return text + name;
}

int shortCutFromText(const std::string& text) {
  std::string rest = text;
  int modifiers = 0;
  const std::pair<const char*, int> prefixes[] = {
      {"Ctrl+", keys::Ctrl}, {"Shift+", keys::Shift}, {"Alt+", keys::Alt}};
  // Rescans until no prefix matches, so "alt+ctrl+X" also parses; a repeated prefix only ORs its
  // bit again.
  for (bool found = true; found;) {
    found = false;
    for (const auto& [prefix, bit] : prefixes) {
      std::string p = prefix;
      // The text must go on past the prefix, so "Ctrl+" alone keeps its prefix and then names no
      // key.
      if (rest.size() > p.size() &&
          std::equal(p.begin(), p.end(), rest.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
          })) {
        modifiers |= bit;
        rest.erase(0, p.size());
        found = true;
      }
    }
  }
  // Tries each code from 1 to 255 in turn; "esc" matches 27, giving 27 plus the modifier bits.
  for (int key = 1; key <= keys::KeyMask; ++key) {
    std::string name = keyName(key);
    if (!name.empty() && name.size() == rest.size() &&
        std::equal(name.begin(), name.end(), rest.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        }))
      return key | modifiers;
  }
  return 0;
}

}  // namespace ruzoror::platform
