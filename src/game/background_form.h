// The background picture chooser "Background".
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

class TfrmBG : public platform::Form {
 public:
  explicit TfrmBG(platform::Services& services) : Form(services, "frmBG") {
    Caption = "Background";
    BorderStyle = platform::FormBorder::Dialog;
    Position = platform::FormPosition::MainFormCenter;
    Width = 160;
    Height = 283;
    Font = {"Tahoma", 11, false, false, platform::colors::Black};
    Button1.Caption = "OK";
    Button1.ModalResult = platform::modal::Ok;
    Button1.Left = 42;
    Button1.Top = 250;
    Button1.Width = 75;
    Button1.Height = 25;
    Button1.OnClick = [this] { Close(); };
  }

  platform::Button Button1{"Button1", this};
};

}  // namespace ruzoror::game
