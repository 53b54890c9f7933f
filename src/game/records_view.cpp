// The records seen from the main window: a round that ends goes into the Honor Roll, its story
// can be opened from the Game menu, and a place it takes is marked on the status line after the
// win message.
#include "game/records_view.h"

#include "game/daily.h"
#include "game/honor_roll_form.h"
#include "game/main_form.h"
#include "game/program.h"
#include "game/records.h"
#include "game/story_form.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {
std::string Ordinal(int n) {
  // Only English has suffixes of its own; the translations write the place with a number sign
  // or a full stop, as their players do.
  // xgettext:no-c-format
  if (!CurrentLanguage().empty()) return i18nc("place in the Honor Roll", "%1st", n);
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

RecordsView::RecordsView(EventLoop& events, Dialogs& dialogs, DataFiles& files, BoardModel& board,
                         Label& statusLine, std::function<void(const RoundRecord&)> openStory)
    : tRecord(events, "tRecord", RecordMarkDelay, false),
      dialogs_(dialogs),
      files_(files),
      board_(board),
      statusLine_(statusLine),
      openStory_(std::move(openStory)) {
  tRecord.OnTimer = [this] { tRecordTimer(); };
}

bool RecordsView::RoundEnded(const RoundSettings& settings) {
  // A clue charges its cost after the move that may end the round: the round ends with it.
  if (givingClue_ || !board_.KeepStory()) return false;
  const RoundStory& story = board_.Story();
  RoundRecord round;
  round.Date = files_.localDateTime();
  round.List = settings.List;
  round.Format = settings.Split() ? settings.Split()->Caption : "";
  round.Words = static_cast<int>(board_.RoundWords().size());
  round.Handicap = settings.Handicap;
  round.Relaxed = story.Relaxed;
  round.Outcome = story.Outcome;
  round.Rating = story.FinalRating();
  round.Milliseconds = story.EndTime;
  round.Moves = story.Moves;
  round.Clues = story.Total(RatingCause::Clue).Count;
  round.Story = story;
  lastRound_ = round;

  std::optional<DayRecord> day;
  if (!settings.Daily.empty())
    day = DayOf(settings, round.Outcome, round.Rating, round.Milliseconds, round.Clues,
                board_.Marks());
  lastDay_ = day;

  std::string notice;
  int place = 0;
  try {
    place = RecordRound(files_, round, notice, day ? &*day : nullptr);
  } catch (const FileError& error) {
    notice = i18n("The round could not be added to the Honor Roll. %1", error.what());
  }
  if (!notice.empty())
    dialogs_.messageBox(notice, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  if (place == 0) return true;
  // Short: the status line of a small board shows little more than the win message.
  recordMark_ = i18n("Honor Roll: %1", Ordinal(place));
  // The status line shows it in a moment; a screen reader is told at once.
  dialogs_.announce(recordMark_);
  markFollows_ = statusLine_.Caption;
  tRecord.setEnabled(true);
  return true;
}

void RecordsView::tRecordTimer() {
  tRecord.setEnabled(false);
  // Anything else on the status line since the win (a new round's words) keeps its place.
  if (statusLine_.Caption != markFollows_) return;
  statusLine_.Caption = markFollows_ + "   " + recordMark_;
}

void RecordsView::OpenLastStory() {
  if (lastRound_) openStory_(*lastRound_);
}

// --- the main window's commands -----------------------------------------------------------------

void TfrmMain::RoundEnded() {
  // Recorded now: it must not come back at the next start, nor be recorded twice.
  ForgetKeptRound();
  if (Records.RoundEnded(PlayedSettings) && !PlayedSettings.Daily.empty()) DailyRoundEnded();
}

void TfrmMain::HonorRoll1Click() {
  program_.HonorRollWindow().ShowRecords();
}

void TfrmMain::mRoundStoryClick() {
  Records.OpenLastStory();
}

}  // namespace ruzoror::game
