// The player's records: the best-of tables and the totals, the file they live in (which survives
// a restart of the program, and is set aside rather than written over when it cannot be read),
// and the Honor Roll and Round Story windows that show them.
#include "game/honor_roll.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixture_board.h"
#include "game/honor_roll_form.h"
#include "game/records.h"
#include "game/story_form.h"
#include "hostile_files.h"
#include "program_fixture.h"

using ruzoror::testing::Edit;
using namespace ruzoror;
using namespace ruzoror::game;
using namespace ruzoror::platform;
namespace fs = std::filesystem;

namespace {

// Builds a won round in the A/10 table with the same date and list on every call, so two calls
// with equal arguments make records alike in all the fields set here; the merge test relies on
// this to see a's and b's Won(30) as one round.
RoundRecord Won(int rating, std::uint32_t ms = 60000, int moves = 20, const char* format = "A",
                int words = 10) {
  RoundRecord r;
  r.Date = "2024-05-01 14:03";
  r.List = "English";
  r.Format = format;
  r.Words = words;
  r.Rating = rating;
  r.Milliseconds = ms;
  r.Moves = moves;
  r.Outcome = RoundOutcome::Won;
  return r;
}

// Each table as "format/words: rating rating ...".
std::string Tables(const HonorRoll& roll) {
  // Walks Best in its stored order and starts a new "format/words:" heading only when the name
  // differs from the record before, so it depends on each table's records lying together. Relaxed
  // rounds share their timed table's name, which is why the relaxed test prints "A/10: 60 50 90"
  // under one heading.
  std::string out, table;
  for (const RoundRecord& r : roll.Best) {
    const std::string name = r.Format + "/" + std::to_string(r.Words) + ":";
    if (name != table) {
      out += (out.empty() ? "" : " ") + name;
      table = name;
    }
    out += " " + std::to_string(r.Rating);
  }
  return out;
}

}  // namespace

// Each Add returns the place the round took in its own table, counting from 1; ties on rating are
// broken by fewer milliseconds, then by fewer moves.
TEST(HonorRollTable, RanksByRatingThenTimeThenMovesAndKeepsTheBestTen) {
  HonorRoll roll;
  EXPECT_EQ(roll.Add(Won(50)), 1);
  EXPECT_EQ(roll.Add(Won(70)), 1) << "a better round goes above";
  EXPECT_EQ(roll.Add(Won(60)), 2);
  // 60 in 50000 ms meets the 60 in 60000 ms at place 2 and goes above it, since it is quicker.
  EXPECT_EQ(roll.Add(Won(60, 50000)), 2) << "equal ratings: the quicker ranks above";
  EXPECT_EQ(roll.Add(Won(60, 50000, 10)), 2) << "and then the one with fewer moves";
  // A round equal in rating, time and moves to one already listed goes just below it, here to
  // place 3.
  EXPECT_EQ(roll.Add(Won(60, 50000, 10)), 3) << "a round equal in all goes below the one there";
  EXPECT_EQ(roll.Add(Won(80, 1, 1, "B")), 1) << "another format has a table of its own";
  EXPECT_EQ(roll.Add(Won(10, 1, 1, "A", 20)), 1) << "and so has another word count";
  // The A/10 table now holds 70, 60/50000/10, its twin, 60/50000/20, 60/60000/20 and 50, which is
  // what table[1] and table[3] check below.
  EXPECT_EQ(Tables(roll), "A/10: 70 60 60 60 60 50 A/20: 10 B/10: 80");
  const auto table = roll.Table("A", 10);
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(table[1]->Moves, 10);
  EXPECT_EQ(table[3]->Milliseconds, 50000u);

  // Adds 40, 39, 38, 37 and 36 to six rounds already listed, eleven in all, so the table is cut at
  // its limit and 36 drops out.
  for (int rating = 40; rating > 35; --rating) roll.Add(Won(rating));
  EXPECT_EQ(roll.Table("A", 10).size(), HonorRollPlaces);
  // 20 is below every round in the full table, so Add returns 0 and the table is unchanged.
  EXPECT_EQ(roll.Add(Won(20)), 0) << "below a full table: no place";
  // 55 ranks after 70 and the four 60s, so it takes place 6 and pushes 37 out of the ten.
  EXPECT_EQ(roll.Add(Won(55)), 6) << "a better one pushes the last out";
  EXPECT_EQ(Tables(roll), "A/10: 70 60 60 60 60 55 50 40 39 38 A/20: 10 B/10: 80");
}

