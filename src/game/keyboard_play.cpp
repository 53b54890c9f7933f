// Play for everyone: a board cursor moved with the arrow keys, a red tile picked up with Space or
// Return (or a click) and moved onto another exactly as a drop moves it; what a screen reader
// says of each tile and of the rating; marks that tell a cell's state without its colour; a pause
// that stops the penalty timer and hides the letters, and the same hold on the timer while the
// game's own dialogs are open; and the zoom of the board.
#include <algorithm>
#include <iterator>
#include <vector>

#include "game/main_form.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr int ZoomSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200};
constexpr const char* PausedText = "Paused: press P to play on";

const char* StateWord(CellState state) {
  switch (state) {
    case CellState::Red:
      return "movable";
    case CellState::Green:
      return "placed";
    case CellState::Blue:
      return "word found";
    case CellState::Retired:
      break;
  }
  return "";
}

PanelMark MarkOf(CellState state) {
  switch (state) {
    case CellState::Green:
      return PanelMark::Placed;
    case CellState::Blue:
      return PanelMark::Found;
    case CellState::Red:
    case CellState::Retired:
      break;
  }
  return PanelMark::None;
}

bool SameRow(const tTile& a, const tTile& b) {
  return a.Column == b.Column && a.RowInColumn == b.RowInColumn;
}
}  // namespace

std::string TfrmMain::RatingDescription(int rating) {
  // The words follow the colour bands of the rating label.
  const char* band = rating >= 86   ? "superb"
                     : rating >= 71 ? "excellent"
                     : rating >= 56 ? "great"
                     : rating >= 41 ? "very good"
                     : rating >= 26 ? "good"
                                    : "low";
  return "Rating " + std::to_string(rating) + ", " + band;
}

void TfrmMain::SetUpPlayControls() {
  pPause.Visible = false;
  pPause.Caption = PausedText;
  pPause.Color = pGame.Color;
  pPause.Font = pGame.Font;
  pPause.BevelOuter = Bevel::None;

  MenuItem& game = *MainMenu1.find("Game");
  game.addSeparator();
  mPause = &game.add("mPause", "Pause", 'P');
  mPause->OnClick = [this] { PauseClick(); };
  MenuItem& options = *MainMenu1.find("Options");
  options.addSeparator();
  mShapeMarks = &options.add("mShapeMarks", "Shape Marks");
  mShapeMarks->OnClick = [this] { mShapeMarksClick(); };
  mPauseDialogs = &options.add("mPauseDialogs", "Pause While Dialogs Are Open");
  mPauseDialogs->OnClick = [this] { mPauseDialogs->setChecked(!mPauseDialogs->checked()); };
  mPauseDialogs->setChecked(true);

  dialogs().OnModalWindows = [this](bool open) {
    DialogHold = open && mPauseDialogs->checked();
    UpdateTimerHold();
  };
  Counter.AccessibleName = RatingDescription(0);
}

bool TfrmMain::PlayKey(int shortCut) {
  switch (shortCut) {
    case keys::Ctrl + 'Q':
      Close();
      return true;
    case keys::Ctrl + keys::Plus:
      ZoomBy(1);
      return true;
    case keys::Ctrl + keys::Minus:
      ZoomBy(-1);
      return true;
    case keys::Ctrl + '0':
      ZoomBy(0);
      return true;
    case keys::Left:
    case keys::Right:
    case keys::Up:
    case keys::Down:
    case keys::Space:
    case keys::Enter:
    case keys::Escape:
      break;
    default:
      return false;
  }
  if (Paused) {
    Resume();
    return true;
  }
  if (!BoardCursor || !OnBoard(BoardCursor)) return false;
  KeyboardPlay = true;
  const int n = BoardCursor;
  const tTile& at = Board.cell(n);
  // The cells of the cursor's row that have a tile, in order, and the cursor's place among them.
  auto rowOf = [this](int cell) {
    int first = cell;
    while (first > 1 && SameRow(Board.cell(first - 1), Board.cell(cell))) --first;
    std::vector<int> row;
    for (int k = first; k <= Board.CellCount() && SameRow(Board.cell(k), Board.cell(cell)); ++k)
      if (OnBoard(k)) row.push_back(k);
    return row;
  };
  const std::vector<int> row = rowOf(n);
  const auto place = std::find(row.begin(), row.end(), n) - row.begin();
  // The neighbouring row in board order (down a column, then on to the next), the cursor keeping
  // its place in the row as far as the other row reaches.
  auto otherRow = [&](int step) {
    int k = step > 0 ? row.back() + 1 : row.front() - 1;
    while (k >= 1 && k <= Board.CellCount() && (SameRow(Board.cell(k), at) || !OnBoard(k))) k += step;
    if (k < 1 || k > Board.CellCount()) return;
    const std::vector<int> next = rowOf(k);
    if (next.empty()) return;
    MoveCursor(next[static_cast<std::size_t>(
        std::min<std::ptrdiff_t>(place, static_cast<std::ptrdiff_t>(next.size()) - 1))]);
  };
  switch (shortCut) {
    case keys::Left:
      if (place > 0) MoveCursor(row[static_cast<std::size_t>(place - 1)]);
      break;
    case keys::Right:
      if (place + 1 < static_cast<std::ptrdiff_t>(row.size()))
        MoveCursor(row[static_cast<std::size_t>(place + 1)]);
      break;
    case keys::Up:
      otherRow(-1);
      break;
    case keys::Down:
      otherRow(1);
      break;
    case keys::Escape:
      PutDown();
      break;
    default:
      SelectCell(n);
      break;
  }
  MoveCursor(BoardCursor);  // the focus frame shows from the first key
  return true;
}

