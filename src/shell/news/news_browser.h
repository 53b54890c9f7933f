// The news window's web browser. It lives in a library of its own, the news module
// (ruzoror-news), which the program loads only when the window first opens: Qt WebEngine costs
// start-up time and memory that a player who never reads the news should not pay. This header is
// all the program and the module share.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace ruzoror::shell {

class NewsBrowser : public QWidget {
 public:
  using QWidget::QWidget;

  // Loads `url`; a page that cannot be loaded shows the browser's own error page.
  virtual void navigate(const QUrl& url) = 0;

  // Called, on the user-interface thread, when the browser stopped working (its page process
  // ended abnormally), saying why: a message of the game's catalogue (the module has none of its
  // own; the program translates it) with the process's exit code in its placeholder.
  std::function<void(const char* why, int code)> onFailed;
};

// The module's name, as the program looks for it (module_loader.h).
inline constexpr const char* NewsModule = "ruzoror-news";

// The module's one export, found by this name: makes the browser on `parent`, or returns null
// with `why` set when no browser can run here (a message of the game's catalogue, which the
// program translates, or the engine's own words). Nothing it raises crosses back.
using NewsBrowserFactory = NewsBrowser* (*)(QWidget* parent, QString* why);
inline constexpr const char* NewsBrowserFactoryName = "ruzoror_news_create";

}  // namespace ruzoror::shell