// Only won rounds return a place, yet every outcome goes into the totals.
TEST(HonorRollTable, OnlyWonRoundsMakeATableAndEveryRoundCounts) {
  HonorRoll roll;
  const RoundOutcome W = RoundOutcome::Won, L = RoundOutcome::Lost, S = RoundOutcome::Solved;
  const std::vector<RoundOutcome> rounds{W, W, L, W, W, W, S, W};
  for (RoundOutcome outcome : rounds) {
    RoundRecord r = Won(50);
    r.Outcome = outcome;
    EXPECT_EQ(roll.Add(r) > 0, outcome == W);
  }
  // Eight rounds: six won, one lost and one solved. The last W starts a new run of 1, because the
  // S before it breaks the run. The longest run is the three Ws between the L and the S, so the
  // totals end 1 and 3.
  EXPECT_EQ(roll.Totals, (RecordTotals{8, 6, 1, 1, 1, 3}));
  EXPECT_EQ(roll.Best.size(), 6u);
}

// Writes one full round and one plain round, then checks the text layout and that reading it back
// gives the same values and the same bytes.
TEST(HonorRollFile, WritesReadableJsonThatReadsBackWhole) {
  HonorRoll roll;
  RoundRecord r = Won(62, 307000, 41, "5 letters: 1-2-2", 10);
  r.List =
      "Fran\xE7"
      "ais";  // Windows-1252, as the game holds it
  r.Clues = 2;
  r.Handicap = -1;
  // Each event holds a time in ms, a cause, a change and the rating after it: 50, then +2 gives
  // 52, then -2 gives 50, then +12 gives 62.
  r.Story.Events = {{0, RatingCause::Start, 50, 50},
                    {1200, RatingCause::GoodDrop, 2, 52},
                    {4000, RatingCause::Clue, -2, 50},
                    {9000, RatingCause::Word, 12, 62}};
  r.Story.Outcome = RoundOutcome::Won;
  r.Story.EndTime = 9000;
  r.Story.Moves = 41;
  roll.Add(r);
  roll.Add(Won(40));
  const std::string json = RecordsToJson(roll);
  EXPECT_NE(json.find("\"version\": 1"), std::string::npos) << json;
  // The list name is held in Windows-1252 in memory but must be written to the file as UTF-8.
  EXPECT_NE(json.find("Fran\xC3\xA7"
                      "ais"),
            std::string::npos)
      << "UTF-8 in the file";
  // The file must start with this exact text: the version first, indented by two spaces.
  EXPECT_EQ(json.find("{\n  \"version\": 1,"), 0u) << json;
  // The file keeps only each event's time, cause and change, on one line, so the running rating is
  // not stored.
  EXPECT_NE(json.find("\"events\": \"0 start 50, 1200 good 2, 4000 clue -2, 9000 word 12\""),
            std::string::npos)
      << "a story on one line";

  const HonorRoll back = RecordsFromJson(json);
  EXPECT_EQ(back.Totals, roll.Totals);
  ASSERT_EQ(back.Best.size(), 2u);
  ASSERT_EQ(back.Table("5 letters: 1-2-2", 10).size(), 1u);
  const RoundRecord& b = *back.Table("5 letters: 1-2-2", 10)[0];
  EXPECT_EQ(b.List, r.List);
  EXPECT_EQ(b.Format, r.Format);
  EXPECT_EQ(b.Rating, 62);
  EXPECT_EQ(b.Milliseconds, 307000u);
  EXPECT_EQ(b.Handicap, -1);
  EXPECT_EQ(b.Clues, 2);
  EXPECT_EQ(b.Story.TotalsLine(), r.Story.TotalsLine());
  ASSERT_EQ(b.Story.Events.size(), 4u);
  // 50 is 52 - 2. The reader rebuilds each event's rating by adding up the changes from the start.
  EXPECT_EQ(b.Story.Events[2].Rating, 50) << "the ratings follow from the changes";
  EXPECT_EQ(b.Story.EndTime, 9000u);
  // Writing what was read gives the same bytes, so a read and a rewrite leave the file as it was.
  EXPECT_EQ(RecordsToJson(back), json);
}

