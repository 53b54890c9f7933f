#include "game/zoom.h"

#include <iterator>

namespace ruzoror::game {

namespace {
constexpr int ZoomSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200};
}  // namespace

int NextZoom(int zoom, int direction, platform::Size window, platform::Size area) {
  if (direction == 0) return 100;
  if (direction > 0) {
    for (int step : ZoomSteps) {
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

}  // namespace ruzoror::game
