/*
 * The Honor Roll window reads the records file, lists the best rounds table by table, draws the
 * last weeks of the Round of the Day as a calendar, and opens a listed round's story, exports the
 * records or imports another home's. Reload reads the file and hands the result to Fill and
 * FillDays. Fill keeps its own copy of the records in roll_, and listed_ points into that copy, so
 * that grid row n (row 0 being the headings) is listed_[n-1]. After an import the window reloads,
 * so it shows the merged records.
 */
#include "game/honor_roll_form.h"

#include "game/program.h"
#include "game/records.h"
#include "game/split_formats.h"
#include "game/story_form.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

// The six numbers fill the placeholders in order: 10 played, 6 won, 3 lost and 1 given up read
// "Rounds played: 10 (won 6, lost 3, given up 1)".
std::string TotalsText(const RecordTotals& t) {
  return i18n("Rounds played: %1 (won %2, lost %3, given up %4). Wins in a row: %5, at best %6.",
              t.Played, t.Won, t.Lost, t.Solved, t.CurrentRun, t.BestRun);
}

namespace {
// Marked for the catalogue with I18N_NOOP but translated only where they are shown, through i18n.
constexpr const char* DaysUnknown = I18N_NOOP("Rounds of the Day: today's date is unknown.");
constexpr const char* DayWon = I18N_NOOP("won");
constexpr const char* DayLost = I18N_NOOP("lost");
constexpr const char* DayMissed = I18N_NOOP("missed");
constexpr const char* DayToday = I18N_NOOP("today");
}  // namespace

std::string DaysText(const DayTotals& t) {
  return i18n("Rounds of the Day played: %1, won %2. Days won in a row: %3, at best %4.",
              t.Played, t.Won, t.CurrentStreak, t.BestStreak);
}

// Days before the calendar's range and days still to come take no tint: the switch leaves them to
// the final return of 0.
platform::Color CalendarColor(DayState state) {
  // Light tints of the colour-blind safe hues, so that the words on them read as well as on
  // white; the words say it too, for whoever tells no colour apart.
  switch (state) {
    case DayState::Won:
      return 0xF2DDBF;  // a light blue
    case DayState::Lost:
      return 0xADC9F5;  // a light vermillion
    case DayState::Missed:
      return 0xDCDCDC;  // grey
    case DayState::Open:
      return 0xA8F1FF;  // a light yellow
    case DayState::Before:
    case DayState::Later:
      break;
  }
  return 0;
}

// A relaxed won day on the 5th reads "5 won (relaxed)". A day before the range shows only its
// number, and a later day shows nothing. Each of the other four states sets `state` before the
// text is built from it.
std::string CalendarText(const CalendarDay& day) {
  const char* state = nullptr;
  switch (day.State) {
    case DayState::Won:
      state = DayWon;
      break;
    case DayState::Lost:
      state = DayLost;
      break;
    case DayState::Missed:
      state = DayMissed;
      break;
    case DayState::Open:
      state = DayToday;
      break;
    case DayState::Before:  // its date, to find one's way in the month
      return std::to_string(static_cast<unsigned>(day.When.day()));
    case DayState::Later:
      return "";
  }
  return std::to_string(static_cast<unsigned>(day.When.day())) + " " + i18n(state) +
         (day.Relaxed ? " " + i18n("(relaxed)") : std::string());
}

