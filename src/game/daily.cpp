/*
 * Builds the Round of the Day from a calendar date: it parses and prints ISO date texts, derives
 * each date's seed, split format and fixed settings, and turns the date-ordered list of day
 * records into totals, streaks and a calendar grid. Lookups by date go through DayAt, which
 * binary-searches the records and so needs them sorted by their Date text; SummarizeDays and
 * DayCalendar both depend on that order. DaysToday picks the date those two are counted to. DayOf
 * builds a record from a round as it ended, and ShareText and ResultText render a record as text,
 * repeating each word's mark once per part as ResultColumns finds them.
 */
#include "game/daily.h"

#include "game/board_code.h"

#include <algorithm>
#include <cstdio>

#include "game/program.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

namespace {

using std::chrono::sys_days;
// The only gap between two won days that lets SummarizeDays continue a run.
constexpr std::chrono::days OneDay{1};

// The texts of the result a player shares, in one place for translation.
constexpr const char* ResultWon = I18N_NOOP("Won");
constexpr const char* ResultLost = I18N_NOOP("Lost");
constexpr const char* ResultGivenUp = I18N_NOOP("Given up");
// What OutcomeText gives for a round still in play.
constexpr const char* ResultUnfinished = I18N_NOOP("Not finished");
// The marks: plain characters, which every chat shows alike.
constexpr char MarkFound = '#';
constexpr char MarkWithClue = '+';
constexpr char MarkNotFound = '.';

// Maps an outcome to its untranslated text, which callers pass through i18n. InPlay breaks out of
// the switch, so it and any value outside the four named ones give the not-finished text.
const char* OutcomeText(RoundOutcome outcome) {
  switch (outcome) {
    case RoundOutcome::Won:
      return ResultWon;
    case RoundOutcome::Lost:
      return ResultLost;
    case RoundOutcome::Solved:
      return ResultGivenUp;
    case RoundOutcome::InPlay:
      break;
  }
  return ResultUnfinished;
}

// A null record, meaning no round that day, counts as not won, so the streak walk in SummarizeDays
// stops at a day with no record.
bool Won(const DayRecord* day) {
  return day && day->Outcome == RoundOutcome::Won;
}

// Today's round may still be played or finished: no record yet, or one in play whose round has
// not left the board unfinished.
bool StillOpen(const DayRecord* day) {
  // A finished round is closed whether or not it was won, and so is one still InPlay but marked
  // Ended; only a missing record or an unended round in play keeps today open.
  return !day || (day->Outcome == RoundOutcome::InPlay && !day->Ended);
}

}  // namespace

