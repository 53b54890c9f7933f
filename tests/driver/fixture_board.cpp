#include "fixture_board.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "game/main_form.h"

namespace ruzoror::testing {

using game::tTile;

void SetUpBoard(game::TfrmMain& main, const std::string& notation) {
  game::BoardModel& b = main.Board;
  const auto rows = ParseBoardRows(notation);  // refuses too many parts, board untouched
  for (int n = 1; n <= b.CellCount(); ++n) main.Tile(n).Visible = false;
  Edit(b).CellCount = 0;
  Edit(b).RoundWords.clear();
  // Rows stand in columns as a round's do.
  const std::vector<int> breaks = game::ColumnBreaks(static_cast<int>(rows.size()));
  int row = 0, column = 1, rowInColumn = 0, left = game::BoardMargin;
  for (const auto& parts : rows) {
    if (std::find(breaks.begin(), breaks.end(), row) != breaks.end()) {
      ++column;
      rowInColumn = 0;
      left += game::ColumnSpacing;
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
      game::TileSetup setup = parts[k].Setup;
      setup.Left = left + 50 * static_cast<int>(k);
      setup.Top = game::BoardMargin + rowInColumn * (main.pCopy.Height + 2);
      setup.Column = column;
      setup.RowInColumn = rowInColumn + 1;
      main.SetTile(setup);
      if (!parts[k].Shown.empty()) {
        Edit(b).Cells[static_cast<std::size_t>(b.CellCount())].Shown = parts[k].Shown;
        main.ShowCell(b.CellCount());
      }
    }
    Edit(b).RoundWords.push_back({parts.front().Setup.Word, parts.front().Setup.Hint});
    ++row;
    ++rowInColumn;
  }
  main.SetWindowSize(left + game::ColumnSpacing,
                     game::BoardRowsHeight(row, main.pCopy.Height) + game::StatusAllowance);
  main.LayoutBoard();
  for (int n = 1; n <= b.CellCount(); ++n) main.Tile(n).Visible = true;
  Edit(b).WordsLeft = row;
  Edit(b).WordsWanted = static_cast<std::uint16_t>(row);
  Edit(b).Solving = false;
  Edit(b).RoundInPlay = true;  // a board set up for play is played: moves, Clue and Solve act on it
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
