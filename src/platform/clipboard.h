// The desktop's clipboard, as the game sees it: a text put there for the player to paste into
// another program (a result to share).
#pragma once

#include <string>

namespace ruzoror::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Puts `text` (the game's Windows-1252 text, lines ending in LF) on the clipboard in place of
  // what it held; false when there is no clipboard to put it on.
  virtual bool setClipboardText(const std::string& text) = 0;
  // The same for a text in UTF-8, for what the game's own text cannot hold (coloured squares).
  virtual bool setClipboardUtf8(const std::string& text) = 0;
};

}  // namespace ruzoror::platform