// Relaxed rounds get a table of their own beside the timed table of the same format and word
// count. Version 2 is written only when a relaxed round is present.
TEST(HonorRollFile, RelaxedRoundsRankApartAndOnlyAFileHoldingThemTakesTheNewLayout) {
  HonorRoll roll;
  RoundRecord relaxed = Won(90, 900000);
  relaxed.Relaxed = true;
  EXPECT_EQ(roll.Add(Won(50)), 1);
  // The relaxed 90 is first in its own table; the timed table still holds only the 50.
  EXPECT_EQ(roll.Add(relaxed), 1) << "a table of its own, above nothing timed";
  // 60 beats the timed 50 only; the relaxed 90 is not in this table and does not push it down.
  EXPECT_EQ(roll.Add(Won(60)), 1) << "a relaxed 90 does not push timed rounds down";
  EXPECT_EQ(Tables(roll), "A/10: 60 50 90");
  EXPECT_EQ(roll.Table("A", 10).size(), 2u);
  EXPECT_EQ(roll.Table("A", 10, true).size(), 1u);
  EXPECT_EQ(roll.Totals.Played, 3);

  // Timed rounds only: the first layout, which older copies of the program read.
  HonorRoll timed;
  timed.Add(Won(50));
  // With no relaxed round the writer keeps version 1.
  EXPECT_EQ(RecordsToJson(timed).find("{\n  \"version\": 1,"), 0u);
  const std::string json = RecordsToJson(roll);
  EXPECT_EQ(json.find("{\n  \"version\": 2,"), 0u) << json;
  const HonorRoll back = RecordsFromJson(json);
  ASSERT_EQ(back.Table("A", 10, true).size(), 1u);
  EXPECT_TRUE(back.Table("A", 10, true)[0]->Story.Relaxed);
  EXPECT_EQ(RecordsToJson(back), json);
  // "relaxed" must be a boolean; here the text "yes" is given, so the whole file is refused as
  // damaged.
  EXPECT_THROW(RecordsFromJson(R"({"version": 2, "totals": {"played": 1, "won": 1, "lost": 0,
      "solved": 0, "currentRun": 1, "bestRun": 1}, "best": [{"date": "x", "list": "E",
      "format": "A", "words": 10, "handicap": 0, "outcome": "won", "rating": 50,
      "milliseconds": 1, "moves": 1, "clues": 0, "relaxed": "yes",
      "story": {"outcome": "won", "end": 1, "moves": 1, "events": "0 start 50"}}]})"),
               DamagedRecords);
}

// Each bad input must be refused. Only a higher version counts as newer rather than damaged.
TEST(HonorRollFile, RefusesDamagedAndNewerFiles) {
  const std::string good = RecordsToJson(HonorRoll{});
  struct Case {
    const char* what;
    std::string bytes;
    bool newer;
  } table[] = {
      {"not JSON", "{\"version\": 1, \"tot", false},
      {"empty", "", false},
      {"no version", R"({"totals": {}, "best": []})", false},
      {"a version that is text", R"({"version": "1", "totals": {}, "best": []})", false},
      {"totals missing", R"({"version": 1, "best": []})", false},
      {"a round without its story",
       R"({"version": 1, "totals": {"played": 1, "won": 1, "lost": 0, "solved": 0,
          "currentRun": 1, "bestRun": 1}, "best": [{"date": "x"}]})",
       false},
      {"a later layout", R"({"version": 5, "something": "else"})", true},
  };
  // An empty roll, written out, must read back. This shows that the cases below fail because of
  // their faults and not because of the layout.
  EXPECT_NO_THROW(RecordsFromJson(good));
  for (const Case& c : table) {
    if (c.newer) {
      EXPECT_THROW(RecordsFromJson(c.bytes), NewerRecords) << c.what;
    } else {
      EXPECT_THROW(RecordsFromJson(c.bytes), DamagedRecords) << c.what;
    }
  }
  // A story whose events do not read.
  HonorRoll roll;
  RoundRecord r = Won(50);
  // With a start of 50 and a bad drop of -1 to 49, the written events read "0 start 50, 10 bad
  // -1", the text the loop below replaces.
  r.Story.Events = {{0, RatingCause::Start, 50, 50}, {10, RatingCause::BadDrop, -1, 49}};
  roll.Add(r);
  std::string json = RecordsToJson(roll);
  EXPECT_NO_THROW(RecordsFromJson(json));
  // Three faults in the events line: a change that is not a number, an extra field, and an empty
  // entry between commas.
  for (const char* broken :
       {"0 start fifty, 10 bad -1", "0 start 50, 10 bad -1 4", "0 start 50,, 10 bad -1"}) {
    std::string bytes = json;
    // 21 is the length of "0 start 50, 10 bad -1", so only that text is swapped for the broken
    // one.
    bytes.replace(bytes.find("0 start 50, 10 bad -1"), 21, broken);
    EXPECT_THROW(RecordsFromJson(bytes), DamagedRecords) << broken;
  }
}

