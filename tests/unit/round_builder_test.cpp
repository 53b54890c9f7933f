// New Game and the board: rows laid out by their letters, the board's columns and the window's
// size, the round parameters from the handicap, the fixed part of every word, the scrambling, and
// the guards and messages of New Game.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "fixture_board.h"
#include "game/split_formats.h"
#include "program_fixture.h"
#include "wordlists/packing.h"

using ruzoror::testing::Edit;
using namespace ruzoror;
using namespace ruzoror::platform;
using game::tTile;

namespace {

// Fixture over the running program, adding helpers that put a word list in place, lay out rows
// from notation, read tile widths and build a round from generated words.
class Round : public ruzoror::testing::ProgramFixture {
 protected:
  // The packed list holds perLength words of every length and is written before start(), so New
  // Game finds it. takeLog() then drops the startup messages, so each test's log begins empty.
  void startWithList(int perLength = 60) {
    put("DICT/English.DICT", wordlists::PackList(ruzoror::testing::AllLengthsList(perLength), "e"));
    start();
    takeLog();
  }
  game::BoardModel& board() { return main().Board; }
  // Cells is indexed by the same number the tests pass to Tile(), so cell(n) and Tile(n) describe
  // one place on the board. Going through Edit lets tests change the cell.
  tTile& cell(int n) { return Edit(board()).Cells[static_cast<std::size_t>(n)]; }
  // A red font marks a cell the player may move. Fixed cells are shown green, as the fixed-rule
  // test checks.
  bool movable(int n) { return main().Tile(n).Font.Color == game::tileColors::Red; }

  // Rows of the given parts, each row on its own line, the part `fixed` of each fixed.
  void rows(const std::vector<std::vector<std::string>>& parts,
            const std::vector<int>& fixed = {}) {
    // Parts are separated by spaces, rows by " ; ", and the fixed part carries a '*'. For example,
    // {{"AB","C","DE"}} with no fixed list gives "AB* C DE ", because a row without an entry in
    // `fixed` fixes its part 0.
    std::string notation;
    for (std::size_t row = 0; row < parts.size(); ++row) {
      if (row > 0) notation += " ; ";
      for (std::size_t k = 0; k < parts[row].size(); ++k) {
        notation += parts[row][k];
        if (static_cast<int>(k) == (row < fixed.size() ? fixed[row] : 0)) notation += '*';
        notation += ' ';
      }
    }
    ruzoror::testing::SetUpBoard(main(), notation);
  }

  // Collects the widths of `count` consecutive tiles, starting at tile `from`.
  std::vector<int> widths(int from, int count) {
    std::vector<int> w;
    for (int n = from; n < from + count; ++n) w.push_back(main().Tile(n).Width);
    return w;
  }

  // Builds a round of `words` words of the format without drawing them from a list.
  void buildFixedWords(int preset, int words) {
    // The source hands out `count` words of the format's letter count, each made of one repeated
    // letter cycling from A. Word 0 is "AAAAA" and word 1 is "BBBBB" under preset 3, and word 26
    // repeats word 0. Each word is passed to `drawn` as it is taken, and the whole batch is
    // returned.
    pick(fo().Presets, preset);
    pick(fo().nWords, words);
    const int length = wordlists::SplitFormats[static_cast<std::size_t>(preset)].Letters;
    const game::WordSource source = [length](int, int count,
                                             const std::function<void(const game::tWord&)>& drawn) {
      std::vector<game::tWord> taken;
      for (int i = 0; i < count; ++i) {
        taken.push_back(
            {std::string(static_cast<std::size_t>(length), static_cast<char>('A' + i % 26)), ""});
        drawn(taken.back());
      }
      return taken;
    };
    ASSERT_TRUE(main().BuildRound(fo().Settings(), source, nullptr, program->Random));
  }
};

}  // namespace

