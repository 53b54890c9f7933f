// The rules of a round on their own: boards set up from the notation, operations called directly,
// no window, control or platform service.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_notation.h"
#include "rules/board_model.h"

using ruzoror::testing::Edit;
using namespace ruzoror::rules;
using namespace ruzoror::testing;

namespace {

// The round parameters of a first round at handicap 0 and a rating of 50.
BoardModel Board(const std::string& notation) {
  // The values set here are the ones the tests' sums rely on: each part placed adds 2 (50 to 52,
  // or 54 for two), a bad move costs 1 (50 to 49), each timer penalty takes 1, and pop 3 is the
  // first timer interval. The notation is applied last, on top of these settings.
  BoardModel b;
  Edit(b).Parameters.good = 2;
  Edit(b).Parameters.bad = -1;
  Edit(b).Parameters.penalty = -1;
  Edit(b).Parameters.pop = 3;
  Edit(b).Parameters.word = 0;
  Edit(b).Rating = 50;
  SetUpModel(b, notation);
  return b;
}

// A generator that always draws the same number.
Draw Always(int value) {
  // The draw is reduced modulo the range it is asked for, so it always falls in 0..n-1: Always(1)
  // gives 1 when n is 3 and 0 when n is 1. A range of zero or less yields 0 rather than dividing
  // by zero.
  return [value](int n) { return n > 0 ? value % n : 0; };
}

// Reducing effects to their kinds lets a whole ordered sequence be compared in one assertion.
std::vector<Effect::Kind> Kinds(const Effects& effects) {
  std::vector<Effect::Kind> kinds;
  for (const Effect& e : effects) kinds.push_back(e.What);
  return kinds;
}

}  // namespace

// As the cases read the notation, "X=Y" is a red cell whose home text is X and which shows Y, "*"
// marks a green cell, ";" separates rows and "#" marks a word found. Source and target are cell
// numbers counted from 1. In the first case, two parts placed (+2 each) and the word bonus (3
// parts + word 0 - 1 = 2) give 56.
TEST(Rules, DropsAreScoredMergedAndFinished) {
  struct Case {
    const char* what;
    const char* board;
    int source, target;
    const char* after;
    int rating, wordsLeft;
    bool won, lost;
  } table[] = {
      {"a pair of one word placed completes it", "C* A=T T=A ; D* O=G G=O", 2, 3,
       "CAT# ; D* O=G G=O", 50 + 2 + 2 + 2, 1, false, false},
      {"one part placed, the other still wrong", "C* A=G T=A ; D* O=T G=O", 6, 2,
       "C* A=O T=A ; D* O=T G*", 52, 2, false, false},
      {"two words placed at once", "C* A=O T=G ; D* O=A G=T", 5, 2, "CA* T=G ; DO* G=T", 54, 2,
       false, false},
      {"the board's last two cells merge", "C* A=D T* ; D=A O=G G=O", 6, 5, "C* A=D T* ; D=A OG*",
       54, 2, false, false},
      {"a bad move costs and the swap stays", "C* A=O T=G ; D* O=A G=T", 6, 2,
       "C* A=T T=G ; D* O=A G=O", 49, 2, false, false},
      {"the last word wins", "C* A* T=G ; D* O* G=T", 3, 6, "CAT# ; DOG#", 50 + 2 + 2 + 2 + 2, 0,
       true, false},
      {"a green cell neither moves nor takes", "C* A=O T=G ; D* O=A G=T", 2, 1,
       "C* A=O T=G ; D* O=A G=T", 50, 2, false, false},
  };
  for (const Case& c : table) {
    BoardModel b = Board(c.board);
    // Always(0) fixes whatever the drop draws, so each case has one outcome.
    const DropOutcome outcome = b.Drop(c.source, c.target, Always(0));
    EXPECT_EQ(DescribeModel(b), c.after) << c.what;
    EXPECT_EQ(b.Rating(), c.rating) << c.what;
    EXPECT_EQ(b.WordsLeft(), c.wordsLeft) << c.what;
    EXPECT_EQ(outcome.Won, c.won) << c.what;
    EXPECT_EQ(outcome.Lost, c.lost) << c.what;
    // The round stays in play exactly when the drop neither won nor lost.
    EXPECT_EQ(b.RoundInPlay(), !c.won && !c.lost) << c.what;
  }
}

