/*
 * Picks zoom percentages from a fixed ladder of steps and keeps a window on the screen. NextZoom
 * and FitZoom both scale the window's 100 % outer size by step / 100 with integer division and
 * compare it with the work area, and KeepInside then places the scaled window within that area.
 */
#include "game/zoom.h"

#include <algorithm>
#include <iterator>

namespace ruzoror::game {

namespace {
constexpr int ZoomSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200};
}  // namespace

int NextZoom(int zoom, int direction, platform::Size window, platform::Size area) {
  if (direction == 0) return 100;
  if (direction > 0) {
    for (int step : ZoomSteps) {
      // Only the first step above the current zoom is tried. If it does not fit, the zoom stays:
      // at 110, an 800-wide window in a 900-wide area would be 1000 wide at 125, so 110 is
      // returned.
      if (step <= zoom) continue;
      // The window stays within the screen's work area.
      if (window.Width * step / 100 > area.Width || window.Height * step / 100 > area.Height)
        return zoom;
      return step;
    }
    return zoom;
  }
  for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it)
    if (*it < zoom) return *it;
  return zoom;
}

int FitZoom(int zoom, platform::Size window, platform::Size area) {
  auto fits = [&](int step) {
    return window.Width * step / 100 <= area.Width && window.Height * step / 100 <= area.Height;
  };
  // A zoom at or below 100 is kept unchecked. Above it, the steps are tried from the next one
  // down, and none below 100 is taken.
  if (zoom <= 100 || fits(zoom)) return zoom;
  for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it)
    if (*it < zoom && *it >= 100 && fits(*it)) return *it;
  return 100;
}

platform::Rect KeepInside(platform::Rect window, platform::Rect area) {
  // The far edges are clamped before the near ones, so for a window larger than the area the near
  // edge wins and its top left corner stays inside.
  window.Left = std::min(window.Left, area.Left + area.Width - window.Width);
  window.Top = std::min(window.Top, area.Top + area.Height - window.Height);
  window.Left = std::max(window.Left, area.Left);
  window.Top = std::max(window.Top, area.Top);
  return window;
}

}  // namespace ruzoror::game
