// The records seen from the main window: a round that ends goes into the Honor Roll, its story
// can be opened from the Game menu, and a place it takes is marked on the status line after the
// win message.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/honor_roll.h"
#include "game/round_settings.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/data_files.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/timer.h"
#include "game/round_model.h"

namespace ruzoror::game {

// How long the win message stands alone before a place in the Honor Roll is added to it.
inline constexpr int RecordMarkDelay = 2500;

class RecordsView {
 public:
  // `statusLine` shows the mark; `openStory` shows a round's story.
  RecordsView(platform::EventLoop& events, platform::Dialogs& dialogs, platform::DataFiles& files,
              BoardModel& board, platform::Label& statusLine,
              std::function<void(const RoundRecord&)> openStory);

  // The round was won, lost or given up, with the settings it was built from: it goes into the
  // records (once, however often this is called), its story can be opened, and a place it takes
  // in the Honor Roll is marked on the status line once the win message has had its time.
  // A Round of the Day's result (its settings name the date) takes its day's record in the same
  // step. True when the round was recorded now, false when it had been already.
  bool RoundEnded(const RoundSettings& played);
  // A clue is being given: the round it ends is recorded after its cost has been charged.
  void HoldWhileClueIsGiven(bool giving) { givingClue_ = giving; }
  void OpenLastStory();
  // The last round that ended, as the records keep it; none before one has.
  const std::optional<RoundRecord>& LastRound() const { return lastRound_; }
  // The day of the last Round of the Day that ended, as it went into the records.
  const std::optional<DayRecord>& LastDay() const { return lastDay_; }

  platform::Timer tRecord;
  void tRecordTimer();

 private:
  platform::Dialogs& dialogs_;
  platform::DataFiles& files_;
  BoardModel& board_;
  platform::Label& statusLine_;
  std::function<void(const RoundRecord&)> openStory_;
  std::optional<RoundRecord> lastRound_;
  std::optional<DayRecord> lastDay_;
  // What the status line says of a place in the Honor Roll, and the win message it follows.
  std::string recordMark_;
  std::string markFollows_;
  bool givingClue_ = false;
};

}  // namespace ruzoror::game
