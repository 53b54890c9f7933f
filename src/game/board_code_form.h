// Game > Play a Board Code: where the player types (or pastes) the code a friend sent; and
// Game > Play a Past Day, where a day of the Round of the Day's archive is picked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/catalogue.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

class TfrmBoardCode : public platform::Form {
 public:
  explicit TfrmBoardCode(platform::Dialogs& dialogs) : Form(dialogs, "frmBoardCode") {
    Caption = i18n("Play a Board Code");
    BorderStyle = platform::FormBorder::Dialog;
    Position = platform::FormPosition::MainFormCenter;
    Width = 320;
    Height = 108;
    Font = {"MS Sans Serif", 11, false, false, platform::colors::Black};
    lCode.Caption = i18n("Board code:");
    lCode.Left = 10;
    lCode.Top = 14;
    lCode.Width = 300;
    lCode.Height = 16;
    cbCode.AccessibleName = lCode.Caption;
    cbCode.Left = 10;
    cbCode.Top = 34;
    cbCode.Width = 300;
    cbCode.Height = 24;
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

  // The code typed, or nothing when the player cancelled.
  std::optional<std::string> Ask() {
    cbCode.setText("");
    if (ShowModal() != platform::modal::Ok) return std::nullopt;
    return cbCode.text();
  }

  platform::Label lCode{"lCode", this};
  platform::ComboBox cbCode{"cbCode", this, false};
  platform::Button OKButton{"OKButton", this};
  platform::Button CancelButton{"CancelButton", this};
};

class TfrmPastDay : public platform::Form {
 public:
  explicit TfrmPastDay(platform::Dialogs& dialogs) : Form(dialogs, "frmPastDay") {
    Caption = i18n("Play a Past Day");
    BorderStyle = platform::FormBorder::Dialog;
    Position = platform::FormPosition::MainFormCenter;
    Width = 320;
    Height = 108;
    Font = {"MS Sans Serif", 11, false, false, platform::colors::Black};
    lDay.Caption = i18n("Round of the Day of:");
    lDay.Left = 10;
    lDay.Top = 14;
    lDay.Width = 300;
    lDay.Height = 16;
    cbDay.AccessibleName = lDay.Caption;
    cbDay.Left = 10;
    cbDay.Top = 34;
    cbDay.Width = 300;
    cbDay.Height = 24;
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

  // The item picked among `days` (the newest first selected), or nothing when the player
  // cancelled.
  std::optional<int> Ask(const std::vector<std::string>& days) {
    cbDay.Clear();
    cbDay.Items.assign(days.begin(), days.end());
    cbDay.setItemIndex(days.empty() ? -1 : 0);
    if (ShowModal() != platform::modal::Ok || cbDay.itemIndex() < 0) return std::nullopt;
    return cbDay.itemIndex();
  }

  platform::Label lDay{"lDay", this};
  platform::ComboBox cbDay{"cbDay", this, true};
  platform::Button OKButton{"OKButton", this};
  platform::Button CancelButton{"CancelButton", this};
};

}  // namespace ruzoror::game
