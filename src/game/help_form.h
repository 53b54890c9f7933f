// The help page in a window of the program's own, for a desktop that has nothing to open it
// with.
#pragma once

#include <string>

#include "platform/catalogue.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

class TfrmHelp : public platform::Form {
 public:
  explicit TfrmHelp(platform::Dialogs& dialogs) : Form(dialogs, "frmHelp") {
    Caption = i18n("How to Play");
    BorderStyle = platform::FormBorder::Sizeable;
    Position = platform::FormPosition::MainFormCenter;
    Width = 560;
    Height = 480;
    EscapeCloses = true;
    page.Align = platform::Align::Client;
  }

  // Shows the page at `path` (a file of the program folder) until the player closes the window.
  void ShowPage(const std::string& path) {
    page.Navigate(path);
    Show();
  }

  platform::WebBrowser page{"page", this};
};

}  // namespace ruzoror::game
