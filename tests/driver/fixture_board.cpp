#include "fixture_board.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "game/main_form.h"

namespace ruzoror::testing {

using game::tTile;

void SetUpBoard(game::TfrmMain& main, const std::string& notation) {
  // The position is the model's, written as only a test may; the window shows it as it shows a
  // round brought back.
  SetUpModel(main.Board, notation);  // refuses too many parts, board untouched
  main.ShowBoard();
}

std::string DescribeBoard(const game::TfrmMain& main) {
  const game::BoardModel& b = main.Board;
  std::string out;
  int lastWord = -1;
  for (int n = 1; n <= b.CellCount(); ++n) {
    const tTile& cell = b.cell(n);
    const platform::Panel& tile = main.Tile(n);
    if (cell.WordIndex == game::RetiredWord || !tile.Visible) continue;
    if (lastWord != -1 && cell.WordIndex != lastWord) out += " ;";
    lastWord = cell.WordIndex;
    if (!out.empty()) out += ' ';
    if (tile.Font.Color == game::tileColors::Blue) {
      out += tile.Caption + "#";  // a finished word, or an answer shown
      continue;
    }
    out += cell.HomeText;
    if (tile.Caption != cell.HomeText) out += "=" + tile.Caption;
    if (tile.Font.Color == game::tileColors::Green) out += '*';
  }
  return out;
}

}  // namespace ruzoror::testing
