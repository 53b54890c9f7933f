// Play on small fixture boards: drops and their scores and sounds, merging and completed words,
// the rising difficulty, the penalty timer, Clue and Solve.
#include <gtest/gtest.h>

#include <set>

#include "fixture_board.h"
#include "program_fixture.h"

using ruzoror::testing::Edit;
using namespace ruzoror;
using namespace ruzoror::platform;
using ruzoror::testing::DescribeBoard;
using ruzoror::testing::SetUpBoard;

namespace {

// Each test starts the program, turns sound effects on and music off, fixes the scoring parameters
// and takes the log, so ratings and sound counts below come out exact.
class Play : public ruzoror::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    start();
    chooseSetting([](game::KeptSettings& s) {
      s.SoundEffects = true;
      s.MusicOn = false;
    });  // every effect stops the one before: sounds can be counted
    resetParameters();
    // The start-up's own entries are taken here so that sounds(), which reads through the same
    // log, counts only what the test does.
    takeLog();
  }

  // The expected ratings rest on these values: a placed part scores good = 2, a bad move costs 1
  // (50 becomes 49), and the rating starts at 50; delay and pop are the timer's wait and penalty
  // interval in seconds, as the timer test shows with 2 and 3.
  void resetParameters() {
    game::BoardModel& b = main().Board;
    Edit(b).Parameters.good = 2;
    Edit(b).Parameters.bad = -1;
    Edit(b).Parameters.penalty = -1;
    Edit(b).Parameters.word = 0;
    Edit(b).Parameters.pop = 5;
    Edit(b).Parameters.delay = 10;
    Edit(main().Board).Rating = 50;
  }

  // Cells are numbered from 1, through the first row and then the next, as rowWidth counts them.
  Panel& tile(int n) { return main().Tile(n); }

  // A drag from tile `source` released over tile `target`, as the window hands it over.
  void drop(int target, int source) {
    Panel& t = tile(target);
    Panel& s = tile(source);
    // As in the window, a drop happens only when the source drags automatically and the target's
    // OnDragOver accepts it; a green source or target stops it here, which is how the green cases
    // leave the board as it was.
    if (s.DragMode != DragMode::Automatic || !t.OnDragOver || !t.OnDragOver(t, s)) return;
    // The drop runs through services.dispatch, so the messages a move lets run between its steps
    // are handled as the window would handle them.
    services.dispatch([&] { t.OnDragDrop(t, s); });
  }

  // A press and release on tile n without a drag, as the window hands it over.
  void click(int n) {
    // A tile with no OnClick handler ignores the press.
    if (tile(n).OnClick) services.dispatch([&] { tile(n).OnClick(); });
  }

  // Moves the board cursor to cell n with the arrow keys alone.
  void cursorTo(int n) {
    const game::BoardModel& b = main().Board;
    // The cursor first changes rows with Down or Up until it is on the target's word, then steps
    // Right or Left along it; the 40-step cap ends the loop if it cannot get there, and the
    // assertion then fails.
    for (int step = 0; step < 40 && main().Cursor.Cell() != n; ++step) {
      const int at = main().Cursor.Cell();
      const int row = b.cell(at).WordIndex, wanted = b.cell(n).WordIndex;
      key(row < wanted ? keys::Down : row > wanted ? keys::Up : at < n ? keys::Right : keys::Left);
    }
    ASSERT_EQ(main().Cursor.Cell(), n);
  }

  template <typename Case>
  void expectOutcome(const Case& c, const char* way) {
    EXPECT_EQ(DescribeBoard(main()), c.after) << way << ": " << c.what;
    EXPECT_EQ(main().Rating(), c.rating) << way << ": " << c.what;
    EXPECT_EQ(sounds(), c.sounds) << way << ": " << c.what;
    EXPECT_EQ(main().Board.WordsLeft(), c.wordsLeft) << way << ": " << c.what;
    for (int word = 0; word < 2; ++word) EXPECT_EQ(rowWidth(word), 222) << way << ": " << c.what;
    EXPECT_TRUE(main().pGame.Enabled);
  }

  int sounds() {
    int count = 0;
    // Each effect that plays logs a "stop sound" first, so counting those counts sounds.
    for (const std::string& entry : takeLog()) count += entry == "stop sound";
    return count;
  }

  int rowWidth(int word) {
    // Hidden tiles are skipped, so cells retired by a merge add nothing to the row.
    int width = 0;
    for (int n = 1; n <= main().Board.CellCount(); ++n)
      if (main().Board.cell(n).WordIndex == word && tile(n).Visible)
        width += tile(n).Width;
    return width;
  }
};

}  // namespace

