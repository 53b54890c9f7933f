// The Honor Roll window: the best rounds of every split format and word count, the totals of all
// rounds played, and the story of any round listed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/daily.h"
#include "game/day_statistics.h"
#include "game/honor_roll.h"
#include "platform/controls.h"
#include "platform/data_files.h"
#include "platform/form.h"
#include "platform/report_controls.h"

namespace ruzoror::game {

class Program;

// "Rounds played: 12 (won 7, lost 3, given up 2). Wins in a row: 2, at best 4."
std::string TotalsText(const RecordTotals& totals);

// "Rounds of the Day played: 12, won 9. Days won in a row: 3, at best 5."
std::string DaysText(const DayTotals& totals);
// A day of the calendar as its cell shows it: "5 won", "6 lost", "7 missed", "8 today"; its date
// alone before the first Round of the Day played, "" for a day to come.
std::string CalendarText(const CalendarDay& day);
// A day's background in the calendar (0 for none).
platform::Color CalendarColor(DayState state);
// The weeks the calendar shows, the last one this week.
inline constexpr int CalendarWeeks = 6;

class TfrmHonorRoll : public platform::Form {
 public:
  TfrmHonorRoll(Program& program, platform::DataFiles& dataFiles);

  // Reads the records into the window (a file that had to be set aside is reported in a
  // message box) and shows it modally.
  void ShowRecords();
  // Fills the window with `roll`; `note` goes below the table.
  void Fill(const HonorRoll& roll, const std::string& note);
  // Fills the days of the Round of the Day as they stand on `today` (none: the date is unknown).
  void FillDays(const HonorRoll& roll, const std::optional<Date>& today);
  // The listed round of grid row `row` (1 the first), if any.
  const RoundRecord* RoundAt(int row) const;
  // Opens the story of the round selected in the grid.
  void StoryClick();
  void ExportClick();
  // Reads the records into the window; what a file that had to be set aside calls for.
  std::string Reload();
  void ImportClick();

  platform::Label lTotals{"lTotals", this};
  platform::StringGrid Grid{"Grid", this};
  platform::Label lNote{"lNote", this};
  platform::Label lDays{"lDays", this};
  platform::StringGrid DaysGrid{"DaysGrid", this};
  // Beside the calendar: how the days went.
  DayStatistics Statistics{*this, 720, 378, 300};
  // Records taken to another computer, and brought from one.
  platform::Button ExportButton{"ExportButton", this};
  platform::Button ImportButton{"ImportButton", this};
  platform::Button StoryButton{"StoryButton", this};
  platform::Button CloseButton{"CloseButton", this};

 private:
  platform::DataFiles& dataFiles() const { return dataFiles_; }

  Program& program_;
  platform::DataFiles& dataFiles_;
  HonorRoll roll_;
  // The round listed in each grid row below the heading.
  std::vector<const RoundRecord*> listed_;
};

}  // namespace ruzoror::game
