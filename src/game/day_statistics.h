// The statistics of the Round of the Day beside the days themselves: how the days played went,
// as a small bar chart for the eye and, beside it, a table a screen reader reads row by row. The
// Honor Roll and the result window each show one.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/honor_roll.h"
#include "platform/controls.h"
#include "platform/report_controls.h"

namespace ruzoror::game {

// The rating bands the game names a rating by, best first: the lowest rating of each (the last,
// "low", takes whatever is below the one before).
inline constexpr std::array<int, 6> RatingBandFloors = {86, 71, 56, 41, 26, 0};
inline constexpr int RatingBands = static_cast<int>(RatingBandFloors.size());
// The band of a rating, 0 the best.
int RatingBand(int rating);
// The band's name in the player's language: "superb" ... "low".
std::string RatingBandName(int band);

// The days played by how they went: those won in each rating band, best first, and those lost,
// given up or left unfinished. Today's round still in play counts in neither.
struct DayDistribution {
  std::array<int, RatingBands> Won{};
  int NotWon = 0;
  bool operator==(const DayDistribution&) const = default;
};
DayDistribution DistributeDays(const std::vector<DayRecord>& days, const std::string& today);

class DayStatistics {
 public:
  // The table and the chart, side by side, at (left, top) in `parent`, `width` wide.
  DayStatistics(platform::Control& parent, int left, int top, int width);
  // The days' distribution, and the share of the days played that were won in the title.
  void Show(const DayDistribution& days);
  int Bottom() const { return Table.Top + Table.Height; }

  platform::Label lTitle;
  platform::StringGrid Table;
  platform::Panel pChart;
  // One bar a row of the table, as long as its count is against the largest, its count on it.
  std::vector<std::unique_ptr<platform::Panel>> Bars;

 private:
  platform::Control& parent_;
};

}  // namespace ruzoror::game