namespace {

// Drops on small boards and what each does; keys and clicks make the same moves.
struct DropCase {
  // Boards are written as DescribeBoard writes them, words separated by " ; "; target and source
  // count cells from 1 across both rows, so in "C* A=T T=A ; D* O=G G=O" cell 4 is D.
  const char* what;
  const char* board;
  int target, source;
  const char* after;
  int rating, sounds, wordsLeft;
};
// In the second case, dropping cell 6 on cell 2 places the part in cell 6 but not the one in cell
// 2, so the rating rises by one good score to 52 with one sound; in the fifth, the same drop
// places nothing and bad takes it to 49.
const DropCase DropCases[] = {
    {"a pair of one word placed: two scores, one sound, and the word completes",
     "C* A=T T=A ; D* O=G G=O", 3, 2, "CAT# ; D* O=G G=O", 50 + 2 + 2 + 2, 1 + 2, 1},
    {"one part placed, the other still wrong", "C* A=G T=A ; D* O=T G=O", 2, 6,
     "C* A=O T=A ; D* O=T G*", 52, 1, 2},
    {"two words placed at once: two scores, two sounds, two merges", "C* A=O T=G ; D* O=A G=T", 2,
     5, "CA* T=G ; DO* G=T", 54, 2, 2},
    {"the word in the board's last row: its last two cells merge", "C* A=D T* ; D=A O=G G=O", 5, 6,
     "C* A=D T* ; D=A OG*", 54, 1, 2},
    {"a bad move: the swap stays", "C* A=O T=G ; D* O=A G=T", 2, 6, "C* A=T T=G ; D* O=A G=O", 49,
     1, 2},
    {"dropping a tile on itself does nothing", "C* A=O T=G ; D* O=A G=T", 2, 2,
     "C* A=O T=G ; D* O=A G=T", 50, 0, 2},
    {"a green tile takes no drop", "C* A=O T=G ; D* O=A G=T", 1, 2, "C* A=O T=G ; D* O=A G=T", 50,
     0, 2},
    {"a green tile cannot be dragged", "C* A=O T=G ; D* O=A G=T", 2, 4, "C* A=O T=G ; D* O=A G=T",
     50, 0, 2},
};

}  // namespace

TEST_F(Play, DropsAreScoredAndMergedAsTheyPlaceParts) {
  // Each case starts from its own board with parameters and log reset, so no case sees the one
  // before.
  for (const DropCase& c : DropCases) {
    SetUpBoard(main(), c.board);
    resetParameters();
    takeLog();
    drop(c.target, c.source);
    expectOutcome(c, "drop");
  }
}

TEST_F(Play, KeyboardAndClickMovesMakeTheSameMovesAsDrops) {
  for (const char* way : {"keys", "Return", "clicks"}) {
    for (const DropCase& c : DropCases) {
      SetUpBoard(main(), c.board);
      resetParameters();
      takeLog();
      // A click on the source picks it up and a click on the target makes the move, as dropping
      // the source on the target would.
      if (std::string(way) == "clicks") {
        click(c.source);
        click(c.target);
      } else {
        // The source is picked up and the move made with Space, or with Return.
        const int select = std::string(way) == "keys" ? keys::Space : keys::Enter;
        // The cursor picks up the source with the chosen key and makes the move on the target with
        // it, and the same outcome must follow as from the drop.
        cursorTo(c.source);
        EXPECT_TRUE(key(select));
        cursorTo(c.target);
        EXPECT_TRUE(key(select));
      }
      expectOutcome(c, way);
    }
  }
}

