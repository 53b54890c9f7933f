/*
 * Turns a board notation into rows of cells, one row per word, writes those rows into a model's
 * round state, and reads a model back into the same notation. ParseBoardRows does all the checking
 * and throws before SetUpModel touches the model. SetUpModel then places each row in its column
 * through BoardModelAccess and records the round's words. DescribeModel walks the cells in order
 * and starts a new row wherever the word index changes.
 */
#include "board_notation.h"

#include <sstream>
#include <stdexcept>

namespace ruzoror::testing {

using rules::CellState;
using rules::MaxCells;
using rules::RetiredWord;
using rules::tTile;

std::vector<std::vector<NotedCell>> ParseBoardRows(const std::string& notation) {
  std::vector<std::vector<NotedCell>> rows;
  std::size_t parts = 0;
  std::istringstream rowTexts(notation);
  for (std::string rowText; std::getline(rowTexts, rowText, ';');) {
    std::istringstream tokens(rowText);
    std::vector<NotedCell> row;
    for (std::string token; tokens >> token;) {
      NotedCell c;
      // The "*" is taken off before the "=" split, so "A=T*" is text A showing T, fixed; in "A*=T"
      // the star would stay in the text.
      if (!token.empty() && token.back() == '*') {
        c.Setup.FixedAtStart = true;
        token.pop_back();
      }
      if (const auto eq = token.find('='); eq != std::string::npos) {
        c.Shown = token.substr(eq + 1);
        token.erase(eq);
      }
      c.Setup.Text = token;
      row.push_back(std::move(c));
    }
    // Blank rows, as from ";;" or a trailing ";", are dropped and take no word index.
    if (row.empty()) continue;
    parts += row.size();
    std::string word;
    for (const NotedCell& c : row) word += c.Setup.Text;
    for (std::size_t k = 0; k < row.size(); ++k) {
      TileSetup& s = row[k].Setup;
      s.Hint = "the meaning of " + word;
      s.WordIndex = static_cast<int>(rows.size());
      s.PartCount = static_cast<int>(row.size());
      s.Word = word;
      s.FirstInWord = k == 0;
    }
    rows.push_back(std::move(row));
  }
  // The board's cells are a table of fixed size: a notation with more parts is refused whole.
  if (parts > static_cast<std::size_t>(MaxCells))
    throw std::length_error("a board of " + std::to_string(parts) + " parts: it holds at most " +
                            std::to_string(MaxCells));
  return rows;
}

void SetUpModel(BoardModel& board, const std::string& notation) {
  const auto rows = ParseBoardRows(notation);
  rules::RoundState& s = Edit(board);
  // Reset first: RoundWords is appended to below, one entry per row.
  s.CellCount = 0;
  s.RoundWords.clear();
  int row = 0;
  for (const auto& parts : rows) {
    // Rows stand in columns as a round's do.
    const rules::RowPlace place = rules::BoardRowPlace(static_cast<int>(rows.size()), row);
    for (const NotedCell& c : parts) {
      TileSetup setup = c.Setup;
      setup.Column = place.Column;
      setup.RowInColumn = place.RowInColumn;
      const int n = rules::BoardModelAccess::AddCell(board, setup);
      if (!c.Shown.empty()) s.Cells[static_cast<std::size_t>(n)].Shown = c.Shown;
    }
    s.RoundWords.push_back({parts.front().Setup.Word, parts.front().Setup.Hint});
    ++row;
  }
  s.WordsLeft = row;
  s.WordsWanted = static_cast<std::uint16_t>(row);
  s.Solving = false;
  s.RoundInPlay = true;
}

std::string DescribeModel(const BoardModel& board) {
  std::string out;
  int lastWord = -1;
  for (int n = 1; n <= board.CellCount(); ++n) {
    const tTile& c = board.cell(n);
    if (c.State == CellState::Retired || c.WordIndex == RetiredWord) continue;
    // Once answers show, only each word's first cell is written, so a row reads as its answer.
    if (board.AnswersShown() && !c.FirstInWord) continue;
    // A change of word index closes the row: " ;" plus the blank added below gives "C A T ; D O
    // G".
    if (lastWord != -1 && c.WordIndex != lastWord) out += " ;";
    lastWord = c.WordIndex;
    if (!out.empty()) out += ' ';
    if (c.State == CellState::Blue || c.State == CellState::Answer) {
      out += c.Shown + (c.State == CellState::Blue ? "#" : "?");
      continue;
    }
    out += c.HomeText;
    // "=" is written only when the cell shows another text, matching what ParseBoardRows reads.
    if (c.Shown != c.HomeText) out += "=" + c.Shown;
    if (c.State == CellState::Green) out += '*';
  }
  return out;
}


}  // namespace ruzoror::testing
