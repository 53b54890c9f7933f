// The Round of the Day: dates and their seeds and formats, the streak arithmetic and the calendar,
// the result a player shares, the days in the records file; and the round itself through the main
// window on the in-memory platform: the same board on a date whatever came before, once a day,
// the result on the clipboard, the streak across a restart.
#include "game/daily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fixture_board.h"
#include "game/board_code.h"
#include "game/daily_form.h"
#include "game/day_statistics.h"
#include "game/honor_roll_form.h"
#include "game/records.h"
#include "program_fixture.h"

using namespace ruzoror;
using namespace ruzoror::game;
using namespace ruzoror::platform;

namespace {

// Turns a date text into a Date or throws with that text, so a mistyped date in a table fails the
// test loudly instead of yielding an empty optional that later compares equal by accident.
Date D(const char* text) {
  const auto date = DateOf(text);
  if (!date) throw std::invalid_argument(text);
  return *date;
}

// Builds a day record with only a date and an outcome; every other field keeps DayRecord's
// defaults, so records built this way compare equal to ones read back with the same two fields
// set.
DayRecord Day(const char* date, RoundOutcome outcome) {
  DayRecord d;
  d.Date = date;
  d.Outcome = outcome;
  return d;
}

// A day whose round left the board unfinished for good.
DayRecord Left(const char* date) {
  // Such a day stays InPlay as its outcome; only the Ended flag tells it apart from a round still
  // open, and the streak and calendar tests below rely on that difference.
  DayRecord d = Day(date, RoundOutcome::InPlay);
  d.Ended = true;
  return d;
}

// One-letter aliases keep the streak and distribution tables to one short line per day.
constexpr auto W = RoundOutcome::Won;
constexpr auto L = RoundOutcome::Lost;
constexpr auto S = RoundOutcome::Solved;
constexpr auto P = RoundOutcome::InPlay;

}  // namespace

// A time after the date is allowed and dropped, as the first check shows, while any other shape of
// date is refused.
TEST(DailyDate, ReadsOnlyRealDatesAndSeedsByTheDaysSince1970) {
  EXPECT_EQ(DateText(D("2024-02-29 23:59")), "2024-02-29");
  // Each text is refused for a different reason: 29 February in a year that is not a leap year,
  // month 13, a month or year with too few digits, slashes, a letter in the day, nothing at all,
  // and a word.
  for (const char* bad : {"2023-02-29", "2024-13-01", "2024-5-01", "24-05-01", "2024/05/01",
                          "2024-05-0x", "", "today"})
    EXPECT_FALSE(DateOf(bad)) << bad;
  // The seed is the count of days since 1970-01-01, e.g. 2024-05-01: 54 years with 13 leap days
  // give 19723 days to 2024-01-01, then 31+29+31+30 = 121 more give 19844.
  EXPECT_EQ(DailySeed(D("1970-01-01")), 0u);
  EXPECT_EQ(DailySeed(D("1970-01-02")), 1u);
  EXPECT_EQ(DailySeed(D("2024-05-01")), 19844u);
  // DaysAfter must carry across a year's end going forward and back over a leap day going
  // backward.
  EXPECT_EQ(DateText(DaysAfter(D("2023-12-31"), 1)), "2024-01-01");
  EXPECT_EQ(DateText(DaysAfter(D("2024-03-01"), -1)), "2024-02-29");
}

TEST(DailyDate, EachWeekdayHasItsFormatAndTheSettingsAreFixed) {
  // 2024-05-06 is a Monday.
  const char* week[] = {"2024-05-06", "2024-05-07", "2024-05-08", "2024-05-09",
                        "2024-05-10", "2024-05-11", "2024-05-12"};
  // DailyFormats is indexed from Monday as 0 to Sunday as 6, so the week starting on a Monday
  // lines up with the index.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(DailyFormat(D(week[i])), DailyFormats[i]) << week[i];
  // The next Monday comes back to index 0: the format depends only on the weekday, not on the
  // week.
  EXPECT_EQ(DailyFormat(D("2024-05-13")), DailyFormats[0]);
  // A Friday gives the 9-letter format, and every other field of the day's settings is fixed
  // whatever the player chose: the common list, ten words, the fixed cell rule, no handicap,
  // definitions on, not relaxed, and the date in Daily.
  const RoundSettings s = DailySettings(D("2024-05-10"));
  EXPECT_STREQ(s.Split()->Caption, "9 letters: 3-3-3");
  EXPECT_EQ(s.List, "English - Common");
  EXPECT_EQ(s.Words, 10);
  EXPECT_EQ(s.Fixed, FixedCell::NotFirst);
  EXPECT_EQ(s.Handicap, 0);
  EXPECT_TRUE(s.Definitions);
  EXPECT_FALSE(s.Relaxed);
  EXPECT_EQ(s.Daily, "2024-05-10");
}

// Each row gives the recorded days, the date taken as today, and the expected totals; the current
// streak counts back from today or, when today is not yet won, from yesterday.
TEST(DailyStreaks, CountAcrossMonthsYearsAndLeapDaysAndBreakOnMissedAndLostDays) {
  struct Case {
    const char* what;
    std::vector<DayRecord> days;
    const char* today;
    DayTotals totals;  // played, won, current, best
  } table[] = {
      {"nothing played", {}, "2024-05-01", {0, 0, 0, 0}},
      {"won across a month's end",
       {Day("2024-04-29", W), Day("2024-04-30", W), Day("2024-05-01", W)},
       "2024-05-01",
       {3, 3, 3, 3}},
      {"won across a year's end, today still to play",
       {Day("2023-12-30", W), Day("2023-12-31", W), Day("2024-01-01", W)},
       "2024-01-02",
       {3, 3, 3, 3}},
      {"won across a leap day",
       {Day("2024-02-28", W), Day("2024-02-29", W), Day("2024-03-01", W)},
       "2024-03-01",
       {3, 3, 3, 3}},
      {"a day missed between, in a year without 29 February",
       {Day("2023-02-27", W), Day("2023-02-28", W), Day("2023-03-02", W)},
       "2023-03-02",
       {3, 3, 1, 2}},
      {"yesterday missed ends the streak",
       {Day("2024-04-28", W), Day("2024-04-29", W)},
       "2024-05-01",
       {2, 2, 0, 2}},
      {"lost, given up and unfinished days are played but not won",
       {Day("2024-04-26", W), Day("2024-04-27", L), Day("2024-04-28", W), Day("2024-04-29", S),
        Day("2024-04-30", P), Day("2024-05-01", W)},
       "2024-05-01",
       {6, 3, 1, 1}},
      {"today in play keeps yesterday's streak",
       {Day("2024-04-30", W), Day("2024-05-01", P)},
       "2024-05-01",
       {2, 1, 1, 1}},
      {"today lost ends it",
       {Day("2024-04-29", W), Day("2024-04-30", W), Day("2024-05-01", L)},
       "2024-05-01",
       {3, 2, 0, 2}},
      {"today's round gone from the board unfinished ends it as a loss does",
       {Day("2024-04-29", W), Day("2024-04-30", W), Left("2024-05-01")},
       "2024-05-01",
       {3, 2, 0, 2}},
      {"a day gone by still in play counts as unfinished",
       {Day("2024-04-29", W), Day("2024-04-30", P)},
       "2024-05-01",
       {2, 1, 0, 1}},
  };
  // Example from the table: 2023-02-27 and 02-28 won, then 03-01 missed, then 03-02 won give 3
  // played, 3 won, a current streak of 1 and a best of 2.
  for (const Case& c : table)
    EXPECT_EQ(SummarizeDays(c.days, D(c.today)), c.totals)
        << c.what << ": got " << DaysText(SummarizeDays(c.days, D(c.today)));
}

