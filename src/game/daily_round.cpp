// The Round of the Day seen from the main window: Game > Round of the Day (Ctrl+D) begins today's
// round once, brings it back while it is on the board, and shows its result once it has been
// played; the result window opens by itself a moment after the round ends.
#include "game/daily.h"
#include "game/daily_form.h"
#include "game/main_form.h"
#include "game/program.h"
#include "game/records.h"
#include "platform/files.h"
#include "platform/catalogue.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* NoDate =
    I18N_NOOP("The Round of the Day needs today's date, which the system does not give.");
constexpr const char* NoDailyList =
    I18N_NOOP("The Round of the Day is drawn from the word list \"English - Common\", which is "
              "not in the folder %1");
constexpr const char* AlreadyPlayed =
    I18N_NOOP("You have played today's Round of the Day. The next one comes tomorrow.");
constexpr const char* LeftUnfinished =
    I18N_NOOP("Today's Round of the Day was left unfinished. The next one comes tomorrow.");
constexpr const char* RoundOver = I18N_NOOP("Your Round of the Day:");
constexpr const char* OnTheBoard = I18N_NOOP("Today's Round of the Day is on the board");
constexpr const char* CannotNote =
    I18N_NOOP("The Round of the Day could not be noted in the Honor Roll, so it may be played "
              "again today. %1");
constexpr const char* CannotReadDays = I18N_NOOP("The days played cannot be read: %1");
constexpr const char* PastDayItem = I18N_NOOP("Day %1: %2");
constexpr const char* NoPastDays =
    I18N_NOOP("There is no past Round of the Day yet: the first one is that of %1.");
constexpr const char* EndForPastDay =
    I18N_NOOP("End the round in play and play a past Round of the Day?");
constexpr const char* PastDayRound =
    I18N_NOOP("Round of the Day %1 of %2, from the archive: your days played stay as they are");
constexpr const char* EndForDaily =
    I18N_NOOP("End the round in play and begin today's Round of the Day?");
constexpr const char* EndEarlierDay =
    I18N_NOOP("The Round of the Day of %1 is still on the board. End it unfinished and begin "
              "today's?");
}  // namespace

bool TfrmMain::MayEndRoundInPlay(const std::string& question) {
  if (!Board.RoundInPlay() || Board.Story().Moves == 0) return true;
  return dialogs().messageBox(question, ApplicationTitle, MsgKind::Confirmation,
                              MsgButtons::YesNo) == MsgResult::Yes;
}

