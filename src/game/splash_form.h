// The splash window shown while the program starts: one picture in a thin purple frame.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

class TfrmSplash : public platform::Form {
 public:
  explicit TfrmSplash(platform::Dialogs& dialogs) : Form(dialogs, "frmSplash") {
    BorderStyle = platform::FormBorder::None;
    Position = platform::FormPosition::DesktopCenter;
    Color = platform::colors::Purple;
    BorderWidth = 2;
    DoubleBuffered = true;
    Width = 172;
    Height = 123;
    Image1.Left = 0;
    Image1.Top = 0;
    Image1.Width = 177;
    Image1.Height = 129;
    Image1.Stretch = false;
  }

  platform::Image Image1{"Image1", this};
};

}  // namespace ruzoror::game