// A refusal quotes only a short excerpt of the file: under 250 characters in all, with no byte
// below 32. An unended string quotes the last characters read, led by "..."; an overlong field
// quotes its first characters, followed by "...".
TEST(HonorRollFile, AReasonQuotesOnlyAShortPrintableExcerptOfTheFile) {
  HonorRoll roll;
  RoundRecord r = Won(50);
  r.Story.Events = {{0, RatingCause::Start, 50, 50}, {10, RatingCause::BadDrop, -1, 49}};
  roll.Add(r);
  const std::string json = RecordsToJson(roll);
  auto replaced = [&](const std::string& what, const std::string& with) {
    std::string bytes = json;
    bytes.replace(bytes.find(what), what.size(), with);
    return bytes;
  };
  // 600 characters with a control character in the middle, written as JSON escapes.
  const std::string junk = std::string(300, 'x') + "\\u0001\\t" + std::string(300, 'y');
  const struct {
    const char* what;
    std::string bytes;
    std::string quoted;  // the excerpt the reason holds
  } table[] = {
      {"a string that never ends", "{\"version\": 1, \"tot" + std::string(600, 'x'),
       "last read: '...xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'"},
      {"an outcome of 600 characters",
       replaced("\"outcome\": \"won\"", "\"outcome\": \"" + junk + "\""),
       "a round ended \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
      {"a story event of 600 characters", replaced("0 start 50, 10 bad -1", junk),
       "a story event reads \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
  };
  for (const auto& c : table) {
    try {
      RecordsFromJson(c.bytes);
      ADD_FAILURE() << c.what << ": read";
    } catch (const DamagedRecords& error) {
      const std::string why = error.what();
      EXPECT_NE(why.find(c.quoted), std::string::npos) << c.what << ": " << why;
      EXPECT_LT(why.size(), 250u) << c.what << ": " << why;
      // The cast to unsigned char stops bytes at 128 and above from reading as negative, so only
      // control characters below 32 fail.
      for (char ch : why) EXPECT_GE(static_cast<unsigned char>(ch), 32) << c.what << ": " << why;
    }
  }
}

namespace {

// A program whose records live in a data folder of the test's own; the log from startup is dropped
// so that each test sees only its own messages.
class Records : public ruzoror::testing::ProgramFixture {
 protected:
  // The data folder must be set before start(), so that the program reads and writes the records
  // file there.
  void SetUp() override {
    ProgramFixture::SetUp();
    services.DataFolder = (dir / "data").string();
    start();
    takeLog();
  }

  // A round of two words started from the handicap's rating, then played out by `drops`.
  void play(int startRating, const std::vector<std::pair<int, int>>& drops) {
    ruzoror::testing::SetUpBoard(main(), "C* A=T T=A ; D* O=G G=O");
    game::BoardModel& b = main().Board;
    Edit(b).Parameters.good = 2;
    Edit(b).Parameters.bad = -1;
    Edit(b).Parameters.word = 0;
    main().PlayedSettings.List = "English";
    main().PlayedSettings.Handicap = 0;
    Edit(b).Rating = 0;
    services.dispatch([&] { main().AddToRating(startRating, RatingCause::Start); });
    // Each drop comes 1000 ms after the one before, so the round's time counts whole seconds. A
    // tile that does not accept a drop has no OnDragDrop handler, and its drop is skipped.
    for (auto [target, source] : drops) {
      services.advance(1000);
      Panel& t = main().Tile(target);
      Panel& s = main().Tile(source);
      if (t.OnDragDrop) services.dispatch([&] { t.OnDragDrop(t, s); });
    }
  }
  // Two drops that, with this board, complete both words, as the win tests check through
  // WordsLeft.
  void win(int startRating) { play(startRating, {{2, 3}, {5, 6}}); }

  std::string file() const { return (dir / "data" / HonorRollFile).string(); }

  // The Honor Roll window as it opens: its grid's rows and its totals.
  std::vector<std::vector<std::string>> openHonorRoll(std::string* totals = nullptr) {
    std::vector<std::vector<std::string>> cells;
    services.closeNextModal(modal::Ok, [&](Form& form) {
      auto& roll = dynamic_cast<TfrmHonorRoll&>(form);
      cells = roll.Grid.Cells;
      if (totals) *totals = roll.lTotals.Caption;
    });
    services.dispatch([&] { main().Command("mHonorRoll")->OnClick(); });
    return cells;
  }
};

}  // namespace

TEST_F(Records, AWonRoundSurvivesARestartAndItsPlaceIsMarkedAfterTheWinMessage) {
  // Before any round has ended there is no story to show.
  EXPECT_FALSE(main().Command("mRoundStory")->enabled());
  win(50);
  ASSERT_EQ(main().Board.WordsLeft(), 0);
  const std::string message = main().LB.Caption;
  EXPECT_TRUE(message == "Success !" || message == "Complete !" || message == "Done !" ||
              message == "Finished !")
      << "the win message as it always was: " << message;
  EXPECT_TRUE(main().Command("mRoundStory")->enabled());
  // The mark on the table follows the win message by RecordMarkDelay: 100 ms before it the message
  // is unchanged, 100 ms after it the place is added.
  services.advance(RecordMarkDelay - 100);
  EXPECT_EQ(main().LB.Caption, message) << "the win message stands alone first";
  services.advance(200);
  EXPECT_EQ(main().LB.Caption, message + "   Honor Roll: 1st");

  // The program ends and starts again: the round is there.
  program.reset();
  start();
  std::string totals;
  const auto cells = openHonorRoll(&totals);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1], (std::vector<std::string>{"5 letters: 1-2-2", "2", "1", "2024-05-01 14:03",
                                                "English", "62", "0:02", "2", "0"}));
  EXPECT_EQ(totals, "Rounds played: 1 (won 1, lost 0, given up 0). Wins in a row: 1, at best 1.");
  // The last round's story is kept by the running program only, so after a restart the command is
  // disabled again.
  EXPECT_FALSE(main().Command("mRoundStory")->enabled()) << "the last round's story goes with the run";
}

