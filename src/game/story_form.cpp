#include "game/story_form.h"

#include <algorithm>

#include "game/main_form.h"  // the tiles' colours, which the marks take

namespace ruzoror::game {

using namespace platform;

namespace {

struct MarkKind {
  RatingCause Cause;
  const char* Name;
  Color Colour;
};
// The marks take the colours the board gives the same events where it has one.
constexpr MarkKind MarkKinds[] = {
    {RatingCause::GoodDrop, "good drops", tileColors::Green},
    {RatingCause::BadDrop, "bad drops", tileColors::Red},
    {RatingCause::Word, "words", tileColors::Blue},
    {RatingCause::Clue, "clues", 0x00A5FF},
    {RatingCause::Penalty, "penalties", 0x800080},
    {RatingCause::Solve, "given up", colors::Black},
};

const char* OutcomeWord(RoundOutcome outcome) {
  switch (outcome) {
    case RoundOutcome::Won:
      return "Won";
    case RoundOutcome::Lost:
      return "Lost";
    case RoundOutcome::Solved:
      return "Given up";
    case RoundOutcome::InPlay:
      break;
  }
  return "Played";
}

}  // namespace

std::string StorySummary(const RoundRecord& round) {
  const RoundStory& story = round.Story;
  return std::string(OutcomeWord(round.Outcome)) + " on " + round.Date + " in " +
         RoundTime(round.Milliseconds) + " with " + std::to_string(round.Moves) +
         " moves: " + std::to_string(round.Words) + " words of " + round.Format + " from " +
         round.List + ", handicap " + std::to_string(round.Handicap) +
         (round.Relaxed ? ", relaxed play (no time penalties)" : "") + ". The rating started at " +
         std::to_string(story.StartRating()) + " and ended at " +
         std::to_string(story.FinalRating()) + ".";
}

TfrmStory::TfrmStory(Dialogs& dialogs) : Form(dialogs, "frmStory") {
  Caption = "Round Story";
  BorderStyle = FormBorder::Dialog;
  Position = FormPosition::MainFormCenter;
  Width = 640;
  Height = 440;
  Color = 0xF89CBC;
  Font = {"MS Sans Serif", 11, false, false, colors::Black};

  lSummary.Left = 10;
  lSummary.Top = 8;
  lSummary.Width = 620;
  lSummary.Height = 34;
  lSummary.WordWrap = true;
  lSummary.Font = {"MS Sans Serif", 11, true, false, colors::Navy};

  Chart1.Left = 10;
  Chart1.Top = 44;
  Chart1.Width = 620;
  Chart1.Height = 320;
  Chart1.XTitle = "seconds";
  Chart1.YTitle = "rating";
  Chart1.LineName = "rating";

  lTotals.Left = 10;
  lTotals.Top = 370;
  lTotals.Width = 620;
  lTotals.Height = 20;
  lTotals.Font = {"MS Sans Serif", 11, true, false, 0x400080};

  OKButton.Caption = "OK";
  OKButton.Default = true;
  OKButton.Cancel = true;
  OKButton.ModalResult = modal::Ok;
  OKButton.Left = 282;
  OKButton.Top = 400;
  OKButton.Width = 75;
  OKButton.Height = 27;
}

void TfrmStory::ShowStory(const RoundRecord& round) {
  const RoundStory& story = round.Story;
  lSummary.Caption = StorySummary(round);
  lTotals.Caption = story.TotalsLine();

  Chart1.Title = round.Format + ", " + std::to_string(round.Words) + " words";
  Chart1.Line.clear();
  Chart1.Marks.clear();
  // The rating moves at once: the line keeps its level until an event and then steps.
  int rating = 0;
  std::uint32_t last = story.EndTime;
  int low = 0;
  for (const StoryEvent& e : story.Events) {
    const double at = e.Time / 1000.0;
    if (!Chart1.Line.empty()) Chart1.Line.push_back({at, static_cast<double>(rating)});
    rating = e.Rating;
    Chart1.Line.push_back({at, static_cast<double>(rating)});
    last = std::max(last, e.Time);
    low = std::min(low, rating);
  }
  if (!Chart1.Line.empty()) Chart1.Line.push_back({last / 1000.0, static_cast<double>(rating)});
  for (const MarkKind& kind : MarkKinds) {
    ChartMarks marks{kind.Name, kind.Colour, {}};
    for (const StoryEvent& e : story.Events)
      if (e.Cause == kind.Cause) marks.Points.push_back({e.Time / 1000.0, double(e.Rating)});
    if (!marks.Points.empty()) Chart1.Marks.push_back(std::move(marks));
  }
  // A little room after the end, so the last marks are not cut in half by the chart's edge.
  Chart1.XMax = std::max(1.0, last / 1000.0 * 1.03);
  Chart1.YMin = low;
  Chart1.YMax = 100;
}

}  // namespace ruzoror::game