// The tiles of one row share 222 pixels by letter count. In "AB C DE", 222/5 = 44.4 per letter
// gives 88.8 → 89 and 44.4 → 44. In "A BCD", 55.5 rounds to the even 56 and 166.5 to the even 166.
// In the five-part case, the last part takes the remainder: 222 − 4 × 44 = 46.
TEST_F(Round, RowsAreLaidOutByTheirLettersRoundingHalvesToEven) {
  start();
  struct Case {
    std::vector<std::string> parts;
    std::vector<int> widths;
  } table[] = {
      {{"AB", "C", "DE"}, {89, 44, 89}},
      {{"A", "BCD"}, {56, 166}},
      {{"ABC", "D"}, {166, 56}},
      {{"A", "BCDEFGHIJKL", "MNOPQRSTUVWX"}, {15, 100, 107}},
      {{"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY"}, {44, 44, 44, 44, 46}},
  };
  // For every case the tiles must abut from the margin at 10 and end exactly at 10 + 222, so no
  // rounding leaves a gap or an overlap.
  for (const Case& c : table) {
    rows({c.parts});
    main().LayoutRow(1, 1, 222);
    EXPECT_EQ(widths(1, static_cast<int>(c.parts.size())), c.widths) << c.parts[0];
    int left = 10;
    for (int n = 1; n <= static_cast<int>(c.parts.size()); ++n) {
      EXPECT_EQ(main().Tile(n).Left, left);
      left += main().Tile(n).Width;
    }
    EXPECT_EQ(left, 10 + 222);
  }
}

// Retiring cell 3 ("DE") leaves AB and C to fill the whole 222 of row one between them.
TEST_F(Round, ARetiredCellIsNoLongerPartOfItsRow) {
  start();
  rows({{"AB", "C", "DE"}, {"XY", "Z", "W"}});
  cell(3).WordIndex = game::RetiredWord;
  main().LayoutRow(1, 1, 222);
  EXPECT_EQ(widths(1, 2), (std::vector<int>{147, 75}));
  // Row two, "XY Z W", has 4 letters at 55.5 each: XY gets 111, Z rounds to 56, and W takes the
  // remaining 55.
  main().LayoutBoard();
  EXPECT_EQ(widths(4, 3), (std::vector<int>{111, 56, 55}));
}

// The row step is 37 and the column step 240, so one column gives a width of 250 and each extra
// column adds 240. The table pins which word counts split into 2 or 3 columns, for example 24
// words as 3 columns of 8, and which stay in one column, as 40 words do.
TEST_F(Round, BoardColumnsAndWindowSizeFollowTheNumberOfWords) {
  start();
  ASSERT_EQ(main().pCopy.Height, 35);
  struct Case {
    int words;
    std::vector<int> columnStarts;  // word indexes that start each column
    int width, height;
  } table[] = {
      {4, {0}, 250, 10 + 4 * 37 + 86},      {7, {0}, 250, 10 + 7 * 37 + 86},
      {10, {0}, 250, 37 * 10 + 86},         {15, {0}, 250, 37 * 15 + 86},
      {20, {0, 10}, 490, 37 * 10 + 86},     {24, {0, 8, 16}, 730, 37 * 8 + 86},
      {30, {0, 15}, 490, 37 * 15 + 86},     {40, {0}, 250, 10 + 40 * 37 + 86},
      {45, {0, 15, 30}, 730, 37 * 15 + 86},
  };
  for (const Case& c : table) {
    buildFixedWords(3, c.words);  // 5 letters: 2-1-2
    EXPECT_EQ(main().WindowWidth(), c.width) << c.words;
    EXPECT_EQ(main().WindowHeight(), c.height) << c.words;
    std::vector<int> starts;
    // Preset 3 has three parts per word, so stepping by 3 visits the first cell of each word. That
    // cell's column and row place it: for example, column 2, row 1 gives Left 250 and Top 10.
    for (int n = 1; n <= board().CellCount(); n += 3) {
      const tTile& first = cell(n);
      if (first.RowInColumn == 1) starts.push_back(first.WordIndex);
      EXPECT_EQ(main().Tile(n).Top, 10 + 37 * (first.RowInColumn - 1));
      EXPECT_EQ(main().Tile(n).Left, 10 + 240 * (first.Column - 1));
    }
    EXPECT_EQ(starts, c.columnStarts) << c.words;
  }
  // The window stands in the middle of the screen.
  main().DrawGrid();
  EXPECT_EQ(main().Left, (1280 - 730) / 2);
  EXPECT_EQ(main().Top, (800 - (37 * 15 + 86)) / 2);
}

