// New Game pinned: a fixed seed, a fixed list and fixed settings give exactly this board, as a
// dealt game from a fixed number always does. Any change to how words are drawn, cut, fixed or
// scrambled, or to the round parameters, shows up here first.
//
// When a deliberate change of the rules breaks a case: check by eye that the new board still
// holds together (every row's parts are its word's, one part fixed per row, the words from the
// list), then replace the expected strings with the ones the failure prints, and say in the
// commit which rule moved them. When a change not meant to touch the rules breaks it, that change
// is wrong, not this test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixture_board.h"
#include "game/round_model.h"
#include "program_fixture.h"

using namespace ruzoror;

namespace {

// Real words, so that a board can be read at a glance, a few more of each length than a round
// asks for.
std::string GoldenList() {
  static const char* words[] = {
      "apple",     "bread",     "chair",     "dance",     "eagle",     "flame",     "grape",
      "house",     "bridge",    "castle",    "dragon",    "forest",    "garden",    "harbor",
      "island",    "jungle",    "absolute",  "backyard",  "calendar",  "daughter",  "elephant",
      "feedback",  "guardian",  "hospital",  "adventure", "blueberry", "carpenter", "dandelion",
      "education", "furniture", "geography", "happiness"};
  std::string text = "; " + std::string(1000, '=') + "\r\n";
  for (const char* word : words) text += std::string(word) + "=[N] the meaning of " + word + "\r\n";
  return text;
}

const std::string kDragHelp =
    "message information \"Ruzoror\" \"Using your mouse, drag red cells around\\n\\ronto other "
    "red cells to form words.\" -> OK";

struct Case {
  std::uint32_t seed;
  int preset;  // the format's index in the options' list
  int words;
  platform::RadioButton game::Tfo::*fixed;
  int handicap;
  const char* board;   // DescribeBoard's notation
  const char* rating;  // the counters and the round parameters
};

// clang-format off
const Case kCases[] = {
    {1, 2, 4, &game::Tfo::vfirst, 0,             // 5 letters: 1-1-1-1-1
     "G* R=E A=O P=R E=G ; B* R=U E=L A=S D=E ; "
     "E* A=E G=R L=D E=A ; H* O=E U=A S=A E=P",
     "rating=30 Counter=30 level=1 pop=3 penalty=-1 good=1 bad=-1 word=0 start=30 delay=1 clues=2"},
    {7, 5, 5, &game::Tfo::vlast, -2,             // 6 letters: 2-2-2
     "FO=RD RE=JU ST* ; GA=ID RD=RE EN* ; JU=HA NG=FO LE* ; "
     "HA=BR RB=GA OR* ; BR=NG ID=RB GE*",
     "rating=30 Counter=30 level=1 pop=3 penalty=-1 good=1 bad=-1 word=0 start=30 delay=20 clues=2"},
    {42, 10, 6, &game::Tfo::vmiddle, 3,          // 8 letters: 2-3-3
     "GU=HO ARD* IAN=DAR ; HO=FE SPI* TAL=ACK ; CA=DA LEN* DAR=TAL ; "
     "FE=GU EDB* ACK=IAN ; BA=CA CKY* ARD=TER ; DA=BA UGH* TER=ARD",
     "rating=30 Counter=30 level=1 pop=3 penalty=-3 good=1 bad=-3 word=0 start=30 delay=1 clues=2"},
    {2024, 15, 4, &game::Tfo::vNotFirst, 1,      // 9 letters: 2-3-2-2
     "ED=RE UCA=RE TI=UCA ON* ; GE=AD OGR* AP=GE HY=TU ; "
     "FU=ED RNI* TU=AP RE=TU ; AD=HY VEN* TU=TI RE=FU",
     "rating=30 Counter=30 level=1 pop=3 penalty=-1 good=1 bad=-1 word=0 start=30 delay=1 clues=2"},
};
// clang-format on

class Golden : public ruzoror::testing::ProgramFixture,
               public ::testing::WithParamInterface<Case> {};

TEST_P(Golden, NewGameDealsTheSameBoardForTheSameSeedListAndSettings) {
  const Case& c = GetParam();
  put("DICT/English.DICT", GoldenList());
  services.Seed = c.seed;
  start();
  pick(fo().Presets, c.preset);
  pick(fo().nWords, c.words);
  pick(fo().*c.fixed);
  pick(fo().handicap, c.handicap);
  takeLog();
  main().New1Click();

  const game::BoardModel& b = main().Board;
  const std::string rating =
      "rating=" + std::to_string(b.Rating()) + " Counter=" + main().Counter.Caption +
      " level=" + std::to_string(b.level()) + " pop=" + std::to_string(b.pop()) +
      " penalty=" + std::to_string(b.penalty()) + " good=" + std::to_string(b.good()) +
      " bad=" + std::to_string(b.bad()) + " word=" + std::to_string(b.word()) +
      " start=" + std::to_string(b.start()) + " delay=" + std::to_string(b.delay()) +
      " clues=" + std::to_string(b.CluesLeft());
  // A fresh program's first round: only the help on dragging, no complaint about the list.
  EXPECT_EQ(takeLog(), std::vector<std::string>{kDragHelp});
  const std::string board = ruzoror::testing::DescribeBoard(main());
  EXPECT_EQ(board, c.board);
  EXPECT_EQ(ruzoror::testing::DescribeModel(b), board) << "the tiles show the model";
  EXPECT_EQ(rating, c.rating);
}

INSTANTIATE_TEST_SUITE_P(Deals, Golden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& deal) {
                           return "seed" + std::to_string(deal.param.seed);
                         });

}  // namespace