TEST_F(Play, AThreePartWordMergesTwiceAndTheLastWordWinsTheRound) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  drop(2, 5);
  EXPECT_EQ(DescribeBoard(main()), "CA* T=G ; DO* G=T");
  // Cell 1 now shows "CA" and spans two places of 73.
  EXPECT_EQ(tile(1).Width, 73 + 73) << "the merged tile covers both places";
  // After the merges cell 2 holds T=G and cell 5 G=T, the last cell of each row being retired, so
  // the same drop places the two remaining parts.
  drop(2, 5);
  EXPECT_EQ(main().Board.WordsLeft(), 0);
  // 62 is the first drop's 54, as in its DropCases row, plus 8 for the second drop.
  EXPECT_EQ(main().Rating(), 50 + 4 + 4 + 2 + 2);
  // The round is won: the answers show and a win message stands on the status line.
  EXPECT_EQ(DescribeBoard(main()), "CAT# ; DOG#");
  EXPECT_EQ(tile(1).Width, 222);
  const std::string message = main().LB.Caption;
  // The win message is one of four texts, any of which the test accepts.
  EXPECT_TRUE(message == "Success !" || message == "Complete !" || message == "Done !" ||
              message == "Finished !")
      << message;
  // After a win, Solve and Clue are off in both menus.
  for (MenuItem* item : {main().Command("mSolve"), main().Command("mReveal"), main().Command("Solve1"), main().Command("Clue1")})
    EXPECT_FALSE(item->enabled()) << item->name() << " after a win";
}

TEST_F(Play, DraggingTravelsWithTheTextWhenPartsMerge) {
  // Cells 1 to 5 are the first word and 6 to 8 the second; dropping 7 on 3 places C and R, so B
  // and C merge, Q and R merge, and the parts after each merge move one cell left.
  SetUpBoard(main(), "A=Q B* C=R D=S E* ; Q* R=C S=A");
  drop(3, 7);
  EXPECT_EQ(DescribeBoard(main()), "A=Q BC* D=S E* ; QR* S=A");
  // Cell 3 now holds part 4: still red and draggable; cell 4 holds part 5: green, not draggable.
  EXPECT_EQ(tile(3).Caption, "S");
  EXPECT_EQ(tile(3).Font.Color, game::tileColors::Red);
  EXPECT_EQ(tile(3).DragMode, DragMode::Automatic);
  EXPECT_TRUE(tile(3).acceptsDrops());
  EXPECT_EQ(tile(4).Caption, "E");
  EXPECT_EQ(tile(4).DragMode, DragMode::Manual);
  EXPECT_FALSE(tile(4).acceptsDrops());
  // The first row's last cell, emptied by the merge, is retired: hidden, with "?" as its word and
  // the retired word index, so neither moves nor width counts take it for part of a word.
  const game::tTile& retired = main().Board.cell(5);
  EXPECT_FALSE(tile(5).Visible);
  EXPECT_EQ(tile(5).Caption, "??");
  EXPECT_EQ(retired.Word, "?");
  EXPECT_EQ(retired.WordIndex, game::RetiredWord);
  EXPECT_EQ(tile(5).Font.Color, game::tileColors::Retired);
  EXPECT_EQ(rowWidth(0), 222);
  // The moved red part is still dragged and dropped on like any red part.
  drop(3, 7);
  EXPECT_EQ(DescribeBoard(main()), "A=Q BC* D=A E* ; QRS#");
}

