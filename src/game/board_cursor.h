// Play without the mouse, and the board as a screen reader reads it: a cursor moved over the
// board with the arrow keys, a red cell picked up with Space or Return (or a click) and moved
// onto another exactly as a drop moves it, what each tile says of its cell, and the marks that
// tell a cell's state without its colour.
#pragma once

#include <functional>
#include <string>

#include "platform/controls.h"
#include "game/round_model.h"

namespace ruzoror::game {

// The mark a tile carries for its cell's state when shape marks are on.
platform::PanelMark MarkOf(CellState state);

class BoardCursor {
 public:
  // `tile` gives the tile of a cell; `move` drops the first cell on the second, as a drag does;
  // `refuse` tells the player a key or click had nothing to act on, and why; `tell` says what a
  // key did that shows only on the board (a cell picked up or put back).
  BoardCursor(const BoardModel& board, std::function<platform::Panel&(int)> tile,
              std::function<void(int source, int target)> move,
              std::function<void(const std::string& why)> refuse,
              std::function<void(const std::string& what)> tell);

  // The cell the cursor stands on (0 without a board) and the red cell picked up (0 for none).
  int Cell() const { return cell_; }
  int PickedUp() const { return pickedUp_; }
  // The cursor's focus frame shows from the first key that plays.
  bool KeyboardPlay() const { return keyboardPlay_; }

  // Arrows, Space, Return and Escape: the keys that play on the board.
  static bool PlaysOnBoard(int shortCut);
  // One of those keys on the board; false for any other key, and while there is no cursor on
  // the board.
  bool Key(int shortCut);
  // A click on cell n (a press and release without a drag).
  void Click(int n);
  // Space or Return on cell n: picks it up, puts it down, or moves the picked-up cell onto it.
  void Select(int n);
  void PutDown();
  void MoveTo(int n);
  // The cursor to the next red cell after its own in the board's order, round to the first;
  // false when none is left.
  bool NextMovable();
  // What a screen reader hears of cell n's row at once: "Row 3: GR placed, AV, EL".
  std::string RowSummary(int n) const;
  // A new board is being built: the cursor looks for its first red cell once there is one.
  void NewBoard();
  // Keeps the cursor on the board after tiles merged or answers showed.
  void Follow();

  // Whether cell n has a tile on the board: not merged away, and its row's first while the
  // answers show.
  bool OnBoard(int n) const;
  // What a screen reader says of cell n: "movable, row 3, cell 2 of 3".
  std::string CellDescription(int n) const;
  // Every tile of cell n's row gets its state, place and (with `marks`) its mark.
  void DescribeRow(int n, bool marks);

 private:
  const BoardModel& board_;
  std::function<platform::Panel&(int)> tile_;
  std::function<void(int, int)> move_;
  std::function<void(const std::string&)> refuse_;
  std::function<void(const std::string&)> tell_;
  int cell_ = 0;
  int pickedUp_ = 0;
  bool keyboardPlay_ = false;
  // The cursor has found the round's first red cell.
  bool placed_ = false;
};

}  // namespace ruzoror::game
