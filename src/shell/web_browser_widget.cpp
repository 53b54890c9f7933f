#include "shell/web_browser_widget.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QOpenGLContext>
#include <QPalette>
#include <QSurfaceFormat>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/catalogue.h"
#include "shell/convert.h"
#include "shell/module_loader.h"
#include "shell/news/news_browser.h"

// QtGui's own, for Qt's modules (qopenglcontext_p.h): the context that every OpenGL context shares
// with when Qt::AA_ShareOpenGLContexts is set.
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace ruzoror::shell {

namespace {

// Qt WebEngine draws with OpenGL contexts shared with one of the application's, and crashes when
// there is none. Qt makes that context at start when asked before the application exists
// (Qt::AA_ShareOpenGLContexts), but making it loads the OpenGL driver into every start: with Mesa
// some 60 MB and a tenth of a second, for a program that draws no OpenGL of its own. So it is made
// here instead, the first time the browser is needed and before the engine's library is loaded
// (which looks for it), as Qt WebEngine's own initialize() once did after the application existed.
// Where no OpenGL context can be made, the engine finds an invalid one and draws without.
void shareOpenGLContexts() {
  if (qt_gl_global_share_context()) return;
  auto* context = new QOpenGLContext(QCoreApplication::instance());
  context->setFormat(QSurfaceFormat::defaultFormat());
  context->create();
  qt_gl_set_global_share_context(context);
}

}  // namespace

QUrl urlOfAddress(const std::string& address) {
  // Paths are file names, UTF-8 on disk, as the shell opens documents.
  const QString text = QString::fromStdString(address);
  return QFileInfo(text).isAbsolute() ? QUrl::fromLocalFile(text) : QUrl(text);
}

WebBrowserWidget::WebBrowserWidget(platform::WebBrowser& browser, platform::EventLoop& events,
                                   QWidget* parent)
    : QWidget(parent), ControlWidget(browser, events), browser_(browser) {
  setObjectName(QString::fromStdString(browser.name()));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, shownSurface(browser.Color));
  setPalette(colours);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

void WebBrowserWidget::sync() {
  ControlWidget::sync();
  if (started_)
    loadAsked();
  else if (isVisible())
    startSoon();
}

void WebBrowserWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!started_) startSoon();
}

void WebBrowserWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A window minimised keeps its page.
  if (event->spontaneous() || !engine_) return;
  engine_->onFailed = nullptr;
  delete engine_;
  engine_ = nullptr;
  started_ = false;
  loaded_ = 0;
}

void WebBrowserWidget::startSoon() {
  if (startPending_ || browser_.navigations() == 0) return;
  startPending_ = true;
  QTimer::singleShot(0, this, [this] {
    startPending_ = false;
    // Closed again meanwhile: the next showing starts it.
    if (!started_ && isVisible()) start();
  });
}

void WebBrowserWidget::start() {
  started_ = true;
  // The engine's pages give a screen reader nothing to read here (its accessibility tree stays
  // empty), so while one listens, a page of the program folder is shown in the text view, which
  // reads out line by line.
  if (QAccessible::isActive() && urlOfAddress(browser_.address()).isLocalFile()) {
    showTextView(QString());
    textView_->setFocus();
    return;
  }
  shareOpenGLContexts();
  const ModuleEntry create = loadModule(NewsModule, NewsBrowserFactoryName);
  if (!create) {
    fallBack(toQString(i18n("The web browser module could not be loaded: %1", fromQString(create.why))));
    return;
  }
  QString why;
  engine_ = create.as<NewsBrowserFactory>()(this, &why);
  if (!engine_) {
    // The module's reason is a message of the catalogue, or else the engine's own words.
    const std::string reason = fromQString(why);
    fallBack(toQString(i18n("The web browser cannot run here: %1", i18n(reason.c_str()))));
    return;
  }
  engine_->onFailed = [this](const char* form, int code) {
    const std::string reason = i18n(form, code);
    // Not from inside the engine's own signal: the browser goes away with the switch.
    QTimer::singleShot(0, this, [this, reason] {
      if (engine_) fallBack(toQString(i18n("The web browser stopped: %1", reason)));
    });
  };
  // The engine's pages must go before the engine does, at the application's end; the windows
  // themselves may outlive the event loop.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, engine_, [this] {
    delete engine_;
    engine_ = nullptr;
  });
  layout()->addWidget(engine_);
  loadAsked();
}

void WebBrowserWidget::fallBack(const QString& why) {
  // Why, for whoever looks: on the note's tip and on the error output.
  fallbackReason_ = why;
  qWarning("News window: %s", qPrintable(fallbackReason_));
  if (engine_) {
    engine_->onFailed = nullptr;
    engine_->hide();
    engine_->deleteLater();
    engine_ = nullptr;
  }
  showTextView(fallbackReason_);
}

void WebBrowserWidget::showTextView(const QString& why) {
  if (why.isEmpty()) {
    addTextView();
    loaded_ = 0;
    loadAsked();
    return;
  }
  note_ = new QLabel(this);
  note_->setObjectName("fallbackNote");
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  note_->setOpenExternalLinks(true);
  note_->setContentsMargins(6, 4, 6, 4);
  note_->setStyleSheet("background: #ffffe1; color: black; border-bottom: 1px solid #c0c0c0;");
  note_->setToolTip(why);
  layout()->addWidget(note_);
  // At once, not with the layout's next round: the window is on the screen already.
  note_->show();
  addTextView();
  loaded_ = 0;  // whatever the engine had is shown again here
  loadAsked();
}

void WebBrowserWidget::addTextView() {
  textView_ = new QTextBrowser(this);
  textView_->setObjectName("textView");
  textView_->setOpenExternalLinks(true);
  textView_->setFrameShape(QFrame::NoFrame);
  // A caret the arrow keys move, line by line, for a screen reader to follow.
  textView_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  textView_->setAccessibleName(window()->windowTitle());
  layout()->addWidget(textView_);
  textView_->show();
}

void WebBrowserWidget::loadAsked() {
  if (loaded_ == browser_.navigations()) return;
  loaded_ = browser_.navigations();
  const QUrl url = urlOfAddress(browser_.address());
  if (engine_) {
    engine_->navigate(url);
    return;
  }
  // The text view shows local pages only; a web page is left to the desktop's browser.
  if (note_)
    note_->setText(toQString(
        i18n("The web browser is not available here: this is a plain view of the page.")));
  if (url.isLocalFile()) {
    textView_->setSource(url);
    if (textView_->document()->isEmpty())
      textView_->setHtml("<p>" +
                         toQString(i18n("The page %1 could not be read.", "\x01"))
                             .replace(QChar(1), url.toLocalFile().toHtmlEscaped()) +
                         "</p>");
  } else {
    const QString link = url.toString().toHtmlEscaped();
    textView_->setHtml("<p>" +
                       toQString(i18n("This view cannot fetch pages from the web. Open %1 in your "
                                      "web browser.",
                                      "\x01"))
                           .replace(QChar(1), "<a href=\"" + link + "\">" + link + "</a>") +
                       "</p>");
  }
}

}  // namespace ruzoror::shell
