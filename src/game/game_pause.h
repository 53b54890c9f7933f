// A pause that stops the penalty timer and hides the letters, and the same hold on the timer
// while the game's own dialogs are open: the timer then goes on with the time it had left.
#pragma once

#include <functional>

#include "platform/catalogue.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/timer.h"
#include "game/round_model.h"

namespace ruzoror::game {

inline constexpr const char* PausedText = I18N_NOOP("Paused: press P to play on");

class GamePause {
 public:
  // `cover` hides `boardPanel` while paused.
  GamePause(BoardModel& board, platform::Timer& penaltyTimer, platform::Panel& cover,
            platform::Panel& boardPanel);
  // The Game menu's "Pause" and the Options menu's "Pause While Dialogs Are Open".
  void SetMenuItems(platform::MenuItem& pause, std::function<bool()> pauseWhileDialogs);

  bool Paused() const { return paused_; }
  // Pauses a round in play, or plays on.
  void Toggle();
  void Resume();
  // The first of the game's own windows opened, or the last closed.
  void DialogsOpen(bool open);

 private:
  // The timer is held while the game is paused or one of its dialogs is open.
  void UpdateTimerHold();
  BoardModel& board_;
  platform::Timer& timer_;
  platform::Panel& cover_;
  platform::Panel& boardPanel_;
  platform::MenuItem* pauseItem_ = nullptr;
  std::function<bool()> pauseWhileDialogs_;
  bool paused_ = false;
  bool dialogHold_ = false;
};

}  // namespace ruzoror::game
