// The Round of the Day: one board for every player on a calendar date, drawn and dealt by a
// generator seeded from the date alone, with settings of its own; the days played, their streaks
// and calendar; and the result a player shares, which gives no answer away.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/honor_roll.h"
#include "game/round_settings.h"

namespace ruzoror::game {

// The settings every player's Round of the Day has, whatever their own: the bundled list, ten
// words, the first part never the fixed one, no handicap, definitions shown, timed play.
inline constexpr const char* DailyList = "English - Common";
inline constexpr int DailyWords = 10;
inline constexpr FixedCell DailyFixed = FixedCell::NotFirst;
inline constexpr int DailyHandicap = 0;
// A moment for the win (or the loss) to be seen and heard before the result window comes up.
inline constexpr int DailyResultDelay = 1500;

// The split format of each weekday, Monday first (indexes into wordlists::SplitFormats): from
// the short words early in the week to the long ones at its end. "English - Common" fills every
// one of them for ten words in every draw (`ruzoror-dict check`); a list that could not would
// leave a weekday without a round.
inline constexpr std::array<int, 7> DailyFormats = {
    3,   // Monday: 5 letters: 2-1-2
    5,   // Tuesday: 6 letters: 2-2-2
    7,   // Wednesday: 7 letters: 3-1-3
    10,  // Thursday: 8 letters: 2-3-3
    13,  // Friday: 9 letters: 3-3-3
    17,  // Saturday: 10 letters: 2-3-3-2
    21,  // Sunday: 11 letters: 2-3-3-3
};

using Date = std::chrono::year_month_day;

// The date a text begins with, "2024-05-01" (a date and time such as "2024-05-01 14:03" gives its
// date); none when it begins with no valid date.
std::optional<Date> DateOf(const std::string& text);
std::string DateText(const Date& date);
// The day before or after.
Date DaysAfter(const Date& date, int days);

// The seed of a date's round: the days from 1970-01-01 to it. It depends on the calendar date
// alone, so every machine, time zone and run gives the same one.
std::uint32_t DailySeed(const Date& date);
// The format index of the date's weekday.
int DailyFormat(const Date& date);
RoundSettings DailySettings(const Date& date);

// The days as the Honor Roll counts them. A day is won when its round was won; every other day
// played (lost, given up, or left unfinished) is not. The current streak runs up to today, or
// up to yesterday while today's round is still to be played or finished.
struct DayTotals {
  int Played = 0;
  int Won = 0;
  int CurrentStreak = 0;
  int BestStreak = 0;
  bool operator==(const DayTotals&) const = default;
};
DayTotals SummarizeDays(const std::vector<DayRecord>& days, const Date& today);
// The date the days are counted to: the clock's, or the last day played when the clock (or the
// time zone) has been put back before it. A day played stays played whatever the clock says
// now, and no day before it can be taken as today's round to mend a streak.
Date DaysToday(const std::vector<DayRecord>& days, const Date& clock);

// One day of the calendar: Open is today while its round is still to be played or finished,
// Later a day after today, Before a day before the first Round of the Day the player played
// (which no one would call missed).
enum class DayState : std::uint8_t { Won, Lost, Missed, Open, Later, Before };
struct CalendarDay {
  Date When;
  DayState State = DayState::Missed;
  bool Relaxed = false;  // played without the penalty timer
};
// The last `weeks` weeks, each Monday to Sunday, the last one today's.
std::vector<std::array<CalendarDay, 7>> DayCalendar(const std::vector<DayRecord>& days,
                                                    const Date& today, int weeks);

// A day's record from the round on the board as it ended (or began).
DayRecord DayOf(const RoundSettings& settings, RoundOutcome outcome, int rating,
                std::uint32_t milliseconds, int clues, const std::vector<WordMark>& marks);

// The result to share, plain text in lines ending in LF: the game, the date, how it ended, the
// rating, the time and the clues, a line of marks per word (one mark per part: found by moves,
// found with a clue, not found), the streak, and what the marks mean. No letter of an answer.
std::string ResultText(const DayRecord& day, const DayTotals& totals);
// The marks a word's line of the result has: the parts its words were cut into.
int ResultColumns(const DayRecord& day);

// The day's number: 1 for the first day the game had a Round of the Day (2026-12-13), counted
// by calendar date; 0 for a date before it.
int DayNumber(const Date& date);
inline constexpr Date FirstDay{std::chrono::year{2026}, std::chrono::December, std::chrono::day{13}};

// How the result is shared: the marks of the text above (as the game always shared it),
// coloured squares (emoji, the not-found ones dark on a dark desktop), or plain words, which
// screen readers and plain-text places take best.
enum class ShareForm : std::uint8_t { Marks, Squares, Words };
inline constexpr const char* ShareFormKeys[] = {"marks", "squares", "words"};
// The form kept under `key`; the marks for a key none has.
ShareForm ShareFormNamed(const std::string& key);
// The result in that form, in UTF-8, as it goes on the clipboard. No letter of an answer.
std::string ShareText(const DayRecord& day, const DayTotals& totals, ShareForm form, bool dark);

}  // namespace ruzoror::game
