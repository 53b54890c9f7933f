/*
 * Holds the penalty timer while the game is paused or its dialogs are open. Toggle, Resume and
 * DialogsOpen each set one of two flags and then call UpdateTimerHold. That method holds the timer
 * in the board when either flag turns on, and releases it when both are off.
 */
#include "game/game_pause.h"

#include <optional>

namespace ruzoror::game {

using namespace platform;

GamePause::GamePause(BoardModel& board, Timer& penaltyTimer, Panel& cover, Panel& boardPanel)
    : board_(board), timer_(penaltyTimer), cover_(cover), boardPanel_(boardPanel) {}

void GamePause::SetMenuItems(MenuItem& pause, std::function<bool()> pauseWhileDialogs) {
  pauseItem_ = &pause;
  pauseWhileDialogs_ = std::move(pauseWhileDialogs);
}

void GamePause::Toggle() {
  if (paused_) {
    Resume();
    return;
  }
  // With no round in play, Toggle neither pauses nor shows the cover.
  if (!board_.RoundInPlay()) return;
  paused_ = true;
  if (pauseItem_) pauseItem_->setChecked(true);
  // The cover hides the letters; the tiles themselves stay as they are.
  cover_.Left = 0;
  cover_.Top = 0;
  cover_.Width = boardPanel_.Width;
  cover_.Height = boardPanel_.Height;
  cover_.Visible = true;
  cover_.BringToFront();
  UpdateTimerHold();
}

void GamePause::Resume() {
  if (!paused_) return;
  paused_ = false;
  if (pauseItem_) pauseItem_->setChecked(false);
  cover_.Visible = false;
  UpdateTimerHold();
}

void GamePause::DialogsOpen(bool open) {
  // Without a callback set, open dialogs never hold the timer.
  dialogHold_ = open && pauseWhileDialogs_ && pauseWhileDialogs_();
  UpdateTimerHold();
}

void GamePause::UpdateTimerHold() {
  const bool hold = paused_ || dialogHold_;
  // Checking TimerHeld keeps a pause during a dialog hold from holding the timer twice. The timer
  // stops only if the board takes the hold.
  if (hold && !board_.TimerHeld()) {
    if (timer_.enabled() && board_.HoldTimer(timer_.remaining())) timer_.setEnabled(false);
  } else if (!hold && board_.TimerHeld()) {
    // A round that ended meanwhile, or a timer someone restarted, is left as it is.
    const std::optional<int> left = board_.ReleaseTimer();
    if (left && !timer_.enabled()) timer_.resumeAfter(*left);
  }
}

}  // namespace ruzoror::game
