// The round's story as the round model writes it: every change of the rating with its cause and
// time, totals that add up to the rating the round ends with, however it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "board_notation.h"
#include "rules/board_model.h"

using ruzoror::testing::Edit;
using namespace ruzoror::rules;
using namespace ruzoror::testing;

namespace {

// Each row scripts one round: its board, starting rating, clock at start and steps, then the exact
// totals line, final rating, outcome and end time expected, the end time counted from the start.
struct Script {
  const char* what;
  const char* board;
  int start;
  std::uint32_t clockAtStart;
  // "w MS" waits, "d S T" drops S on T, "t" is a penalty tick, "c" is a clue that picks cell 5,
  // "s" solves.
  const char* steps;
  const char* totals;
  int finalRating;
  RoundOutcome outcome;
  std::uint32_t endTime;
};

}  // namespace

// Worked for the first row, with good 2, bad -1, clue cost 2 and penalty -1: 50 + 8 - 2 + 4 - 2 -
// 1 = 57.
TEST(RoundStory, TotalsAddUpToTheRatingTheRoundEndsWith) {
  // Traced rows: below 0, a -3 penalty on a rating of 1 is recorded as -1 so the story ends at 0;
  // at 99, two good drops add only +1, to 100; the clock wraps 256 after start, yet the end time
  // is 512.
  const Script table[] = {
      {"won, with a bit of everything", "C* A=T T=A ; D* O=G G=O", 50, 1000,
       "w 1000 d 2 5 w 500 d 2 5 w 3000 t c w 250 d 2 3",
       "4 good drops +8, 2 bad drops \x96"
       "2, 2 words +4, 1 clue \x96"
       "2, 1 penalty \x96"
       "1",
       57, RoundOutcome::Won, 4750},
      {"lost to the timer", "C* A=O T=G ; D* O=A G=T", 3, 0, "w 10 d 6 2 w 10 t w 10 t",
       "0 good drops 0, 1 bad drop \x96"
       "1, 0 words 0, 0 clues 0, 2 penalties \x96"
       "2",
       0, RoundOutcome::Lost, 30},
      {"lost below 0: the story ends at 0, as the board shows it", "C* A=T T=A", 1, 0,
       "w 5 p3 t",
       "0 good drops 0, 0 bad drops 0, 0 words 0, 0 clues 0, 1 penalty \x96"
       "1",
       0, RoundOutcome::Lost, 5},
      {"given up: the rating goes to 0 as a change of its own", "C* A=T T=G G=A ; D* O=G G=O", 50,
       0, "w 100 d 2 4 w 900 s",
       "1 good drop +2, 0 bad drops 0, 0 words 0, 0 clues 0, 0 penalties 0, 1 give-up \x96"
       "52",
       0, RoundOutcome::Solved, 1000},
      {"at 100 a good drop moves the rating by what is left", "C* A=T T=A ; D* O=G G=O", 99, 0,
       "d 2 3", "2 good drops +1, 0 bad drops 0, 1 word 0, 0 clues 0, 0 penalties 0", 100,
       RoundOutcome::InPlay, 0},
      {"the tick counter wraps during the round", "C* A=T T=A", 40, 0xFFFFFF00u, "w 512 d 2 3",
       "2 good drops +4, 0 bad drops 0, 1 word +2, 0 clues 0, 0 penalties 0", 46, RoundOutcome::Won,
       512},
  };
  for (const Script& s : table) {
    std::uint32_t now = s.clockAtStart;
    BoardModel b;
    // All rows share these parameters, a clue cost of 2 and two clues; the clock lambda reads now
    // by reference, so each w step moves the time the model sees.
    Edit(b).Parameters.good = 2;
    Edit(b).Parameters.bad = -1;
    Edit(b).Parameters.penalty = -1;
    Edit(b).Parameters.pop = 3;
    Edit(b).Parameters.word = 0;
    Edit(b).ClueCost = 2;
    b.SetClock([&now] { return now; });
    SetUpModel(b, s.board);
    // The Penalties phase lets each t step charge the penalty.
    Edit(b).TimerPhase = TimerPhase::Penalties;
    Edit(b).CluesLeft = 2;
    // The words drawn while a round is built count up a rating the start replaces.
    b.AddToRating(1, RatingCause::WordDrawn);
    Edit(b).Rating = 0;
    b.AddToRating(s.start, RatingCause::Start);

    std::istringstream steps(s.steps);
    // Tokens that match no step are skipped; the numbers after w and d are read from the same
    // stream.
    for (std::string step; steps >> step;) {
      if (step == "w") {
        std::uint32_t ms = 0;
        steps >> ms;
        now += ms;
      } else if (step == "d") {
        int source = 0, target = 0;
        steps >> source >> target;
        b.Drop(source, target, [](int) { return 0; });
      } else if (step == "t") {
        b.TimerTick();
      } else if (step == "p3") {
        Edit(b).Parameters.penalty = -3;
      } else if (step == "c") {
        b.GiveClue([](int n) { return 4 % n; });
      } else if (step == "s") {
        b.Solve();
      }
    }

    const RoundStory& story = b.Story();
    ASSERT_TRUE(story.started()) << s.what;
    EXPECT_EQ(story.Events.front().Cause, RatingCause::Start) << s.what;
    EXPECT_EQ(story.Events.front().Time, 0u) << s.what;
    EXPECT_EQ(story.StartRating(), s.start) << s.what;
    EXPECT_EQ(story.TotalsLine(), s.totals) << s.what;
    EXPECT_EQ(story.Outcome, s.outcome) << s.what;
    if (s.outcome != RoundOutcome::InPlay) {
      EXPECT_EQ(story.EndTime, s.endTime) << s.what;
    }
    // Each event follows from the one before it, and the totals add up to the end.
    int rating = 0, sum = 0;
    std::uint32_t time = 0;
    for (const StoryEvent& e : story.Events) {
      // Each event's Rating must equal the one before plus its Change, starting from 0, and its
      // time must never go back.
      EXPECT_EQ(e.Rating, rating + e.Change) << s.what;
      EXPECT_GE(e.Time, time) << s.what;
      rating = e.Rating;
      time = e.Time;
    }
    // The start rating plus every cause's points, Reset and Other included, must reach the final
    // rating, which is the model's rating floored at 0.
    for (RatingCause cause :
         {RatingCause::GoodDrop, RatingCause::BadDrop, RatingCause::Word, RatingCause::Clue,
          RatingCause::Penalty, RatingCause::Solve, RatingCause::Reset, RatingCause::Other})
      sum += story.Total(cause).Points;
    EXPECT_EQ(story.StartRating() + sum, story.FinalRating()) << s.what;
    EXPECT_EQ(story.FinalRating(), s.finalRating) << s.what;
    EXPECT_EQ(story.FinalRating(), std::max(b.Rating(), 0)) << s.what;
  }
}

