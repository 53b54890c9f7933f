#include "game/story_form.h"

#include <algorithm>

#include "game/main_form.h"  // the tiles' colours, which the marks take
#include "game/split_formats.h"
#include "platform/catalogue.h"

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
    {RatingCause::GoodDrop, I18N_NOOP("good drops"), tileColors::Green},
    {RatingCause::BadDrop, I18N_NOOP("bad drops"), tileColors::Red},
    {RatingCause::Word, I18N_NOOP("words"), tileColors::Blue},
    {RatingCause::Clue, I18N_NOOP("clues"), 0x00A5FF},
    {RatingCause::Penalty, I18N_NOOP("penalties"), 0x800080},
    {RatingCause::Solve, I18N_NOOP("given up"), colors::Black},
};

std::string OutcomeWord(RoundOutcome outcome) {
  switch (outcome) {
    case RoundOutcome::Won:
      return i18n("Won");
    case RoundOutcome::Lost:
      return i18n("Lost");
    case RoundOutcome::Solved:
      return i18n("Given up");
    case RoundOutcome::InPlay:
      break;
  }
  return i18n("Played");
}

// One kind's count and points as the totals line gives them: "12 good drops +14".
std::string TotalText(RatingCause cause, int count, const std::string& points) {
  switch (cause) {
    case RatingCause::GoodDrop:
      return i18np("%1 good drop %2", "%1 good drops %2", count, points);
    case RatingCause::BadDrop:
      return i18np("%1 bad drop %2", "%1 bad drops %2", count, points);
    case RatingCause::Word:
      return i18np("%1 word %2", "%1 words %2", count, points);
    case RatingCause::Clue:
      return i18np("%1 clue %2", "%1 clues %2", count, points);
    case RatingCause::Penalty:
      return i18np("%1 penalty %2", "%1 penalties %2", count, points);
    case RatingCause::Solve:
      return i18np("%1 give-up %2", "%1 give-ups %2", count, points);
    case RatingCause::Reset:
      return i18np("%1 reset %2", "%1 resets %2", count, points);
    default:
      return i18np("%1 other change %2", "%1 other changes %2", count, points);
  }
}

}  // namespace

std::string StorySummary(const RoundRecord& round) {
  const RoundStory& story = round.Story;
  // Two counts in one sentence: the moves choose the sentence's form, the words their phrase's.
  const std::string words =
      i18np("%1 word of %2", "%1 words of %2", round.Words, ShownFormat(round.Format));
  if (round.Relaxed)
    return i18np(
        "%2 on %3 in %4 with %1 move: %5 from %6, handicap %7, relaxed play (no time "
        "penalties). The rating started at %8 and ended at %9.",
        "%2 on %3 in %4 with %1 moves: %5 from %6, handicap %7, relaxed play (no time "
        "penalties). The rating started at %8 and ended at %9.",
        round.Moves, OutcomeWord(round.Outcome), round.Date, RoundTime(round.Milliseconds), words,
        round.List, round.Handicap, story.StartRating(), story.FinalRating());
  return i18np(
      "%2 on %3 in %4 with %1 move: %5 from %6, handicap %7. The rating started at %8 and "
      "ended at %9.",
      "%2 on %3 in %4 with %1 moves: %5 from %6, handicap %7. The rating started at %8 and "
      "ended at %9.",
      round.Moves, OutcomeWord(round.Outcome), round.Date, RoundTime(round.Milliseconds), words,
      round.List, round.Handicap, story.StartRating(), story.FinalRating());
}

std::string StoryTotalsText(const RoundStory& story) {
  // The kinds of play always, then a give-up and other changes when there were any, in the
  // order the round model keeps them.
  static constexpr RatingCause Kinds[] = {
      RatingCause::GoodDrop, RatingCause::BadDrop, RatingCause::Word,  RatingCause::Clue,
      RatingCause::Penalty,  RatingCause::Solve,   RatingCause::Other, RatingCause::Reset};
  std::string line;
  for (std::size_t k = 0; k < std::size(Kinds); ++k) {
    const StoryTotal total = story.Total(Kinds[k]);
    if (k >= 5 && total.Count == 0) continue;
    if (!line.empty()) line += ", ";
    line += TotalText(Kinds[k], total.Count, SignedPoints(total.Points));
  }
  return line;
}

TfrmStory::TfrmStory(Dialogs& dialogs) : Form(dialogs, "frmStory") {
  Caption = i18n("Round Story");
  BorderStyle = FormBorder::Dialog;
  Position = FormPosition::MainFormCenter;
  Width = 640;
  Height = 440;
  Color = 0xF89CBC;
  Font = {"MS Sans Serif", 11, false, false, colors::Black};

  lSummary.Focusable = true;  // the story in words, where the chart shows it
  lTotals.Focusable = true;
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
  Chart1.XTitle = i18n("seconds");
  Chart1.YTitle = i18n("rating");
  Chart1.LineName = i18n("rating");

  lTotals.Left = 10;
  lTotals.Top = 370;
  lTotals.Width = 620;
  lTotals.Height = 20;
  lTotals.Font = {"MS Sans Serif", 11, true, false, 0x400080};

  OKButton.Caption = i18n("OK");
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
  lTotals.Caption = StoryTotalsText(story);

  Chart1.Title = i18np("%2, %1 word", "%2, %1 words", round.Words, ShownFormat(round.Format));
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
    ChartMarks marks{i18n(kind.Name), kind.Colour, {}};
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
