// Test positions from a short text, and the model read back in the same text. Only tests and
// the tools that check the rules use it: the product never writes a board from text.
#pragma once

#include <string>
#include <vector>

#include "rules/board_model.h"

namespace ruzoror::rules {
// Writes the state of a model directly, as only a test may: the parameters and rating a case
// starts from, a round in play on a board of the notation.
struct BoardModelAccess {
  static RoundState& State(BoardModel& board) { return board.s_; }
  // Single steps of a build, for tests of one rule at a time.
  static int AddCell(BoardModel& board, const TileSetup& setup) { return board.AddCell(setup); }
  static void ChooseFixedParts(BoardModel& board, int n, FixedCell rule, const Draw& random) {
    board.ChooseFixedParts(n, rule, random);
  }
  static ScrambleReport Scramble(BoardModel& board, const Draw& random, bool anyLengths) {
    return board.Scramble(random, anyLengths);
  }
  static RoundBegun BeginRound(BoardModel& board, const RoundStart& start) {
    return board.BeginRound(start);
  }
};
}  // namespace ruzoror::rules

namespace ruzoror::testing {

using rules::BoardModel;
using rules::TileSetup;

// The state of `board`, to set up a test's position: Edit(b).Rating = 50.
inline rules::RoundState& Edit(BoardModel& board) { return rules::BoardModelAccess::State(board); }

// A board from a short text: rows separated by ";", parts by blanks; a part is its text (what
// belongs there), "=SHOWN" when it shows another text, and "*" when it is fixed (green).
// "C* A=T T=A ; DO G*" is a row CAT with C fixed and A and T swapped, then a row DOG.
struct NotedCell {
  TileSetup Setup;    // Text, Hint ("the meaning of WORD"), FixedAtStart, WordIndex, PartCount,
                      // Word and FirstInWord; placing the row on the board is the caller's
  std::string Shown;  // empty when it shows its own text
};
// The rows of a notation; throws std::length_error for more parts than the board holds.
std::vector<std::vector<NotedCell>> ParseBoardRows(const std::string& notation);
// A round in play on the board of a notation, rows in columns as a round's: WordsLeft and WordsWanted the
// number of rows, RoundWords their words; the rating and the parameters as given.
void SetUpModel(BoardModel& board, const std::string& notation);
// The model in the same notation: retired cells left out, a blue cell as its text and "#", and
// once the answers show, each row as its answer.
std::string DescribeModel(const BoardModel& board);

}  // namespace ruzoror::testing
