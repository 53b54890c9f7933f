// The news window: a page of the web site inside the program.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

class TfrmNews : public platform::Form {
 public:
  explicit TfrmNews(platform::Services& services) : Form(services, "frmNews") {
    Caption = "News and New Games";
    BorderStyle = platform::FormBorder::Sizeable;
    Position = platform::FormPosition::MainFormCenter;
    Width = 483;
    Height = 234;
    news.Align = platform::Align::Client;
    news.Color = platform::colors::White;
    news.Alignment = platform::TextAlign::Left;
    news.Font = {"Verdana", 11, false, false, platform::colors::Black};
  }

  // Shows the page at `address` (given without a scheme, as the web site names it).
  void Navigate(const std::string& address) {
    Address = address;
    news.Caption = "http://" + address;
  }

  std::string Address;
  platform::Label news{"news", this};
};

}  // namespace ruzoror::game