// Every control sits at fixed pixel sizes and positions. The four buttons share the bottom row at
// Top 624.
TfrmHonorRoll::TfrmHonorRoll(Program& program, DataFiles& dataFiles)
    : Form(program.dialogs(), "frmHonorRoll"), program_(program), dataFiles_(dataFiles) {
  Caption = i18n("Honor Roll");
  BorderStyle = FormBorder::Dialog;
  Position = FormPosition::MainFormCenter;
  Width = 1030;
  Height = 660;
  Color = 0xF89CBC;
  Font = {"MS Sans Serif", 11, false, false, colors::Black};

  lTotals.Left = 10;
  lTotals.Top = 8;
  lTotals.Width = 700;
  lTotals.Height = 20;
  lTotals.Font = {"MS Sans Serif", 11, true, false, colors::Navy};

  Grid.Left = 10;
  Grid.Top = 32;
  Grid.Width = 1010;
  Grid.Height = 300;
  // Named for a screen reader, which otherwise calls it "table" and no more.
  Grid.AccessibleName = i18n("Honor Roll");
  Grid.OnDblClick = [this] { StoryClick(); };
  // The story button follows the selected row: the headings row, or a row past the listed rounds,
  // leaves it disabled.
  Grid.OnSelectCell = [this] { StoryButton.Enabled = RoundAt(Grid.Row) != nullptr; };

  lNote.Left = 10;
  lNote.Top = 338;
  lNote.Width = 1010;
  lNote.Height = 36;
  lNote.WordWrap = true;

  lDays.Left = 10;
  lDays.Top = 378;
  lDays.Width = 700;
  lDays.Height = 20;
  lDays.Font = {"MS Sans Serif", 11, true, false, colors::Navy};

  // The last weeks, a row a week: each day won, lost or missed at a glance.
  DaysGrid.Left = 10;
  DaysGrid.Top = 400;
  DaysGrid.Width = 700;
  DaysGrid.Height = 216;
  DaysGrid.EqualColumns = true;
  DaysGrid.AccessibleName = i18n("Round of the Day");
  // The totals are read where Tab reaches them, as the tables are.
  lTotals.Focusable = true;
  lDays.Focusable = true;

  StoryButton.Caption = i18n("Round Story");
  StoryButton.Left = 415;
  StoryButton.Top = 624;
  StoryButton.Width = 100;
  StoryButton.Height = 27;
  StoryButton.Enabled = false;
  StoryButton.OnClick = [this] { StoryClick(); };

  ExportButton.Caption = i18n("Export Records") + "\x85";
  ExportButton.Left = 10;
  ExportButton.Top = 624;
  ExportButton.Width = 130;
  ExportButton.Height = 27;
  ExportButton.OnClick = [this] { ExportClick(); };
  ImportButton.Caption = i18n("Import Records") + "\x85";
  ImportButton.Left = 150;
  ImportButton.Top = 624;
  ImportButton.Width = 130;
  ImportButton.Height = 27;
  ImportButton.OnClick = [this] { ImportClick(); };

  CloseButton.Caption = i18n("Close");
  // Close is both the Cancel and the Default button, so Escape and Enter both close the window
  // with Ok.
  CloseButton.Cancel = true;
  CloseButton.Default = true;
  CloseButton.ModalResult = modal::Ok;
  CloseButton.Left = 525;
  CloseButton.Top = 624;
  CloseButton.Width = 90;
  CloseButton.Height = 27;
}

// The pointers in listed_ point into roll_.Best, so they stay good only until the next Fill
// replaces roll_.
void TfrmHonorRoll::Fill(const HonorRoll& roll, const std::string& note) {
  roll_ = roll;
  listed_.clear();
  lTotals.Caption = TotalsText(roll_.AllTotals());
  Grid.Cells = {{i18n("Format"), i18n("Words"), i18n("Place"), i18n("Date"), i18n("List"),
                 i18n("Rating"), i18n("Time"), i18n("Moves"), i18n("Clues")}};
  int place = 0;
  const RoundRecord* previous = nullptr;
  for (const RoundRecord& r : roll_.Best) {
    // Best keeps each table's rounds together, so a new table begins where the format, word count
    // or relaxed flag changes. There the place restarts at 1, and only the first row of a table
    // shows its format and word count. For example, three rounds of one table and then a relaxed
    // round get places 1, 2, 3 and then 1.
    const bool sameTable = previous && previous->Format == r.Format &&
                           previous->Words == r.Words && previous->Relaxed == r.Relaxed;
    place = sameTable ? place + 1 : 1;
    previous = &r;
    listed_.push_back(&r);
    Grid.Cells.push_back({sameTable   ? ""
                          : r.Relaxed ? i18n("%1 (relaxed)", ShownFormat(r.Format))
                                      : ShownFormat(r.Format),
                          sameTable ? "" : std::to_string(r.Words), std::to_string(place), r.Date,
                          r.List, std::to_string(r.Rating), RoundTime(r.Milliseconds),
                          std::to_string(r.Moves), std::to_string(r.Clues)});
  }
  // Row 0 holds the headings, so the first round is row 1; -1 selects no row when nothing is
  // listed.
  Grid.Row = listed_.empty() ? -1 : 1;
  StoryButton.Enabled = !listed_.empty();
  lNote.Caption = note;
}

// The first row always holds the weekday names. Without a known date, only the summary line and
// the distribution are filled, with an empty date, and the calendar keeps just its headings.
void TfrmHonorRoll::FillDays(const HonorRoll& roll, const std::optional<Date>& today) {
  DaysGrid.Cells = {{i18nc("weekday", "Mon"), i18nc("weekday", "Tue"), i18nc("weekday", "Wed"),
                     i18nc("weekday", "Thu"), i18nc("weekday", "Fri"), i18nc("weekday", "Sat"),
                     i18nc("weekday", "Sun")}};
  DaysGrid.Row = -1;
  if (!today) {
    lDays.Caption = i18n(DaysUnknown);
    Statistics.Show(DistributeDays(roll.Days, ""));
    return;
  }
  lDays.Caption = DaysText(SummarizeDays(roll.Days, *today));
  Statistics.Show(DistributeDays(roll.Days, DateText(*today)));
  DaysGrid.CellColors.clear();
  // Each week adds a row of texts and a row of colours. CellColors has no headings row, so it
  // stays one row shorter than Cells.
  for (const auto& week : DayCalendar(roll.Days, *today, CalendarWeeks)) {
    std::vector<std::string> row;
    std::vector<platform::Color> colors;
    for (const CalendarDay& day : week) {
      row.push_back(CalendarText(day));
      colors.push_back(CalendarColor(day.State));
    }
    DaysGrid.Cells.push_back(std::move(row));
    DaysGrid.CellColors.push_back(std::move(colors));
  }
}

