// Moves and scoring: a red tile dropped on another swaps their texts; a tile whose text now
// belongs where it stands turns green; green neighbours of one word merge; a word in one tile
// turns blue. Every move changes the rating, and the penalty timer takes points while nothing does.
#include "game/main_form.h"
#include "game/program.h"
#include "platform/catalogue.h"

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
  // A move under way takes no second drop.
  if (BoardHeldByMove) return false;
  return Board.cell(static_cast<int>(Target.Tag)).State != CellState::Green;
}

void TfrmMain::bgDragDrop(Panel& Target, Panel& Source) {
  const int target = static_cast<int>(Target.Tag);
  const int source = static_cast<int>(Source.Tag);
  const DropOutcome outcome = Board.Drop(source, target, Random(), MoveStepHook());
  EndMoveSteps();
  Announce(MoveReport(outcome.Steps));
}

StepHook TfrmMain::MoveStepHook() {
  return [this](Stage stage, const Effects& effects) { ShowMoveStep(stage, effects); };
}

void TfrmMain::ShowMoveStep(Stage stage, const Effects& effects) {
  EventLoop& s = eventLoop();
  switch (stage) {
    case Stage::Moving:
      // No second drop or click lands on the board until this one is over; commands and ticks
      // may. The board is held by the game, not disabled in the window: disabling it would tell
      // a screen reader of every tile twice a move, and the reader drops what comes after such a
      // flood, the move's result among it.
      PutDown();
      BoardHeldByMove = true;
      s.processMessages();
      return;
    case Stage::Picking:
      s.processMessages();
      return;
    case Stage::Swapped:
    case Stage::Scored:
      ShowEffects(effects);
      for (const Effect& e : effects) {
        if (e.What != Effect::Kind::Placed || MergingCursor) continue;
        // Merging follows a placed part: the hourglass shows while it runs.
        s.setCursor(Cursor::HourGlass);
        MergingCursor = true;
      }
      return;
    case Stage::Merged:
      ShowEffects(effects);
      if (!Board.Solving()) s.processMessages();
      return;
    case Stage::Ended:
      if (MergingCursor) s.setCursor(Cursor::Default);
      MergingCursor = false;
      ShowEffects(effects);
      return;
  }
}

void TfrmMain::EndMoveSteps() {
  if (MergingCursor) eventLoop().setCursor(Cursor::Default);
  MergingCursor = false;
  BoardHeldByMove = false;
}

void TfrmMain::ShowEffects(const Effects& effects) {
  for (const Effect& e : effects) {
    switch (e.What) {
      case Effect::Kind::Swapped: {
        // The two texts traded places; both rows are laid out again for their new letters.
        ShowCell(e.Cell);
        ShowCell(e.Retired);
        const tTile& source = Board.cell(e.Cell);
        const tTile& target = Board.cell(e.Retired);
        LayoutRow(source.Column, source.RowInColumn, BoardRowWidth);
        LayoutRow(target.Column, target.RowInColumn, BoardRowWidth);
        break;
      }
      case Effect::Kind::Placed: {
        ShowCell(e.Cell);
        Tile(e.Cell).ShowHint = Settings->HoverHints;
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
        tile.ShowHint = Settings->HoverHints;
        Tile(e.Retired).Visible = false;
        break;
      }
      case Effect::Kind::Completed:
        ShowCell(e.Cell);
        Tile(e.Cell).Width = BoardRowWidth;
        break;
      case Effect::Kind::Answers:
        ShowAnswers();
        break;
      case Effect::Kind::Won:
        RoundWon();
        break;
    }
  }
}

void TfrmMain::PlaySound(Sound sound) {
  switch (sound) {
    case Sound::Silence:
      Sounds.PlayEffect("");
      break;
    case Sound::GoodDrop:
      Sounds.Play(SoundEvent::GoodDrop);
      break;
    case Sound::Incorrect:
      Sounds.Play(SoundEvent::Incorrect);
      break;
    case Sound::GoodWord:
      Sounds.Play(SoundEvent::GoodWord);
      break;
    case Sound::Penalty:
      Sounds.Play(SoundEvent::Penalty);
      break;
    case Sound::TimerStart:
      Sounds.Play(SoundEvent::TimerStart);
      break;
  }
}

void TfrmMain::Timer1Timer() {
  const TickOutcome tick = Board.TimerTick();
  if (!tick.InPlay) {
    Timer1.setEnabled(false);
    return;
  }
  if (tick.NextInterval > 0) Timer1.setInterval(tick.NextInterval * 1000);
  ShowEffects(tick.Steps);
  // The timer is told as it is heard: its start once, each penalty in a few words with the new
  // rating, a warning as the rating falls into its lowest band, and the loss.
  for (const Effect& e : tick.Steps) {
    if (e.What == Effect::Kind::Sound && e.Sound == rules::Sound::TimerStart) {
      const int points = std::abs(Board.penalty());
      const int seconds = Board.pop();
      Announce(i18np("Penalty timer running: %1 point off", "Penalty timer running: %1 points off",
                     points) +
               i18np(" every second.", " every %1 seconds.", seconds));
    }
    if (e.What != Effect::Kind::Rating) continue;
    if (e.Change.Lost) {
      Announce(MoveReport(tick.Steps, i18n("Time penalty. ")));
    } else if (e.Change.Rating < LowRating && e.Change.Rating - e.Change.Delta >= LowRating) {
      Announce(i18n("Time penalty: rating %1. The rating is low: the round is in danger.",
                    e.Change.Rating));
    } else {
      Announce(i18n("Time penalty: rating %1.", e.Change.Rating));
    }
  }
}

}  // namespace ruzoror::game
