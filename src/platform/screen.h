// The screen as the game sees it: how much room there is, how wide a text is drawn, and which
// pictures can be shown.
#pragma once

#include <string>

#include "platform/types.h"

namespace ruzoror::platform {

class Screen {
 public:
  virtual ~Screen() = default;

  // The area a maximised window may use (work area) and the whole screen, in pixels.
  virtual Size workArea() = 0;
  virtual Size screenSize() = 0;
  // Where the work area stands on the screen (a panel at the top or left moves it off 0, 0).
  virtual Rect workAreaBounds() {
    const Size area = workArea();
    return {0, 0, area.Width, area.Height};
  }
  // How many pixels `text` takes when drawn in `font` on one line.
  virtual int textWidth(const Font& font, const std::string& text) = 0;
  // Whether `bytes` hold a bitmap picture that can be shown.
  virtual bool isBitmap(const std::string& bytes) = 0;
};

}  // namespace ruzoror::platform
