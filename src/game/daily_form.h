// The Round of the Day's result window: how today's round went, as the player shares it, and the
// one button that copies it to the clipboard. It opens by itself a moment after the round ends,
// and again whenever the round is asked for later that day.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/daily.h"
#include "game/day_statistics.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

class TfrmDaily : public platform::Form {
 public:
  TfrmDaily(platform::Dialogs& dialogs, platform::Clipboard& clipboard);

  // Fills the window with a day's result, `note` above it ("You have played today's round");
  // ShowModal shows it.
  void ShowResult(const DayRecord& day, const DayTotals& totals, const std::string& note);
  // What Copy Result puts on the clipboard.
  const std::string& Result() const { return result_; }
  // Puts the result on the clipboard, in the form chosen, and says so.
  void CopyClick();
  // The form the result is copied in, and whether the desktop is dark (the squares follow it);
  // `OnShareForm` hears the player choose another form.
  void ShowShareForm(ShareForm form);
  bool Dark = false;
  std::function<void(ShareForm)> OnShareForm;

  platform::Label lNote{"lNote", this};
  platform::Label lResult{"lResult", this};  // the first lines: the day, how it went
  // A square per part of each word, as the board showed it, coloured and marked by how the word
  // was found; the copied text has the same marks.
  platform::Panel pMarks{"pMarks", this};
  std::vector<std::unique_ptr<platform::Panel>> Squares;
  platform::Label lLegend{"lLegend", this};  // the streak and what the marks mean
  // Beside the result: how the days went.
  DayStatistics Statistics{*this, 426, 48, 264};
  platform::Label lCopied{"lCopied", this};
  platform::Label lShare{"lShare", this};
  platform::ComboBox cbShare{"cbShare", this, false};  // marks, squares or words
  platform::Button CopyButton{"CopyButton", this};
  platform::Button CloseButton{"CloseButton", this};

 private:
  platform::Clipboard& clipboard_;
  std::string result_;
  DayRecord day_;
  DayTotals totals_;
};

}  // namespace ruzoror::game
