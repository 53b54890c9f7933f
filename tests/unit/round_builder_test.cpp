// New Game and the board: rows laid out by their letters, the board's columns and the window's
// size, the round parameters from the handicap, the fixed part of every word, the scrambling, and
// the guards and messages of New Game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/split_formats.h"
#include "program_fixture.h"
#include "wordlists/packing.h"

using namespace ruzoror;
using namespace ruzoror::platform;
using game::tTile;

namespace {

class Round : public ruzoror::testing::ProgramFixture {
 protected:
  void startWithList(int perLength = 60) {
    put("DICT/English.DICT", wordlists::PackList(ruzoror::testing::AllLengthsList(perLength), "e"));
    start();
    takeLog();
  }
  game::BoardModel& board() { return main().Board; }
  tTile& cell(int n) { return board().Cells[static_cast<std::size_t>(n)]; }
  bool movable(int n) { return cell(n).Tile->Font.Color == game::tileColors::Red; }

  // Cells for rows of the given parts, set up as the builder does, each row on its own line.
  void rows(const std::vector<std::vector<std::string>>& parts) {
    board().CellCount = 0;
    int row = 1;
    for (const auto& word : parts) {
      std::string whole;
      for (const auto& p : word) whole += p;
      for (std::size_t k = 0; k < word.size(); ++k)
        main().SetTile(50, word[k], "", k == 0, 10 + 50 * static_cast<int>(k), 10 + 37 * (row - 1),
                       row - 1, 1, static_cast<int>(word.size()), whole, row, k == 0);
      ++row;
    }
  }

  std::vector<int> widths(int from, int count) {
    std::vector<int> w;
    for (int n = from; n < from + count; ++n) w.push_back(cell(n).Tile->Width);
    return w;
  }

  // Builds a board of `words` words of the format without drawing them from a list.
  void buildFixedWords(int preset, int words) {
    fo().Presets.ItemIndex = preset;
    const int length = game::FormatLength(game::SplitFormats[static_cast<std::size_t>(preset)]);
    board().RoundWords.clear();
    for (int i = 0; i < words; ++i)
      board().RoundWords.push_back(
          {std::string(static_cast<std::size_t>(length), static_cast<char>('A' + i % 26)), ""});
    main().BuildCells();
  }
};

}  // namespace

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
  for (const Case& c : table) {
    rows({c.parts});
    main().LayoutRow(1, 1, 222);
    EXPECT_EQ(widths(1, static_cast<int>(c.parts.size())), c.widths) << c.parts[0];
    int left = 10;
    for (int n = 1; n <= static_cast<int>(c.parts.size()); ++n) {
      EXPECT_EQ(cell(n).Tile->Left, left);
      left += cell(n).Tile->Width;
    }
    EXPECT_EQ(left, 10 + 222);
  }
}

TEST_F(Round, ARetiredCellIsNoLongerPartOfItsRow) {
  start();
  rows({{"AB", "C", "DE"}, {"XY", "Z", "W"}});
  cell(3).WordIndex = game::RetiredWord;
  main().LayoutRow(1, 1, 222);
  EXPECT_EQ(widths(1, 2), (std::vector<int>{147, 75}));
  main().LayoutBoard();
  EXPECT_EQ(widths(4, 3), (std::vector<int>{111, 56, 55}));
}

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
    for (int n = 1; n <= board().CellCount; n += 3) {
      const tTile& first = cell(n);
      if (first.RowInColumn == 1) starts.push_back(first.WordIndex);
      EXPECT_EQ(first.Tile->Top, 10 + 37 * (first.RowInColumn - 1));
      EXPECT_EQ(first.Tile->Left, 10 + 240 * (first.Column - 1));
    }
    EXPECT_EQ(starts, c.columnStarts) << c.words;
  }
  // The window stands in the middle of the screen.
  main().DrawGrid();
  EXPECT_EQ(main().Left, (1280 - 730) / 2);
  EXPECT_EQ(main().Top, (800 - (37 * 15 + 86)) / 2);
}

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
    game::BoardModel& b = board();
    b.pop = b.penalty = b.good = b.bad = b.start = b.delay = 0;
    for (const auto& expected : {c.first, c.second}) {
      main().ApplyHandicap(c.h);
      EXPECT_EQ((std::array{b.pop, b.penalty, b.good, b.bad, b.start, b.delay}), expected) << c.h;
      EXPECT_EQ(b.level, 1);
      EXPECT_EQ(b.word, 0);
    }
  }
  game::BoardModel& b = board();
  b.pop = 90;
  main().ApplyHandicap(-3);
  EXPECT_EQ(b.pop, 90) << "90 + 27 is lowered to 90";
  b.pop = 50;
  main().ApplyHandicap(3);
  EXPECT_EQ(b.pop, 35) << "50 x 0.1 x 3 = 15 off";
}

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
    rule.button.setChecked(true);
    for (const auto& [preset, parts] : presets) {
      buildFixedWords(preset, 40);
      std::set<int> seen;
      for (int first = 1; first <= board().CellCount; first += parts) {
        int fixedCount = 0;
        for (int k = 0; k < parts; ++k) {
          if (!cell(first + k).Fixed) continue;
          ++fixedCount;
          seen.insert(k);
          EXPECT_EQ(cell(first + k).Tile->Font.Color, game::tileColors::Green);
        }
        EXPECT_EQ(fixedCount, 1) << rule.button.Caption << " " << parts;
      }
      EXPECT_EQ(seen, rule.fixedParts[parts]) << rule.button.Caption << " " << parts;
    }
  }
}

