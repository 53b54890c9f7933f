// The rating and the end of a round: AddToRating's bands, cap, reset and lost round, the timer it
// hands back, ShowAnswers and RoundWon.
#include <gtest/gtest.h>

#include "program_fixture.h"

using ruzoror::testing::Edit;
using namespace ruzoror;
using namespace ruzoror::platform;
using Rating = ruzoror::testing::ProgramFixture;

namespace {

// Two rows, "CAT" as C|A|T and "DOG" as DO|G, laid in cells as a round would have them.
void fixtureBoard(game::TfrmMain& main) {
  game::BoardModel& b = main.Board;
  const struct {
    const char* part;
    int word;
    const char* whole;
    bool first;
  } cells[] = {{"C", 0, "CAT", true},
               {"A", 0, "CAT", false},
               {"T", 0, "CAT", false},
               {"DO", 1, "DOG", true},
               {"G", 1, "DOG", false}};
  // Cells are numbered from 1: the pre-increment makes the first pass write Cells[1] and leaves
  // CellCount at 5 after the loop.
  Edit(b).CellCount = 0;
  for (const auto& c : cells) {
    const int n = ++Edit(b).CellCount;
    game::tTile& cell = Edit(b).Cells[static_cast<std::size_t>(n)];
    cell.HomeText = c.part;
    cell.WordIndex = c.word;
    cell.Word = c.whole;
    cell.FirstInWord = c.first;
    cell.Shown = c.part;
    cell.State = game::CellState::Red;
    // The tile is drawn from its cell before it is shown, and its width of 74 gives ShowAnswers
    // something to widen.
    main.ShowCell(n);
    main.Tile(n).Visible = true;
    main.Tile(n).Width = 74;
  }
  // Two words, none placed; the lost-round test checks that WordsLeft is still 2 afterwards.
  Edit(b).WordsLeft = 2;
  Edit(b).RoundInPlay = true;
}

}  // namespace

TEST_F(Rating, BandsFollowTheRatingWithTheirBorders) {
  start();
  // Each band is given by both of its borders, so 86 and 85 must land in different colours.
  const std::pair<int, Color> table[] = {
      {100, 0x7E015C}, {86, 0x7E015C}, {85, 0xA00000}, {71, 0xA00000},
      {70, 0x808000},  {56, 0x808000}, {55, 0x00800D}, {41, 0x00800D},
      {40, 0x545ACD},  {26, 0x545ACD}, {25, 0x0A15F5}, {1, 0x0A15F5},
  };
  for (const auto& [rating, colour] : table) {
    // Starting from 0 makes AddToRating(rating) land exactly on the rating in the table.
    Edit(main().Board).Rating = 0;
    main().AddToRating(rating);
    EXPECT_EQ(main().Counter.Color, colour) << rating;
    EXPECT_EQ(main().Counter.Caption, std::to_string(rating));
    EXPECT_EQ(game::RatingColor(rating), colour);
  }
}

TEST_F(Rating, DeltasAreAddedAndCappedAt100) {
  start();
  struct Case {
    long before;
    int delta;
    long after;
  } table[] = {{90, 5, 95}, {90, 30, 100}, {100, 1, 100}, {50, -20, 30}, {2, -1, 1}};
  for (const Case& c : table) {
    Edit(main().Board).Rating = c.before;
    main().AddToRating(c.delta);
    EXPECT_EQ(main().Rating(), c.after) << c.before << " + " << c.delta;
  }
  // The last case leaves the rating at 1, which falls in the lowest band.
  EXPECT_EQ(main().Counter.Color, 0x0A15F5u);
}

TEST_F(Rating, TheTimerIsHandedBackAsItWasAndRestartsItsInterval) {
  start();
  Edit(main().Board).Rating = 50;
  main().AddToRating(3);
  EXPECT_FALSE(main().Timer1.enabled()) << "disabled stays disabled";

  // With 4000 of the 5000 ms already gone, AddToRating must restart the wait: the next tick is a
  // whole 5000 ms from now, not 1000.
  main().Timer1.setInterval(5000);
  main().Timer1.setEnabled(true);
  services.advance(4000);
  main().AddToRating(-1);
  EXPECT_TRUE(main().Timer1.enabled());
  EXPECT_EQ(services.nextTick(main().Timer1), services.Now + 5000) << "a whole interval again";
}

