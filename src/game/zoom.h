// The zoom of the board: Ctrl+Plus and Ctrl+Minus scale the cells, their letters and the window
// together in steps from 50 % to 200 %, as far as the screen allows; Ctrl+0 goes back to 100 %.
#pragma once

#include "platform/types.h"

namespace ruzoror::game {

// The zoom after Ctrl+Plus (+1), Ctrl+Minus (-1) or Ctrl+0 (0) from `zoom` percent, for a window
// whose outer size at 100 % is `window` and that must stay within `area`.
int NextZoom(int zoom, int direction, platform::Size window, platform::Size area);
// The zoom a window of outer size `window` at 100 % can keep in `area`: `zoom` itself, or the
// largest step below it that fits, but never below 100 % (a board too big even then is the
// board's own matter).
int FitZoom(int zoom, platform::Size window, platform::Size area);
// `window` moved as little as needed to stand inside `area`; one larger than the area keeps its
// top left corner in it, where the caption and menus are.
platform::Rect KeepInside(platform::Rect window, platform::Rect area);

}  // namespace ruzoror::game