std::optional<Date> DateOf(const std::string& text) {
  int y = 0;
  unsigned m = 0, d = 0;
  char end = 0;
  // Checks both dashes before scanning, so "2024-5-01" is rejected rather than read with a
  // one-digit month.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string head = text.substr(0, 10);
  // Only the first ten characters are scanned, so a time after the date is ignored; the trailing
  // %c finds nothing in a ten-character head, so a good date yields exactly three fields.
  if (std::sscanf(head.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &end) != 3) return std::nullopt;
  // The %d and %u conversions accept a sign or leading spaces, so "+024-05-01" would scan as year
  // 24; checking every digit position rejects it.
  for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (head[i] < '0' || head[i] > '9') return std::nullopt;
  const Date date{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
  // Month 2, day 30 scans without error, but ok() is false, so an impossible date gives none.
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string DateText(const Date& date) {
  char text[16];
  // Zero-padded to four, two and two digits, so the texts sort in date order, which DayAt and
  // DayCalendar rely on.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

Date DaysAfter(const Date& date, int count) {
  // A negative count goes backward: DaysAfter(d, -1) is the day before d.
  return Date{sys_days(date) + std::chrono::days(count)};
}

std::uint32_t DailySeed(const Date& date) {
  // The whole days since the system_clock epoch, cast to 32 bits; no time of day or time zone
  // enters it.
  return static_cast<std::uint32_t>(sys_days(date).time_since_epoch().count());
}

int DailyFormat(const Date& date) {
  // The ISO weekday runs from 1 for Monday to 7 for Sunday, so a Sunday gives 7 and reads
  // DailyFormats[6].
  const unsigned iso = std::chrono::weekday(sys_days(date)).iso_encoding();  // Monday 1
  return DailyFormats[iso - 1];
}

RoundSettings DailySettings(const Date& date) {
  // Every field except Format, Daily and Seed, which come from the date, is the same constant for
  // every player.
  RoundSettings s;
  s.Format = DailyFormat(date);
  s.Words = DailyWords;
  s.Fixed = DailyFixed;
  s.Handicap = DailyHandicap;
  s.Definitions = true;
  s.List = DailyList;
  s.Relaxed = false;
  s.Daily = DateText(date);
  s.Seed = DailySeed(date);
  return s;
}

namespace {
// The record of `date` among days kept in date order ("YYYY-MM-DD" sorts as the dates do).
const DayRecord* DayAt(const std::vector<DayRecord>& days, const Date& date) {
  const std::string text = DateText(date);
  const auto at = std::lower_bound(
      days.begin(), days.end(), text,
      [](const DayRecord& d, const std::string& t) { return d.Date < t; });
  // A match needs the record's Date to equal the ten-character text exactly; otherwise the result
  // is null.
  return at != days.end() && at->Date == text ? &*at : nullptr;
}
}  // namespace

// Scans every record rather than only the last, so order does not matter here; records whose Date
// does not parse are skipped. With the clock on the 5th and a record on the 7th, today is the 7th.
Date DaysToday(const std::vector<DayRecord>& days, const Date& clock) {
  Date today = clock;
  for (const DayRecord& d : days)
    if (const std::optional<Date> date = DateOf(d.Date); date && sys_days(*date) > sys_days(today))
      today = *date;
  return today;
}

// Expects days in date order, because both the run counting and DayAt assume it.
DayTotals SummarizeDays(const std::vector<DayRecord>& days, const Date& today) {
  DayTotals t;
  int run = 0;
  std::optional<Date> lastWon;
  for (const DayRecord& d : days) {
    // Every record counts as played, even one whose Date does not parse.
    ++t.Played;
    const std::optional<Date> date = DateOf(d.Date);
    // A loss, a give-up, an unfinished round or an unparseable date breaks the run.
    if (!date || d.Outcome != RoundOutcome::Won) {
      run = 0;
      lastWon.reset();
      continue;
    }
    ++t.Won;
    // A missed day between two won ones ends the run as a lost one does.
    run = lastWon && sys_days(*date) - sys_days(*lastWon) == OneDay ? run + 1 : 1;
    lastWon = date;
    t.BestStreak = std::max(t.BestStreak, run);
  }
  // Today's round still to be played or finished keeps yesterday's streak standing.
  const DayRecord* now = DayAt(days, today);
  // When today is won or closed, the count starts at today; when it is open, at yesterday. With
  // wins on the 3rd and 4th and today, the 5th, unplayed, the streak is 2; a loss recorded on the
  // 5th makes it 0.
  Date from = StillOpen(now) ? DaysAfter(today, -1) : today;
  // Walks back one day at a time until it reaches a day without a won record.
  for (; Won(DayAt(days, from)); from = DaysAfter(from, -1)) ++t.CurrentStreak;
  return t;
}

std::vector<std::array<CalendarDay, 7>> DayCalendar(const std::vector<DayRecord>& days,
                                                    const Date& today, int weeks) {
  const unsigned weekday = std::chrono::weekday(sys_days(today)).iso_encoding();  // Monday 1
  // Goes back to this week's Monday, then weeks - 1 weeks more. With today a Wednesday (ISO 3) and
  // weeks 2, that is 2 + 7 = 9 days back, the Monday of last week.
  Date day = DaysAfter(today, -static_cast<int>(weekday - 1) - 7 * (weeks - 1));
  // A weeks of zero or less gives an empty calendar.
  std::vector<std::array<CalendarDay, 7>> calendar(static_cast<std::size_t>(std::max(weeks, 0)));
  for (auto& week : calendar) {
    for (CalendarDay& cell : week) {
      cell.When = day;
      const DayRecord* record = DayAt(days, day);
      cell.Relaxed = record && record->Relaxed;
      // The checks run in order: a day after today first, then a day before the earliest record
      // (or any day when there are none), where only today is Open, then a win, then an open
      // today, and last Lost for a day with a record or Missed for one without.
      if (sys_days(day) > sys_days(today))
        cell.State = DayState::Later;
      else if (days.empty() || DateText(day) < days.front().Date)
        cell.State = sys_days(day) == sys_days(today) ? DayState::Open : DayState::Before;
      else if (record && record->Outcome == RoundOutcome::Won)
        cell.State = DayState::Won;
      else if (sys_days(day) == sys_days(today) && StillOpen(record))
        cell.State = DayState::Open;
      else
        cell.State = record ? DayState::Lost : DayState::Missed;
      day = DaysAfter(day, 1);
    }
  }
  return calendar;
}

// Words counts the marks passed in, a negative rating is stored as 0, and Format is the split
// format's caption, or empty when the settings have none.
DayRecord DayOf(const RoundSettings& settings, RoundOutcome outcome, int rating,
                std::uint32_t milliseconds, int clues, const std::vector<WordMark>& marks) {
  DayRecord day;
  day.Date = settings.Daily;
  day.Format = settings.Split() ? settings.Split()->Caption : "";
  day.Words = static_cast<int>(marks.size());
  day.Outcome = outcome;
  day.Rating = std::max(rating, 0);
  day.Milliseconds = milliseconds;
  day.Clues = clues;
  day.Marks = marks;
  day.Relaxed = settings.Relaxed;
  return day;
}

// Matches the stored caption against the split formats; an empty or unknown caption gives one mark
// per word.
int ResultColumns(const DayRecord& day) {
  for (const auto& format : wordlists::SplitFormats)
    if (day.Format == format.Caption) return format.PartCount();
  return 1;
}

// The first day gives 1 and the next gives 2; any earlier date gives 0.
int DayNumber(const Date& date) {
  const auto days = (sys_days(date) - sys_days(FirstDay)).count();
  return days < 0 ? 0 : static_cast<int>(days) + 1;
}

namespace {
// "Ruzoror #2" from the first day on, "Ruzoror" before it.
std::string NumberedTitle(const DayRecord& day) {
  // A Date that does not parse gives number 0, and so the bare title.
  const std::optional<Date> date = DateOf(day.Date);
  const int number = date ? DayNumber(*date) : 0;
  return number > 0 ? i18n("%1 #%2", ApplicationTitle, number) : std::string(ApplicationTitle);
}

std::string CluesText(int clues) {
  return clues == 0 ? i18n("no clue") : i18np("%1 clue", "%1 clues", clues);
}
}  // namespace

// The keys are in ShareForm's order, so key index k is form k; an unknown key gives Marks.
ShareForm ShareFormNamed(const std::string& key) {
  for (std::size_t k = 0; k < std::size(ShareFormKeys); ++k)
    if (key == ShareFormKeys[k]) return static_cast<ShareForm>(k);
  return ShareForm::Marks;
}

std::string ShareText(const DayRecord& day, const DayTotals& totals, ShareForm form, bool dark) {
  // Translated texts pass through platform::fileNameFromText before they are joined to the output,
  // while the emoji literals are appended as they stand.
  auto Utf8 = [](const std::string& text) { return platform::fileNameFromText(text); };
  if (form == ShareForm::Marks) return Utf8(ResultText(day, totals));
  const std::string streak = i18n("Days won in a row: %1", totals.CurrentStreak);
  // The day's board, for whoever the result reaches to play it too (Play a Board Code).
  const std::optional<Date> date = DateOf(day.Date);
  // The code line appears only when the record's Date parses. It is rebuilt from that date's
  // settings and seed, so it names the board every player got that day.
  const std::string code =
      date ? i18n("Board code %1", BoardCodeText(DailySettings(*date), DailySeed(*date))) + "\n"
           : std::string();
  if (form == ShareForm::Words) {
    int byMoves = 0, withClue = 0;
    for (const WordMark mark : day.Marks) {
      // Each bool adds as 0 or 1, counting each kind; the not-found count is whatever remains of
      // the words.
      byMoves += mark == WordMark::ByMoves;
      withClue += mark == WordMark::WithClue;
    }
    const int words = static_cast<int>(day.Marks.size());
    std::string text = NumberedTitle(day) + ", " + day.Date + ": " +
                       i18n(OutcomeText(day.Outcome)) +
                       (day.Relaxed ? ", " + i18n("relaxed") : std::string()) + ", " +
                       i18n("rating %1", day.Rating) + ", " + RoundTime(day.Milliseconds) + ", " +
                       CluesText(day.Clues) + ", " +
                       i18np("%1 of %2 word by moves", "%1 of %2 words by moves", byMoves, words) +
                       ", " + i18np("%1 with a clue", "%1 with a clue", withClue) + ", " +
                       i18np("%1 not found", "%1 not found", words - byMoves - withClue) + ". " +
                       streak + ".\n" + code;
    return Utf8(text);
  }
  // Squares: blue for a word found by moves, orange for one found with a clue, white (black on
  // a dark desktop) for one not found; a lost, given-up or relaxed round marked on its line.
  const char* const outcomeMark = day.Outcome == RoundOutcome::Won    ? "\u2705"
                                  : day.Outcome == RoundOutcome::Lost ? "\u274C"
                                  : day.Outcome == RoundOutcome::Solved
                                      ? "\U0001F3F3"
                                      : "\u23F8";
  // The title line, then a line with the outcome's mark, a second mark for a relaxed round, and
  // the same facts as the marks text.
  std::string text = Utf8(NumberedTitle(day) + " - " + day.Date) + "\n";
  text += std::string(outcomeMark) + (day.Relaxed ? " \U0001F422" : "") + " " +
          Utf8(i18n(OutcomeText(day.Outcome)) + " - " + i18n("rating %1", day.Rating) + " - " +
               RoundTime(day.Milliseconds) + " - " + CluesText(day.Clues)) +
          "\n";
  // Each word's line repeats its square once per part, so a four-part day gives rows of four
  // squares.
  const int parts = ResultColumns(day);
  for (const WordMark mark : day.Marks) {
    const char* square = mark == WordMark::ByMoves    ? "\U0001F7E6"
                         : mark == WordMark::WithClue ? "\U0001F7E7"
                         : dark                       ? "\u2B1B"
                                                      : "\u2B1C";
    for (int k = 0; k < parts; ++k) text += square;
    text += "\n";
  }
  return text + Utf8(streak + "\n" + code);
}

// Lines come in this order: title, outcome facts, one line per word, the streak, then the legend.
// The result dialog splits this text at its line breaks, so changing the number of lines shifts
// what that dialog shows.
std::string ResultText(const DayRecord& day, const DayTotals& totals) {
  std::string text = i18n("%1 - Round of the Day %2", NumberedTitle(day), day.Date) + "\n";
  text += i18n(OutcomeText(day.Outcome)) + (day.Relaxed ? " - " + i18n("relaxed") : "") + " - " +
          i18n("rating %1", day.Rating) + " - " +
          RoundTime(day.Milliseconds) + " - " +
          CluesText(day.Clues) + "\n";
  // A word's line has a mark for each of its parts, so that it looks like its row of the board.
  const int parts = ResultColumns(day);
  for (const WordMark mark : day.Marks) {
    const char c = mark == WordMark::ByMoves    ? MarkFound
                   : mark == WordMark::WithClue ? MarkWithClue
                                                : MarkNotFound;
    for (int k = 0; k < parts; ++k) {
      // Marks are separated by single spaces, so three parts found by moves give "# # #".
      if (k > 0) text += ' ';
      text += c;
    }
    text += '\n';
  }
  text += i18n("Days won in a row: %1", totals.CurrentStreak) + "\n";
  text += i18n("(# found, + found with a clue, . not found)") + "\n";
  return text;
}

}  // namespace ruzoror::game
