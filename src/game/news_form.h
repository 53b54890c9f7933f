// The news window: what is new, as a page inside the program.
#pragma once

#include <string>

#include "platform/catalogue.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/form.h"

namespace ruzoror::game {

// Whether `address` starts with a scheme ("https:", "file:"). One letter before the colon is a
// drive, not a scheme.
inline bool HasScheme(const std::string& address) {
  const auto colon = address.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(address[0])) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = address[i];
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// What the news window loads for `address`: a web address with its scheme or a full path as it
// is; anything else names a page of the program folder ("ty/news.htm"), found as the program's
// other files are, so that a page shipped with the program shows with no network.
// A page of the program folder comes in the player's language where the folder has one beside it
// ("ty/news.de.htm" for "ty/news.htm"), as the help page does.
inline std::string NewsPage(const std::string& programDir, const std::string& address,
                            const std::string& language = {}) {
  if (HasScheme(address) || address.starts_with('/')) return address;
  const std::size_t dot = address.rfind('.');
  if (!language.empty() && dot != std::string::npos && address.find('/', dot) == std::string::npos) {
    const std::string translated = platform::resolveIgnoringCase(
        programDir, address.substr(0, dot) + "." + language + address.substr(dot));
    if (platform::fileExists(translated)) return translated;
  }
  return platform::resolveIgnoringCase(programDir, address);
}

class TfrmNews : public platform::Form {
 public:
  explicit TfrmNews(platform::Dialogs& dialogs) : Form(dialogs, "frmNews") {
    Caption = i18n("News and New Games");
    BorderStyle = platform::FormBorder::Sizeable;
    Position = platform::FormPosition::MainFormCenter;
    Width = 483;
    Height = 234;
    EscapeCloses = true;
    news.Align = platform::Align::Client;
  }

  // Lets `news` load the page at `address` (as NewsPage gives it).
  void Navigate(const std::string& address) { news.Navigate(address); }

  platform::WebBrowser news{"news", this};
};

}  // namespace ruzoror::game
