// The small windows that ask for one thing before a round is dealt: Game > Play a Board Code,
// where the player types (or pastes) the code a friend sent, and Game > Play a Past Day, where a
// day of the Round of the Day's archive is picked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/catalogue.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

// A label, the box it names (typed into, or a list to pick from), and OK and Cancel.
class TfrmQuestion : public platform::Form {
 public:
  TfrmQuestion(platform::Dialogs& dialogs, const std::string& name, const std::string& caption,
               const std::string& label, bool pickOnly)
      : Form(dialogs, name), cbAnswer("cbAnswer", this, pickOnly) {
    Caption = caption;
    BorderStyle = platform::FormBorder::Dialog;
    Position = platform::FormPosition::MainFormCenter;
    Width = 320;
    Height = 108;
    Font = {"MS Sans Serif", 11, false, false, platform::colors::Black};
    lQuestion.Caption = label;
    lQuestion.Left = 10;
    lQuestion.Top = 14;
    lQuestion.Width = 300;
    lQuestion.Height = 16;
    cbAnswer.AccessibleName = label;
    cbAnswer.Left = 10;
    cbAnswer.Top = 34;
    cbAnswer.Width = 300;
    cbAnswer.Height = 24;
    OKButton.Caption = i18n("OK");
    OKButton.Default = true;
    OKButton.ModalResult = platform::modal::Ok;
    OKButton.Left = 150;
    OKButton.Top = 72;
    OKButton.Width = 75;
    OKButton.Height = 25;
    CancelButton.Caption = i18n("Cancel");
    CancelButton.Cancel = true;
    CancelButton.ModalResult = platform::modal::Cancel;
    CancelButton.Left = 235;
    CancelButton.Top = 72;
    CancelButton.Width = 75;
    CancelButton.Height = 25;
  }

  platform::Label lQuestion{"lQuestion", this};
  platform::ComboBox cbAnswer;
  platform::Button OKButton{"OKButton", this};
  platform::Button CancelButton{"CancelButton", this};
};

class TfrmBoardCode : public TfrmQuestion {
 public:
  explicit TfrmBoardCode(platform::Dialogs& dialogs)
      : TfrmQuestion(dialogs, "frmBoardCode", i18n("Play a Board Code"), i18n("Board code:"),
                     false) {}

  // The code typed, or nothing when the player cancelled.
  std::optional<std::string> Ask() {
    cbAnswer.setText("");
    if (ShowModal() != platform::modal::Ok) return std::nullopt;
    return cbAnswer.text();
  }
};

class TfrmPastDay : public TfrmQuestion {
 public:
  explicit TfrmPastDay(platform::Dialogs& dialogs)
      : TfrmQuestion(dialogs, "frmPastDay", i18n("Play a Past Day"), i18n("Round of the Day of:"),
                     true) {}

  // The item picked among `days` (the newest first selected), or nothing when the player
  // cancelled.
  std::optional<int> Ask(const std::vector<std::string>& days) {
    cbAnswer.Clear();
    cbAnswer.Items = days;
    cbAnswer.setItemIndex(days.empty() ? -1 : 0);
    if (ShowModal() != platform::modal::Ok || cbAnswer.itemIndex() < 0) return std::nullopt;
    return cbAnswer.itemIndex();
  }
};

}  // namespace ruzoror::game