// Each case zeroes the parameters, then begins two rounds with handicap h. The second array shows
// what the first round's values become. Handicap 0 raises good from 1 to 2, handicap 3 doubles
// penalty and bad to −6, and handicap −3 doubles start and delay to 60. Level stays 1 and word
// stays 0 throughout.
TEST_F(Round, ParametersCarryOverFromRoundToRound) {
  start();
  struct Case {
    int h;
    std::array<int, 6> first, second;  // pop penalty good bad start delay
  } table[] = {
      {0, {3, -1, 1, -1, 30, 1}, {3, -1, 2, -1, 30, 1}},
      {3, {3, -3, 1, -3, 30, 1}, {3, -6, 1, -6, 30, 1}},
      {-3, {3, -1, 1, -1, 30, 30}, {3, -1, 2, -1, 60, 60}},
  };
  for (const Case& c : table) {
    // `b` stays valid across the later board() calls because they return the same object.
    game::BoardModel& b = board();
    // Zeroing every parameter first makes the first round start from the same state in every case,
    // whatever the previous case left behind.
    Edit(b).Parameters.pop = Edit(b).Parameters.penalty = Edit(b).Parameters.good =
        Edit(b).Parameters.bad = Edit(b).Parameters.start = Edit(b).Parameters.delay = 0;
    for (const auto& expected : {c.first, c.second}) {
      game::BoardModelAccess::BeginRound(board(), {c.h, false});
      EXPECT_EQ((std::array{b.pop(), b.penalty(), b.good(), b.bad(), b.start(), b.delay()}),
                expected)
          << c.h;
      EXPECT_EQ(b.level(), 1);
      EXPECT_EQ(b.word(), 0);
    }
  }
  // pop is checked at both ends of its range: pushed up from 90 it stays at 90, and pulled down
  // from 50 it loses a share proportional to the handicap.
  game::BoardModel& b = board();
  Edit(b).Parameters.pop = 90;
  game::BoardModelAccess::BeginRound(board(), {-3, false});
  EXPECT_EQ(b.pop(), 90) << "90 + 27 is lowered to 90";
  Edit(b).Parameters.pop = 50;
  game::BoardModelAccess::BeginRound(board(), {3, false});
  EXPECT_EQ(b.pop(), 35) << "50 x 0.1 x 3 = 15 off";
}

// Each pair is a preset index and its part count. For each radio rule, the table lists the part
// positions that may be fixed. The middle of four parts may be position 1 or 2, Random may be any
// position, and Not First may be any position but 0.
TEST_F(Round, OnePartOfEveryWordStartsFixedByTheChosenRule) {
  start();
  // Presets with 3, 4 and 5 parts.
  const std::pair<int, int> presets[] = {{3, 3}, {8, 4}, {2, 5}};
  struct Rule {
    RadioButton& button;
    std::map<int, std::set<int>> fixedParts;  // by part count
  } rules[] = {
      {fo().vfirst, {{3, {0}}, {4, {0}}, {5, {0}}}},
      {fo().vmiddle, {{3, {1}}, {4, {1, 2}}, {5, {2}}}},
      {fo().vlast, {{3, {2}}, {4, {3}}, {5, {4}}}},
      {fo().vRandom, {{3, {0, 1, 2}}, {4, {0, 1, 2, 3}}, {5, {0, 1, 2, 3, 4}}}},
      {fo().vNotFirst, {{3, {1, 2}}, {4, {1, 2, 3}}, {5, {1, 2, 3, 4}}}},
  };
  for (Rule& rule : rules) {
    pick(rule.button);
    for (const auto& [preset, parts] : presets) {
      // Forty words make it very likely that a rule allowing several positions shows every one of
      // them, so `seen` can be compared with the full set.
      buildFixedWords(preset, 40);
      std::set<int> seen;
      // A word's cells are consecutive, so stepping by `parts` lands on the first cell of each
      // word.
      for (int first = 1; first <= board().CellCount(); first += parts) {
        int fixedCount = 0;
        for (int k = 0; k < parts; ++k) {
          if (!cell(first + k).Fixed) continue;
          ++fixedCount;
          seen.insert(k);
          EXPECT_EQ(main().Tile(first + k).Font.Color, game::tileColors::Green);
        }
        // Whatever the rule, a word has exactly one fixed cell.
        EXPECT_EQ(fixedCount, 1) << rule.button.Caption << " " << parts;
      }
      EXPECT_EQ(seen, rule.fixedParts[parts]) << rule.button.Caption << " " << parts;
    }
  }
}