// The calendar holds the asked number of whole weeks, Monday first, ending with the week that
// holds today; each cell shows the day of the month and its state.
TEST(DailyStreaks, TheCalendarShowsWholeWeeksUpToThisOne) {
  // Wednesday 2024-05-01; the week before starts on Monday 2024-04-22.
  const std::vector<DayRecord> days = {Day("2024-04-22", W), Day("2024-04-24", L),
                                       Day("2024-04-30", S), Day("2024-05-01", P)};
  // Two weeks back from Wednesday 2024-05-01 start on Monday 2024-04-22; days without a record
  // after the first day played show as missed, the given-up 30th as lost, today in play as today,
  // and the days after today are empty.
  const auto calendar = DayCalendar(days, D("2024-05-01"), 2);
  std::vector<std::string> shown;
  for (const auto& week : calendar) {
    std::string line;
    for (const CalendarDay& day : week) line += "[" + CalendarText(day) + "]";
    shown.push_back(line);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "[22 won][23 missed][24 lost][25 missed][26 missed][27 missed][28 missed]",
                       "[29 missed][30 lost][1 today][][][][]"}));
  // Six weeks start on 2024-03-25, five Mondays before 2024-04-29, which is earlier than any
  // recorded day.
  const auto six = DayCalendar(days, D("2024-05-01"), 6);
  EXPECT_EQ(six.front()[0].When, D("2024-03-25"));
  EXPECT_EQ(six.front()[0].State, DayState::Before) << "before the first day played: not missed";
  EXPECT_EQ(CalendarText(six.front()[0]), "25") << "its date only";
  // With no days at all, today's cell, Wednesday at index 2, is still open to be played.
  EXPECT_EQ(DayCalendar({}, D("2024-05-01"), 1)[0][2].State, DayState::Open);
  // Left marks today's record as ended, so the day shows as lost even though its outcome is still
  // InPlay.
  EXPECT_EQ(DayCalendar({Left("2024-05-01")}, D("2024-05-01"), 1)[0][2].State, DayState::Lost)
      << "today's round left unfinished is no longer to be played";
}

// Ratings fall into six bands of fifteen points from the top, 100 to 86 in band 0 down to 25 and
// below, including negatives, in band 5.
TEST(DailyStatistics, DaysWonGoIntoTheirRatingBandAndTodaysRoundInPlayIntoNone) {
  const struct {
    int Rating, Band;
  } bands[] = {{100, 0}, {86, 0}, {85, 1}, {71, 1}, {70, 2}, {56, 2}, {55, 3},
               {41, 3},  {40, 4}, {26, 4}, {25, 5}, {1, 5},  {-3, 5}};
  for (const auto& b : bands) EXPECT_EQ(RatingBand(b.Rating), b.Band) << b.Rating;

  auto won = [](const char* date, int rating) {
    DayRecord d = Day(date, W);
    d.Rating = rating;
    return d;
  };
  // Ratings 90, 60 and 57 fall into bands 0, 2 and 2, which gives the Won counts below.
  const std::vector<DayRecord> days = {won("2024-04-20", 90), won("2024-04-21", 60),
                                       Day("2024-04-22", L),  won("2024-04-23", 57),
                                       Day("2024-04-24", S),  Day("2024-04-25", P),
                                       Day("2024-04-26", P)};
  DayDistribution expected;
  expected.Won = {1, 0, 2, 0, 0, 0};
  expected.NotWon = 3;  // lost, given up, and a day left unfinished before today
  // With 2024-04-26 as today, that day's round in play counts nowhere, while the unfinished 04-25
  // counts with the lost and given-up days as not won.
  EXPECT_EQ(DistributeDays(days, "2024-04-26"), expected);
  expected.NotWon = 4;
  // With the 27th as today, the 26th has passed unfinished and joins the days not won, giving 4.
  EXPECT_EQ(DistributeDays(days, "2024-04-27"), expected) << "yesterday's round unfinished";
}

// The second argument is the DayTotals (played, won, current, best), and the shared text takes its
// streak line from the current streak, 3 here.
TEST(DailyResult, IsPlainTextWithALineOfMarksPerWordAndNoAnswer) {
  DayRecord day;
  day.Date = "2024-05-01";
  day.Format = "7 letters: 3-1-3";
  day.Words = 4;
  day.Outcome = RoundOutcome::Won;
  day.Rating = 62;
  // 307000 milliseconds is 307 seconds, shown as 5:07.
  day.Milliseconds = 307000;
  day.Clues = 1;
  day.Marks = {WordMark::ByMoves, WordMark::WithClue, WordMark::ByMoves, WordMark::ByMoves};
  EXPECT_EQ(ResultText(day, {5, 4, 3, 4}),
            "Ruzoror - Round of the Day 2024-05-01\n"
            "Won - rating 62 - 5:07 - 1 clue\n"
            "# # #\n"
            "+ + +\n"
            "# # #\n"
            "# # #\n"
            "Days won in a row: 3\n"
            "(# found, + found with a clue, . not found)\n");
  day.Outcome = RoundOutcome::Solved;
  day.Rating = 0;
  day.Clues = 2;
  // Clued words are shown as '.', like words not found; only WithClue gets '+'.
  day.Marks = {WordMark::ByMoves, WordMark::Clued, WordMark::NotFound, WordMark::NotFound};
  const std::string given = ResultText(day, {});
  // A Solved round is shared as given up; with empty totals only the heading lines and the marks
  // are checked here.
  EXPECT_NE(given.find("Given up - rating 0 - 5:07 - 2 clues\n# # #\n. . .\n. . .\n. . .\n"),
            std::string::npos)
      << given;
  // A round still in play is shared as not finished, and zero clues read as "no clue".
  day.Outcome = RoundOutcome::InPlay;
  day.Clues = 0;
  EXPECT_NE(ResultText(day, {}).find("Not finished - rating 0 - 5:07 - no clue\n"),
            std::string::npos);
}

