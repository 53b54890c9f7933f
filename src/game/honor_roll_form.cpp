#include "game/honor_roll_form.h"

#include "game/program.h"
#include "game/records.h"
#include "game/split_formats.h"
#include "game/story_form.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

std::string TotalsText(const RecordTotals& t) {
  return i18n("Rounds played: %1 (won %2, lost %3, given up %4). Wins in a row: %5, at best %6.",
              t.Played, t.Won, t.Lost, t.Solved, t.CurrentRun, t.BestRun);
}

TfrmHonorRoll::TfrmHonorRoll(Program& program, DataFiles& dataFiles)
    : Form(program.dialogs(), "frmHonorRoll"), program_(program), dataFiles_(dataFiles) {
  Caption = i18n("Honor Roll");
  BorderStyle = FormBorder::Dialog;
  Position = FormPosition::MainFormCenter;
  Width = 720;
  Height = 420;
  Color = 0xF89CBC;
  Font = {"MS Sans Serif", 11, false, false, colors::Black};

  lTotals.Left = 10;
  lTotals.Top = 8;
  lTotals.Width = 700;
  lTotals.Height = 20;
  lTotals.Font = {"MS Sans Serif", 11, true, false, colors::Navy};

  Grid.Left = 10;
  Grid.Top = 32;
  Grid.Width = 700;
  Grid.Height = 300;
  Grid.OnDblClick = [this] { StoryClick(); };
  Grid.OnSelectCell = [this] { StoryButton.Enabled = RoundAt(Grid.Row) != nullptr; };

  lNote.Left = 10;
  lNote.Top = 338;
  lNote.Width = 700;
  lNote.Height = 36;
  lNote.WordWrap = true;

  StoryButton.Caption = i18n("Round Story");
  StoryButton.Left = 260;
  StoryButton.Top = 382;
  StoryButton.Width = 100;
  StoryButton.Height = 27;
  StoryButton.Enabled = false;
  StoryButton.OnClick = [this] { StoryClick(); };

  CloseButton.Caption = i18n("Close");
  CloseButton.Cancel = true;
  CloseButton.Default = true;
  CloseButton.ModalResult = modal::Ok;
  CloseButton.Left = 370;
  CloseButton.Top = 382;
  CloseButton.Width = 90;
  CloseButton.Height = 27;
}

void TfrmHonorRoll::Fill(const HonorRoll& roll, const std::string& note) {
  roll_ = roll;
  listed_.clear();
  lTotals.Caption = TotalsText(roll_.Totals);
  Grid.Cells = {{i18n("Format"), i18n("Words"), i18n("Place"), i18n("Date"), i18n("List"),
                 i18n("Rating"), i18n("Time"), i18n("Moves"), i18n("Clues")}};
  int place = 0;
  const RoundRecord* previous = nullptr;
  for (const RoundRecord& r : roll_.Best) {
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
  Grid.Row = listed_.empty() ? -1 : 1;
  StoryButton.Enabled = !listed_.empty();
  lNote.Caption = note;
}

const RoundRecord* TfrmHonorRoll::RoundAt(int row) const {
  if (row < 1 || row > static_cast<int>(listed_.size())) return nullptr;
  return listed_[static_cast<std::size_t>(row - 1)];
}

void TfrmHonorRoll::ShowRecords() {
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
  if (!notice.empty())
    dialogs().messageBox(notice, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  ShowModal();
}

void TfrmHonorRoll::StoryClick() {
  const RoundRecord* round = RoundAt(Grid.Row);
  if (!round) return;
  TfrmStory& story = program_.StoryWindow();
  story.ShowStory(*round);
  story.ShowModal();
}

}  // namespace ruzoror::game