// Builds every one of the 36 presets at each of five word counts. Each word's cells must share
// index, column, row and word, their home parts must join to the word, exactly one cell must be
// fixed, and their widths must add up to BoardRowWidth.
TEST_F(Round, EveryFormatAndWordCountBuildsABoardThatHoldsTogether) {
  startWithList();
  int ownText = 0, movableCells = 0, rounds = 0;
  for (int preset = 0; preset < 36; ++preset) {
    for (int words : {4, 10, 20, 24, 45}) {
      if (preset == 35 && words == 45) continue;  // not enough 25-letter words listed
      pick(fo().Presets, preset);
      pick(fo().nWords, words);
      main().New1Click();
      ++rounds;
      const std::string format = wordlists::SplitFormats[static_cast<std::size_t>(preset)].Caption;
      ASSERT_EQ(board().RoundWords().size(), static_cast<std::size_t>(words)) << format;
      const int parts = wordlists::SplitFormats[static_cast<std::size_t>(preset)].PartCount();
      ASSERT_EQ(board().CellCount(), words * parts);
      std::multiset<std::string> captions, homes;
      for (int first = 1; first <= board().CellCount(); first += parts) {
        std::string joined;
        int fixedCount = 0, width = 0;
        for (int n = first; n < first + parts; ++n) {
          const tTile& c = cell(n);
          EXPECT_EQ(c.WordIndex, cell(first).WordIndex);
          EXPECT_EQ(c.Column, cell(first).Column);
          EXPECT_EQ(c.RowInColumn, cell(first).RowInColumn);
          EXPECT_EQ(c.Word, cell(first).Word);
          EXPECT_EQ(c.PartCount, parts);
          EXPECT_TRUE(main().Tile(n).Visible);
          joined += c.HomeText;
          width += main().Tile(n).Width;
          if (c.Fixed) {
            ++fixedCount;
            EXPECT_EQ(main().Tile(n).Caption, c.HomeText) << "a fixed cell shows its own part";
          } else {
            ++movableCells;
            // The comparison adds 1 when a movable cell still shows its own part.
            ownText += main().Tile(n).Caption == c.HomeText;
            captions.insert(main().Tile(n).Caption);
            homes.insert(c.HomeText);
          }
        }
        EXPECT_EQ(joined, cell(first).Word);
        EXPECT_EQ(fixedCount, 1);
        EXPECT_EQ(width, main().BoardRowWidth);
      }
      // Scrambling only permutes the movable parts, so the shown captions and the home parts are
      // the same multiset.
      EXPECT_EQ(captions, homes) << "red cells show one another's parts";
    }
  }
  // 36 × 5 − 1 skipped pair = 179 rounds.
  EXPECT_EQ(rounds, 179);
  // Fewer than 1% of all movable cells may still show their own part after scrambling.
  EXPECT_LT(ownText * 100, movableCells) << ownText << " of " << movableCells;
}

// The checks cover a default round of 10 words: waiting timer, 2 clues, a rating of 30 in navy, a
// 1-second Timer1, enabled menus, the default cursor, and the padded drag hint in the status line.
TEST_F(Round, AReadyRoundStartsItsRatingCluesTimerAndMenus) {
  startWithList();
  main().New1Click();
  const game::BoardModel& b = board();
  EXPECT_EQ(b.WordsLeft(), 10);
  EXPECT_EQ(b.TimerPhase(), game::TimerPhase::Waiting);
  EXPECT_EQ(b.CluesLeft(), 2);
  EXPECT_EQ(main().Rating(), 30);
  EXPECT_EQ(main().Counter.Caption, "30");
  EXPECT_EQ(main().Counter.Color, colors::Navy);
  EXPECT_TRUE(main().Timer1.enabled());
  EXPECT_EQ(main().Timer1.interval(), 1000);
  EXPECT_EQ(main().Command("mReveal")->Caption, "Clue (2)");
  for (MenuItem* item :
       {main().Command("mSolve"), main().Command("mReveal"), main().Command("Solve1"),
        main().Command("Clue1"), main().Command("Game1")})
    EXPECT_TRUE(item->enabled()) << item->name();
  EXPECT_FALSE(b.Building());
  EXPECT_EQ(services.CurrentCursor, Cursor::Default);
  EXPECT_EQ(main().LB.Caption, std::string(18, ' ') +
                                   "Drag a red cell to another red cell to form a word" +
                                   std::string(16, ' '));
}