TEST(Rules, ADropTellsWhatHappenedInTheOrderItHappened) {
  BoardModel b = Board("C* A=T T=A ; D* O=G G=O");
  // Dropping cell 2 onto cell 3 swaps A and T into place, completing CAT.
  const DropOutcome outcome = b.Drop(2, 3, Always(0));
  using K = Effect::Kind;
  EXPECT_EQ(Kinds(outcome.Steps),
            (std::vector<K>{K::Swapped, K::Placed, K::Rating, K::Sound, K::Placed, K::Rating,
                            K::Merged, K::Merged, K::Rating, K::Sound, K::Sound, K::Completed}));
  // Summing the Rating effects checks that the steps carry every change made to the rating, with
  // none applied silently.
  int total = 0;
  for (const Effect& e : outcome.Steps)
    if (e.What == K::Rating) total += e.Change.Delta;
  EXPECT_EQ(50 + total, b.Rating()) << "the changes add up to the rating";
  EXPECT_EQ(outcome.Steps[0].Cell, 2) << "the dropped cell";
  EXPECT_EQ(outcome.Steps[0].Retired, 3) << "the cell it was dropped on";
  // The seventh step is the second merge, which keeps cell 1 and retires cell 3.
  EXPECT_EQ(outcome.Steps[6].Cell, 1);
  EXPECT_EQ(outcome.Steps[6].Retired, 3) << "the last cell of the word leaves the row";
  EXPECT_EQ(outcome.Steps[8].Change.Cause, RatingCause::Word);
  EXPECT_EQ(outcome.Steps[8].Change.Delta, 3 + 0 - 1) << "parts + word - 1";
}

// A rating of 1 and a bad move costing 1 bring the rating to exactly 0, which is what ends the
// round here.
TEST(Rules, ARatingThatReachesZeroLosesTheRoundAndShowsTheAnswers) {
  BoardModel b = Board("C* A=O T=G ; D* O=A G=T");
  Edit(b).Rating = 1;
  const DropOutcome outcome = b.Drop(6, 2, Always(0));
  EXPECT_TRUE(outcome.Lost);
  EXPECT_FALSE(b.RoundInPlay());
  EXPECT_EQ(b.Rating(), 0);
  EXPECT_EQ(DescribeModel(b), "CAT? ; DOG?") << "answers, not words found";
  // Moved is false because the round is over, even though cells 3 and 5 are both red.
  EXPECT_FALSE(b.Drop(3, 5, Always(0)).Moved) << "an ended round takes no move";

  // A word found before the loss stays found; the others show as answers.
  BoardModel found = Board("C* A=T T=A ; D* O=A G=T");
  found.Drop(2, 3, Always(0));
  ASSERT_EQ(DescribeModel(found), "CAT# ; D* O=A G=T");
  Edit(found).Rating = 1;
  EXPECT_TRUE(found.Drop(5, 6, Always(0)).Lost);
  EXPECT_EQ(DescribeModel(found), "CAT# ; DOG?");

  // AddToRating reports both the new rating and whether it lost; 99 + 5 stops at 100.
  BoardModel capped = Board("C* A=O T=G");
  Edit(capped).Rating = 99;
  EXPECT_EQ(capped.AddToRating(5).Rating, 100);
  EXPECT_TRUE(capped.AddToRating(0).Lost) << "a zero delta resets the rating";
}