// Turns a grid row into a listed round. With 3 rounds listed, row 3 gives listed_[2], while row 0
// and row 4 give nullptr.
const RoundRecord* TfrmHonorRoll::RoundAt(int row) const {
  if (row < 1 || row > static_cast<int>(listed_.size())) return nullptr;
  return listed_[static_cast<std::size_t>(row - 1)];
}

// Any warning from reading the file is shown before the window opens.
void TfrmHonorRoll::ShowRecords() {
  const std::string notice = Reload();
  if (!notice.empty())
    dialogs().messageBox(notice, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  ShowModal();
}

// If the file cannot be read, roll stays empty: the window still fills, with no tables, and the
// note says why. The returned notice is whatever ReadHonorRoll put into it.
std::string TfrmHonorRoll::Reload() {
  std::string notice;
  std::string note;
  HonorRoll roll;
  try {
    roll = ReadHonorRoll(dataFiles(), notice);
    note = (roll.Best.empty() ? i18n("No round won yet. ") : std::string()) +
           i18n("Kept in %1", textFromFileName(HonorRollPath(dataFiles())));
  } catch (const FileError& error) {
    note = i18n("The Honor Roll cannot be read: %1", error.what());
  }
  Fill(roll, note);
  std::optional<Date> today = DateOf(dataFiles().localDateTime());
  // The date given to the summary and the calendar is the one DaysToday works out from the
  // recorded days and the local date, not the local date itself.
  if (today) today = DaysToday(roll.Days, *today);
  FillDays(roll, today);
  return notice;
}

namespace {
constexpr const char* RecordsFilter = I18N_NOOP("Ruzoror records (*.json);;All files (*)");
}  // namespace

// Cancelling the file dialog does nothing. A notice from ExportRecords is shown after the success
// or failure message, whichever came.
void TfrmHonorRoll::ExportClick() {
  const std::optional<std::string> path =
      dialogs().chooseFileToSave(i18n("Export Records"), i18n(RecordsFilter), "ruzoror-records.json");
  if (!path) return;
  std::string notice;
  try {
    ExportRecords(dataFiles(), *path, notice);
    dialogs().messageBox(i18n("Your records are exported to %1. Import them with the Honor Roll's "
                              "Import Records on another computer.",
                              textFromFileName(*path)),
                         ApplicationTitle, MsgKind::Information, MsgButtons::Ok);
  } catch (const FileError& error) {
    dialogs().messageBox(i18n("The records could not be exported: %1", error.what()),
                         ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  }
  if (!notice.empty())
    dialogs().messageBox(notice, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
}

void TfrmHonorRoll::ImportClick() {
  const std::optional<std::string> path =
      dialogs().chooseFileToOpen(i18n("Import Records"), i18n(RecordsFilter));
  if (!path) return;
  std::string notice;
  // Every refusal names the chosen file and the reason, and says the records are unchanged.
  auto refused = [&](const char* why) {
    dialogs().messageBox(i18n("The records %1 could not be imported, and nothing changed: %2",
                              textFromFileName(*path), why),
                         ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  };
  // A file that cannot be read, and records that are damaged or of a later layout, are both
  // refused the same way.
  try {
    const MergeCount taken = ImportRecords(dataFiles(), *path, notice);
    dialogs().messageBox(
        i18n("Imported from %1: %2, %3, and the totals of %4.", textFromFileName(*path),
             i18np("%1 best round", "%1 best rounds", taken.Rounds),
             i18np("%1 day", "%1 days", taken.Days),
             i18np("%1 other home", "%1 other homes", taken.Homes)),
        ApplicationTitle, MsgKind::Information, MsgButtons::Ok);
  } catch (const FileError& error) {
    refused(error.what());
  } catch (const RecordsError& error) {
    refused(error.what());
  }
  if (!notice.empty())
    dialogs().messageBox(notice, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  // The window shows the records as they now stand.
  Reload();
}

// Used for both the button and a double click: the headings row, or no selection, opens nothing.
// The story window is the one the program holds, filled afresh for this round.
void TfrmHonorRoll::StoryClick() {
  const RoundRecord* round = RoundAt(Grid.Row);
  if (!round) return;
  TfrmStory& story = program_.StoryWindow();
  story.ShowStory(*round);
  story.ShowModal();
}

}  // namespace ruzoror::game