TEST_F(Rating, ReachingZeroOrLessLosesTheRound) {
  start();
  const struct {
    long before;
    int delta;
  } table[] = {{1, -1}, {3, -10}, {80, 0}};
  // The board is rebuilt for each case because a lost round shows the answers on its tiles.
  for (const auto& c : table) {
    fixtureBoard(main());
    main().Timer1.setEnabled(true);
    main().bTimer.setEnabled(true);
    Edit(main().Board).Rating = c.before;
    main().AddToRating(c.delta);
    EXPECT_EQ(main().LB.Caption, "Sorry, please try again.");
    EXPECT_EQ(main().LB.Font.Color, colors::Maroon);
    EXPECT_FALSE(main().LB.Font.Bold);
    EXPECT_FALSE(main().Timer1.enabled());
    EXPECT_FALSE(main().bTimer.enabled());
    EXPECT_EQ(main().Counter.Caption, "0");
    // The stored rating may go below zero: 3 - 10 leaves -7, while the counter still shows 0.
    EXPECT_EQ(main().Rating(), c.delta == 0 ? 0 : c.before + c.delta) << "the value itself stays";
    // Both menus: nothing is left to solve or to give a clue for.
    for (MenuItem* item : {main().Command("mSolve"), main().Command("mReveal"), main().Command("Solve1"), main().Command("Clue1")})
      EXPECT_FALSE(item->enabled()) << item->name();
    EXPECT_EQ(main().Board.WordsLeft(), 2) << "a lost round leaves WordsLeft as it was";
    EXPECT_EQ(main().Tile(1).Caption, "CAT") << "the answers show";
  }
}

TEST_F(Rating, ShowAnswersLeavesOneBlueTilePerRowShowingItsWord) {
  start();
  fixtureBoard(main());
  chooseSetting([](game::KeptSettings& s) { s.HoverHints = false; });
  main().Solve1Click();
  const std::pair<const char*, bool> shown[] = {
      {"CAT", true}, {"CAT", false}, {"CAT", false}, {"DOG", true}, {"DOG", false}};
  // Each row keeps only its first cell visible, showing the whole word; every cell is widened to
  // 222, turns blue and takes no drops.
  for (int n = 1; n <= 5; ++n) {
    const Panel& tile = main().Tile(n);
    EXPECT_EQ(tile.Caption, shown[n - 1].first);
    EXPECT_EQ(tile.Visible, shown[n - 1].second);
    EXPECT_EQ(tile.Width, 222);
    EXPECT_EQ(tile.Font.Color, game::tileColors::Blue);
    EXPECT_FALSE(tile.ShowHint);
    EXPECT_FALSE(tile.acceptsDrops());
    EXPECT_EQ(tile.DragMode, DragMode::Manual);
  }
}

TEST_F(Rating, AWonRoundShowsOneOfTheFourMessagesUnlessBeingSolved) {
  start();
  std::set<std::string> seen;
  // Forty wins give each of the four captions its chance to appear; the set must hold exactly
  // those four, no more.
  for (int round = 0; round < 40; ++round) {
    main().bTimer.setEnabled(true);
    main().Timer1.setEnabled(true);
    main().RoundWon();
    seen.insert(main().LB.Caption);
    EXPECT_EQ(main().LB.Font.Color, colors::Maroon);
    EXPECT_FALSE(main().bTimer.enabled());
    EXPECT_FALSE(main().Timer1.enabled());
    EXPECT_FALSE(main().Command("mSolve")->enabled());
    EXPECT_FALSE(main().Command("mReveal")->enabled());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Success !", "Complete !", "Done !", "Finished !"}));

  // The caption is set by hand first, so finding it unchanged proves that RoundWon wrote nothing
  // while Solving is set.
  main().LB.Caption = "Try again.";
  Edit(main().Board).Solving = true;
  main().RoundWon();
  EXPECT_EQ(main().LB.Caption, "Try again.") << "no win message while solving";
}