// The first tick in Waiting only starts the penalties: it plays TimerStart, returns pop (3) as the
// next interval and leaves the rating alone. Each later tick takes penalty -1, so a rating of 2
// lasts two more ticks.
TEST(Rules, TheTimerWaitsThenTakesAPenaltyEveryTick) {
  BoardModel b = Board("C* A=O T=G");
  Edit(b).TimerPhase = TimerPhase::Waiting;
  Edit(b).Rating = 2;
  const TickOutcome first = b.TimerTick();
  EXPECT_TRUE(first.InPlay);
  EXPECT_EQ(first.NextInterval, 3);
  EXPECT_EQ(b.TimerPhase(), TimerPhase::Penalties);
  ASSERT_EQ(first.Steps.size(), 1u);
  EXPECT_EQ(first.Steps[0].Sound, Sound::TimerStart);
  EXPECT_EQ(b.Rating(), 2);
  EXPECT_EQ(b.TimerTick().NextInterval, 0) << "the interval stays";
  EXPECT_EQ(b.Rating(), 1);
  const TickOutcome last = b.TimerTick();
  EXPECT_EQ(last.Steps[0].Change.Cause, RatingCause::Penalty);
  EXPECT_TRUE(last.Steps[0].Change.Lost);
  EXPECT_FALSE(b.RoundInPlay());
  // Once the round is over the tick reports it out of play, and the rating stays at 0.
  EXPECT_FALSE(b.TimerTick().InPlay) << "an ended round is not timed";
  EXPECT_EQ(b.Rating(), 0);
}

// ClueTarget gives the red cell that shows the text a given cell needs. It gives 0 when no red
// cell shows that text.
TEST(Rules, AClueFindsThePartThatBelongsMovesItAndCharges) {
  BoardModel b = Board("C* A=O T=G ; D* O=A G=T");
  Edit(b).CluesLeft = 2;
  EXPECT_EQ(b.ClueTarget(2), 5) << "cell 5 shows A, which belongs in cell 2";
  EXPECT_EQ(b.ClueTarget(1), 0) << "C is shown by no red cell";
  // The first pick, cell 1, is green; the second, cell 2, is red.
  int picks = 0;
  // picks++ % n draws 0 and then 1; the first lands on green cell 1 and is drawn again, and the
  // second lands on red cell 2. Swapping cells 2 and 5 places A and O together, so the rating
  // moves by +2 +2 -2 to 52.
  const ClueOutcome clue = b.GiveClue([&](int n) { return picks++ % n; });
  EXPECT_EQ(picks, 2);
  EXPECT_TRUE(clue.Given);
  EXPECT_EQ(clue.Source, 2);
  EXPECT_EQ(clue.Target, 5);
  EXPECT_EQ(DescribeModel(b), "CA* T=G ; DO* G=T") << "both texts landed in place and merged";
  EXPECT_EQ(clue.Charge.Delta, -2);
  EXPECT_EQ(clue.Charge.Cause, RatingCause::Clue);
  EXPECT_EQ(b.Rating(), 50 + 2 + 2 - 2);
  EXPECT_EQ(b.CluesLeft(), 1);
}

// With draw 1 every pick lands on red cell 2, so the first two cases are refused before any pick
// is made. With draw 0 every pick lands on green cell 1.
TEST(Rules, AClueIsRefusedWithoutChargeWhenItCannotBeGiven) {
  struct Case {
    const char* what;
    const char* board;
    int rating, clues;
    int draw;  // what every pick draws
  } table[] = {
      {"no clue left", "C* A=O T=G ; D* O=A G=T", 50, 0, 1},
      {"it would use up the whole rating", "C* A=O T=G ; D* O=A G=T", 2, 2, 1},
      {"99 picks of a green cell", "C* A=O T=G ; D* O=A G=T", 50, 2, 0},
  };
  for (const Case& c : table) {
    BoardModel b = Board(c.board);
    Edit(b).Rating = c.rating;
    Edit(b).CluesLeft = c.clues;
    int picks = 0;
    // The comma operator counts the pick and then returns c.draw % n as the draw.
    const ClueOutcome clue = b.GiveClue([&](int n) { return ++picks, c.draw % n; });
    EXPECT_FALSE(clue.Given) << c.what;
    EXPECT_EQ(DescribeModel(b), c.board) << c.what;
    EXPECT_EQ(b.Rating(), c.rating) << c.what;
    EXPECT_EQ(b.CluesLeft(), c.clues) << c.what;
    // Repicking a green cell stops after 99 attempts, and the clue is then refused.
    EXPECT_EQ(picks, c.draw == 0 ? 99 : 0) << c.what;
  }
}

