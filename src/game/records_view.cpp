// The records seen from the main window: a round that ends goes into the Honor Roll, its story
// can be opened from the Game menu, and a place it takes is marked on the status line after the
// win message.
#include "game/honor_roll_form.h"
#include "game/main_form.h"
#include "game/program.h"
#include "game/records.h"
#include "game/story_form.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {
std::string Ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}
}  // namespace

void TfrmMain::RoundEnded() {
  // A clue charges its cost after the move that may end the round: the round ends with it.
  if (GivingClue || !Board.KeepStory()) return;
  const RoundStory& story = Board.Story();
  const RoundSettings& settings = PlayedSettings;
  RoundRecord round;
  round.Date = dataFiles().localDateTime();
  round.List = settings.List;
  round.Format = settings.Split() ? settings.Split()->Caption : "";
  round.Words = static_cast<int>(Board.RoundWords().size());
  round.Handicap = settings.Handicap;
  round.Outcome = story.Outcome;
  round.Rating = story.FinalRating();
  round.Milliseconds = story.EndTime;
  round.Moves = story.Moves;
  round.Clues = story.Total(RatingCause::Clue).Count;
  round.Story = story;
  LastRound = round;
  mRoundStory->Enabled = true;

  std::string notice;
  int place = 0;
  try {
    place = RecordRound(dataFiles(), round, notice);
  } catch (const FileError& error) {
    notice = std::string("The round could not be added to the Honor Roll. ") + error.what();
  }
  if (!notice.empty())
    dialogs().messageBox(notice, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  if (place == 0) return;
  // Short: the status line of a small board shows little more than the win message.
  RecordMark = "Honor Roll: " + Ordinal(place);
  MarkFollows = LB.Caption;
  tRecord.OnTimer = [this] { tRecordTimer(); };
  tRecord.setEnabled(true);
}

void TfrmMain::tRecordTimer() {
  tRecord.setEnabled(false);
  // Anything else on the status line since the win (a new round's words) keeps its place.
  if (LB.Caption != MarkFollows) return;
  LB.Caption = MarkFollows + "   " + RecordMark;
}

void TfrmMain::HonorRoll1Click() {
  program_.HonorRollWindow().ShowRecords();
}

void TfrmMain::mRoundStoryClick() {
  if (!LastRound) return;
  TfrmStory& story = program_.StoryWindow();
  story.ShowStory(*LastRound);
  story.ShowModal();
}

}  // namespace ruzoror::game