// Two New Games leave only one help message in the log, which shows that DragHelpShown suppresses
// the second one.
TEST_F(Round, TheDragHelpComesOnceAndTheRoundLineWithoutTheBanner) {
  startWithList();
  main().New1Click();
  main().New1Click();
  const std::string help =
      "message information \"Ruzoror\" \"Using your mouse, drag red cells around\\n\\ronto other "
      "red cells to form words.\" -> OK";
  EXPECT_EQ(takeLog(), std::vector<std::string>{help});
  EXPECT_TRUE(main().DragHelpShown);
  // With the banner off, the status line shows the round summary instead, padded with 25 spaces.
  chooseSetting([](game::KeptSettings& s) { s.Banner = false; });
  main().New1Click();
  EXPECT_EQ(main().LB.Caption,
            std::string(25, ' ') + "10 words to find, level: 1, dictionary: English");
}

TEST_F(Round, TheMarkerFileGivesEveryRound999Clues) {
  startWithList();
  // An empty file named c999 is enough. Its presence lifts the clues to 999, and the menu caption
  // then drops the count.
  put("c999", "");
  main().New1Click();
  EXPECT_EQ(board().CluesLeft(), 999);
  EXPECT_EQ(main().Command("mReveal")->Caption, "Clue");
}

// The first message shows the parameters twice: all zero before the handicap is applied, then the
// handicap-0 values that ParametersCarryOverFromRoundToRound expects for a first round.
TEST_F(Round, TheParameterDisplayShowsThemBeforeAndAfterTheHandicap) {
  startWithList();
  chooseSetting([](game::KeptSettings& s) { s.ShowRoundParameters = true; });
  main().New1Click();
  const auto log = takeLog();
  ASSERT_GE(log.size(), 1u);
  EXPECT_EQ(log[0],
            "message plain \"Ruzoror\" \"level=1 pop =0 penalty=0 good=0 bad=0 word=0 start=0 "
            "delay=0\\r\\nlevel=1 pop=3 penalty=-1 good=1 bad=-1 word=0 start=30 delay=1\" -> OK");
}

TEST_F(Round, WithoutAListNewGameAsksForOneAndOpensTheSettingsPage) {
  startWithList();
  // Clearing the item index and firing OnChange leaves the dictionary text empty, as the assert
  // checks. TabSheet2 is active before New Game, so the switch to TabSheet1 is visible.
  fo().Dictionary.setItemIndex(-1);
  fo().Dictionary.OnChange();
  ASSERT_EQ(fo().Dictionary.text(), "");
  fo().PageControl1.ActivePage = &fo().TabSheet2;
  main().New1Click();
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{
                "message information \"Ruzoror\" \"Please pick a word list first\" -> OK",
                "modal fo -> 2"}));
  EXPECT_EQ(fo().PageControl1.ActivePage, &fo().TabSheet1);
  // The options dialog returns 2 in the log, and no board is built.
  EXPECT_EQ(board().CellCount(), 0);
}

TEST_F(Round, ASecondNewGameWhileOneIsBuiltIsIgnored) {
  startWithList();
  int builds = 0, requests = 0;
  // A timer with interval 3, enabled at once, fires while the build lets messages run. Each time
  // it fires mid-build, it checks that Game1 is disabled and the hourglass is showing, then asks
  // for another New Game.
  Timer intruder(services, "intruder", 3, true);
  intruder.OnTimer = [&] {
    if (!board().Building()) return;
    ++requests;
    EXPECT_FALSE(main().Command("Game1")->enabled());
    EXPECT_EQ(services.CurrentCursor, Cursor::HourGlass);
    main().New1Click();
  };
  const int before = services.ProcessMessagesCalls;
  main().New1Click();
  ++builds;
  intruder.setEnabled(false);
  // More than five intruding requests show that the build processed messages more than once, yet
  // the result is still a single 10-word round with a single drag help.
  EXPECT_GT(requests, 5) << "the build lets messages run "
                         << services.ProcessMessagesCalls - before;
  EXPECT_EQ(board().WordsLeft(), 10);
  EXPECT_EQ(takeLog().size(), 1u) << "one round, one drag help";
  EXPECT_EQ(builds, 1);
}