// Solve is called from inside the progress callback at each stage in turn. The drop must see that
// its round has ended and stop without reporting another stage.
TEST(Rules, AnOperationGoesOnOnlyWithItsRoundStillInPlay) {
  // The window lets messages run at every stage: Solve, or a penalty that loses, may come in.
  for (const Stage stopAt : {Stage::Moving, Stage::Swapped, Stage::Scored}) {
    BoardModel b = Board("C* A=T T=A ; D* O=G G=O");
    std::vector<Stage> heard;
    const DropOutcome outcome = b.Drop(2, 3, Always(0), [&](Stage stage, const Effects&) {
      heard.push_back(stage);
      if (stage == stopAt) b.Solve();
    });
    EXPECT_EQ(heard.back(), stopAt) << "nothing follows once the round was given up";
    EXPECT_FALSE(outcome.Won);
    EXPECT_EQ(b.Rating(), 0);
    // Stopping at Moving happens before the swap, so no move is counted. Later stages come after
    // the swap and count it.
    EXPECT_EQ(b.Story().Moves, stopAt == Stage::Moving ? 0 : 1) << "a swap made is counted";
  }
  BoardModel b = Board("C* A=O T=G ; D* O=A G=T");
  Edit(b).CluesLeft = 2;
  // Always(1) picks red cell 2; Solve during Picking must keep the clue from being charged.
  const ClueOutcome clue = b.GiveClue(Always(1), [&](Stage stage, const Effects&) {
    if (stage == Stage::Picking) b.Solve();
  });
  EXPECT_FALSE(clue.Given) << "a clue of a round that ended while it picked is not charged";
  EXPECT_EQ(b.CluesLeft(), 2);
}

// Giving up sets both WordsLeft and the rating to 0. The test checks that it does this without
// reporting a win.
TEST(Rules, SolvingShowsTheAnswersWithoutAWin) {
  BoardModel b = Board("C* A=O T=G ; D* O=A G=T");
  EXPECT_TRUE(b.Solve());
  EXPECT_EQ(DescribeModel(b), "CAT? ; DOG?") << "given up: answers, not words found";
  EXPECT_EQ(b.WordsLeft(), 0);
  EXPECT_EQ(b.Rating(), 0);
  EXPECT_FALSE(b.RoundInPlay());
  EXPECT_TRUE(b.Solving());
  // Solve returns whether it gave the round up, and an ended round can only be given up once.
  EXPECT_FALSE(b.Solve()) << "an ended round is not given up again";
}

TEST(Rules, ARoundBeginsFromTheHandicapWithItsClues) {
  BoardModel b;
  // The parameters are set by aggregate order. Before.pop confirms that 30 is pop, and the
  // expected text shows the values that BeginRound derives from them for handicap 1.
  Edit(b).Parameters = {0, 30, -1, 1, -1, 0, 30, 20};
  const RoundBegun begun = BoardModelAccess::BeginRound(b, {1, false});
  EXPECT_EQ(begun.Before.level, 1);
  EXPECT_EQ(begun.Before.pop, 30);
  EXPECT_EQ(RoundParameterText(begun.After, " pop="),
            "level=1 pop=27 penalty=-2 good=1 bad=-2 word=0 start=30 delay=10");
  EXPECT_EQ(begun.Start.Cause, RatingCause::Start);
  EXPECT_EQ(b.Rating(), 30);
  // Two clues and the Waiting timer phase are what a freshly begun round starts with.
  EXPECT_EQ(b.CluesLeft(), 2);
  EXPECT_EQ(b.TimerPhase(), TimerPhase::Waiting);
  EXPECT_FALSE(b.RoundInPlay()) << "play starts once the window has shown the board";
  // A second BeginRound with handicap 0 and the flag set leaves pop at 27 and gives 999 clues.
  EXPECT_EQ(BoardModelAccess::BeginRound(b, {0, true}).After.pop, 27);
  EXPECT_EQ(b.CluesLeft(), 999) << "the marker file";
}