TEST_F(Round, EveryFormatAndWordCountBuildsABoardThatHoldsTogether) {
  startWithList();
  int ownText = 0, movableCells = 0, rounds = 0;
  for (int preset = 0; preset < 36; ++preset) {
    for (int words : {4, 10, 20, 24, 45}) {
      if (preset == 35 && words == 45) continue;  // not enough 25-letter words listed
      fo().Presets.ItemIndex = preset;
      fo().nWords.setValue(words);
      main().New1Click();
      ++rounds;
      const std::string format = game::SplitFormats[static_cast<std::size_t>(preset)];
      ASSERT_EQ(board().RoundWords.size(), static_cast<std::size_t>(words)) << format;
      const int parts = static_cast<int>(game::ParsePartLengths(format).size());
      ASSERT_EQ(board().CellCount, words * parts);
      std::multiset<std::string> captions, homes;
      for (int first = 1; first <= board().CellCount; first += parts) {
        std::string joined;
        int fixedCount = 0, width = 0;
        for (int n = first; n < first + parts; ++n) {
          const tTile& c = cell(n);
          EXPECT_EQ(c.WordIndex, cell(first).WordIndex);
          EXPECT_EQ(c.Column, cell(first).Column);
          EXPECT_EQ(c.RowInColumn, cell(first).RowInColumn);
          EXPECT_EQ(c.Word, cell(first).Word);
          EXPECT_EQ(c.PartCount, parts);
          EXPECT_TRUE(c.Tile->Visible);
          joined += c.HomeText;
          width += c.Tile->Width;
          if (c.Fixed) {
            ++fixedCount;
            EXPECT_EQ(c.Tile->Caption, c.HomeText) << "a fixed cell shows its own part";
          } else {
            ++movableCells;
            ownText += c.Tile->Caption == c.HomeText;
            captions.insert(c.Tile->Caption);
            homes.insert(c.HomeText);
            if (preset > 0) {
              EXPECT_EQ(c.Tile->Caption.size(), c.HomeText.size())
                  << "parts trade places with parts of their own length: " << format;
            }
          }
        }
        EXPECT_EQ(joined, cell(first).Word);
        EXPECT_EQ(fixedCount, 1);
        EXPECT_EQ(width, 222);
      }
      EXPECT_EQ(captions, homes) << "red cells show one another's parts";
    }
  }
  EXPECT_EQ(rounds, 179);
  EXPECT_LT(ownText * 100, movableCells) << ownText << " of " << movableCells;
}