TEST_F(Round, TooFewWordsLeaveThePreviousRoundAsItWasButHidden) {
  // Eight words per length serve a round of 8 but not of 9.
  startWithList(8);
  pick(fo().nWords, 8);
  main().New1Click();
  const int cells = board().CellCount();
  pick(fo().nWords, 9);
  main().New1Click();
  // The failed build keeps the earlier round's cells and word count and only hides its tiles.
  EXPECT_EQ(board().CellCount(), cells);
  EXPECT_EQ(board().WordsLeft(), 8);
  for (int n = 1; n <= cells; ++n) EXPECT_FALSE(main().Tile(n).Visible);
}

namespace {

// Rows of parts with the fixed one of each row given by its index, on a board of preset 3
// ("5 letters: 2-1-2"), where a part trades places only with a part of its own length unless an
// allowance runs out.
class Scramble : public Round {
 protected:
  // Hides Round::board(), so the Scramble tests call Round::board() by name. Preset 3 is picked
  // before the rows are set up, and each pair's int gives the index of that row's fixed part.
  void board(const std::vector<std::pair<std::vector<std::string>, int>>& words) {
    start();
    pick(fo().Presets, 3);
    std::vector<std::vector<std::string>> parts;
    std::vector<int> fixed;
    for (const auto& [row, fixedPart] : words) {
      parts.push_back(row);
      fixed.push_back(fixedPart);
    }
    rows(parts, fixed);
  }
};

}  // namespace

// A swap puts captionJ into i and captionI into j. It is refused when captionJ equals homeI or
// captionI equals homeJ.
TEST(ScrambleRule, ASwapIsAcceptableOnlyWhenNeitherPartLandsInItsOwnPlace) {
  struct Case {
    const char *captionI, *homeI, *captionJ, *homeJ;
    bool acceptable;
  } table[] = {
      {"AB", "CD", "EF", "GH", true},   // neither lands home
      {"AB", "CD", "EF", "AB", false},  // i's part would land in j's place
      {"AB", "EF", "EF", "GH", false},  // j's part would land in i's place
      {"AB", "EF", "EF", "AB", false},  // both would
      {"AB", "AB", "CD", "CD", true},   // both already home: the swap moves them away
  };
  for (const Case& c : table)
    EXPECT_EQ(game::SwapAcceptable(c.captionI, c.homeI, c.captionJ, c.homeJ), c.acceptable)
        << c.captionI << " " << c.homeI << " " << c.captionJ << " " << c.homeJ;
}

TEST_F(Scramble, APartAloneOfItsLengthStillMovesAndOnePassIsEnough) {
  // Only the last row's one-letter part is red, and it is the board's last red cell: no other
  // red part has its length.
  board({{{"AB", "X", "CD"}, 1},
         {{"EF", "Y", "GH"}, 1},
         {{"IJ", "Z", "KL"}, 1},
         {{"MN", "W", "OP"}, 2}});
  // Scrambles the board as set up, without building a round, and reports the passes made and the
  // candidates drawn.
  const game::ScrambleReport report =
      game::BoardModelAccess::Scramble(Round::board(), main().Random(), false);
  EXPECT_EQ(report.Passes, 1);
  // Every turn of the pass but the one that brings its allowance of 5000 to 0 draws a candidate.
  EXPECT_EQ(report.Candidates, 4999);
  // Cell 11 is W's own place, the middle of the fourth row. No other red part has one letter, so
  // W's place ends up holding a two-letter part.
  EXPECT_NE(cell(11).Shown, "W") << "it takes the last candidate drawn";
  EXPECT_EQ(cell(11).Shown.size(), 2u);
  // Every red cell, fixed ones skipped, ends away from its own part.
  for (int n = 1; n <= 12; ++n) {
    if (!movable(n)) continue;
    EXPECT_NE(cell(n).Shown, cell(n).HomeText) << n;
  }
}