// The drop of 2 on itself is no move, so Moves counts the bad drop and the good one as 2; a Start
// after a new board begins a fresh story with one event, no moves, in play and not kept.
TEST(RoundStory, ANewStartBeginsANewStoryAndTheMovesAreCounted) {
  std::uint32_t now = 0;
  BoardModel b;
  Edit(b).Parameters.good = 1;
  Edit(b).Parameters.bad = -1;
  b.SetClock([&now] { return now; });
  SetUpModel(b, "C* A=O T=G ; D* O=A G=T");
  b.AddToRating(50, RatingCause::Start);
  b.Drop(2, 6, [](int) { return 0; });  // bad
  b.Drop(2, 2, [](int) { return 0; });  // on itself: no move
  b.Drop(2, 5, [](int) { return 0; });
  EXPECT_EQ(b.Story().Moves, 2);
  now = 5000;
  SetUpModel(b, "C* A=T T=A");
  Edit(b).Rating = 0;
  b.AddToRating(40, RatingCause::Start);
  ASSERT_EQ(b.Story().Events.size(), 1u);
  EXPECT_EQ(b.Story().Moves, 0);
  EXPECT_EQ(b.Story().Outcome, RoundOutcome::InPlay);
  EXPECT_FALSE(b.Story().Kept);
}
