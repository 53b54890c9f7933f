// Basic values shared by the controls and the services: colours, fonts, keys, sizes.
#pragma once

#include <cstdint>
#include <string>

namespace ruzoror::platform {

// Colours keep the Windows colour-value layout 0x00BBGGRR: the game compares these exact
// values (a tile's font colour is its play state), so they are never converted on the way.
using Color = std::uint32_t;

constexpr int redOf(Color c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Color c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
constexpr Color rgb(int r, int g, int b) {
  return static_cast<Color>(r & 0xFF) | static_cast<Color>(g & 0xFF) << 8 |
         static_cast<Color>(b & 0xFF) << 16;
}

namespace colors {
constexpr Color Black = 0x000000;
constexpr Color Maroon = 0x000080;
constexpr Color Navy = 0x800000;
constexpr Color Purple = 0x800080;
constexpr Color Red = 0x0000FF;
constexpr Color Yellow = 0x00FFFF;
constexpr Color White = 0xFFFFFF;
constexpr Color ButtonFace = 0xF0F0F0;
}  // namespace colors

// A font as the game asks for it. Size is in pixels; the system substitutes its own face
// when the named one is not installed.
struct Font {
  std::string Name = "MS Sans Serif";
  int Size = 11;
  bool Bold = false;
  bool Italic = false;
  platform::Color Color = colors::Black;
  bool Underline = false;
  bool StrikeOut = false;

  bool operator==(const Font&) const = default;
};

struct Size {
  int Width = 0;
  int Height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const Rect&) const = default;
};

// Key codes are the virtual-key codes the menus' shortcuts are written in; Shift adds 8192.
namespace keys {
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F5 = 116;
constexpr int F6 = 117;
constexpr int F7 = 118;
constexpr int F8 = 119;
constexpr int F9 = 120;
constexpr int F10 = 121;
constexpr int F11 = 122;
constexpr int F12 = 123;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
// The "=/+" and "-" keys of the main keyboard (the keypad's plus and minus give the same).
constexpr int Plus = 187;
constexpr int Minus = 189;
// The key of a shortcut without its modifiers.
constexpr int KeyMask = 0xFF;
constexpr int Shift = 8192;
constexpr int Ctrl = 16384;
constexpr int Alt = 32768;
}  // namespace keys

// "F2", "Shift+F12": the text a menu shows beside an item, and the names scripts use.
std::string shortCutText(int shortCut);
// The reverse of shortCutText; 0 when the text names no key.
int shortCutFromText(const std::string& text);

}  // namespace ruzoror::platform