// The records file keeps its first layout while there are no days and moves to the third as soon
// as one is recorded; what is written reads back to the same days and the same bytes.
TEST(DailyRecords, DaysGoInTheThirdLayoutOnlyAndReadBackWhole) {
  HonorRoll roll;
  RoundRecord round;
  round.Date = "2024-05-01 14:03";
  round.Format = "A";
  round.Words = 10;
  round.Rating = 50;
  roll.Add(round);
  // A find result of 0 means the JSON text begins with exactly this header.
  EXPECT_EQ(RecordsToJson(roll).find("{\n  \"version\": 1,"), 0u) << "no days, no new layout";

  DayRecord begun = Day("2024-05-01", P);
  begun.Format = "7 letters: 3-1-3";
  begun.Words = 2;
  begun.Marks = {WordMark::NotFound, WordMark::NotFound};
  // BeginDay returns whether the day was newly noted; a second start for the same date is refused.
  EXPECT_TRUE(roll.BeginDay(begun));
  EXPECT_FALSE(roll.BeginDay(begun)) << "once a day";
  DayRecord ended = begun;
  ended.Outcome = W;
  ended.Rating = 44;
  ended.Milliseconds = 90000;
  ended.Clues = 1;
  ended.Marks = {WordMark::WithClue, WordMark::ByMoves};
  // EndDay keeps the first result given to a day; the later Lost for the same date is dropped, as
  // the next check shows.
  roll.EndDay(ended);
  DayRecord again = ended;
  again.Outcome = L;
  roll.EndDay(again);
  EXPECT_EQ(*roll.Day("2024-05-01"), ended) << "the first end of a day stands";
  // Ending a day that was never begun adds its record, kept in date order so it comes before
  // 2024-05-01.
  roll.EndDay(Day("2024-04-29", L));  // ended without a noted start: noted in its place
  ASSERT_EQ(roll.Days.size(), 2u);
  EXPECT_EQ(roll.Days[0].Date, "2024-04-29");
  // A day left unfinished takes no later "unfinished", but a result still: its round may have
  // been kept by another copy and finished there.
  roll.EndDay(Left("2024-04-29"));
  EXPECT_EQ(roll.Days[0].Outcome, L) << "a result is not undone by leaving";
  // The 28th is begun and then left twice; the second leaving, without the rating, must not
  // replace the first.
  roll.BeginDay(Day("2024-04-28", P));
  DayRecord left = Left("2024-04-28");
  left.Rating = 12;
  roll.EndDay(left);
  roll.EndDay(Left("2024-04-28"));
  EXPECT_EQ(*roll.Day("2024-04-28"), left) << "the first leaving stands";
  // A leaving followed by a real result lets the result replace it.
  roll.EndDay(Left("2024-04-27"));
  roll.EndDay(Day("2024-04-27", W));
  EXPECT_EQ(roll.Day("2024-04-27")->Outcome, W) << "finished elsewhere after all";
  // Dropping the first day leaves three, of which only one is a day left unfinished, so "ended"
  // must appear exactly once below.
  roll.Days.erase(roll.Days.begin());
  ASSERT_EQ(roll.Days.size(), 3u);

  const std::string json = RecordsToJson(roll);
  EXPECT_EQ(json.find("{\n  \"version\": 3,"), 0u) << json;
  // The two marks WithClue and ByMoves of 2024-05-01 are written as the two letters "wm", one per
  // word.
  EXPECT_NE(json.find("\"marks\": \"wm\""), std::string::npos) << json;
  // find equal to rfind means the key appears at most once; the next check makes it exactly once.
  EXPECT_EQ(json.find("\"ended\""), json.rfind("\"ended\"")) << "written for the day left only";
  EXPECT_NE(json.find("\"ended\": true"), std::string::npos) << json;
  const HonorRoll back = RecordsFromJson(json);
  EXPECT_EQ(back.Days, roll.Days);
  // Writing what was read gives the same bytes, so a load and a save leave the file unchanged.
  EXPECT_EQ(RecordsToJson(back), json);

  // Days that cannot be read make the file damaged, as any other part.
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"\"date\": \"2024-04-29\"", "\"date\": \"2024-02-30\""},
           {"\"marks\": \"wm\"", "\"marks\": \"wx\""},
           {"\"outcome\": \"lost\"", "\"outcome\": \"maybe\""},
           {"\"ended\": true", "\"ended\": 1"}}) {
    // Each damage is made on a fresh copy of the good JSON, so exactly one field is bad in each
    // case.
    std::string bytes = json;
    ASSERT_NE(bytes.find(from), std::string::npos) << from;
    bytes.replace(bytes.find(from), from.size(), to);
    EXPECT_THROW(RecordsFromJson(bytes), DamagedRecords) << to;
  }
}

namespace {

// A list holding ten and more words of every length the weekdays ask for, each of letters in a
// row, so that no two parts of a word are alike.
std::string WeekdayWords() {
  // The list starts with a line of a semicolon and a thousand '=' signs before the words, and uses
  // CRLF line ends.
  std::string text = "; " + std::string(1000, '=') + "\r\n";
  for (int length = 5; length <= 11; ++length)
    for (int i = 0; i < 14; ++i) {
      std::string word;
      // Word i of a length starts at letter i and runs on, e.g. length 5, i = 1 gives "bcdef"; the
      // highest index, 13 + 10 = 23, stays below 26, so no word wraps past 'z'.
      for (int k = 0; k < length; ++k) word += static_cast<char>('a' + (i + k) % 26);
      text += word + "=[N] the meaning of " + word + "\r\n";
    }
  return text;
}

// Both the main list and the common list the day's round reads hold the same generated words, so
// every weekday's format has words to draw.
class DailyRound : public ruzoror::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    put("DICT/English.DICT", WeekdayWords());
    put("DICT/English - Common.DICT", WeekdayWords());
    services.DataFolder = (dir / "data").string();
  }

  // Runs the Round of the Day menu command as the platform would, through the dispatcher.
  void daily() {
    services.dispatch([&] { main().Command("mDaily")->OnClick(); });
  }
  std::string board() { return ruzoror::testing::DescribeBoard(main()); }
  // Reads the records file the program wrote to the data folder, so the checks see what was saved,
  // not the program's memory.
  HonorRoll records() { return RecordsFromJson(readFile((dir / "data" / HonorRollFile).string())); }

  // Every red cell dropped onto where it belongs, as a player who knows the answers would.
  void winByMoves() {
    BoardModel& b = main().Board;
    // The guard stops a loop that would never end the round after 1000 moves instead of hanging
    // the test.
    for (int guard = 0; guard < 1000 && b.RoundInPlay(); ++guard) {
      int n = 1;
      while (n <= b.CellCount() && !b.cell(n).movable()) ++n;
      ASSERT_LE(n, b.CellCount());
      // ClueTarget gives the cell to drop tile n onto; 0 would mean there is none, which the
      // assertion below turns into a failure.
      int from = b.ClueTarget(n);
      if (from == n) {
        // Scrambling left it on its own text: it has to leave before it can be placed.
        from = n + 1;
        while (from <= b.CellCount() && !b.cell(from).movable()) ++from;
      }
      ASSERT_NE(from, 0);
      ASSERT_LE(from, b.CellCount());
      // Drops tile n onto tile from; each drop goes through the dispatcher so the program handles
      // it as a real drag.
      services.dispatch([&] { main().bgDragDrop(main().Tile(n), main().Tile(from)); });
    }
    ASSERT_FALSE(b.RoundInPlay());
  }

  // The result window that opens a moment after the round: its text, and Copy Result pressed.
  std::string resultAfterTheRound(bool copy = true) {
    std::string shown;
    // The handler is registered before the delay runs out, so it is waiting when the result window
    // opens as a modal.
    services.closeNextModal(modal::Ok, [&](Form& form) {
      auto& window = dynamic_cast<TfrmDaily&>(form);
      // What the window shows, read as the copied text reads: the squares row by row, their
      // marks apart by spaces, between the day's lines and the legend.
      std::map<int, std::string> rows;
      // The std::map keeps rows sorted by Top, so the marks come out from the top row down, as in
      // the copied text.
      for (const auto& square : window.Squares)
        if (square->Visible)
          rows[square->Top] += (rows[square->Top].empty() ? "" : " ") + square->Caption;
      // The note and the result text are joined by "|" so one string carries both, the form the
      // later checks expect.
      shown = window.lNote.Caption + "|" + window.lResult.Caption + "\n";
      for (const auto& [top, marks] : rows) shown += marks + "\n";
      shown += window.lLegend.Caption + "\n";
      if (copy) window.CopyButton.OnClick();
    });
    // The result window opens only after DailyResultDelay; advancing the fake clock by it makes
    // the window open and run the handler above.
    services.advance(DailyResultDelay);
    return shown;
  }
};

}  // namespace

