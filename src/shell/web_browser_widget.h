// The widget of the embedded web browser control. The browser proper is Qt WebEngine in the news
// module, loaded only when the widget is first shown with a page to load, so a player who never
// opens it never pays for it. Where the module cannot be loaded or its browser cannot run, a
// plain text view shows the page instead, and a line above it says so.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/controls.h"
#include "shell/control_widgets.h"

class QLabel;
class QTextBrowser;
class QUrl;

namespace ruzoror::shell {

class NewsBrowser;

// The address a browser loads for what the control holds: a full path as a local file, anything
// else as a web address.
QUrl urlOfAddress(const std::string& address);

class WebBrowserWidget : public QWidget, public ControlWidget {
 public:
  WebBrowserWidget(platform::WebBrowser& browser, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

  // Which browser shows the pages, once one has been started; why the text view stands in, if it
  // does.
  bool usesWebEngine() const { return engine_ != nullptr; }
  QTextBrowser* textView() const { return textView_; }
  const QString& fallbackReason() const { return fallbackReason_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The window closed: the page stops, and the engine's page, its process and the memory they
  // hold go; the next showing starts a browser again.
  void hideEvent(QHideEvent* event) override;

 private:
  // Starts a browser once the window is on the screen, not before: loading the engine takes a
  // moment, and the window should not wait for it to appear.
  void startSoon();
  void start();
  void fallBack(const QString& why);
  // The text view in the browser's place, below a note that says why (none: no note).
  void showTextView(const QString& why);
  void addTextView();
  // Loads the control's address when it was asked for since the last load.
  void loadAsked();

  platform::WebBrowser& browser_;
  NewsBrowser* engine_ = nullptr;
  QTextBrowser* textView_ = nullptr;
  QLabel* note_ = nullptr;
  QString fallbackReason_;
  bool started_ = false;
  bool startPending_ = false;
  unsigned loaded_ = 0;  // the control's navigations loaded so far
};

}  // namespace ruzoror::shell