TEST_F(Play, TheRoundGetsHarderFromTheThirdOfTenWords) {
  // Ten words, "AA* A=ZA ZA=A" and so on, each three cells with the last two swapped, so drop(2,
  // 3), drop(5, 6) and drop(8, 9) each complete one word.
  std::string board;
  for (char c = 'A'; c < 'A' + 10; ++c) {
    const std::string s(1, c);
    board += (board.empty() ? "" : " ; ") + s + s + "* " + s + "=Z" + s + " Z" + s + "=" + s;
  }
  SetUpBoard(main(), board);
  game::BoardModel& b = main().Board;
  auto parameters = [&] { return std::array{b.penalty(), b.bad(), b.pop()}; };
  const auto before = parameters();
  drop(2, 3);
  drop(5, 6);
  EXPECT_EQ(b.WordsLeft(), 8);
  EXPECT_EQ(parameters(), before) << "8 is not below 10 - 2";
  drop(8, 9);
  EXPECT_EQ(b.WordsLeft(), 7);
  const auto after = parameters();
  // Exactly one parameter is made harder once 7 words are left: penalty or bad one lower, from -1
  // to -2, or pop set to 3.
  const int changed = (after[0] != before[0]) + (after[1] != before[1]) + (after[2] != before[2]);
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(after[0] == -2 || after[1] == -2 || after[2] == 3) << "pop 5 / 10 = 0, raised to 3";
}

TEST_F(Play, HarderNeverGoesPastItsLimits) {
  game::BoardModel& b = main().Board;
  std::set<int> pops;
  // Over 39 seeds the choice of which parameter gets harder varies; penalty at -6 and bad at -10
  // must never move past those values, and pop must come out 3 in some runs and stay 5 in others.
  for (std::uint32_t seed = 1; seed < 40; ++seed) {
    program->Random.seed(seed);
    SetUpBoard(main(), "A* B=C C=B ; D* E=F F=E ; G* H=I I=H ; J* K=L L=K");
    Edit(b).Parameters.penalty = -6;
    Edit(b).Parameters.bad = -10;
    Edit(b).Parameters.pop = 5;
    drop(2, 3);
    EXPECT_EQ(b.penalty(), -6);
    EXPECT_EQ(b.bad(), -10);
    pops.insert(b.pop());
  }
  EXPECT_EQ(pops, (std::set<int>{3, 5}));
}

TEST_F(Play, ThePenaltyTimerWaitsThenTakesPointsUntilTheRatingChanges) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  game::BoardModel& b = main().Board;
  // The timer is put in its waiting phase with a delay of 2 seconds, so its first tick comes at
  // 2000 ms.
  Edit(b).TimerPhase = game::TimerPhase::Waiting;
  Edit(b).Parameters.delay = 2;
  Edit(b).Parameters.pop = 3;
  main().Timer1.setInterval(b.delay() * 1000);
  main().Timer1.setEnabled(true);
  services.advance(1999);
  EXPECT_EQ(b.TimerPhase(), game::TimerPhase::Waiting);
  services.advance(1);
  // At 2000 ms the wait ends: the timer turns to penalties and its interval becomes pop × 1000 =
  // 3000 ms.
  EXPECT_EQ(b.TimerPhase(), game::TimerPhase::Penalties);
  EXPECT_EQ(main().Timer1.interval(), 3000);
  EXPECT_EQ(main().Rating(), 50) << "the countdown starts: no points yet";
  EXPECT_EQ(sounds(), 1) << "TimerStartSound";
  services.advance(3000);
  // Each further 3000 ms takes the penalty of 1 from the rating.
  EXPECT_EQ(main().Rating(), 49);
  services.advance(2000);
  drop(2, 6);  // a bad move: the rating changes and the wait starts again
  EXPECT_EQ(main().Rating(), 48);
  // The next penalty comes a full 3000 ms after the move, not in the 1000 ms that were left of the
  // interval it interrupted.
  services.advance(2999);
  EXPECT_EQ(main().Rating(), 48);
  services.advance(1);
  EXPECT_EQ(main().Rating(), 47);
  // Penalties down to 0 lose the round.
  Edit(main().Board).Rating = 1;
  // From a rating of 1 the next penalty reaches 0, which loses: the timer stops and the answers
  // are shown.
  services.advance(3000);
  EXPECT_EQ(main().LB.Caption, "Sorry, please try again.");
  EXPECT_FALSE(main().Timer1.enabled());
  EXPECT_EQ(DescribeBoard(main()), "CAT# ; DOG#");
}

