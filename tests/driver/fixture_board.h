// Boards set up from a short text, for tests of play: rows separated by ";", parts by blanks;
// a part is its text (what belongs there), "=SHOWN" when its tile shows another text, and "*"
// when it is fixed. "C* A=T T=A ; DO G=DO* ..." is a row CAT with C fixed and A and T swapped.
#pragma once

#include <string>

#include "board_notation.h"

namespace ruzoror::game {
class TfrmMain;
}

namespace ruzoror::testing {

// Replaces the board with the rows of `notation`, laid out and shown, with WordsLeft and
// WordsWanted the number of rows, and the round in play. The rating, parameters and timer are
// left as they are. A notation of more parts than the board has cells throws std::length_error,
// the board untouched.
void SetUpBoard(game::TfrmMain& main, const std::string& notation);

// The board in the same notation, from what the tiles show: hidden (retired) cells left out,
// and a blue tile (a finished word, or an answer shown) as the text it shows and "#".
std::string DescribeBoard(const game::TfrmMain& main);

}  // namespace ruzoror::testing