// Two runs on the same date with different seeds, settings and times of day must deal the same
// board, and the Round of the Day must not change the player's own settings.
TEST_F(DailyRound, TheSameDateDealsTheSameBoardWhateverCameBeforeAndLeavesTheSettingsAlone) {
  services.Seed = 1;
  services.DateTime = "2024-05-01 00:01";
  start();
  daily();
  const std::string first = board();
  const RoundSettings played = main().PlayedSettings;
  EXPECT_EQ(played, DailySettings(D("2024-05-01")));
  // Ending the program before the second run; removing the data folder next keeps the once-a-day
  // rule from stopping the second deal.
  program.reset();

  // Another seed, other settings, a round played before, another time of the day (and so of
  // anywhere's day: only the local date counts).
  std::filesystem::remove_all(dir / "data");
  services.Seed = 4242;
  services.DateTime = "2024-05-01 23:59";
  start();
  // The player's own settings differ from the day's in format, word count, fixed cell and
  // handicap, and a round is played with them first.
  pick(fo().Presets, 2);
  pick(fo().nWords, 6);
  pick(fo().vfirst);
  pick(fo().handicap, 2);
  services.dispatch([&] { main().New1Click(); });
  const RoundSettings own = fo().Settings();
  daily();
  EXPECT_EQ(board(), first);
  // A penalty of -1 is the fresh-start value, showing the last round's state was not carried into
  // the day's board.
  EXPECT_EQ(main().Board.penalty(), -1) << "the parameters of a fresh start, not the last round's";
  EXPECT_EQ(fo().Settings(), own) << "the player's settings are untouched";
  // After the day's round, New Game must go back to the player's format 2 and six words.
  services.dispatch([&] { main().New1Click(); });
  EXPECT_EQ(main().PlayedSettings.Format, 2) << "and the next New Game uses them";
  EXPECT_EQ(main().Board.RoundWords().size(), 6u);

  // Another date, another board.
  program.reset();
  std::filesystem::remove_all(dir / "data");
  services.DateTime = "2024-05-02 12:00";
  start();
  daily();
  EXPECT_NE(board(), first);
}

// The day is noted in the records as soon as its round is dealt, with outcome InPlay, before any
// move.
TEST_F(DailyRound, IsPlayedOnceADayAndShowsItsResultAfterwards) {
  start();
  daily();
  const std::string dealt = board();
  ASSERT_FALSE(dealt.empty());
  const HonorRoll noting = records();
  const DayRecord* noted = noting.Day("2024-05-01");
  ASSERT_NE(noted, nullptr) << "noted as it begins";
  EXPECT_EQ(noted->Outcome, RoundOutcome::InPlay);

  // Asked again while on the board: it stays, as it stands.
  takeLog();
  // Asking again while the round is on the board only shows a note in the status line; the empty
  // log shows no window or message opened.
  daily();
  EXPECT_EQ(board(), dealt);
  EXPECT_EQ(main().LB.Caption, "Today's Round of the Day is on the board");
  EXPECT_EQ(takeLog(), std::vector<std::string>{});

  // Replaced by New Game, it is over: asked again, it says so and deals nothing.
  services.dispatch([&] { main().New1Click(); });
  const std::string own = board();
  std::string note;
  // The window comes from this modal handler; once New Game has replaced the day's round, the day
  // counts as left and no new board is dealt.
  services.closeNextModal(modal::Ok, [&](Form& form) {
    note = dynamic_cast<TfrmDaily&>(form).lNote.Caption;
  });
  daily();
  EXPECT_EQ(note, "Today's Round of the Day was left unfinished. The next one comes tomorrow.");
  EXPECT_EQ(board(), own);

  // The next day is a new one.
  services.DateTime = "2024-05-02 08:00";
  daily();
  EXPECT_EQ(main().PlayedSettings.Daily, "2024-05-02");
}