TEST_F(Round, AReadyRoundStartsItsRatingCluesTimerAndMenus) {
  startWithList();
  main().New1Click();
  const game::BoardModel& b = board();
  EXPECT_EQ(b.WordsLeft, 10);
  EXPECT_EQ(b.TimerPhase, 'W');
  EXPECT_EQ(b.CluesLeft, 2);
  EXPECT_EQ(main().Rating(), 30);
  EXPECT_EQ(main().Counter.Caption, "30");
  EXPECT_EQ(main().Counter.Color, colors::Navy);
  EXPECT_TRUE(main().Timer1.enabled());
  EXPECT_EQ(main().Timer1.interval(), 1000);
  EXPECT_EQ(main().mReveal->Caption, "Clue (2)");
  for (MenuItem* item : {main().mSolve, main().mReveal, main().Solve1, main().Clue1, main().Game1})
    EXPECT_TRUE(item->Enabled) << item->name();
  EXPECT_FALSE(b.Building);
  EXPECT_EQ(services.CurrentCursor, Cursor::Default);
  EXPECT_EQ(main().LB.Caption, std::string(18, ' ') +
                                   "Drag a red cell to another red cell to form a word" +
                                   std::string(16, ' '));
  for (int n = 1; n <= b.CellCount; ++n) {
    EXPECT_EQ(cell(n).HomeLeft, cell(n).Tile->Left);
    EXPECT_EQ(cell(n).HomeWidth, cell(n).Tile->Width);
  }
}

TEST_F(Round, TheDragHelpComesOnceAndTheRoundLineWithoutTheBanner) {
  startWithList();
  main().New1Click();
  main().New1Click();
  const std::string help =
      "message information \"Ruzoror\" \"Using your mouse, drag red cells around\\n\\ronto other "
      "red cells to form words.\" -> OK";
  EXPECT_EQ(takeLog(), std::vector<std::string>{help});
  EXPECT_TRUE(board().DragHelpShown);
  main().Banner->setChecked(false);
  main().New1Click();
  EXPECT_EQ(main().LB.Caption,
            std::string(25, ' ') + "10 words to find, level: 1, dictionary: English");
}

TEST_F(Round, TheMarkerFileGivesEveryRound999Clues) {
  startWithList();
  put("c999", "");
  main().New1Click();
  EXPECT_EQ(board().CluesLeft, 999);
  EXPECT_EQ(main().mReveal->Caption, "Clue");
}

TEST_F(Round, TheParameterDisplayShowsThemBeforeAndAfterTheHandicap) {
  startWithList();
  board().ShowRoundParameters = true;
  main().New1Click();
  const auto log = takeLog();
  ASSERT_GE(log.size(), 1u);
  EXPECT_EQ(log[0],
            "message plain \"Ruzoror\" \"level=1 pop =0 penalty=0 good=0 bad=0 word=0 start=0 "
            "delay=0\\r\\nlevel=1 pop=3 penalty=-1 good=1 bad=-1 word=0 start=30 delay=1\" -> OK");
}

TEST_F(Round, WithoutAListNewGameAsksForOneAndOpensTheSettingsPage) {
  start();
  takeLog();
  fo().PageControl1.ActivePage = &fo().TabSheet2;
  main().New1Click();
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{
                "message information \"Ruzoror\" \"Please pick a word list first\" -> OK",
                "modal fo -> 2"}));
  EXPECT_EQ(fo().PageControl1.ActivePage, &fo().TabSheet1);
  EXPECT_EQ(board().CellCount, 0);
}

TEST_F(Round, ASecondNewGameWhileOneIsBuiltIsIgnored) {
  startWithList();
  int builds = 0, requests = 0;
  Timer intruder(services, "intruder", 3, true);
  intruder.OnTimer = [&] {
    if (!board().Building) return;
    ++requests;
    EXPECT_FALSE(main().Game1->Enabled);
    EXPECT_EQ(services.CurrentCursor, Cursor::HourGlass);
    main().New1Click();
  };
  const int before = services.ProcessMessagesCalls;
  main().New1Click();
  ++builds;
  intruder.setEnabled(false);
  EXPECT_GT(requests, 5) << "the build lets messages run "
                         << services.ProcessMessagesCalls - before;
  EXPECT_EQ(board().WordsLeft, 10);
  EXPECT_EQ(takeLog().size(), 1u) << "one round, one drag help";
  EXPECT_EQ(builds, 1);
}

TEST_F(Round, TooFewWordsLeaveThePreviousRoundAsItWasButHidden) {
  startWithList(8);
  fo().nWords.setValue(8);
  main().New1Click();
  const int cells = board().CellCount;
  fo().nWords.setValue(9);
  main().New1Click();
  EXPECT_EQ(board().CellCount, cells);
  EXPECT_EQ(board().WordsLeft, 8);
  for (int n = 1; n <= cells; ++n) EXPECT_FALSE(cell(n).Tile->Visible);
}