TEST_F(Scramble, AnAllowanceThatRunsOutEndsTheScramblingWithinBoundedDraws) {
  // Equal parts everywhere: every candidate costs the total allowance and none is acceptable.
  board({{{"AA", "A", "AA"}, 1},
         {{"AA", "A", "AA"}, 1},
         {{"AA", "A", "AA"}, 1},
         {{"AA", "A", "AA"}, 1}});
  const game::ScrambleReport report =
      game::BoardModelAccess::Scramble(Round::board(), main().Random(), false);
  // 10000 draws spend the total allowance of 9999; the rest of that pass swaps unchecked.
  EXPECT_LE(report.Candidates, 10000 + 8);
  // Spending the allowance takes at least 10000 draws, and what follows stays within 8 more.
  EXPECT_GE(report.Candidates, 10000);
  EXPECT_LE(report.Passes, 3);
}

TEST_F(Round, ScramblingWithALonePartPerFormatTakesFewDraws) {
  // Four words of "5 letters: 2-1-2" with "Not First": the one-letter part is often alone.
  startWithList();
  pick(fo().Presets, 3);
  pick(fo().vNotFirst);
  pick(fo().nWords, 4);
  int worst = 0, passes = 0;
  // The request mirrors the picked options: 4 words of 5 letters split 2-1-2, with Not First. It
  // is passed straight to BoardModel::BuildRound so the scramble report can be read.
  game::RoundRequest request;
  request.Words = 4;
  request.Letters = 5;
  request.PartLengths = {2, 1, 2};
  request.Fixed = game::FixedCell::NotFirst;
  // Fifty rounds, keeping only the worst candidate count and pass count, so one slow draw is
  // enough to fail the bounds.
  for (int round = 0; round < 50; ++round) {
    const game::ScrambleReport report =
        board()
            .BuildRound(request, game::TfrmMain::WordsFrom(main().WordListStore.get(), true),
                        main().Random())
            .Scramble;
    worst = std::max(worst, report.Candidates);
    passes = std::max(passes, report.Passes);
  }
  // A lone part searches a pass's allowance (5000, then 65535 once it has wrapped) and leaves
  // its place: the board is good after a pass or two, not after the 9999 total is spent.
  EXPECT_LE(passes, 3);
  EXPECT_LT(worst, 3 * (5000 + 65536));
}

TEST_F(Round, WithNoListAtAllNewGameSaysWhereTheListsBelong) {
  // No list was put in place, so start() finds no .DICT file at all.
  start();
  takeLog();
  main().New1Click();
  EXPECT_EQ(takeLog(),
            std::vector<std::string>{
                "message warning \"Ruzoror\" \"There are no word lists (.DICT files) in "
                "the folder " +
                dir.string() + "/DICT\" -> OK"})
      << "no trip to the options, where there is nothing to pick";
  // Only the warning, which names the DICT folder, appears, and no board is built.
  EXPECT_EQ(board().CellCount(), 0);
}

namespace {

// Plays the round on the board to its end: every red cell in turn gets its own part dropped on it.
void playToTheEnd(game::TfrmMain& main) {
  // Each turn finds the first red cell and drops onto it the red cell that shows its home part,
  // then searches again from cell 1. The guard of 1000 turns stops the loop if the round never
  // ends, and the ASSERT returns early if no red cell is left while the round is still in play.
  game::BoardModel& b = main.Board;
  auto red = [&](int n) { return main.Tile(n).Font.Color == game::tileColors::Red; };
  for (int guard = 0; b.RoundInPlay() && guard < 1000; ++guard) {
    int target = 1;
    while (target <= b.CellCount() && !red(target)) ++target;
    ASSERT_LE(target, b.CellCount());
    const game::tTile& home = b.cell(target);
    for (int n = 1; n <= b.CellCount(); ++n) {
      if (n != target && red(n) && main.Tile(n).Caption == home.HomeText) {
        main.bgDragDrop(main.Tile(target), main.Tile(n));
        break;
      }
    }
  }
}

// Everything a player can see of a round (status line, counter, and each tile's caption and
// visibility) so two moments can be compared as a whole.
struct Shown {
  std::string status, counter;
  std::vector<std::pair<std::string, bool>> tiles;
  bool operator==(const Shown&) const = default;
};

Shown shown(game::TfrmMain& main) {
  Shown s{main.LB.Caption, main.Counter.Caption, {}};
  for (int n = 1; n <= main.Board.CellCount(); ++n) {
    const Panel& tile = main.Tile(n);
    s.tiles.emplace_back(tile.Caption, tile.Visible);
  }
  return s;
}

}  // namespace

