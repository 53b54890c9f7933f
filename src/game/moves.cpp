// Moves and scoring: a red tile dropped on another swaps their texts; a tile whose text now
// belongs where it stands turns green; green neighbours of one word merge; a word in one tile
// turns blue. Every move changes the rating, and the penalty timer takes points while nothing does.
#include <algorithm>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"

namespace ruzoror::game {

using namespace platform;

void TfrmMain::AttachDragHandlers(Panel& tile) {
  tile.DragMode = DragMode::Automatic;
  tile.OnDragOver = [this](Panel& target, Panel& source) { return bgDragOver(target, source); };
  tile.OnDragDrop = [this](Panel& target, Panel& source) { bgDragDrop(target, source); };
}

void TfrmMain::DetachDragHandlers(Panel& tile) {
  tile.DragMode = DragMode::Manual;
  tile.OnDragOver = nullptr;
  tile.OnDragDrop = nullptr;
}

bool TfrmMain::bgDragOver(Panel& Target, Panel&) {
  return Target.Font.Color != tileColors::Green;
}

void TfrmMain::bgDragDrop(Panel& Target, Panel& Source) {
  if (&Target == &Source) return;
  Services& s = services();
  Tfo& fo = *program_.fo;
  BoardModel& b = Board;
  pGame.Enabled = false;
  s.processMessages();
  // Solve (or a round lost to the timer, or a New Game) may come in while messages run: a move
  // on tiles that are no longer red, or of a round that has ended, would score it, so it ends.
  auto inPlay = [&] {
    if (b.RoundInPlay && Target.Font.Color == tileColors::Red &&
        Source.Font.Color == tileColors::Red)
      return true;
    pGame.Enabled = true;
    return false;
  };
  if (!inPlay()) return;

  const auto T = static_cast<std::size_t>(Target.Tag);
  const auto S = static_cast<std::size_t>(Source.Tag);
  tTile& target = b.Cells[T];
  tTile& source = b.Cells[S];
  std::swap(Source.Caption, Target.Caption);
  LayoutRow(source.Column, source.RowInColumn, BoardRowWidth);
  LayoutRow(target.Column, target.RowInColumn, BoardRowWidth);
  if (!inPlay()) return;

  auto correct = [](const tTile& cell) { return cell.Tile->Caption == cell.HomeText; };
  auto red = [](const tTile& cell) { return cell.Tile->Font.Color == tileColors::Red; };
  auto fix = [this](tTile& cell) {
    Panel& tile = *cell.Tile;
    tile.Font.Color = tileColors::Green;
    tile.ShowHint = mHints->checked();
    tile.Locked = true;
    cell.Fixed = true;
    DetachDragHandlers(tile);
  };

  bool good = false;
  if (correct(target) && correct(source) && red(target) && red(source) &&
      target.WordIndex == source.WordIndex) {
    // Both parts of one word in place: two scores, one sound.
    fix(target);
    AddToRating(b.good);
    PlaySoundEffect(fo.GoodDropSound.text());
    fix(source);
    AddToRating(b.good);
    good = true;
  }
  if (correct(target) && red(target)) {
    fix(target);
    AddToRating(b.good);
    PlaySoundEffect(fo.GoodDropSound.text());
    good = true;
  }
  if (correct(source) && red(source)) {
    fix(source);
    AddToRating(b.good);
    PlaySoundEffect(fo.GoodDropSound.text());
    good = true;
  }
  if (good) {
    CheckWords();
  } else {
    AddToRating(b.bad);
    PlaySoundEffect(fo.IncorrectSound.text());
  }
  pGame.Enabled = true;
}

void TfrmMain::CheckWords() {
  Services& s = services();
  BoardModel& b = Board;
  auto cell = [&](int n) -> tTile& { return b.Cells[static_cast<std::size_t>(n)]; };
  auto correct = [&](int n) { return cell(n).Tile->Caption == cell(n).HomeText; };
  s.setCursor(Cursor::HourGlass);
  int i = 1;
  while (i < b.CellCount) {
    if (correct(i) && correct(i + 1) && cell(i).WordIndex == cell(i + 1).WordIndex) {
      tTile& merged = cell(i);
      Panel& tile = *merged.Tile;
      tile.Caption += cell(i + 1).Tile->Caption;
      merged.HomeText = tile.Caption;
      tile.Width += cell(i + 1).Tile->Width;
      merged.Fixed = true;
      tile.Locked = true;
      tile.Font.Color = tileColors::Green;
      tile.BringToFront();
      DetachDragHandlers(tile);
      tile.ShowHint = mHints->checked();

      // The later cells of the word move one place to the left, each taking its right
      // neighbour's text, looks and handlers: what can be dragged still can, wherever it is now.
      int j = i + 1;
      for (; j + 1 <= b.CellCount && cell(j + 1).WordIndex == merged.WordIndex; ++j) {
        tTile& to = cell(j);
        const tTile& from = cell(j + 1);
        to.Tile->Left = from.Tile->Left;
        to.Tile->Caption = from.Tile->Caption;
        to.HomeText = from.HomeText;
        to.Tile->Font = from.Tile->Font;
        to.Tile->Width = from.Tile->Width;
        to.Tile->OnDragOver = from.Tile->OnDragOver;
        to.Tile->OnDragDrop = from.Tile->OnDragDrop;
        to.Tile->DragMode = from.Tile->DragMode;
        to.Tile->Locked = from.Tile->Locked;
        to.Fixed = from.Fixed;
      }
      tTile& retired = cell(j);
      retired.Tile->Visible = false;
      retired.Tile->Font.Color = tileColors::Retired;
      retired.Tile->Caption = "??";
      DetachDragHandlers(*retired.Tile);
      retired.Word = "?";
      retired.WordIndex = RetiredWord;

      if (tile.Caption == merged.Word) {
        --b.WordsLeft;
        AddToRating(merged.PartCount + b.word - 1);
        // More than a fifth of the words found: the round gets harder.
        if (b.WordsLeft < b.WordsWanted - b.WordsWanted / 5) {
          switch (program_.Random(3)) {
            case 0:
              --b.penalty;
              break;
            case 1:
              --b.bad;
              break;
            default:
              b.pop /= 10;
              break;
          }
          b.penalty = std::max(b.penalty, -6);
          b.bad = std::max(b.bad, -10);
          b.pop = std::max(b.pop, 3);
        }
        PlaySoundEffect("");
        PlaySoundEffect(program_.fo->GoodWordSound.text());
        tile.Font.Color = tileColors::Blue;
        tile.Width = BoardRowWidth;
      }
      i = 1;
    } else {
      ++i;
    }
    if (lROund.Caption != "Solving") s.processMessages();
  }
  s.setCursor(Cursor::Default);
  if (b.WordsLeft == 0) {
    ShowAnswers();
    RoundWon();
  }
}

void TfrmMain::Timer1Timer() {
  BoardModel& b = Board;
  if (!b.RoundInPlay) {
    Timer1.setEnabled(false);
    return;
  }
  if (b.TimerPhase == 'W') {
    Timer1.setInterval(b.pop * 1000);
    PlaySoundEffect(program_.fo->TimerStartSound.text());
    b.TimerPhase = 'G';
    return;
  }
  AddToRating(b.penalty);
  PlaySoundEffect(program_.fo->PenaltySound.text());
}

}  // namespace ruzoror::game