TEST_F(DailyRound, TheResultOfAWonRoundIsCopiedWithItsMarksAndTheStreakSurvivesARestart) {
  // An empty file named c999 is put before start in each test here that presses Clue.
  put("c999", "");
  start();
  daily();
  services.dispatch([&] { main().Clue1Click(); });
  winByMoves();
  const std::string shown = resultAfterTheRound();
  const std::string copied = services.ClipboardUtf8;
  // The window's lines, rebuilt row by row, must equal the copied text exactly after the note.
  EXPECT_EQ(shown, "Your Round of the Day:|" + copied);
  EXPECT_EQ(copied.rfind("Ruzoror - Round of the Day 2024-05-01\nWon - rating ", 0), 0u) << copied;
  EXPECT_NE(copied.find(" - 1 clue\n"), std::string::npos) << copied;
  // Ten lines of marks, "# # #" for a word found by moves: one word had the clue's help.
  int found = 0, clued = 0;
  // Counts lines that are exactly "# # #" or "+ + +" by comparing what follows each newline.
  for (std::size_t at = 0; (at = copied.find('\n', at)) != std::string::npos; ++at) {
    found += copied.compare(at + 1, 6, "# # #\n") == 0;
    clued += copied.compare(at + 1, 6, "+ + +\n") == 0;
  }
  // Nine words found by moves and one with the clue's help account for all ten words of the day.
  EXPECT_EQ(found, 9) << copied;
  EXPECT_EQ(clued, 1) << copied;
  EXPECT_NE(copied.find("Days won in a row: 1\n"), std::string::npos) << copied;
  // No word of the answer may appear in the shared text.
  for (const tWord& word : main().Board.RoundWords())
    EXPECT_EQ(copied.find(word.Text), std::string::npos) << "the answer " << word.Text;
  EXPECT_EQ(records().Day("2024-05-01")->Outcome, RoundOutcome::Won);

  // Asked again the same day: the same result, to copy again.
  services.ClipboardUtf8.clear();
  std::string again;
  // Asking again on the same day opens the result window with the kept result; copying it gives
  // the same text as before.
  services.closeNextModal(modal::Ok, [&](Form& form) {
    auto& window = dynamic_cast<TfrmDaily&>(form);
    again = window.lNote.Caption;
    window.CopyButton.OnClick();
  });
  daily();
  EXPECT_EQ(again, "You have played today's Round of the Day. The next one comes tomorrow.");
  EXPECT_EQ(services.ClipboardUtf8, copied);

  // A restart on the next day: yesterday's win carries the streak on.
  program.reset();
  services.DateTime = "2024-05-02 09:30";
  start();
  daily();
  winByMoves();
  EXPECT_NE(resultAfterTheRound().find("Days won in a row: 2\n"), std::string::npos);
  std::string days;
  std::vector<std::vector<std::string>> calendar;
  services.closeNextModal(modal::Ok, [&](Form& form) {
    auto& roll = dynamic_cast<TfrmHonorRoll&>(form);
    days = roll.lDays.Caption;
    calendar = roll.DaysGrid.Cells;
  });
  services.dispatch([&] { main().Command("mHonorRoll")->OnClick(); });
  EXPECT_EQ(days, "Rounds of the Day played: 2, won 2. Days won in a row: 2, at best 2.");
  // The grid has one heading row and then CalendarWeeks week rows; the last row is this week with
  // Monday at index 0.
  ASSERT_EQ(calendar.size(), 1u + CalendarWeeks);
  // 2024-05-01 is a Wednesday at index 2, the 2nd a Thursday at 3, and Friday is still to come, so
  // its cell is empty.
  EXPECT_EQ(calendar.back()[2], "1 won");  // Wednesday
  EXPECT_EQ(calendar.back()[3], "2 won");
  EXPECT_EQ(calendar.back()[4], "");
}

// Solve gives the round up: it is shared as given up, shows no word as found, breaks the streak
// and is also counted in the ordinary totals.
TEST_F(DailyRound, AGivenUpRoundSharesNoAnswerAndEndsTheStreak) {
  start();
  daily();
  services.dispatch([&] { main().Solve1Click(); });
  const std::string shown = resultAfterTheRound();
  EXPECT_NE(shown.find("Given up - rating 0 - "), std::string::npos) << shown;
  EXPECT_NE(shown.find(". . .\n. . .\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Days won in a row: 0\n"), std::string::npos) << shown;
  EXPECT_EQ(records().Day("2024-05-01")->Outcome, RoundOutcome::Solved);
  EXPECT_EQ(records().Totals.Solved, 1) << "counted as any round";
}

TEST_F(DailyRound, ARoundInPlayWithAMoveEndsOnlyWhenThePlayerSaysSo) {
  services.DateTime = "2024-05-01 12:00";
  start();
  // A round just dealt, without a move: nothing to ask.
  services.dispatch([&] { main().New1Click(); });
  takeLog();
  daily();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(main().PlayedSettings.Daily, "2024-05-01");

  // Another day, and a round with one move on the board.
  program.reset();
  std::filesystem::remove_all(dir / "data");
  start();
  services.dispatch([&] { main().New1Click(); });
  BoardModel& b = main().Board;
  std::vector<int> red;
  // Takes the first two movable cells; dropping one onto the other makes one move, so the round
  // now has something to lose.
  for (int n = 1; n <= b.CellCount() && red.size() < 2; ++n)
    if (b.cell(n).movable()) red.push_back(n);
  ASSERT_EQ(red.size(), 2u);
  services.dispatch([&] { main().bgDragDrop(main().Tile(red[0]), main().Tile(red[1])); });
  ASSERT_TRUE(b.RoundInPlay());
  const std::string played = board();
  takeLog();
  // The answer is set before the command runs so the confirmation box gets it when it opens; "No"
  // keeps the round and takes no day.
  services.answerMessageBox(MsgResult::No);
  daily();
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "message confirmation \"Ruzoror\" \"End the round in play and begin "
                            "today's Round of the Day?\" -> No"}));
  EXPECT_EQ(board(), played) << "the round stays, as it was";
  EXPECT_TRUE(b.RoundInPlay());
  EXPECT_EQ(main().PlayedSettings.Daily, "");
  // The data folder was removed above, so no records file at all means the day was not begun.
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / HonorRollFile)) << "the day is not taken";

  // Answering "Yes" ends the round in play and deals the day's round.
  services.answerMessageBox(MsgResult::Yes);
  daily();
  EXPECT_EQ(main().PlayedSettings.Daily, "2024-05-01");
  EXPECT_NE(board(), played);
}

// Played up to midnight and on: yesterday's round stays until the player ends it, and is noted
// then as what it is, a round left unfinished with the marks it had.
TEST_F(DailyRound, YesterdaysRoundOnTheBoardAfterMidnightEndsOnlyWhenThePlayerSaysSo) {
  // The clue gives one word its mark, so the later check sees the marks that existed at midnight,
  // not all NotFound.
  put("c999", "");
  services.DateTime = "2024-05-01 23:50";
  start();
  daily();
  services.dispatch([&] { main().Clue1Click(); });
  const std::vector<WordMark> marks = main().Board.Marks();
  const std::string yesterday = board();
  // Only the clock moves past midnight; the board still holds yesterday's round in play.
  services.DateTime = "2024-05-02 00:10";

  takeLog();
  services.answerMessageBox(MsgResult::No);
  daily();
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "message confirmation \"Ruzoror\" \"The Round of the Day of "
                            "2024-05-01 is still on the board. End it unfinished and begin "
                            "today's?\" -> No"}));
  EXPECT_EQ(board(), yesterday);
  EXPECT_TRUE(main().Board.RoundInPlay());
  EXPECT_EQ(main().PlayedSettings.Daily, "2024-05-01");
  // Refusing leaves only yesterday's record, still not marked ended.
  EXPECT_EQ(records().Days.size(), 1u) << "today is not taken";
  EXPECT_FALSE(records().Day("2024-05-01")->Ended);

  // Accepting ends yesterday's round as left unfinished, keeping its marks, and begins today's.
  services.answerMessageBox(MsgResult::Yes);
  daily();
  EXPECT_EQ(main().PlayedSettings.Daily, "2024-05-02");
  const HonorRoll roll = records();
  ASSERT_NE(roll.Day("2024-05-01"), nullptr);
  const DayRecord& left = *roll.Day("2024-05-01");
  EXPECT_EQ(left.Outcome, RoundOutcome::InPlay);
  EXPECT_TRUE(left.Ended);
  EXPECT_EQ(left.Marks, marks) << "the word found with the clue, the rest not found";
  // "Not finished - " must start right after the first newline, that is, as the second line.
  EXPECT_EQ(ResultText(left, {}).find("Not finished - "), ResultText(left, {}).find('\n') + 1)
      << ResultText(left, {});
  ASSERT_NE(roll.Day("2024-05-02"), nullptr);
  EXPECT_EQ(roll.Day("2024-05-02")->Outcome, RoundOutcome::InPlay);
  // A left round adds nothing to the ordinary totals, as a round replaced by New Game does.
  EXPECT_EQ(roll.Totals.Played, 0) << "a round left is counted as New Game leaves one: not at all";
}