TEST_F(Records, ALostRoundIsCountedButMakesNoTableAndGetsNoMark) {
  // A start of 2 and two bad drops of -1 bring the rating to 0, and the round is lost.
  play(2, {{2, 5}, {2, 5}});
  ASSERT_EQ(main().LB.Caption, "Sorry, please try again.");
  services.advance(RecordMarkDelay * 2);
  EXPECT_EQ(main().LB.Caption, "Sorry, please try again.");
  std::string totals;
  EXPECT_EQ(openHonorRoll(&totals).size(), 1u) << "the heading only";
  EXPECT_EQ(totals, "Rounds played: 1 (won 0, lost 1, given up 0). Wins in a row: 0, at best 0.");
  EXPECT_TRUE(main().Command("mRoundStory")->enabled());
}

TEST_F(Records, TheRoundStoryShowsTheLastRound) {
  // 50 - 2 + 4 + 2 comes to 54 before the give-up. The give-up takes all 54, so the round ends at
  // 0, as the summary says.
  play(50, {{2, 5}, {2, 5}, {2, 3}});
  services.dispatch([&] { main().Solve1Click(); });
  std::string totals, summary;
  std::size_t points = 0, kinds = 0;
  services.closeNextModal(modal::Ok, [&](Form& form) {
    auto& story = dynamic_cast<TfrmStory&>(form);
    totals = story.lTotals.Caption;
    summary = story.lSummary.Caption;
    points = story.Chart1.Line.size();
    kinds = story.Chart1.Marks.size();
  });
  services.dispatch([&] { main().Command("mRoundStory")->OnClick(); });
  EXPECT_EQ(totals,
            "2 good drops +4, 2 bad drops \x96"
            "2, 1 word +2, 0 clues 0, 0 penalties 0, "
            "1 give-up \x96"
            "54");
  EXPECT_EQ(summary.substr(0, 30), "Given up on 2024-05-01 14:03 i") << summary;
  EXPECT_NE(summary.find("started at 50 and ended at 0"), std::string::npos) << summary;
  // The chart has one point for the start, two for each of the six later changes (a step), and one
  // for the end: 14.
  EXPECT_EQ(points, 1 + 2 * 6 + 1) << "a step for every change after the start, and the end";
  EXPECT_EQ(kinds, 4u) << "good, bad, word, give-up";
}