// Each row has a green first part and three red parts with no "=", so those cells start out
// showing their own text.
TEST(Rules, ScramblingLeavesNoRedCellOnItsOwnPlaceAndKeepsTheParts) {
  BoardModel b = Board("AB* C D ; EF* G H ; IJ* K L ; MN* O P");
  std::mt19937 engine(7);
  const Draw random = [&](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
  // A seeded engine makes the result repeatable; this seed needs one scramble pass.
  const ScrambleReport report = BoardModelAccess::Scramble(b, random, false);
  EXPECT_EQ(report.Passes, 1);
  std::multiset<std::string> shown, homes;
  for (int n = 1; n <= b.CellCount(); ++n) {
    if (!b.cell(n).movable()) {
      EXPECT_TRUE(b.cell(n).correct());
      continue;
    }
    EXPECT_FALSE(b.cell(n).correct()) << n;
    shown.insert(b.cell(n).Shown);
    homes.insert(b.cell(n).HomeText);
  }
  // Equal multisets mean the scramble only moved texts around, with none lost or duplicated.
  EXPECT_EQ(shown, homes);
}

// Because every draw gives 1, the Random and NotFirst rows are predictable. The expected index for
// Middle is parts / 2 in each row (3 gives 1, 4 gives 2, 5 gives 2).
TEST(Rules, TheFixedPartFollowsTheRule) {
  BoardModel b;
  struct Case {
    FixedCell rule;
    int parts;
    int fixed;  // the part fixed when every draw gives 1
  } table[] = {
      {FixedCell::First, 3, 0},    {FixedCell::Middle, 3, 1}, {FixedCell::Last, 3, 2},
      {FixedCell::Middle, 4, 2},   {FixedCell::Last, 5, 4},   {FixedCell::Random, 4, 1},
      {FixedCell::NotFirst, 3, 2}, {FixedCell::Middle, 5, 2},
  };
  for (const Case& c : table) {
    // The same model is reused for every row, and only the first c.parts entries of FixedParts are
    // checked.
    BoardModelAccess::ChooseFixedParts(b, c.parts, c.rule, Always(1));
    for (int k = 0; k < c.parts; ++k)
      EXPECT_EQ(b.FixedParts()[static_cast<std::size_t>(k)], k == c.fixed)
          << static_cast<int>(c.rule) << " of " << c.parts << " part " << k;
  }
}

// The words a list would give: the first `count` of `words`, each handed on as it is taken;
// none when there are too few.
WordSource Words(std::vector<std::string> words) {
  // The first int argument is ignored. When too few words are present, an empty list comes back
  // and drawn is never called.
  return [words](int, int count, const std::function<void(const tWord&)>& drawn) {
    std::vector<tWord> taken;
    if (static_cast<int>(words.size()) < count) return taken;
    for (int i = 0; i < count; ++i) {
      taken.push_back(
          {words[static_cast<std::size_t>(i)], "of " + words[static_cast<std::size_t>(i)]});
      drawn(taken.back());
    }
    return taken;
  };
}

// The engine sits behind a shared_ptr, so every copy of this Draw advances one sequence. Each call
// to Seeded starts a fresh sequence.
Draw Seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine](int n) { return static_cast<int>((*engine)() % static_cast<unsigned>(n)); };
}