// A round of 2024-05-01 begun before midnight and won after it counts for its own date, keeping
// the streak from the 30th, and takes nothing from the 2nd.
TEST_F(DailyRound, YesterdaysRoundFinishedAfterMidnightCountsForItsDayAndKeepsTheStreak) {
  services.DateTime = "2024-04-30 20:00";
  start();
  daily();
  winByMoves();
  resultAfterTheRound(false);
  services.DateTime = "2024-05-01 23:58";
  daily();
  services.DateTime = "2024-05-02 00:03";
  winByMoves();
  const std::string shown = resultAfterTheRound(false);
  EXPECT_NE(shown.find("Round of the Day 2024-05-01\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Days won in a row: 2\n"), std::string::npos) << shown;
  EXPECT_EQ(records().Day("2024-05-01")->Outcome, RoundOutcome::Won);
  EXPECT_EQ(records().Day("2024-05-02"), nullptr) << "today's is still to play";
}

// However the day's round leaves the board unfinished, the day is over: the calendar shows it
// not won and the streak no longer waits for it, as Ctrl+D already says. Kept for the next run,
// it stays open.
TEST_F(DailyRound, ADayWhoseRoundLeftTheBoardUnfinishedIsNotInPlayForEver) {
  // Each case leaves the day's round unfinished in one way, states whether the program keeps it
  // for the next run, and gives whether the day must end up marked ended.
  const struct {
    const char* how;
    bool remember;
    std::function<void(TfrmMain&)> leave;
    bool ended;
  } table[] = {
      {"New Game", false, [](TfrmMain& m) { m.New1Click(); }, true},
      {"closed, not remembered", false, [](TfrmMain& m) { m.Close(); }, true},
      {"closed and kept for the next run", true, [](TfrmMain& m) { m.Close(); }, false},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.how);
    // Each case starts from empty data and config folders, so no case sees the records or settings
    // of the one before.
    program.reset();
    std::filesystem::remove_all(dir / "data");
    std::filesystem::remove_all(dir / "config");
    services.ConfigFolder = (dir / "config").string();
    services.DateTime = "2024-04-30 10:00";
    start();
    // Remember is a toggle, so it is clicked only when its state differs from what the case needs.
    if (c.remember != main().Settings->Remember)
      services.dispatch([&] { main().mRememberClick(); });
    daily();
    winByMoves();
    resultAfterTheRound(false);
    services.DateTime = "2024-05-01 10:00";
    daily();
    services.dispatch([&] { c.leave(main()); });
    program.reset();

    start();
    std::string days;
    std::vector<std::vector<std::string>> calendar;
    services.closeNextModal(modal::Ok, [&](Form& form) {
      auto& roll = dynamic_cast<TfrmHonorRoll&>(form);
      days = roll.lDays.Caption;
      calendar = roll.DaysGrid.Cells;
    });
    services.dispatch([&] { main().Command("mHonorRoll")->OnClick(); });
    ASSERT_FALSE(calendar.empty());
    EXPECT_EQ(records().Day("2024-05-01")->Ended, c.ended);
    // Wednesday 2024-05-01 shows as lost once ended, or as today when the round was kept to come
    // back.
    EXPECT_EQ(calendar.back()[2], c.ended ? "1 lost" : "1 today");  // Wednesday
    EXPECT_EQ(days, std::string("Rounds of the Day played: 2, won 1. Days won in a row: ") +
                        (c.ended ? "0" : "1") + ", at best 1.");
    // A round kept at close comes back as the day's round, so PlayedSettings still names the date;
    // otherwise nothing does.
    EXPECT_EQ(main().PlayedSettings.Daily, c.ended ? "" : "2024-05-01");
  }
}

// Giving up starts the delay for the result window; a New Game within that delay must keep the
// window from opening, so nothing is logged.
TEST_F(DailyRound, ARoundBegunMeanwhileKeepsTheResultWindowAway) {
  start();
  daily();
  services.dispatch([&] { main().Solve1Click(); });
  services.dispatch([&] { main().New1Click(); });
  takeLog();
  services.advance(DailyResultDelay);
  EXPECT_EQ(takeLog(), std::vector<std::string>{});
}

// With the common list missing, one log entry names it, and no board is dealt, leaving zero cells.
TEST_F(DailyRound, WithoutItsListItSaysWhichAndDealsNothing) {
  std::filesystem::remove(dir / "DICT" / "English - Common.DICT");
  start();
  takeLog();
  daily();
  const auto log = takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("English - Common"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("which is not in the folder"), std::string::npos) << log[0];
  EXPECT_EQ(main().Board.CellCount(), 0);
}

// With Remember on, the day's round kept at close comes back after a restart with its board, marks
// and day settings, and finishing it records the day as won.
TEST_F(DailyRound, KeptAtCloseItComesBackAsTheDaysRoundWithItsMarksAndIsFinishedAsIt) {
  services.ConfigFolder = (dir / "config").string();
  put("c999", "");
  start();
  services.dispatch([&] { main().mRememberClick(); });
  daily();
  services.dispatch([&] { main().Clue1Click(); });
  const std::vector<WordMark> marks = main().Board.Marks();
  const auto helped = [](WordMark m) { return m == WordMark::Clued || m == WordMark::WithClue; };
  // Exactly one word has a clue mark, either Clued or WithClue, before the close.
  ASSERT_EQ(std::count_if(marks.begin(), marks.end(), helped), 1);
  const std::string dealt = board();
  services.dispatch([&] { main().Close(); });
  program.reset();

  start();
  EXPECT_EQ(board(), dealt);
  EXPECT_EQ(main().Board.Marks(), marks);
  EXPECT_EQ(main().PlayedSettings, DailySettings(D("2024-05-01")));
  // Asking for the day's round when it is already restored keeps it instead of dealing again.
  daily();
  EXPECT_EQ(board(), dealt) << "asked for, it is the round on the board";
  winByMoves();
  const std::string shown = resultAfterTheRound();
  EXPECT_NE(shown.find("+ + +\n"), std::string::npos) << shown;
  EXPECT_EQ(records().Day("2024-05-01")->Outcome, RoundOutcome::Won);
}

