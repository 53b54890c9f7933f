// The Round Story window: the rating over a round's time as a chart, its events marked by kind,
// and the totals of its changes in a line.
#pragma once

#include "game/honor_roll.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/report_controls.h"

namespace ruzoror::game {

// "Won on 2024-05-01 14:03 in 5:07 with 40 moves: 10 words of 5 letters: 1-2-2 from English,
// handicap 0. The rating started at 50 and ended at 62."
std::string StorySummary(const RoundRecord& round);
// The changes after the start, by kind ("12 good drops +14, 3 words +6, ..."), in the
// player's language.
std::string StoryTotalsText(const RoundStory& story);

class TfrmStory : public platform::Form {
 public:
  explicit TfrmStory(platform::Dialogs& dialogs);

  // Fills the window with `round`'s story; ShowModal shows it.
  void ShowStory(const RoundRecord& round);

  platform::Label lSummary{"lSummary", this};
  platform::Chart Chart1{"Chart1", this};
  platform::Label lTotals{"lTotals", this};
  platform::Button OKButton{"OKButton", this};
};

}  // namespace ruzoror::game