TEST_F(Round, AnEndedRoundStaysEndedWhateverThePlayerAsks) {
  startWithList();
  chooseSetting([](game::KeptSettings& s) { s.Banner = false; });
  // Three endings: a rating pushed down by 1000, a board played through, and F12.
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"lost", [&] { main().AddToRating(-1000); }},
      {"won", [&] { playToTheEnd(main()); }},
      {"solved", [&] { key(keys::F12); }},
  };
  for (const auto& [how, end] : endings) {
    main().New1Click();
    ASSERT_TRUE(board().RoundInPlay());
    end();
    EXPECT_FALSE(board().RoundInPlay()) << how;
    // A won round's place in the Honor Roll joins the win message a moment after it.
    services.advance(game::RecordMarkDelay);
    const Shown before = shown(main());
    const int rating = main().Rating();
    // After the round has ended, every shortcut, both menu commands and two minutes of timer time
    // must leave the screen and the rating unchanged.
    for (int shortCut : {keys::F12, keys::F11, keys::Shift + keys::F12}) key(shortCut);
    main().Solve1Click();
    main().Clue1Click();
    services.advance(120000);
    EXPECT_TRUE(shown(main()) == before) << how << ": " << main().LB.Caption;
    EXPECT_EQ(main().Rating(), rating) << how;
  }
}

TEST_F(Round, ANewGameThatFindsTooFewWordsEndsTheRoundUnderWay) {
  startWithList(8);
  pick(fo().nWords, 8);
  main().New1Click();
  // This happens after the 1500 ms wait, so the old round was under way when the second New Game
  // fails.
  services.advance(1500);  // the penalties have begun
  pick(fo().nWords, 9);
  takeLog();
  main().New1Click();
  EXPECT_EQ(takeLog().size(), 1u) << "the warning";
  EXPECT_FALSE(board().RoundInPlay());
  EXPECT_FALSE(main().Timer1.enabled());
  for (MenuItem* item : {main().Command("mSolve"), main().Command("mReveal"),
                         main().Command("Solve1"), main().Command("Clue1")})
    EXPECT_FALSE(item->enabled()) << item->name();
  const Shown hidden = shown(main());
  // Every tile of the old round is hidden.
  for (const auto& tile : hidden.tiles) EXPECT_FALSE(tile.second) << tile.first;
  // Two minutes of timer time and the solve shortcuts bring nothing back. The status line must
  // also not show either retry message, which would mean the failure was reported as a loss.
  services.advance(120000);
  key(keys::F12);
  key(keys::Shift + keys::F12);
  EXPECT_TRUE(shown(main()) == hidden)
      << "nothing of the old round comes back: " << main().LB.Caption;
  EXPECT_NE(main().LB.Caption, "Sorry, please try again.");
  EXPECT_NE(main().LB.Caption, "Try again.");
}

TEST_F(Round, TilesOfALostRoundLeaveOneByOneThoseOfAFinishedOneAllAtOnce) {
  startWithList();
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"lost", [&] { main().AddToRating(-1000); }},
      {"won", [&] { playToTheEnd(main()); }},
      {"solved", [&] { main().Solve1Click(); }},
  };
  for (const auto& [how, end] : endings) {
    main().New1Click();
    end();
    // The old round's visible tiles as the next New Game lets messages run, until none is left.
    std::vector<int> counts;
    bool gone = false;
    Timer watch(services, "watch", 1, true);
    watch.OnTimer = [&] {
      if (gone) return;
      int visible = 0;
      for (int n = 1; n <= board().CellCount(); ++n) visible += main().Tile(n).Visible;
      if (visible == 0) gone = true;
      if (counts.empty() || counts.back() != visible) counts.push_back(visible);
    };
    main().New1Click();
    watch.setEnabled(false);
    ASSERT_FALSE(counts.empty());
    // An ended round of 10 words shows one tile per row before it leaves.
    EXPECT_EQ(counts.front(), 10) << how << ": one answer per row";
    EXPECT_EQ(counts.back(), 0) << how;
    // A lost round's tiles go in several steps, while won and solved rounds go straight from 10 to
    // 0.
    if (std::string(how) == "lost")
      EXPECT_GT(counts.size(), 3u) << how << ": a few at a time";
    else
      EXPECT_EQ(counts, (std::vector<int>{10, 0})) << how << ": all at once";
  }
}