// A player who cannot race the timer plays the day relaxed: the same board, no penalty timer,
// and the result, the record (through a restart) and the calendar all say so.
TEST_F(DailyRound, WithRelaxedPlayOnTheDayIsPlayedRelaxedAndMarkedSo) {
  start();
  // Relaxed is set in the kept settings before the deal, and the day's round takes it from there
  // even though its other settings are fixed.
  main().Settings.Change([](game::KeptSettings& s) { s.Round.Relaxed = true; });
  daily();
  EXPECT_TRUE(main().Board.Relaxed());
  EXPECT_FALSE(main().Timer1.enabled()) << "no penalty timer";
  winByMoves();
  resultAfterTheRound();
  // "Won - relaxed - rating" must start the second line of the copied text.
  EXPECT_EQ(services.ClipboardUtf8.find("Won - relaxed - rating "),
            services.ClipboardUtf8.find('\n') + 1)
      << services.ClipboardUtf8;
  program.reset();
  start();
  // After a restart the records are read from the file, so the relaxed flag must have been written
  // there.
  ASSERT_TRUE(records().Day("2024-05-01"));
  EXPECT_TRUE(records().Day("2024-05-01")->Relaxed) << "kept through a restart";
  std::vector<std::vector<std::string>> calendar;
  services.closeNextModal(modal::Ok, [&](Form& form) {
    calendar = dynamic_cast<TfrmHonorRoll&>(form).DaysGrid.Cells;
  });
  services.dispatch([&] { main().Command("mHonorRoll")->OnClick(); });
  ASSERT_FALSE(calendar.empty());
  EXPECT_EQ(calendar.back()[2], "1 won (relaxed)");  // Wednesday
}

// Day numbers count from 2026-12-13 as day 1; dates before it, including 2024-05-01, are 0, and
// 2027-12-13, 365 days later, is 366.
TEST(DailyResult, TheDayHasItsNumberFromTheFirstDayOn) {
  const struct {
    const char* date;
    int number;
  } table[] = {{"2026-12-12", 0}, {"2026-12-13", 1}, {"2026-12-14", 2}, {"2027-12-13", 366},
               {"2024-05-01", 0}};
  for (const auto& c : table) EXPECT_EQ(DayNumber(D(c.date)), c.number) << c.date;
}

// The three forms of the shared result, each with the day's number and no letter of an answer:
// the marks as always, coloured squares that follow the desktop's look and mark a lost or a
// relaxed round, and plain words for a screen reader.
TEST(DailyResult, IsSharedAsMarksSquaresOrPlainWords) {
  // 2026-12-14 is day 2, hence "#2", and 205000 milliseconds is 3:25.
  DayRecord day;
  day.Date = "2026-12-14";
  day.Format = "5 letters: 1-2-2";
  day.Words = 3;
  day.Outcome = RoundOutcome::Won;
  day.Rating = 57;
  day.Milliseconds = 205000;
  day.Marks = {WordMark::ByMoves, WordMark::WithClue, WordMark::ByMoves};
  day.Clues = 1;
  const DayTotals totals{2, 2, 2, 2};
  EXPECT_EQ(ShareText(day, totals, ShareForm::Marks, false),
            "Ruzoror #2 - Round of the Day 2026-12-14\nWon - rating 57 - 3:25 - 1 clue\n"
            "# # #\n+ + +\n# # #\nDays won in a row: 2\n(# found, + found with a clue, . not "
            "found)\n");
  // The squares and the words end with the day's board code, which gives that day's board.
  const std::string code = BoardCodeText(DailySettings(D("2026-12-14")), DailySeed(D("2026-12-14")));
  const BoardCode read = ReadBoardCode(code, {DailyList});
  EXPECT_EQ(read.Seed, DailySeed(D("2026-12-14")));
  EXPECT_EQ(read.Settings.Format, DailyFormat(D("2026-12-14")));
  // The words form counts the marks: two by moves, one with a clue, none not found, out of three
  // words.
  EXPECT_EQ(ShareText(day, totals, ShareForm::Words, false),
            "Ruzoror #2, 2026-12-14: Won, rating 57, 3:25, 1 clue, 2 of 3 words by moves, 1 with "
            "a clue, 0 not found. Days won in a row: 2.\nBoard code " + code + "\n");
  const std::string blue = "\U0001F7E6", orange = "\U0001F7E7", white = "\u2B1C",
                    black = "\u2B1B";
  EXPECT_EQ(ShareText(day, totals, ShareForm::Squares, false),
            "Ruzoror #2 - 2026-12-14\n\u2705 Won - rating 57 - 3:25 - 1 clue\n" + blue + blue +
                blue + "\n" + orange + orange + orange + "\n" + blue + blue + blue +
                "\nDays won in a row: 2\nBoard code " + code + "\n");
  // A lost relaxed round changes the heading of the squares form, and the marks not found by moves
  // change colour between the light and dark look.
  day.Outcome = RoundOutcome::Lost;
  day.Relaxed = true;
  day.Marks = {WordMark::ByMoves, WordMark::NotFound, WordMark::Clued};
  const std::string light = ShareText(day, totals, ShareForm::Squares, false);
  const std::string dark = ShareText(day, totals, ShareForm::Squares, true);
  EXPECT_NE(light.find("\n\u274C \U0001F422 Lost"), std::string::npos) << light;
  EXPECT_NE(light.find(white + white + white + "\n" + white + white + white), std::string::npos);
  // The light look must not use the dark look's colour anywhere.
  EXPECT_EQ(light.find(black), std::string::npos);
  EXPECT_NE(dark.find(black + black + black + "\n" + black + black + black), std::string::npos);
  EXPECT_NE(ShareText(day, totals, ShareForm::Words, false).find(": Lost, relaxed, rating 57"),
            std::string::npos);
  // An unknown share form name falls back to the marks.
  EXPECT_EQ(ShareFormNamed("squares"), ShareForm::Squares);
  EXPECT_EQ(ShareFormNamed("from a newer version"), ShareForm::Marks);
}

// The form picked in the result window is saved in the settings as "squares", used for the copy,
// and shown again when the window next opens.
TEST_F(DailyRound, TheShareFormChosenInTheResultWindowIsUsedAndKept) {
  start();
  daily();
  winByMoves();
  services.closeNextModal(modal::Ok, [&](Form& form) {
    auto& window = dynamic_cast<TfrmDaily&>(form);
    EXPECT_EQ(window.cbShare.itemIndex(), 0) << "the marks, as always, at first";
    // Index 1 of the share box is the squares form; OnChange is called by hand as a real selection
    // would call it.
    window.cbShare.setItemIndex(1);
    window.cbShare.OnChange();
    window.CopyButton.OnClick();
  });
  services.advance(DailyResultDelay);
  EXPECT_EQ(main().Settings->ShareAs, "squares");
  EXPECT_NE(services.ClipboardUtf8.find("\U0001F7E6"), std::string::npos) << services.ClipboardUtf8;
  int shown = -1;
  services.closeNextModal(modal::Ok, [&](Form& form) {
    shown = dynamic_cast<TfrmDaily&>(form).cbShare.itemIndex();
  });
  daily();
  EXPECT_EQ(shown, 1) << "asked again, the squares";
}