void TfrmMain::DailyClick() {
  BoardModel& b = Board;
  if (b.Building() || !ListsReady()) return;
  const std::optional<Date> clock = DateOf(dataFiles().localDateTime());
  if (!clock) {
    dialogs().messageBox(i18n(NoDate), ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
    return;
  }

  HonorRoll roll;
  std::string notice;
  try {
    roll = ReadHonorRoll(dataFiles(), notice);
  } catch (const FileError& error) {
    notice = i18n(CannotReadDays, error.what());
  }
  // A clock put back behind the last day played does not make an earlier day today's.
  const std::optional<Date> today = DaysToday(roll.Days, *clock);
  const std::string date = DateText(*today);
  if (b.RoundInPlay() && PlayedSettings.Daily == date) {
    Resume();
    LB.Caption = i18n(OnTheBoard);
    return;
  }

  // Once a day: a day noted in the records, whatever became of its round, shows its result.
  if (!notice.empty())
    dialogs().messageBox(notice, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  if (const DayRecord* day = roll.Day(date)) {
    ShowDailyResult(*day, SummarizeDays(roll.Days, *today),
                    i18n(day->Outcome == RoundOutcome::InPlay ? LeftUnfinished : AlreadyPlayed),
                    DistributeDays(roll.Days, date));
    return;
  }

  // A day gone by whose round is still in play: it may still be finished and count for its
  // day, so it is ended only when the player says so, even without a move.
  if (b.RoundInPlay() && !PlayedSettings.Daily.empty()) {
    if (dialogs().messageBox(i18n(EndEarlierDay, PlayedSettings.Daily), ApplicationTitle,
                             MsgKind::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
      return;
  } else if (!MayEndRoundInPlay(i18n(EndForDaily))) {
    return;
  }

  // Its own store of its own list, drawing with its own generator: the player's list and the
  // program's generator are left as they are.
  wordlists::tDictionary* store = DailyStore();
  if (!store) return;
  RoundSettings settings = DailySettings(*today);
  // The same board for everyone; a player who has Relaxed Play on plays it without the penalty
  // timer, and the result says so.
  settings.Relaxed = Settings->Round.Relaxed;
  if (!BuildRound(settings, WordsFrom(store, settings.Definitions), store, seededRandom_)) return;

  const DayRecord begun = DayOf(settings, RoundOutcome::InPlay, b.Rating(), 0, 0, b.Marks());
  DayRecord noted;
  try {
    BeginDayRecord(dataFiles(), begun, noted, notice);
  } catch (const FileError& error) {
    notice = i18n(CannotNote, error.what());
  }
  if (!notice.empty())
    dialogs().messageBox(notice, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
}

void TfrmMain::PlayPastDayClick() {
  if (Board.Building() || !ListsReady()) return;
  const std::optional<Date> today = DateOf(dataFiles().localDateTime());
  if (!today) {
    dialogs().messageBox(i18n(NoDate), ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
    return;
  }
  std::vector<Date> dates;
  std::vector<std::string> items;
  for (Date day = DaysAfter(*today, -1); DayNumber(day) >= 1; day = DaysAfter(day, -1)) {
    dates.push_back(day);
    items.push_back(i18n(PastDayItem, DayNumber(day), DateText(day)));
  }
  if (dates.empty()) {
    dialogs().messageBox(i18n(NoPastDays, DateText(FirstDay)), ApplicationTitle,
                         MsgKind::Information, MsgButtons::Ok);
    return;
  }
  if (!frmPastDay) frmPastDay = std::make_unique<TfrmPastDay>(dialogs());
  const std::optional<int> picked = frmPastDay->Ask(items);
  if (!picked) return;
  const Date day = dates.at(static_cast<std::size_t>(*picked));
  if (!MayEndRoundInPlay(i18n(EndForPastDay))) return;
  wordlists::tDictionary* store = DailyStore();
  if (!store) return;
  RoundSettings settings = DailySettings(day);
  settings.Daily.clear();
  DealSeededBoard(settings, *store, i18n(PastDayRound, DayNumber(day), DateText(day)));
}

wordlists::tDictionary* TfrmMain::DailyStore() {
  wordlists::tDictionary* store = SeededStore(DailyList);
  if (!store)
    dialogs().messageBox(i18n(NoDailyList, resolveIgnoringCase(program_.ProgramDir, "DICT/")),
                         ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  return store;
}

std::optional<DayRecord> TfrmMain::DayInPlay() const {
  const BoardModel& b = Board;
  if (!b.RoundInPlay() || b.Building() || PlayedSettings.Daily.empty()) return std::nullopt;
  DayRecord day = DayOf(PlayedSettings, RoundOutcome::InPlay, b.Rating(), b.PlayedTime(),
                        b.Story().Total(RatingCause::Clue).Count, b.Marks());
  day.Ended = true;
  return day;
}

void TfrmMain::NoteDayLeftUnfinished(const DayRecord& day) {
  std::string notice;
  try {
    EndDayRecord(dataFiles(), day, notice);
  } catch (const FileError& error) {
    notice = i18n("The round could not be added to the Honor Roll. %1", error.what());
  }
  if (!notice.empty())
    dialogs().messageBox(notice, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
}

void TfrmMain::DailyRoundEnded() {
  dailyRound_ = Board.State().RoundNumber;
  tDaily.setEnabled(true);
}

void TfrmMain::tDailyTimer() {
  tDaily.setEnabled(false);
  // A round begun meanwhile has the board: the result waits for Ctrl+D.
  if (Board.Building() || Board.State().RoundNumber != dailyRound_) return;
  const std::optional<DayRecord>& ended = Records.LastDay();
  if (!ended) return;
  HonorRoll roll;
  std::string notice;
  try {
    roll = ReadHonorRoll(dataFiles(), notice);
  } catch (const FileError&) {
    // The result is shown all the same, from the round; the streak as far as it is known.
  }
  const DayRecord* kept = roll.Day(ended->Date);
  std::optional<Date> today = DateOf(dataFiles().localDateTime());
  if (today) today = DaysToday(roll.Days, *today);
  const DayTotals totals =
      SummarizeDays(roll.Days, today ? *today : DateOf(ended->Date).value_or(Date{}));
  ShowDailyResult(kept ? *kept : *ended, totals, i18n(RoundOver),
                  DistributeDays(roll.Days, today ? DateText(*today) : ended->Date));
}

void TfrmMain::ShowDailyResult(const DayRecord& day, const DayTotals& totals,
                               const std::string& note, const DayDistribution& days) {
  if (!frmDaily) {
    frmDaily = std::make_unique<TfrmDaily>(dialogs(), services_);
    frmDaily->OnShareForm = [this](ShareForm form) {
      Settings.Set(&KeptSettings::ShareAs, std::string(ShareFormKeys[static_cast<int>(form)]));
    };
  }
  frmDaily->Dark = desktopLook_.Dark;
  frmDaily->ShowShareForm(ShareFormNamed(Settings->ShareAs));
  frmDaily->ShowResult(day, totals, note);
  frmDaily->Statistics.Show(days);
  frmDaily->ShowModal();
}

}  // namespace ruzoror::game