// Moves and words each take their singular only at 1; "0 moves" stays plural. The relaxed flag
// alone decides whether "relaxed play" appears.
TEST(RoundStory, EveryCountShownTakesItsOwnForm) {
  RoundRecord round;
  round.Date = "2024-05-01 14:03";
  round.List = "English";
  round.Format = "5 letters: 1-2-2";
  round.Outcome = RoundOutcome::Lost;
  round.Milliseconds = 2000;
  const struct {
    int moves, words;
    bool relaxed;
    const char* shown;
  } table[] = {
      {1, 1, false, "Lost on 2024-05-01 14:03 in 0:02 with 1 move: 1 word of 5 letters: 1-2-2 "},
      {2, 3, false, "Lost on 2024-05-01 14:03 in 0:02 with 2 moves: 3 words of 5 letters: 1-2-2 "},
      {1, 2, true, "Lost on 2024-05-01 14:03 in 0:02 with 1 move: 2 words of 5 letters: 1-2-2 "},
      {0, 1, true, "Lost on 2024-05-01 14:03 in 0:02 with 0 moves: 1 word of 5 letters: 1-2-2 "},
  };
  for (const auto& c : table) {
    round.Moves = c.moves;
    round.Words = c.words;
    round.Relaxed = c.relaxed;
    const std::string summary = StorySummary(round);
    EXPECT_EQ(summary.substr(0, std::string(c.shown).size()), c.shown) << summary;
    EXPECT_NE(summary.find("from English, handicap 0"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("relaxed play") != std::string::npos, c.relaxed) << summary;
  }
}

// A file that cannot be read is renamed aside with its bytes untouched, a warning names the new
// file, and a fresh file holds the round just won.
TEST_F(Records, ADamagedFileIsKeptAsideAndReportedNeverWrittenOver) {
  const std::string damaged = "{\"version\": 1, \"totals\": {\"pla";
  fs::create_directories(dir / "data");
  writeFile(file(), damaged);
  win(50);
  const auto log = takeLog();
  bool reported = false;
  for (const std::string& line : log)
    reported = reported || (line.find("message warning") == 0 &&
                            line.find("could not be read") != std::string::npos &&
                            line.find("honor-roll.damaged.json") != std::string::npos);
  EXPECT_TRUE(reported) << ::testing::PrintToString(log);
  EXPECT_EQ(readFile((dir / "data" / DamagedHonorRollFile).string()), damaged);
  EXPECT_EQ(RecordsFromJson(readFile(file())).Totals.Played, 1) << "a new file with the round";

  // Damaged again: the first one set aside stays, the next takes a name of its own.
  writeFile(file(), "[]");
  win(50);
  EXPECT_EQ(readFile((dir / "data" / DamagedHonorRollFile).string()), damaged);
  EXPECT_EQ(readFile((dir / "data" / "honor-roll.damaged-2.json").string()), "[]");
}

// Numbers outside the range the reader takes, and too deep a nesting, are refused as damaged. The
// reason names the field and, where it can be shown, the value.
TEST(HonorRollFile, RefusesNumbersOutOfRangeAndNestingNoFileHasWithAReason) {
  HonorRoll roll;
  RoundRecord round = Won(50);
  round.Story.Events = {{0, RatingCause::Start, 50, 50}};
  roll.Add(round);
  const std::string good = RecordsToJson(roll);
  ASSERT_NO_THROW(RecordsFromJson(good));
  struct Case {
    const char* field;  // as written in the file, with its value
    const char* bad;
    const char* reason;
  } table[] = {
      {"\"played\": 1", "\"played\": 2147483647", "\"played\" is 2147483647"},
      {"\"played\": 1", "\"played\": 18446744073709551615", "\"played\""},
      {"\"won\": 1", "\"won\": -3", "\"won\" is -3"},
      {"\"rating\": 50", "\"rating\": 1e300", "\"rating\" is not a whole number"},
      {"\"rating\": 50", "\"rating\": 101", "\"rating\" is 101"},
      {"\"milliseconds\": 60000", "\"milliseconds\": -1", "\"milliseconds\" is -1"},
      {"\"words\": 10", "\"words\": 0", "\"words\" is 0"},
      {"\"handicap\": 0", "\"handicap\": 9", "\"handicap\" is 9"},
      {"\"events\": \"0 start 50\"", "\"events\": \"-1 start 50\"", "a story event"},
      {"\"events\": \"0 start 50\"", "\"events\": \"0 start 99999999999\"", "a story event"},
  };
  // Each case swaps one field of a good file for its bad value, so the refusal comes from that
  // field alone.
  for (const Case& c : table) {
    std::string bytes = good;
    const auto at = bytes.find(c.field);
    ASSERT_NE(at, std::string::npos) << c.field;
    bytes.replace(at, std::string(c.field).size(), c.bad);
    try {
      RecordsFromJson(bytes);
      ADD_FAILURE() << c.bad << " was taken";
    } catch (const DamagedRecords& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
          << c.bad << ": " << error.what();
    }
  }
  // Nested far deeper than a records file ever is: refused before the parser follows it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  try {
    RecordsFromJson(deep);
    ADD_FAILURE() << "a file nested 100,000 deep was taken";
  } catch (const DamagedRecords& error) {
    EXPECT_NE(std::string(error.what()).find("nest"), std::string::npos) << error.what();
  }
  // good.substr(1) drops the opening brace, so the result is the good file with one extra member,
  // "s", first. Its 1000 brackets sit inside a string, so the depth check must skip string
  // contents.
  EXPECT_NO_THROW(RecordsFromJson("{\"s\": \"" + std::string(1000, '[') + "\", " +
                                  good.substr(1)))
      << "brackets inside a text are no nesting";
}

// The damaged file is set aside at full size, but the notice quotes only an excerpt. The round is
// still recorded in a new file, and no .lock file is left beside it.
TEST_F(Records, ADeeplyNestedFileIsKeptAsideWithAShortReasonAndTheRoundIsRecorded) {
  fs::create_directories(dir / "data");
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  writeFile(file(), deep);
  win(50);
  std::string notice;
  for (const std::string& line : takeLog())
    if (line.find("message warning") == 0) notice = line;
  EXPECT_NE(notice.find("honor-roll.damaged.json"), std::string::npos) << notice;
  EXPECT_LT(notice.size(), 600u) << "the notice quotes no more than an excerpt";
  EXPECT_EQ(readFile((dir / "data" / DamagedHonorRollFile).string()), deep);
  EXPECT_EQ(RecordsFromJson(readFile(file())).Totals.Played, 1);
  EXPECT_FALSE(fs::exists(file() + ".lock")) << "no lock is left behind";
}

// A file of a later version is renamed aside when the window opens, so the window shows only its
// heading and the original name no longer exists.
TEST_F(Records, ANewerFileIsKeptAsideWhenTheHonorRollOpens) {
  fs::create_directories(dir / "data");
  const std::string newer = R"({"version": 7})";
  writeFile(file(), newer);
  EXPECT_EQ(openHonorRoll().size(), 1u);
  const auto log = takeLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_NE(log[0].find("later version"), std::string::npos) << log[0];
  EXPECT_EQ(readFile((dir / "data" / NewerHonorRollFile).string()), newer);
  EXPECT_FALSE(fileExists(file()));
}

