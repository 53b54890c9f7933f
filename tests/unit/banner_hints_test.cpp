// The banner's tips scrolling through the status line and the quiet line after the last one;
// hover hints switched off and on; a double-click on the board starting New Game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_board.h"
#include "program_fixture.h"
#include "wordlists/packing.h"

using ruzoror::testing::Edit;
using namespace ruzoror;
using namespace ruzoror::platform;
using BannerAndHints = ruzoror::testing::ProgramFixture;

namespace {

const std::vector<std::string> kTips = {
    "Press <F7> for Options or <F2> to start a New Round",
    "Each horizontal row must hold a correct word or phrase.",
    "Each row is composed of multiple cells, each containing part of a word or phrase.",
    "Red cells in each row must be moved to correct spot in correct row to form each correct word "
    "or phrase.",
    "Using a <Clue> will cost you points.",
    "Drag and drop RED cell onto another red cell to try to match definitions.",
    "GREEN letters show a cell in the CORRECT position; green cells cannot be moved.",
    "RED letters show a cell is in the WRONG position - drag it to the correct position.",
    "Change cell colors via the Options menu.",
    "With Definitions ON, moving your cursor over any cell gives you a clue to the word.",
    "Change letter fonts via the Options menu.",
    "Press <F8> to view and change cell styles.",
    "Click Options > Banner to turn off this banner.",
    "Set a handicap to increase or decrease difficulty.",
};

// A message as it enters the line: 18 spaces in front, 16 behind.
std::string entering(const std::string& message) {
  return std::string(18, ' ') + message + std::string(16, ' ');
}

}  // namespace

TEST_F(BannerAndHints, TipsScrollInTheirOrderThenTheLineStaysQuietUntilBannerIsClicked) {
  start();
  game::TfrmMain& m = main();
  m.Command("Banner")->Click();
  EXPECT_FALSE(m.Command("Banner")->checked());
  EXPECT_TRUE(m.LB.Caption.empty()) << "turning the banner off empties the line at once";
  EXPECT_FALSE(m.bTimer.enabled());
  m.Command("Banner")->Click();
  ASSERT_EQ(m.LB.Caption, entering(kTips[0])) << "turning it on starts again at tip 1";
  EXPECT_EQ(m.LB.Font.Color, colors::Navy);

  // One character leaves per 100 ms tick: tip 1's 85 characters are gone after 8.5 s, and the
  // next tick fetches tip 2.
  services.advance(100);
  EXPECT_EQ(m.LB.Caption, entering(kTips[0]).substr(1));
  services.advance(8400);
  EXPECT_TRUE(m.LB.Caption.empty());
  services.advance(100);
  EXPECT_EQ(m.LB.Caption, entering(kTips[1]));

  // The rest of the cycle, tick by tick: each tip once, in order, whole.
  std::vector<std::string> shown = {kTips[0], kTips[1]};
  for (int tick = 0; tick < 3000 && m.bTimer.enabled(); ++tick) {
    const std::size_t before = m.LB.Caption.size();
    services.advance(100);
    const std::string& line = m.LB.Caption;
    if (line.size() > before) {
      ASSERT_GE(line.size(), 34u) << line;
      EXPECT_EQ(line, entering(line.substr(18, line.size() - 34)));
      shown.push_back(line.substr(18, line.size() - 34));
    }
  }
  EXPECT_EQ(shown, kTips);

  // After the last tip the line is quiet and the clock stopped, with the count back at 0.
  EXPECT_TRUE(m.LB.Caption.empty());
  EXPECT_FALSE(m.bTimer.enabled());
  EXPECT_EQ(m.BannerIndex, 0);
  services.advance(60000);
  EXPECT_TRUE(m.LB.Caption.empty());

  m.Command("Banner")->Click();
  m.Command("Banner")->Click();
  EXPECT_EQ(m.LB.Caption, entering(kTips[0]));
  EXPECT_TRUE(m.bTimer.enabled());
}

TEST_F(BannerAndHints, HoverHintsOffAndOnReachTheWholeApplicationAndTheTilesTurningGreen) {
  start();
  game::TfrmMain& m = main();
  EXPECT_TRUE(m.Command("mHints")->checked());
  EXPECT_TRUE(services.Application.ShowHint);
  EXPECT_TRUE(m.Counter.ShowHint);
  EXPECT_EQ(m.Counter.Hint, "This is your rating. The closer to 100, the better the score.");

  // A drop that places tiles 2 and 3 and merges them with tile 1.
  auto placeAndMerge = [&] {
    ruzoror::testing::SetUpBoard(m, "C* A=T T=A ; D* O=G G=O");
    Edit(m.Board).WordsWanted = 10;  // no rising difficulty in the way
    Edit(m.Board).Rating = 50;
    Panel& target = m.Tile(3);
    Panel& source = m.Tile(2);
    services.dispatch([&] { target.OnDragDrop(target, source); });
    return &m.Tile(1);
  };

  for (const bool on : {false, true}) {
    services.dispatch([&] { m.Command("mHints")->Click(); });
    EXPECT_EQ(m.Command("mHints")->checked(), on);
    EXPECT_EQ(services.Application.ShowHint, on) << "no hint anywhere, the rating's included";
    pick(fo().Def, !on);  // what a tile shows when set up for the round, the other way round
    const Panel* merged = placeAndMerge();
    EXPECT_EQ(merged->Caption, "CAT");
    EXPECT_EQ(merged->ShowHint, on) << "a tile turning green follows Hover Hints";
  }
}

TEST_F(BannerAndHints, ADoubleClickOnTheBoardStartsNewGame) {
  put("DICT/English.DICT", wordlists::PackList(ruzoror::testing::AllLengthsList(60), "e"));
  start();
  takeLog();
  game::TfrmMain& m = main();
  ASSERT_TRUE(m.pGame.OnDblClick);
  services.dispatch(m.pGame.OnDblClick);
  const game::BoardModel& b = m.Board;
  EXPECT_EQ(b.RoundWords().size(), 10u);
  EXPECT_EQ(b.WordsLeft(), 10);
  EXPECT_GT(b.CellCount(), 10);
  EXPECT_EQ(b.TimerPhase(), game::TimerPhase::Waiting);
  EXPECT_TRUE(m.Timer1.enabled());
  EXPECT_EQ(m.LB.Caption, entering("Drag a red cell to another red cell to form a word"));
  for (int n = 1; n <= b.CellCount(); ++n) EXPECT_TRUE(main().Tile(n).Visible) << n;
}
