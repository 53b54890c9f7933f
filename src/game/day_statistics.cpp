/*
 * Sorts the days of the Round of the Day into rating bands and shows them both as rows of a string
 * grid and as bars in a panel beside it. The constructor lays out the title, the table and one bar
 * per row once. Show then fills the cells, sizes the bars and puts the won share in the title,
 * from a DayDistribution made by DistributeDays.
 */
#include "game/day_statistics.h"

#include <algorithm>

#include "platform/catalogue.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr int RowPitch = 20;
constexpr int Rows = RatingBands + 1;
// The colour-blind safe blue of a day won, and grey for the days not won, as in the result's
// squares.
constexpr platform::Color WonBar = 0xB27200;
constexpr platform::Color NotWonBar = 0xA0A0A0;
}  // namespace

int RatingBand(int rating) {
  int band = 0;
  // Tests the floors best first and stops at the first one the rating reaches; the last band is
  // never tested, so it takes any rating, even one below 0. A rating of 60 fails 86 and 71,
  // reaches 56 and lands in band 2.
  while (band + 1 < RatingBands && rating < RatingBandFloors[static_cast<std::size_t>(band)])
    ++band;
  return band;
}

std::string RatingBandName(int band) {
  static const char* const names[] = {I18N_NOOP("superb"),    I18N_NOOP("excellent"),
                                      I18N_NOOP("great"),     I18N_NOOP("very good"),
                                      I18N_NOOP("good"),      I18N_NOOP("low")};
  static_assert(std::size(names) == RatingBandFloors.size());
  return i18n(names[std::clamp(band, 0, RatingBands - 1)]);
}

DayDistribution DistributeDays(const std::vector<DayRecord>& days, const std::string& today) {
  DayDistribution d;
  for (const DayRecord& day : days) {
    // A day still in play counts as not won unless it is dated `today`.
    if (day.Outcome == RoundOutcome::Won)
      ++d.Won[static_cast<std::size_t>(RatingBand(day.Rating))];
    else if (day.Outcome != RoundOutcome::InPlay || day.Date != today)
      ++d.NotWon;
  }
  return d;
}

DayStatistics::DayStatistics(Control& parent, int left, int top, int width)
    : lTitle("lStatistics", &parent), Table("StatisticsTable", &parent),
      pChart("pStatistics", &parent), parent_(parent) {
  lTitle.Caption = i18n("How your days went");
  lTitle.Left = left;
  lTitle.Top = top;
  lTitle.Width = width;
  lTitle.Height = 18;
  lTitle.Font = {"MS Sans Serif", 11, true, false, colors::Navy};
  // At width 264 the table is 184 wide, and the chart, after an 8-pixel gap, is 72.
  const int tableWidth = width * 7 / 10;
  Table.Left = left;
  Table.Top = top + 22;
  Table.Width = tableWidth;
  Table.Height = RowPitch * (Rows + 1) + 6;
  Table.AccessibleName = lTitle.Caption;
  Table.RowHeight = RowPitch;
  pChart.Left = left + tableWidth + 8;
  // One row down, below the grid's header, so that each bar lines up with its row.
  pChart.Top = Table.Top + RowPitch;
  pChart.Width = width - tableWidth - 8;
  pChart.Height = RowPitch * Rows;
  pChart.BevelOuter = Bevel::None;
  pChart.AccessibleName = lTitle.Caption;
  for (int row = 0; row < Rows; ++row) {
    auto bar = std::make_unique<Panel>("Bar" + std::to_string(row + 1), &pChart);
    bar->Top = row * RowPitch + 2;
    bar->Height = RowPitch - 4;
    bar->BevelOuter = Bevel::None;
    bar->Alignment = TextAlign::Right;
    bar->Font = {"MS Sans Serif", 11, true, false, colors::White};
    bar->Color = row < RatingBands ? WonBar : NotWonBar;
    Bars.push_back(std::move(bar));
  }
}

void DayStatistics::Show(const DayDistribution& days) {
  // The window's own colour, which it takes after its controls are made.
  pChart.Color = parent_.Color;
  Table.Cells = {{i18n("Rating"), i18n("Days")}};
  std::vector<int> counts(days.Won.begin(), days.Won.end());
  counts.push_back(days.NotWon);
  int won = 0, played = days.NotWon;
  for (int count : days.Won) won += count, played += count;
  // Rounded to the nearest percent: 2 won of 3 gives (200 + 1) / 3 = 67. With none played there is
  // no percent, and no division by zero.
  lTitle.Caption = played == 0 ? i18n("How your days went")
                               : i18n("How your days went: %1% won", (won * 100 + played / 2) / played);
  for (int row = 0; row < Rows; ++row) {
    // The last band's own floor is 0, so its label uses the floor above it: "low (below 26)".
    const std::string name =
        row < RatingBands
            ? RatingBandName(row) +
                  (row == RatingBands - 1
                       ? i18n(" (below %1)", RatingBandFloors[static_cast<std::size_t>(row - 1)])
                       : i18n(" (%1+)", RatingBandFloors[static_cast<std::size_t>(row)]))
            : i18n("not won");
    Table.Cells.push_back({name, std::to_string(counts[static_cast<std::size_t>(row)])});
  }
  const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
  for (int row = 0; row < Rows; ++row) {
    Panel& bar = *Bars[static_cast<std::size_t>(row)];
    const int count = counts[static_cast<std::size_t>(row)];
    // A day is always seen: the shortest bar holds its digits.
    bar.Width = count == 0 ? 0 : std::max(18, (pChart.Width - 2) * count / most);
    // Bars scale against the largest count: in a 72-wide chart, 1 day against 10 gives 70 * 1 / 10
    // = 7 pixels, which is raised to 18.
    bar.Visible = count > 0;
    bar.Caption = std::to_string(count) + " ";
  }
}

}  // namespace ruzoror::game
