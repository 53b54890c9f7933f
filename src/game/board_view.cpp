// The board view: the pool of tiles, setting a cell up, laying rows out by their letters, and
// the geometry of the board and of the window around it.
#include <algorithm>
#include <stdexcept>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "game/style_form.h"
#include "game/zoom.h"

namespace ruzoror::game {

using namespace platform;

int BoardRowsHeight(int words, int tileHeight) {
  const int row = tileHeight + 2;
  switch (words) {
    case 10:
    case 20:
      return row * 10;
    case 15:
    case 30:
    case 45:
      return row * 15;
    case 24:
      return row * 8;
    default:
      return BoardMargin + words * row;
  }
}

Draw TfrmMain::Random() {
  return [this](int n) { return dealRandom_ ? (*dealRandom_)(n) : program_.Random(n); };
}

void TfrmMain::CreateTilePool() {
  TilePool.clear();
  TilePool.reserve(MaxCells);
  for (int n = 1; n <= MaxCells; ++n) {
    auto tile = std::make_unique<Panel>("Tile" + std::to_string(n), &pGame);
    tile->Font = pCopy.Font;
    tile->Height = pCopy.Height;
    CopyCellStyle(pCopy, *tile);
    tile->Width = 11;
    tile->Caption.clear();
    tile->Left = 1;
    tile->Top = 1;
    tile->Visible = false;
    tile->InkChosenForLook = true;  // the palettes' own dark letters
    tile->Tag = n;
    // Cell n is the n-th of the board in reading order, whichever tile was brought to the front.
    tile->ReadingOrder = n;
    TilePool.push_back(std::move(tile));
  }
}

void TfrmMain::PlaceTile(int n) {
  const tTile& cell = Board.cell(n);
  Panel& tile = Tile(n);
  tile.Width = 50;
  tile.Left = BoardMargin + (cell.Column - 1) * BoardColumnSpacing();
  tile.Top = BoardMargin + (cell.RowInColumn - 1) * (pCopy.Height + 2);
}

void TfrmMain::SetTile(int n) {
  if (n == 1) {
    // A new board: the cursor looks for its first red cell.
    Cursor.NewBoard();
  }
  Panel& tile = Tile(n);
  tile.Visible = false;
  PlaceTile(n);
  StyleTile(n);
  ShowCell(n);
  tile.Hint = Board.RoundWords().at(static_cast<std::size_t>(Board.cell(n).WordIndex)).Definition;
  tile.ShowHint = program_.fo->Settings().Definitions;
}

void TfrmMain::ShowBoard() {
  const BoardModel& b = Board;
  for (int n = 1; n <= MaxCells; ++n) Tile(n).Visible = false;
  Cursor.NewBoard();
  for (int n = 1; n <= b.CellCount(); ++n) {
    const tTile& cell = b.cell(n);
    Panel& tile = Tile(n);
    PlaceTile(n);
    StyleTile(n);
    const bool inRow = cell.State != CellState::Retired;
    tile.Hint = inRow ? b.RoundWords()[static_cast<std::size_t>(cell.WordIndex)].Definition : "";
    tile.ShowHint =
        cell.State == CellState::Red ? PlayedSettings.Definitions : Settings->HoverHints;
    tile.Visible = inRow;
    ShowCell(n);
  }
  LayoutBoard();
  SizeWindowToBoard();
}

void TfrmMain::SizeWindowToBoard() {
  const int words = static_cast<int>(Board.RoundWords().size());
  SetWindowSize(BoardMargin + BoardColumns(words) * BoardColumnSpacing(),
                BoardRowsHeight(words, pCopy.Height) + StatusAllowance);
}

void TfrmMain::StyleTile(int n) {
  Panel& tile = Tile(n);
  const TfrmStyle& style = *program_.frmStyle;
  tile.Height = pCopy.Height;
  tile.Color = style.pColor.Color;
  tile.Font = style.TileFont;
  if (TileFontSize > 0) tile.Font.Size = TileFontSize;
  tile.setParent(&pGame);
  CopyCellStyle(pCopy, tile);
  tile.Tag = n;
}

void TfrmMain::ShowCell(int n) {
  const tTile& cell = Board.cell(n);
  Panel& tile = Tile(n);
  tile.Caption = cell.Shown;
  tile.Font.Color = StateColor(cell.State, ShownPalette(), desktopLook_.Dark);
  tile.Locked = cell.State != CellState::Red;
  if (cell.State == CellState::Red)
    AttachDragHandlers(tile);
  else
    DetachDragHandlers(tile);
  DescribeRow(n);
  Cursor.Follow();
}

void TfrmMain::LayoutRow(int Column, int RowInColumn, int rowWidth) {
  int first = 0;
  for (int n = 1; n <= Board.CellCount() && !first; ++n)
    if (Board.cell(n).Column == Column && Board.cell(n).RowInColumn == RowInColumn) first = n;
  if (!first) return;
  std::vector<Panel*> row;
  for (int n = first; n <= Board.CellCount(); ++n) {
    const tTile& cell = Board.cell(n);
    if (cell.Column != Column || cell.RowInColumn != RowInColumn) break;
    if (n != first && cell.WordIndex == RetiredWord) break;
    row.push_back(&Tile(n));
  }
  long letters = 0;
  for (const Panel* tile : row) letters += static_cast<long>(tile->Caption.size());
  if (letters == 0) return;  // cannot happen: every part has a letter

  int x = row.front()->Left;
  int remaining = rowWidth;
  for (Panel* tile : row) {
    const long share = static_cast<long>(tile->Caption.size()) * 100 / letters;
    // share / 100 of the row, rounded half to even.
    const long scaled = share * rowWidth;
    long width = scaled / 100;
    const long rest = scaled % 100;
    if (rest > 50 || (rest == 50 && width % 2 == 1)) ++width;
    if (width < MinTileWidth) width = MinTileWidth;
    tile->Width = static_cast<int>(width);
    tile->Left = x;
    x += static_cast<int>(width);
    remaining -= static_cast<int>(width);
  }
  // The last tile takes what is left, so the row is exactly rowWidth wide.
  row.back()->Width += remaining;
  eventLoop().processMessages();
}

void TfrmMain::FitRowsToLetters(const std::vector<std::string>& words,
                                const std::vector<int>& lengths, int columns) {
  constexpr int SmallestFont = 6;
  platform::Screen& s = screen();
  platform::Font font = program_.frmStyle->TileFont;
  const int styleSize = font.Size > 0 ? font.Size : 11;
  int total = 0;
  for (int length : lengths) total += std::max(length, 0);
  // A caption needs the panel's frame on both sides and a pixel of air either side of it.
  const int frame = 2 * pCopy.ClientInset() + 2;
  // The narrowest row in which every part gets a tile its text fits, laid out by letters, and
  // every answer fits the one tile it is shown in.
  auto neededWidth = [&] {
    int needed = RowWidth;
    for (const std::string& word : words) {
      needed = std::max(needed, s.textWidth(font, word) + frame);
      std::size_t at = 0;
      for (int length : lengths) {
        if (length <= 0 || at >= word.size()) break;
        const std::string part = word.substr(at, static_cast<std::size_t>(length));
        at += part.size();
        // Rounding in the row layout may take a pixel off a tile.
        const int tile = s.textWidth(font, part) + frame + 1;
        needed = std::max(needed, (tile * total + length - 1) / length);
      }
    }
    return needed;
  };
  const int widest =
      std::max(RowWidth, (s.workArea().Width - FrameWidth - BoardMargin) / std::max(columns, 1) -
                             (ColumnSpacing - RowWidth));
  font.Size = styleSize;
  int needed = neededWidth();
  while (needed > widest && font.Size > SmallestFont) {
    --font.Size;
    needed = neededWidth();
  }
  BoardRowWidth = std::min(needed, widest);
  TileFontSize = font.Size == styleSize ? 0 : font.Size;
}

void TfrmMain::FitRowsToRound(const std::vector<int>& lengths) {
  std::vector<std::string> texts;
  for (const tWord& word : Board.RoundWords()) texts.push_back(word.Text);
  FitRowsToLetters(texts, lengths, BoardColumns(static_cast<int>(texts.size())));
}

void TfrmMain::LayoutBoard() {
  int n = 1;
  while (n <= Board.CellCount()) {
    const int column = Board.cell(n).Column;
    const int row = Board.cell(n).RowInColumn;
    LayoutRow(column, row, BoardRowWidth);
    while (n <= Board.CellCount() && Board.cell(n).Column == column &&
           Board.cell(n).RowInColumn == row)
      ++n;
  }
}

void TfrmMain::SetWindowSize(int outerWidth, int outerHeight) {
  Width = outerWidth - FrameWidth;
  Height = outerHeight - FrameHeight;
}

void TfrmMain::DrawGrid() {
  const Size screen = this->screen().screenSize();
  Top = (screen.Height - WindowHeight()) / 2;
  Left = (screen.Width - WindowWidth()) / 2;
  if (Zoom == 100) return;
  // A zoomed window is centred at its zoomed size, and a larger board may need a smaller zoom.
  Zoom = FitZoom(Zoom, {WindowWidth(), WindowHeight()}, this->screen().workArea());
  Top = (screen.Height - (Height * Zoom / 100 + FrameHeight)) / 2;
  Left = (screen.Width - (Width * Zoom / 100 + FrameWidth)) / 2;
  KeepZoomedWindowInWorkArea();
}

}  // namespace ruzoror::game
