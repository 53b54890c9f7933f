// Moves and scoring: a red tile dropped on another swaps their texts; a tile whose text now
// belongs where it stands turns green; green neighbours of one word merge; a word in one tile
// turns blue. Every move changes the rating, and the penalty timer takes points while nothing does.
#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"

namespace ruzoror::game {

using namespace platform;

void TfrmMain::AttachDragHandlers(Panel& tile) {
  tile.DragMode = DragMode::Automatic;
  tile.OnDragOver = [this](Panel& target, Panel& source) { return bgDragOver(target, source); };
  tile.OnDragDrop = [this](Panel& target, Panel& source) { bgDragDrop(target, source); };
  tile.OnClick = [this, &tile] { TileClick(static_cast<int>(tile.Tag)); };
}

void TfrmMain::DetachDragHandlers(Panel& tile) {
  tile.DragMode = DragMode::Manual;
  tile.OnDragOver = nullptr;
  tile.OnDragDrop = nullptr;
  tile.OnClick = nullptr;
}

bool TfrmMain::bgDragOver(Panel& Target, Panel&) {
  return Board.cell(static_cast<int>(Target.Tag)).State != CellState::Green;
}

void TfrmMain::bgDragDrop(Panel& Target, Panel& Source) {
  if (&Target == &Source) return;
  PutDown();
  Services& s = services();
  BoardModel& b = Board;
  const int target = static_cast<int>(Target.Tag);
  const int source = static_cast<int>(Source.Tag);
  pGame.Enabled = false;
  s.processMessages();
  // Solve (or a round lost to the timer, or a New Game) may come in while messages run: a move
  // on cells that are no longer red, or of a round that has ended, would score it, so it ends.
  auto inPlay = [&] {
    if (b.RoundInPlay && b.cell(target).movable() && b.cell(source).movable()) return true;
    pGame.Enabled = true;
    return false;
  };
  if (!inPlay()) return;

  b.Swap(source, target);
  ShowCell(source);
  ShowCell(target);
  LayoutRow(b.cell(source).Column, b.cell(source).RowInColumn, BoardRowWidth);
  LayoutRow(b.cell(target).Column, b.cell(target).RowInColumn, BoardRowWidth);
  if (!inPlay()) return;

  Effects effects;
  const bool placed = b.Score(source, target, effects);
  ShowEffects(effects);
  if (placed) CheckWords();
  pGame.Enabled = true;
}

void TfrmMain::ShowEffects(const Effects& effects) {
  for (const Effect& e : effects) {
    switch (e.What) {
      case Effect::Kind::Placed: {
        ShowCell(e.Cell);
        Tile(e.Cell).ShowHint = mHints->checked();
        break;
      }
      case Effect::Kind::Rating:
        ShowRatingChange(e.Change);
        break;
      case Effect::Kind::Sound:
        PlaySound(e.Sound);
        break;
      case Effect::Kind::Merged: {
        // The tile of the merged cell grows by its neighbour's width; the later tiles of the
        // word each take their right neighbour's place; the last leaves the row.
        Panel& tile = Tile(e.Cell);
        tile.Width += Tile(e.Cell + 1).Width;
        for (int k = e.Cell + 1; k < e.Retired; ++k) {
          Tile(k).Left = Tile(k + 1).Left;
          Tile(k).Width = Tile(k + 1).Width;
        }
        for (int k = e.Cell; k <= e.Retired; ++k) ShowCell(k);
        tile.BringToFront();
        tile.ShowHint = mHints->checked();
        Tile(e.Retired).Visible = false;
        break;
      }
      case Effect::Kind::Completed:
        ShowCell(e.Cell);
        Tile(e.Cell).Width = BoardRowWidth;
        break;
    }
  }
}

void TfrmMain::PlaySound(Sound sound) {
  Tfo& fo = *program_.fo;
  switch (sound) {
    case Sound::Silence:
      PlaySoundEffect("");
      break;
    case Sound::GoodDrop:
      PlaySoundEffect(fo.GoodDropSound.text());
      break;
    case Sound::Incorrect:
      PlaySoundEffect(fo.IncorrectSound.text());
      break;
    case Sound::GoodWord:
      PlaySoundEffect(fo.GoodWordSound.text());
      break;
    case Sound::Penalty:
      PlaySoundEffect(fo.PenaltySound.text());
      break;
    case Sound::TimerStart:
      PlaySoundEffect(fo.TimerStartSound.text());
      break;
  }
}

void TfrmMain::CheckWords() {
  Services& s = services();
  s.setCursor(Cursor::HourGlass);
  Effects effects;
  while (Board.MergeNext(effects, Random())) {
    ShowEffects(effects);
    effects.clear();
    if (!Board.Solving) s.processMessages();
  }
  s.setCursor(Cursor::Default);
  if (Board.WordsLeft == 0) {
    ShowAnswers();
    RoundWon();
  }
}

void TfrmMain::Timer1Timer() {
  if (!Board.RoundInPlay) {
    Timer1.setEnabled(false);
    return;
  }
  int interval = 0;
  const Effects effects = Board.TimerTick(interval);
  if (interval > 0) Timer1.setInterval(interval * 1000);
  ShowEffects(effects);
}

}  // namespace ruzoror::game