TEST_F(Play, CluesPlaceAPartForTheirCostUntilNoneAreLeft) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T ; P* I=N N=I");
  game::BoardModel& b = main().Board;
  // Two clues; each use of mReveal lowers the count and writes it into the caption.
  Edit(b).CluesLeft = 2;
  main().Command("mReveal")->Click();
  EXPECT_EQ(b.CluesLeft(), 1);
  EXPECT_EQ(main().Command("mReveal")->Caption, "Clue (1)");
  EXPECT_TRUE(main().Command("mReveal")->enabled());
  const int afterOne = main().Rating();
  // At least two sounds: the placing move's and the clue's own.
  EXPECT_GE(sounds(), 2) << "the move's sound (or more), then the clue's";
  main().Command("mReveal")->Click();
  EXPECT_EQ(b.CluesLeft(), 0);
  EXPECT_EQ(main().Command("mReveal")->Caption, "Clue (No more)");
  EXPECT_FALSE(main().Command("mReveal")->enabled());
  // The second clue costs 2, so a rating above afterOne - 2 needs its placement to score something
  // back.
  EXPECT_GT(main().Rating(), afterOne - 2);
  const std::string board = DescribeBoard(main());
  const int rating = main().Rating();
  // Clue1 is disabled along with mReveal, and clicking it anyway changes neither board nor rating.
  EXPECT_FALSE(main().Command("Clue1")->enabled()) << "the board menu's Clue is off with the main menu's";
  main().Command("Clue1")->Click();
  EXPECT_EQ(DescribeBoard(main()), board);
  EXPECT_EQ(main().Rating(), rating);
}

TEST_F(Play, AClueThatAlsoPlacesTheOtherTileScoresTwiceAndCostsOnce) {
  SetUpBoard(main(), "C* A=T T=A");
  Edit(main().Board).CluesLeft = 2;
  Edit(main().Board).WordsWanted = 10;  // no rising difficulty in the way
  Edit(main().Board).WordsLeft = 5;
  main().Clue1Click();
  // The clue places both parts and completes the word, scoring 2 + 2 + 2 as the first DropCases
  // row does, and is charged its 2 only once.
  EXPECT_EQ(main().Rating(), 50 + 2 + 2 + 2 - 2);
  EXPECT_EQ(DescribeBoard(main()), "CAT#");
}

TEST_F(Play, CluesThatCannotBeGiven) {
  game::BoardModel& b = main().Board;
  struct Case {
    const char* what;
    const char* board;
    long rating;
    int cluesLeft;
    int cluesAfter;
    long ratingAfter;
  } table[] = {
      {"the rating does not exceed the cost", "C* A=O T=G ; D* O=A G=T", 2, 2, 2, 2},
      {"no clues left", "C* A=O T=G ; D* O=A G=T", 50, 0, 0, 50},
      {"no red tile in 99 picks: nothing charged or counted", "C* A* T*", 50, 2, 2, 50},
      {"the part is on no red tile: charged and counted, nothing moves", "C* A=X T=Y", 50, 2, 1,
       48},
  };
  // In every case the board stays as it was; only the last charges the clue's 2 and counts it,
  // because a part was picked but sits on no red tile.
  for (const Case& c : table) {
    SetUpBoard(main(), c.board);
    Edit(main().Board).Rating = c.rating;
    Edit(b).CluesLeft = c.cluesLeft;
    const std::string before = DescribeBoard(main());
    main().Clue1Click();
    EXPECT_EQ(b.CluesLeft(), c.cluesAfter) << c.what;
    EXPECT_EQ(main().Rating(), c.ratingAfter) << c.what;
    EXPECT_EQ(DescribeBoard(main()), before) << c.what;
  }
  // The 99 fruitless picks give the command back.
  SetUpBoard(main(), "C* A* T*");
  Edit(b).CluesLeft = 2;
  main().Clue1Click();
  EXPECT_TRUE(main().Command("mReveal")->enabled());
}