// Counts at the bound the reader takes stay there as rounds are added: the game never writes a
// file it would then set aside as damaged.
TEST_F(Records, CountsAtTheirBoundStayThereAndTheFileReadsBack) {
  // The totals start at 1,000,000,000 and 999,999,999. After a win, played, won and both runs stay
  // at 1,000,000,000, so the file written is one the reader accepts and nothing is set aside.
  fs::create_directories(dir / "data");
  writeFile(file(), R"({"version": 1, "totals": {"played": 1000000000, "won": 1000000000,
      "lost": 999999999, "solved": 0, "currentRun": 1000000000, "bestRun": 1000000000},
      "best": []})");
  win(50);
  for (const std::string& line : takeLog())
    EXPECT_NE(line.rfind("message warning", 0), 0u) << line;
  const RecordTotals totals = RecordsFromJson(readFile(file())).Totals;
  EXPECT_EQ(totals, (RecordTotals{1'000'000'000, 1'000'000'000, 999'999'999, 0, 1'000'000'000,
                                  1'000'000'000}));
  EXPECT_FALSE(fs::exists(dir / "data" / DamagedHonorRollFile));
}

TEST(HonorRollFile, ALongRoundsTimeReadsBackUpToItsBound) {
  HonorRoll roll;
  // 2,000,000,000 ms fits in 32 bits, and the end time of 4,000,000,000 does too.
  RoundRecord r = Won(60, 2'000'000'000u);  // 23 days: past 10^9, within the 32 bits it is kept in
  r.Story.Events = {{0, RatingCause::Start, 60, 60}};
  r.Story.EndTime = 4'000'000'000u;
  roll.Add(r);
  const HonorRoll back = RecordsFromJson(RecordsToJson(roll));
  ASSERT_EQ(back.Best.size(), 1u);
  EXPECT_EQ(back.Best[0].Milliseconds, 2'000'000'000u);
  EXPECT_EQ(back.Best[0].Story.EndTime, 4'000'000'000u);
  std::string json = RecordsToJson(roll);
  // The first "2000000000" in the text becomes 4294967296, which is 2^32, one past the largest
  // 32-bit value, and the file is refused.
  json.replace(json.find("2000000000"), 10, "4294967296");
  EXPECT_THROW(RecordsFromJson(json), DamagedRecords) << "one past the bound";
}

namespace {

// A day's record with only the date, outcome and rating set; BeginDay keys days by the date.
DayRecord DayOf(const char* date, RoundOutcome outcome, int rating) {
  DayRecord d;
  d.Date = date;
  d.Outcome = outcome;
  d.Rating = rating;
  return d;
}

}  // namespace

// Merging takes b's rounds that a lacks, keeps the better record for a day both hold, and keeps
// b's totals under b's home, apart from a's.
TEST(RecordsMerge, TakesWhatIsNewKeepsTheBetterDayAndCountsNothingTwice) {
  HonorRoll a;
  a.Home = "aaaa";
  a.Add(Won(40));
  a.Add(Won(30));
  a.BeginDay(DayOf("2026-12-13", RoundOutcome::Won, 40));
  a.BeginDay(DayOf("2026-12-14", RoundOutcome::Lost, 20));
  HonorRoll b;
  b.Home = "bbbb";
  b.Add(Won(30));  // the same round as a's: listed once
  RoundRecord later = Won(50);
  later.Date = "2026-12-20 10:00";
  b.Add(later);
  b.Add(Won(45, 1000, 5, "B"));
  b.BeginDay(DayOf("2026-12-14", RoundOutcome::Won, 35));  // better than a's loss
  b.BeginDay(DayOf("2026-12-13", RoundOutcome::Won, 30));  // worse than a's win
  b.BeginDay(DayOf("2026-12-15", RoundOutcome::Lost, 10));

  HonorRoll merged = a;
  // b brings two rounds a lacks (the later 50 and the B 45) and two days that change the merge:
  // the 14th, where a win beats a loss, and the new 15th. It also brings one other home. The 13th
  // stays a's, since a's 40 beats 30.
  EXPECT_EQ(MergeRecords(merged, b), (MergeCount{2, 2, 1}));
  EXPECT_EQ(Tables(merged), "A/10: 50 40 30 B/10: 45");
  ASSERT_EQ(merged.Days.size(), 3u);
  EXPECT_EQ(merged.Day("2026-12-13")->Rating, 40);
  EXPECT_EQ(merged.Day("2026-12-14")->Outcome, RoundOutcome::Won);
  // All the totals together: a's two rounds and b's three.
  EXPECT_EQ(merged.AllTotals().Played, 5);
  EXPECT_EQ(merged.AllTotals().Won, 5);
  EXPECT_EQ(merged.Totals, a.Totals) << "this home's own totals stay its own";

  // Again, and back by way of the other home: nothing is taken twice, nothing counted twice.
  EXPECT_EQ(MergeRecords(merged, b), MergeCount{});
  HonorRoll back = b;
  // Going back through b brings a's totals as another home. b's own home in merged is not counted
  // again, so the sum stays at 5.
  MergeRecords(back, merged);
  EXPECT_EQ(back.AllTotals().Played, 5);
  EXPECT_EQ(MergeRecords(merged, back), MergeCount{});
  EXPECT_EQ(merged.AllTotals().Played, 5);

  // The other home played on: its totals grow, once.
  b.Add(Won(20));
  EXPECT_EQ(MergeRecords(merged, b).Homes, 1);
  EXPECT_EQ(merged.AllTotals().Played, 6);

  // The merged records read back whole, in the layout that knows homes.
  const std::string json = RecordsToJson(merged);
  // A roll that holds other homes is written with version 4.
  EXPECT_NE(json.find("\"version\": 4"), std::string::npos);
  const HonorRoll read = RecordsFromJson(json);
  EXPECT_EQ(read.Home, "aaaa");
  EXPECT_EQ(read.OtherHomes, merged.OtherHomes);
  EXPECT_EQ(read.AllTotals(), merged.AllTotals());
  // A records file copied as it was, with no home's name, is named by what it holds.
  HonorRoll plain;
  // plain has no home's name. Its first merge adds it as a home, and the second finds the same
  // content under the same name and takes nothing.
  plain.Add(Won(10));
  EXPECT_EQ(MergeRecords(merged, plain).Homes, 1);
  EXPECT_EQ(MergeRecords(merged, plain).Homes, 0);
}

// Exports from one data folder, then imports into a second folder that already holds a round of
// its own.
TEST_F(Records, ExportedRecordsMergeIntoAnotherHomeAndAFileThatCannotBeReadChangesNothing) {
  win(50);
  const std::string exported = (dir / "records-export.json").string();
  // The file dialog's answer must be queued before the window opens, because Export asks for the
  // path while the modal is running.
  services.answerFileDialog(exported);
  services.closeNextModal(modal::Ok, [&](Form& form) {
    dynamic_cast<TfrmHonorRoll&>(form).ExportButton.OnClick();
  });
  services.dispatch([&] { main().Command("mHonorRoll")->OnClick(); });
  ASSERT_TRUE(fs::exists(exported));
  std::vector<std::string> said = messages();
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said.back().find("exported to"), std::string::npos) << said.back();

  // Another home with a round of its own takes them in.
  program.reset();
  services.DataFolder = (dir / "data2").string();
  start();
  win(40);
  const std::string home2 = (dir / "data2" / HonorRollFile).string();
  // Each import opens the Honor Roll, presses Import inside the modal and reads the totals before
  // the window closes. takeLog first, so that messages() shows only this import.
  auto import = [&](const std::string& path) {
    takeLog();
    services.answerFileDialog(path);
    std::string totals;
    services.closeNextModal(modal::Ok, [&](Form& form) {
      auto& window = dynamic_cast<TfrmHonorRoll&>(form);
      window.ImportButton.OnClick();
      totals = window.lTotals.Caption;
    });
    services.dispatch([&] { main().Command("mHonorRoll")->OnClick(); });
    return totals;
  };
  EXPECT_NE(import(exported).find("Rounds played: 2 (won 2"), std::string::npos);
  said = messages();
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said.back().find("1 best round, 0 days, and the totals of 1 other home"),
            std::string::npos)
      << said.back();
  // A second import of the same file finds the other home's totals already there and leaves the
  // count at 2.
  EXPECT_NE(import(exported).find("Rounds played: 2 (won 2"), std::string::npos)
      << "imported twice, counted once";

  // A file that cannot be imported says why, and the records are as they were.
  const std::string before = readFile(home2);
  const std::string bad = (dir / "bad.json").string();
  struct Case {
    std::string What, Said;
  };
  std::vector<Case> cases = {{"damaged", "not JSON"}, {"newer", "later version"}};
  for (const auto& kind : ruzoror::testing::HostileKinds()) cases.push_back({kind.What, kind.Said});
  for (const Case& c : cases) {
    if (c.What == "damaged") {
      writeFile(bad, "{\"version\": 4, \"totals\": ");
    } else if (c.What == "newer") {
      writeFile(bad, "{\"version\": 99}");
    } else {
      // The hostile kinds make the file itself unreadable in various ways. The message each one
      // gives comes from HostileKinds.
      for (const auto& kind : ruzoror::testing::HostileKinds()) {
        if (kind.What == c.What) {
          ASSERT_TRUE(ruzoror::testing::MakeHostile(bad, kind.Kind));
        }
      }
    }
    import(bad);
    said = messages();
    ASSERT_FALSE(said.empty()) << c.What;
    EXPECT_NE(said.back().find("could not be imported, and nothing changed"), std::string::npos)
        << c.What << ": " << said.back();
    EXPECT_NE(said.back().find(c.Said), std::string::npos) << c.What << ": " << said.back();
    EXPECT_EQ(readFile(home2), before) << c.What;
  }
  // The error_code form of remove_all does not throw if the bad file is already gone or cannot be
  // removed.
  std::error_code ignored;
  fs::remove_all(bad, ignored);
}
