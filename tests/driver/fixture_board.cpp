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
  std::vector<std::string> rowTexts;
  {
    std::istringstream rows(notation);
    std::string rowText;
    while (std::getline(rows, rowText, ';'))
      if (rowText.find_first_not_of(' ') != std::string::npos) rowTexts.push_back(rowText);
  }
  {
    // The board's cells are a table of fixed size: a notation with more parts is refused whole.
    std::size_t parts = 0;
    for (const std::string& rowText : rowTexts) {
      std::istringstream tokens(rowText);
      for (std::string token; tokens >> token;) ++parts;
    }
    if (parts > static_cast<std::size_t>(game::MaxCells))
      throw std::length_error("a board of " + std::to_string(parts) + " parts: it holds at most " +
                              std::to_string(game::MaxCells));
  }
  for (int n = 1; n <= b.CellCount; ++n) b.Cells[static_cast<std::size_t>(n)].Tile->Visible = false;
  b.CellCount = 0;
  b.RoundWords.clear();
  // Rows stand in columns as a round's do.
  const std::vector<int> breaks = game::ColumnBreaks(static_cast<int>(rowTexts.size()));
  int row = 0, column = 1, rowInColumn = 0, left = game::BoardMargin;
  for (const std::string& rowText : rowTexts) {
    if (std::find(breaks.begin(), breaks.end(), row) != breaks.end()) {
      ++column;
      rowInColumn = 0;
      left += game::ColumnSpacing;
    }
    std::istringstream parts(rowText);
    struct Part {
      std::string home, shown;
      bool fixed;
    };
    std::vector<Part> list;
    std::string token;
    while (parts >> token) {
      Part p{token, "", false};
      if (!p.home.empty() && p.home.back() == '*') {
        p.fixed = true;
        p.home.pop_back();
      }
      if (const auto eq = p.home.find('='); eq != std::string::npos) {
        p.shown = p.home.substr(eq + 1);
        p.home.erase(eq);
      }
      list.push_back(p);
    }
    if (list.empty()) continue;
    std::string word;
    for (const Part& p : list) word += p.home;
    const int first = b.CellCount + 1;
    for (std::size_t k = 0; k < list.size(); ++k)
      main.SetTile(50, list[k].home, "the meaning of " + word, list[k].fixed,
                   left + 50 * static_cast<int>(k),
                   game::BoardMargin + rowInColumn * (main.pCopy.Height + 2), row, column,
                   static_cast<int>(list.size()), word, rowInColumn + 1, k == 0);
    for (std::size_t k = 0; k < list.size(); ++k)
      if (!list[k].shown.empty())
        b.Cells[static_cast<std::size_t>(first) + k].Tile->Caption = list[k].shown;
    b.RoundWords.push_back({word, "the meaning of " + word});
    ++row;
    ++rowInColumn;
  }
  main.SetWindowSize(left + game::ColumnSpacing,
                     game::BoardRowsHeight(row, main.pCopy.Height) + game::StatusAllowance);
  main.LayoutBoard();
  for (int n = 1; n <= b.CellCount; ++n) b.Cells[static_cast<std::size_t>(n)].Tile->Visible = true;
  b.WordsLeft = row;
  b.WordsWanted = static_cast<std::uint16_t>(row);
  b.RoundInPlay = true;  // a board set up for play is played: moves, Clue and Solve act on it
}

std::string DescribeBoard(const game::TfrmMain& main) {
  const game::BoardModel& b = main.Board;
  std::string out;
  int lastWord = -1;
  for (int n = 1; n <= b.CellCount; ++n) {
    const tTile& cell = b.Cells[static_cast<std::size_t>(n)];
    if (cell.WordIndex == game::RetiredWord || !cell.Tile->Visible) continue;
    if (lastWord != -1 && cell.WordIndex != lastWord) out += " ;";
    lastWord = cell.WordIndex;
    if (!out.empty()) out += ' ';
    if (cell.Tile->Font.Color == game::tileColors::Blue) {
      out += cell.Tile->Caption + "#";  // a finished word, or an answer shown
      continue;
    }
    out += cell.HomeText;
    if (cell.Tile->Caption != cell.HomeText) out += "=" + cell.Tile->Caption;
    if (cell.Tile->Font.Color == game::tileColors::Green) out += '*';
  }
  return out;
}

}  // namespace ruzoror::testing