void TfrmMain::TileClick(int n) {
  if (Paused || !OnBoard(n)) return;
  MoveCursor(n);
  SelectCell(n);
}

void TfrmMain::SelectCell(int n) {
  if (!Board.RoundInPlay() || !Board.cell(n).movable()) {
    eventLoop().beep();
    return;
  }
  if (!PickedUp) {
    PickedUp = n;
    Tile(n).PickedUp = true;
    return;
  }
  if (PickedUp == n) {
    PutDown();
    return;
  }
  // Exactly what a drop of the picked-up tile on this one does.
  const int source = PickedUp;
  PutDown();
  bgDragDrop(Tile(n), Tile(source));
}

void TfrmMain::PutDown() {
  if (PickedUp) Tile(PickedUp).PickedUp = false;
  PickedUp = 0;
}

void TfrmMain::MoveCursor(int n) {
  if (BoardCursor && BoardCursor != n) {
    Tile(BoardCursor).Focused = false;
    Tile(BoardCursor).FocusFrame = false;
  }
  BoardCursor = n;
  if (!n) return;
  Tile(n).Focused = true;
  Tile(n).FocusFrame = KeyboardPlay;
}

bool TfrmMain::OnBoard(int n) const {
  if (n < 1 || n > Board.CellCount()) return false;
  const tTile& cell = Board.cell(n);
  if (cell.State == CellState::Retired || cell.WordIndex == RetiredWord) return false;
  return !Board.AnswersShown() || cell.FirstInWord;
}

void TfrmMain::FollowBoard() {
  if (PickedUp && !(OnBoard(PickedUp) && Board.cell(PickedUp).movable())) PutDown();
  if (Board.CellCount() == 0) {
    MoveCursor(0);
    return;
  }
  int n = BoardCursor;
  if (!CursorPlaced) {
    n = 0;
    for (int k = 1; k <= Board.CellCount() && !n; ++k)
      if (OnBoard(k) && Board.cell(k).movable()) n = k;
    CursorPlaced = n != 0;
    if (!n) n = 1;
  } else if (!OnBoard(n)) {
    // A merge took the cursor's tile: it goes to the tile that took its place in the row.
    const int from = std::min<int>(n, Board.CellCount());
    while (n > 1 && !OnBoard(n) && SameRow(Board.cell(n - 1), Board.cell(from))) --n;
    if (!OnBoard(n)) n = 1;
  }
  if (n != BoardCursor) MoveCursor(n);
}

std::string TfrmMain::CellDescription(int n) const {
  const tTile& cell = Board.cell(n);
  int first = n;
  while (first > 1 && SameRow(Board.cell(first - 1), cell)) --first;
  int place = 0, count = 0;
  for (int k = first; k <= Board.CellCount() && SameRow(Board.cell(k), cell); ++k) {
    if (!OnBoard(k)) continue;
    ++count;
    if (k <= n) ++place;
  }
  return std::string(StateWord(cell.State)) + ", row " +
         std::to_string(Board.cell(first).WordIndex + 1) + ", cell " + std::to_string(place) +
         " of " + std::to_string(count);
}

void TfrmMain::DescribeRow(int n) {
  const tTile& cell = Board.cell(n);
  int first = n;
  while (first > 1 && SameRow(Board.cell(first - 1), cell)) --first;
  for (int k = first; k <= Board.CellCount() && SameRow(Board.cell(k), cell); ++k) {
    Panel& tile = Tile(k);
    tile.AccessibleDescription = OnBoard(k) ? CellDescription(k) : std::string();
    tile.Mark = mShapeMarks->checked() ? MarkOf(Board.cell(k).State) : PanelMark::None;
  }
}

void TfrmMain::mShapeMarksClick() {
  mShapeMarks->setChecked(!mShapeMarks->checked());
  for (int n = 1; n <= Board.CellCount(); ++n)
    Tile(n).Mark = mShapeMarks->checked() ? MarkOf(Board.cell(n).State) : PanelMark::None;
}

void TfrmMain::PauseClick() {
  if (Paused) {
    Resume();
    return;
  }
  if (!Board.RoundInPlay()) return;
  Paused = true;
  mPause->setChecked(true);
  // The cover hides the letters; the tiles themselves stay as they are.
  pPause.Left = 0;
  pPause.Top = 0;
  pPause.Width = pGame.Width;
  pPause.Height = pGame.Height;
  pPause.Visible = true;
  pPause.BringToFront();
  UpdateTimerHold();
}

void TfrmMain::Resume() {
  if (!Paused) return;
  Paused = false;
  mPause->setChecked(false);
  pPause.Visible = false;
  UpdateTimerHold();
}

void TfrmMain::UpdateTimerHold() {
  const bool hold = Paused || DialogHold;
  if (hold && !Board.TimerHeld()) {
    if (Timer1.enabled() && Board.HoldTimer(Timer1.remaining())) Timer1.setEnabled(false);
  } else if (!hold && Board.TimerHeld()) {
    // A round that ended meanwhile, or a timer someone restarted, is left as it is.
    const std::optional<int> left = Board.ReleaseTimer();
    if (left && !Timer1.enabled()) Timer1.resumeAfter(*left);
  }
}

void TfrmMain::ZoomBy(int direction) {
  if (direction == 0) {
    Zoom = 100;
    return;
  }
  const Size area = screen().workArea();
  if (direction > 0) {
    for (int step : ZoomSteps) {
      if (step <= Zoom) continue;
      // The window stays within the screen's work area.
      if (WindowWidth() * step / 100 > area.Width || WindowHeight() * step / 100 > area.Height)
        return;
      Zoom = step;
      return;
    }
    return;
  }
  for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it) {
    if (*it < Zoom) {
      Zoom = *it;
      return;
    }
  }
}

}  // namespace ruzoror::game
