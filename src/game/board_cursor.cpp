/*
 * Keeps a keyboard cursor and a picked-up tile on the board, so tiles can be moved and heard
 * without a mouse. BoardCursor only reads the board through BoardModel; it reaches the tile
 * panels, the move itself and the spoken or refused messages through the four functions it is
 * given. Cells are numbered from 1 to CellCount, with 0 meaning none. A row is a run of
 * consecutive cells sharing Column and RowInColumn, and only cells for which OnBoard holds take
 * part. Follow brings the cursor and the picked-up tile back onto live cells after the board has
 * changed.
 */
#include "game/board_cursor.h"

#include <algorithm>
#include <vector>

#include "platform/catalogue.h"
#include "platform/types.h"

namespace ruzoror::game {

using namespace platform;

namespace {
// The words are only marked here; callers translate them. Retired gives the empty string.
const char* StateWord(CellState state) {
  switch (state) {
    case CellState::Red:
      return I18N_NOOP("movable");
    case CellState::Green:
      return I18N_NOOP("placed");
    case CellState::Blue:
      return I18N_NOOP("word found");
    case CellState::Answer:
      return I18N_NOOP("answer");
    case CellState::Retired:
      break;
  }
  return "";
}

bool SameRow(const tTile& a, const tTile& b) {
  return a.Column == b.Column && a.RowInColumn == b.RowInColumn;
}
}  // namespace

// Red and Retired cells carry no mark.
PanelMark MarkOf(CellState state) {
  switch (state) {
    case CellState::Green:
      return PanelMark::Placed;
    case CellState::Blue:
      return PanelMark::Found;
    case CellState::Answer:
      return PanelMark::Answer;
    case CellState::Red:
    case CellState::Retired:
      break;
  }
  return PanelMark::None;
}

BoardCursor::BoardCursor(const BoardModel& board, std::function<Panel&(int)> tile,
                         std::function<void(int, int)> move,
                         std::function<void(const std::string&)> refuse,
                         std::function<void(const std::string&)> tell)
    : board_(board),
      tile_(std::move(tile)),
      move_(std::move(move)),
      refuse_(std::move(refuse)),
      tell_(std::move(tell)) {}

// These are the keys Key handles; for any other key Key returns false and leaves it to the caller.
bool BoardCursor::PlaysOnBoard(int shortCut) {
  switch (shortCut) {
    case keys::Left:
    case keys::Right:
    case keys::Up:
    case keys::Down:
    case keys::Space:
    case keys::Enter:
    case keys::Escape:
      return true;
    default:
      return false;
  }
}

// Also returns false when the cursor stands on no live cell. Otherwise keyboard play starts, and
// from then on MoveTo shows focus frames.
bool BoardCursor::Key(int shortCut) {
  if (!PlaysOnBoard(shortCut)) return false;
  if (!cell_ || !OnBoard(cell_)) return false;
  keyboardPlay_ = true;
  const int n = cell_;
  const tTile& at = board_.cell(n);
  // The cells of the cursor's row that have a tile, in order, and the cursor's place among them.
  auto rowOf = [this](int cell) {
    // Walks back to the row's first cell and then forward. Cells that are not on the board are
    // skipped but do not end the row.
    int first = cell;
    while (first > 1 && SameRow(board_.cell(first - 1), board_.cell(cell))) --first;
    std::vector<int> row;
    for (int k = first; k <= board_.CellCount() && SameRow(board_.cell(k), board_.cell(cell)); ++k)
      if (OnBoard(k)) row.push_back(k);
    return row;
  };
  const std::vector<int> row = rowOf(n);
  // n is on the board, so it is found in row.
  const auto place = std::find(row.begin(), row.end(), n) - row.begin();
  // The neighbouring row in board order (down a column, then on to the next), the cursor keeping
  // its place in the row as far as the other row reaches.
  auto otherRow = [&](int step) {
    // Starts just past this row and steps over its cells and any cell not on the board. For
    // example, from place 3 onto a next row of 2 live cells, the cursor lands on that row's last
    // cell.
    int k = step > 0 ? row.back() + 1 : row.front() - 1;
    while (k >= 1 && k <= board_.CellCount() && (SameRow(board_.cell(k), at) || !OnBoard(k)))
      k += step;
    // Beyond either end of the board the cursor stays where it is.
    if (k < 1 || k > board_.CellCount()) return;
    const std::vector<int> next = rowOf(k);
    if (next.empty()) return;
    MoveTo(next[static_cast<std::size_t>(
        std::min<std::ptrdiff_t>(place, static_cast<std::ptrdiff_t>(next.size()) - 1))]);
  };
  switch (shortCut) {
    case keys::Left:
      if (place > 0) MoveTo(row[static_cast<std::size_t>(place - 1)]);
      break;
    case keys::Right:
      if (place + 1 < static_cast<std::ptrdiff_t>(row.size()))
        MoveTo(row[static_cast<std::size_t>(place + 1)]);
      break;
    case keys::Up:
      otherRow(-1);
      break;
    case keys::Down:
      otherRow(1);
      break;
    case keys::Escape:
      if (pickedUp_) tell_(i18n("%1 put back.", tile_(pickedUp_).Caption));
      PutDown();
      break;
    // Space and Enter.
    default:
      Select(n);
      break;
  }
  MoveTo(cell_);  // the focus frame shows from the first key
  return true;
}

// The mouse path leaves keyboardPlay_ as it is, so a click alone shows no focus frame.
void BoardCursor::Click(int n) {
  if (!OnBoard(n)) return;
  MoveTo(n);
  Select(n);
}

// The first press picks a tile up, the same tile again puts it back, and another movable tile is
// the drop target. Only movable tiles are accepted, as source or target.
void BoardCursor::Select(int n) {
  if (!board_.RoundInPlay()) {
    refuse_(i18n("No round in play."));
    return;
  }
  if (!board_.cell(n).movable()) {
    refuse_(i18n("%1 cannot move: it is %2.", tile_(n).Caption, i18n(StateWord(board_.cell(n).State))));
    return;
  }
  if (!pickedUp_) {
    pickedUp_ = n;
    tile_(n).PickedUp = true;
    tell_(i18n("%1 picked up.", tile_(n).Caption));
    return;
  }
  if (pickedUp_ == n) {
    tell_(i18n("%1 put back.", tile_(n).Caption));
    PutDown();
    return;
  }
  // Exactly what a drop of the picked-up tile on this one does.
  const int source = pickedUp_;
  // The picked-up mark is cleared before move_ changes the board.
  PutDown();
  move_(source, n);
}

void BoardCursor::PutDown() {
  if (pickedUp_) tile_(pickedUp_).PickedUp = false;
  pickedUp_ = 0;
}

// Only a different old cell loses its focus; MoveTo(0) leaves no cursor.
void BoardCursor::MoveTo(int n) {
  if (cell_ && cell_ != n) {
    tile_(cell_).Focused = false;
    tile_(cell_).FocusFrame = false;
  }
  cell_ = n;
  if (!n) return;
  tile_(n).Focused = true;
  tile_(n).FocusFrame = keyboardPlay_;
}

// With placed_ false, the next Follow puts the cursor on the first movable cell again.
void BoardCursor::NewBoard() {
  PutDown();
  MoveTo(0);
  placed_ = false;
}

// While the answers are shown, only the first cell of each word counts.
bool BoardCursor::OnBoard(int n) const {
  if (n < 1 || n > board_.CellCount()) return false;
  const tTile& cell = board_.cell(n);
  if (cell.State == CellState::Retired || cell.WordIndex == RetiredWord) return false;
  return !board_.AnswersShown() || cell.FirstInWord;
}

void BoardCursor::Follow() {
  // A picked-up tile that is no longer live or movable is dropped without a message.
  if (pickedUp_ && !(OnBoard(pickedUp_) && board_.cell(pickedUp_).movable())) PutDown();
  if (board_.CellCount() == 0) {
    MoveTo(0);
    return;
  }
  int n = cell_;
  // If no cell is movable the cursor goes to cell 1 and placed_ stays false, so the search runs
  // again on the next Follow.
  if (!placed_) {
    n = 0;
    for (int k = 1; k <= board_.CellCount() && !n; ++k)
      if (OnBoard(k) && board_.cell(k).movable()) n = k;
    placed_ = n != 0;
    if (!n) n = 1;
  } else if (!OnBoard(n)) {
    // A merge took the cursor's tile: it goes to the tile that took its place in the row.
    const int from = std::min<int>(n, board_.CellCount());
    while (n > 1 && !OnBoard(n) && SameRow(board_.cell(n - 1), board_.cell(from))) --n;
    if (!OnBoard(n)) n = 1;
  }
  if (n != cell_) MoveTo(n);
}

// place counts live cells up to n: for a row of cells 5–8 with cell 6 not live, cell 7 reads "cell
// 2 of 3". The row number is the first cell's WordIndex plus 1.
std::string BoardCursor::CellDescription(int n) const {
  const tTile& cell = board_.cell(n);
  int first = n;
  while (first > 1 && SameRow(board_.cell(first - 1), cell)) --first;
  int place = 0, count = 0;
  for (int k = first; k <= board_.CellCount() && SameRow(board_.cell(k), cell); ++k) {
    if (!OnBoard(k)) continue;
    ++count;
    if (k <= n) ++place;
  }
  const char* state = StateWord(cell.State);
  return i18n("%1, row %2, cell %3 of %4", *state ? i18n(state) : std::string(),
              board_.cell(first).WordIndex + 1, place, count);
}

// Searches forwards from the cell after the cursor and wraps. With 10 cells and the cursor on 9,
// it tries 10, 1, 2 … 9; with no cursor it starts at 1. If nothing is movable, it returns false
// and the cursor stays.
bool BoardCursor::NextMovable() {
  const int count = board_.CellCount();
  for (int step = 1; step <= count; ++step) {
    const int k = (cell_ + step - 1) % count + 1;
    if (OnBoard(k) && board_.cell(k).movable()) {
      keyboardPlay_ = true;
      MoveTo(k);
      return true;
    }
  }
  return false;
}

std::string BoardCursor::RowSummary(int n) const {
  const tTile& cell = board_.cell(n);
  int first = n;
  while (first > 1 && SameRow(board_.cell(first - 1), cell)) --first;
  std::string cells;
  for (int k = first; k <= board_.CellCount() && SameRow(board_.cell(k), cell); ++k) {
    if (!OnBoard(k)) continue;
    // Red cells go without their state's word: most are, and the row is heard the sooner.
    const CellState state = board_.cell(k).State;
    std::string said = tile_(k).Caption;
    if (state != CellState::Red) said += " " + i18n(StateWord(state));
    cells += (cells.empty() ? "" : ", ") + said;
  }
  return i18n("Row %1: %2.", board_.cell(first).WordIndex + 1, cells);
}

// Every cell of the row is updated, live or not: cells off the board get an empty description, and
// marks set to false clears every mark.
void BoardCursor::DescribeRow(int n, bool marks) {
  const tTile& cell = board_.cell(n);
  int first = n;
  while (first > 1 && SameRow(board_.cell(first - 1), cell)) --first;
  for (int k = first; k <= board_.CellCount() && SameRow(board_.cell(k), cell); ++k) {
    Panel& tile = tile_(k);
    tile.AccessibleDescription = OnBoard(k) ? CellDescription(k) : std::string();
    tile.Mark = marks ? MarkOf(board_.cell(k).State) : PanelMark::None;
  }
}

}  // namespace ruzoror::game