namespace {

// From 2026-12-20, the past days offered run from yesterday back to Day 1; picking index 2, Day 5,
// gives the 17th's board again.
TEST_F(DailyRound, APastDayDealsThatDaysBoardAsAnOrdinaryRoundAndLeavesTheDaysAlone) {
  services.DateTime = "2026-12-17 10:00";
  start();
  daily();
  const std::string day17 = board();
  winByMoves();
  resultAfterTheRound(false);
  const std::vector<DayRecord> days = records().Days;
  ASSERT_EQ(days.size(), 1u);
  program.reset();

  services.DateTime = "2026-12-20 10:00";
  start();
  std::vector<std::string> offered;
  services.closeNextModal(modal::Ok, [&](Form& form) {
    auto& window = dynamic_cast<TfrmPastDay&>(form);
    offered = window.cbAnswer.Items;
    window.cbAnswer.setItemIndex(2);
  });
  services.dispatch([&] { main().Command("mPastDay")->OnClick(); });
  EXPECT_EQ(offered, (std::vector<std::string>{"Day 7: 2026-12-19", "Day 6: 2026-12-18",
                                               "Day 5: 2026-12-17", "Day 4: 2026-12-16",
                                               "Day 3: 2026-12-15", "Day 2: 2026-12-14",
                                               "Day 1: 2026-12-13"}))
      << "yesterday back to the first day; today's round is the Round of the Day's alone";
  // The board matches the one dealt on the 17th, since a past day's board comes from that date
  // alone.
  EXPECT_EQ(board(), day17);
  EXPECT_TRUE(main().PlayedSettings.Daily.empty()) << "an ordinary round";
  EXPECT_NE(main().LB.Caption.find("from the archive"), std::string::npos) << main().LB.Caption;
  winByMoves();
  // Winning the archive round adds to the ordinary won total, the Round of the Day's win plus this
  // one, but leaves the days unchanged.
  EXPECT_EQ(records().Days, days) << "the days played, and so their streaks, are as they were";
  EXPECT_EQ(records().Totals.Won, 2);

  // On the first day there is none before it.
  program.reset();
  // 2026-12-13 is Day 1, so there is no earlier day to offer and only a message is shown.
  services.DateTime = "2026-12-13 08:00";
  start();
  takeLog();
  services.dispatch([&] { main().Command("mPastDay")->OnClick(); });
  const std::vector<std::string> said = messages();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("no past Round of the Day yet"), std::string::npos) << said[0];
}

}  // namespace

namespace {

// After one won day, the result window's statistics show a heading row, one row per rating band
// and a final "not won" row.
TEST_F(DailyRound, TheResultWindowAndTheHonorRollShowHowTheDaysWent) {
  services.DateTime = "2026-12-17 10:00";
  start();
  daily();
  winByMoves();
  const int rating = main().Board.Rating();
  std::vector<std::vector<std::string>> table;
  std::string title;
  services.closeNextModal(modal::Ok, [&](Form& form) {
    auto& window = dynamic_cast<TfrmDaily&>(form);
    table = window.Statistics.Table.Cells;
    title = window.Statistics.lTitle.Caption;
  });
  services.advance(DailyResultDelay);
  ASSERT_EQ(table.size(), static_cast<std::size_t>(RatingBands + 2)) << "a heading, the bands, not won";
  EXPECT_EQ(title, "How your days went: 100% won");
  // Only the band holding this round's rating has a count of 1.
  for (int band = 0; band < RatingBands; ++band)
    EXPECT_EQ(table[static_cast<std::size_t>(band + 1)][1], band == RatingBand(rating) ? "1" : "0")
        << table[static_cast<std::size_t>(band + 1)][0];
  EXPECT_EQ(table.back(), (std::vector<std::string>{"not won", "0"}));

  // The honor roll window shows the same table, and draws a bar only for the band that holds a
  // day.
  TfrmHonorRoll& roll = program->HonorRollWindow();
  services.closeNextModal(modal::Ok);
  services.dispatch([&] { main().Command("mHonorRoll")->OnClick(); });
  EXPECT_EQ(roll.Statistics.Table.Cells, table);
  const auto& bars = roll.Statistics.Bars;
  EXPECT_TRUE(bars[static_cast<std::size_t>(RatingBand(rating))]->Visible);
  EXPECT_FALSE(bars.back()->Visible) << "no day lost: no bar";
}

}  // namespace

namespace {

// Moving the clock back into an earlier date neither deals that date's round nor removes the day
// already won.
TEST_F(DailyRound, AClockPutBackNeitherUnplaysADayNorOpensAnEarlierOne) {
  services.DateTime = "2026-12-15 00:30";
  start();
  daily();
  winByMoves();
  resultAfterTheRound(false);
  const std::string played = board();

  // The time zone moves the clock back into the day before, which was never played.
  services.DateTime = "2026-12-14 23:40";
  std::string note, result;
  services.closeNextModal(modal::Ok, [&](Form& form) {
    auto& window = dynamic_cast<TfrmDaily&>(form);
    note = window.lNote.Caption;
    result = window.lResult.Caption;
  });
  daily();
  EXPECT_EQ(board(), played) << "no round of an earlier day dealt";
  EXPECT_NE(note.find("You have played today's Round of the Day"), std::string::npos) << note;
  EXPECT_NE(result.find("2026-12-15"), std::string::npos) << result;
  const HonorRoll kept = records();
  ASSERT_EQ(kept.Days.size(), 1u);
  EXPECT_EQ(kept.Days[0].Date, "2026-12-15");
  // DaysToday is given the clock's earlier date together with the days, and the day already won
  // must still count as a streak of 1.
  EXPECT_EQ(SummarizeDays(kept.Days, DaysToday(kept.Days, D("2026-12-14"))).CurrentStreak, 1)
      << "the day won still counts in the streak";

  // Once the clock is past it again, the next day is today's as ever.
  services.DateTime = "2026-12-16 08:00";
  // Once the clock is past the won day, the next date deals its own board.
  daily();
  EXPECT_NE(board(), played);
  EXPECT_EQ(main().PlayedSettings.Daily, "2026-12-16");
}

}  // namespace

namespace {

// One won day keeps its streak while today's round is still to play and loses it only when a whole
// date has passed without its round; the best streak stays 1.
TEST_F(DailyRound, AClockPutForwardBreaksNoStreakUntilADateHasPassedWithoutItsRound) {
  services.DateTime = "2026-12-14 20:00";
  start();
  daily();
  winByMoves();
  resultAfterTheRound(false);
  const std::vector<DayRecord> days = records().Days;
  // Flown east overnight: the clock jumps into the next date, whose round is still to be played.
  EXPECT_EQ(SummarizeDays(days, DaysToday(days, D("2026-12-15"))).CurrentStreak, 1);
  // A whole date gone by without its round: that day was missed.
  EXPECT_EQ(SummarizeDays(days, DaysToday(days, D("2026-12-16"))).CurrentStreak, 0);
  EXPECT_EQ(SummarizeDays(days, DaysToday(days, D("2026-12-16"))).BestStreak, 1);
}

}  // namespace