// Letters is the sum of the part lengths, so {2, 1, 2} asks for five-letter words.
RoundRequest Request(int words, std::vector<int> parts, FixedCell rule) {
  RoundRequest r;
  r.Words = words;
  r.PartLengths = std::move(parts);
  for (int length : r.PartLengths) r.Letters += length;
  r.Fixed = rule;
  r.Start = {0, false};
  return r;
}

TEST(Rules, ABuildDrawsCutsPlacesScramblesAndStartsTheRoundInThatOrder) {
  std::vector<std::string> words;
  // The letters are offsets 0, 3, 7, 11 and 13 from 'A' + i, wrapping at 26. For i = 3 that gives
  // DGKOQ, which is checked below.
  for (int i = 0; i < 20; ++i) {
    std::string word;
    for (int shift : {0, 3, 7, 11, 13}) word += static_cast<char>('A' + (i + shift) % 26);
    words.push_back(word);
  }
  BoardModel b = Board("C* A=T T=A");
  std::mt19937 engine(3);
  const Draw random = [&](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
  std::string stages;
  int cut = 0;
  // Each stage's enum value picks one letter of the names string, and repeats of a stage are
  // collapsed. The resulting string therefore records the order of the distinct stages.
  const RoundBuilt built = b.BuildRound(Request(20, {2, 1, 2}, FixedCell::Last), Words(words),
                                        random, [&](BuildStage stage, const BuildStep& step) {
                                          const char* names = "SwdcxRE";
                                          const char name = names[static_cast<int>(stage)];
                                          if (stages.empty() || stages.back() != name)
                                            stages += name;
                                          EXPECT_TRUE(b.Building());
                                          EXPECT_FALSE(b.RoundInPlay())
                                              << "no round is played while it is built";
                                          if (stage == BuildStage::Drawing) {
                                            EXPECT_EQ(step.Change.Rating, b.Rating());
                                          }
                                          if (stage == BuildStage::Cut) {
                                            // Cut steps must report cells 1, 2, 3 and so on, one
                                            // at a time in order.
                                            EXPECT_EQ(step.Cell, ++cut);
                                          }
                                          if (stage == BuildStage::Ready) {
                                            ASSERT_NE(step.Begun, nullptr);
                                            EXPECT_EQ(step.Change.Cause, RatingCause::Start);
                                          }
                                        });
  EXPECT_EQ(stages, "SwdcxRE");
  EXPECT_TRUE(built.Began && built.Built);
  // Twenty words of three parts make 60 cells in two columns of ten rows, so cell 31 opens column
  // 2 and cell 30 ends row 10 of column 1.
  EXPECT_EQ(built.Columns, 2);
  EXPECT_EQ(b.CellCount(), 60);
  EXPECT_TRUE(b.RoundInPlay());
  EXPECT_FALSE(b.Building());
  EXPECT_EQ(b.WordsLeft(), 20);
  // Row 11 starts the second column; every row's last part starts in place, the rest elsewhere.
  EXPECT_EQ(b.cell(31).Column, 2);
  EXPECT_EQ(b.cell(31).RowInColumn, 1);
  EXPECT_EQ(b.cell(30).RowInColumn, 10);
  for (int n = 1; n <= b.CellCount(); ++n) {
    // With FixedCell::Last and three parts per row, the fixed cells are 3, 6, 9 and so on.
    EXPECT_EQ(b.cell(n).State == CellState::Green, n % 3 == 0) << n;
    if (b.cell(n).movable()) {
      EXPECT_FALSE(b.cell(n).correct()) << n;
    }
  }
  EXPECT_EQ(b.RoundWords()[3].Definition, "of DGKOQ");
}

TEST(Rules, ABuildRefusesASecondOneAndEndsWhateverHappens) {
  BoardModel b = Board("C* A=T T=A");
  const std::vector<std::string> four = {"ABC", "DEF", "GHI", "JKL"};
  // A build asked for while one runs (a key pressed while messages run) changes nothing.
  bool refused = false;
  // The nested build runs during the Scrambled stage, while the outer build is still under way.
  EXPECT_TRUE(b.BuildRound(Request(4, {1, 1, 1}, FixedCell::First), Words(four), Seeded(5),
                           [&](BuildStage stage, const BuildStep&) {
                             if (stage != BuildStage::Scrambled) return;
                             const std::string before = DescribeModel(b);
                             refused = !b.BuildRound(Request(4, {1, 1, 1}, FixedCell::First),
                                                     Words(four), Seeded(5))
                                            .Began;
                             EXPECT_EQ(DescribeModel(b), before);
                           })
                  .Built);
  EXPECT_TRUE(refused);
  // Too few words: the last round has ended and no new one is in play.
  const RoundBuilt none =
      b.BuildRound(Request(5, {1, 1, 1}, FixedCell::First), Words(four), Seeded(5));
  EXPECT_TRUE(none.Began);
  EXPECT_FALSE(none.Built);
  EXPECT_FALSE(b.RoundInPlay());
  EXPECT_TRUE(b.WordPool().empty());
  // A window that fails while showing a stage leaves no build under way.
  EXPECT_THROW(b.BuildRound(Request(4, {1, 1, 1}, FixedCell::First), Words(four), Seeded(5),
                            [](BuildStage stage, const BuildStep&) {
                              if (stage == BuildStage::Cut) throw std::runtime_error("shown");
                            }),
               std::runtime_error);
  EXPECT_FALSE(b.Building());
  EXPECT_TRUE(b.BuildRound(Request(4, {1, 1, 1}, FixedCell::First), Words(four), Seeded(5)).Built);
}

TEST(Rules, TheNotationRefusesMorePartsThanTheBoardHolds) {
  std::string notation;
  // This makes 251 one-letter parts in a single row.
  for (int i = 0; i < 251; ++i) notation += "A ";
  EXPECT_THROW(ParseBoardRows(notation), std::length_error);
  BoardModel b;
  // Cell numbers start at 1, so both 0 and 251 are out of range on an empty model.
  EXPECT_THROW(b.cell(251), std::out_of_range);
  EXPECT_THROW(b.cell(0), std::out_of_range);
}

TEST(Rules, RetiredCellsNeverMergeWhateverTheirOldText) {
  // "??" is a part a word can have (accents a list could not convert): once two such cells are
  // retired they show their old home text, yet they are out of their rows.
  BoardModel b = Board("AB* CD=EF EF=CD ??*");
  // Dropping cell 2 onto cell 3 places CD and EF, which completes the only row.
  const DropOutcome outcome = b.Drop(2, 3, Always(0));
  EXPECT_TRUE(outcome.Moved);
  EXPECT_EQ(DescribeModel(b), "ABCDEF??#");
  EXPECT_EQ(b.WordsLeft(), 0);
}

TEST(Rules, AClueOnARedCellShowingItsOwnTextPlacesItThere) {
  // Cell 2 shows its own text A but is red, so its clue target is itself.
  BoardModel b = Board("C* A T=G ; D* O=T G=O");
  Edit(b).CluesLeft = 2;
  EXPECT_EQ(b.ClueTarget(2), 2) << "no other red cell shows A";
  const ClueOutcome clue = b.GiveClue(Always(1));  // picks cell 2
  EXPECT_TRUE(clue.Given);
  EXPECT_EQ(clue.Target, 2);
  EXPECT_EQ(DescribeModel(b), "CA* T=G ; D* O=T G=O") << "placed where it stands, and merged";
  // The clue places A (+2) and charges 2, leaving the rating at 50. The merge then renumbers the
  // cells, which is why T now sits in cell 2.
  EXPECT_EQ(b.Rating(), 50 + 2 - 2);
  EXPECT_EQ(b.ClueTarget(2), 5) << "T, in cell 2 since the merge, is shown by cell 5";
}