TEST_F(Play, WithManyCluesTheCaptionStaysPlainAbove99) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T ; P* I=N N=I");
  // The caption is set plain with 100 clues left; one clue leaves 99, and the count appears.
  Edit(main().Board).CluesLeft = 100;
  main().Command("mReveal")->Caption = "Clue";
  main().Clue1Click();
  EXPECT_EQ(main().Command("mReveal")->Caption, "Clue (99)");
}

TEST_F(Play, SolveShowsTheAnswersAndEndsTheRoundWithoutAWin) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  for (MenuItem* item : {main().Command("mSolve"), main().Command("Solve1")}) EXPECT_TRUE(item->enabled()) << item->name();
  // Timer1 is enabled first so the test can see Solve stop it.
  main().Timer1.setEnabled(true);
  // F12 acts as Solve while Solve is enabled.
  EXPECT_TRUE(key(keys::F12));
  EXPECT_EQ(main().LB.Caption, "Try again.");
  EXPECT_EQ(main().LB.Font.Color, 255u);
  EXPECT_FALSE(main().bTimer.enabled());
  EXPECT_FALSE(main().Timer1.enabled());
  EXPECT_EQ(DescribeBoard(main()), "CAT# ; DOG#");
  // Solve zeroes the rating and the counter and counts every word as done.
  EXPECT_EQ(main().Counter.Caption, "0");
  EXPECT_EQ(main().Rating(), 0);
  EXPECT_EQ(main().Board.WordsLeft(), 0);
  for (MenuItem* item : {main().Command("mSolve"), main().Command("mReveal"), main().Command("Solve1"), main().Command("Clue1")})
    EXPECT_FALSE(item->enabled()) << item->name();
  EXPECT_FALSE(key(keys::F12)) << "F12 is left to the menus once Solve is off";
}

TEST_F(Play, SolveDuringAMoveEndsTheRoundWithoutAWinOrALoss) {
  // Solve comes in while the move lets messages run: before the swap, during the re-layout,
  // and while the words are checked.
  for (int after : {1, 2, 4, 6}) {
    SetUpBoard(main(), "C* A=T T=A");
    resetParameters();
    main().lROund.Caption.clear();
    Edit(main().Board).WordsWanted = 10;
    Timer solver(services, "solver", after, true);
    solver.OnTimer = [&] {
      // The solver turns itself off first so that Solve runs once.
      solver.setEnabled(false);
      main().Solve1Click();
    };
    drop(3, 2);
    // The round label reads "Solving" and the status line "Try again.", so neither a win nor a
    // loss message replaced Solve's.
    EXPECT_EQ(main().lROund.Caption, "Solving") << after;
    EXPECT_EQ(main().LB.Caption, "Try again.") << "no win or loss message after Solve: " << after;
    EXPECT_EQ(main().Board.WordsLeft(), 0) << after;
    EXPECT_EQ(DescribeBoard(main()), "CAT#") << after;
    EXPECT_TRUE(main().pGame.Enabled) << after;
  }
}

TEST_F(Play, MessagesRunBetweenTheStepsOfAMoveAndTheWindowShowsEachStep) {
  // The board is repainted (and ticks and commands come in) between the steps of a move: before
  // the swap, while the rows are laid out again, and after each merge.
  SetUpBoard(main(), "C* A=T T=A ; D* O=G G=O");
  resetParameters();
  std::vector<std::string> seen;
  // A timer of 1 sees the board at each point where the move lets messages run.
  Timer watcher(services, "watcher", 1, true);
  watcher.OnTimer = [&] {
    // Only a board that differs from the last one recorded is added, so each step appears once.
    if (seen.empty() || seen.back() != DescribeBoard(main())) seen.push_back(DescribeBoard(main()));
  };
  drop(3, 2);
  watcher.setEnabled(false);
  // Before the swap; after it, both parts in place but not yet merged; after the first merge; and
  // the completed word.
  EXPECT_EQ(seen, (std::vector<std::string>{"C* A=T T=A ; D* O=G G=O", "C* A T ; D* O=G G=O",
                                            "CA* T* ; D* O=G G=O", "CAT# ; D* O=G G=O"}));
}
