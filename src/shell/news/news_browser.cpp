// The news module: the news window's browser on Qt WebEngine. Built as a library the program
// loads when the window first opens; see news_browser.h.
#include "shell/news/news_browser.h"

#include "platform/catalogue.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QDesktopServices>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <exception>

namespace ruzoror::shell {
namespace {

// A page that shows what it was given and nothing else. Its scripts reach no local file and no
// other site; a link to the web or a mail address goes to the desktop's browser or mail program,
// and any other link (another file, a folder) goes nowhere: the window has no way back, and the
// help and news pages link nowhere else.
class GuardedPage : public QWebEnginePage {
 public:
  GuardedPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    s->setAttribute(QWebEngineSettings::WebGLEnabled, false);
  }

  void show(const QUrl& url) {
    shown_ = url.adjusted(QUrl::RemoveFragment);
    // The program's own pages need no script; a news page from the web may, as a web page.
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, !url.isLocalFile());
    setUrl(url);
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    const QUrl target = url.adjusted(QUrl::RemoveFragment);
    if (target == shown_) return true;  // the page itself: a reload, a place on it
    // A web page may be sent on to where it moved.
    if (isMainFrame && type == NavigationTypeRedirect && !shown_.isLocalFile() &&
        (url.scheme() == "https" || url.scheme() == "http"))
      return true;
    if (isMainFrame && type == NavigationTypeLinkClicked &&
        (url.scheme() == "https" || url.scheme() == "http" || url.scheme() == "mailto"))
      QDesktopServices::openUrl(url);
    return false;
  }
  // No page opens windows of its own.
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

 private:
  QUrl shown_;
};

class WebEngineBrowser : public NewsBrowser {
 public:
  explicit WebEngineBrowser(QWidget* parent)
      : NewsBrowser(parent),
        // Off the record, and the browser's own: nothing is kept on disk, and everything the
        // engine holds for the pages goes with the browser when the window closes.
        profile_(new QWebEngineProfile(this)),
        page_(new GuardedPage(profile_, this)),
        view_(new QWebEngineView(this)) {
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    view_->setPage(page_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                     [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                       if (status == QWebEnginePage::NormalTerminationStatus || !onFailed) return;
                       onFailed(status == QWebEnginePage::CrashedTerminationStatus
                                    ? I18N_NOOP("its page process crashed (%1)")
                                    : I18N_NOOP("its page process ended (%1)"),
                                code);
                     });
  }

  ~WebEngineBrowser() override {
    // The page goes before its profile; the view lets go of it first.
    page_->triggerAction(QWebEnginePage::Stop);
    view_->setPage(nullptr);
    delete page_;
  }

  void navigate(const QUrl& url) override { page_->show(url); }

 private:
  QWebEngineProfile* profile_;
  GuardedPage* page_;
  QWebEngineView* view_;
};

// The engine's helper program, where the engine looks for it. The engine ends the whole program
// when it finds none, so the module looks first and declines instead.
QString helperProcess() {
  const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
  if (!fromEnvironment.isEmpty())
    return QFileInfo(fromEnvironment).isExecutable() ? fromEnvironment : QString();
  for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath),
                                QCoreApplication::applicationDirPath()}) {
    const QString path = folder + "/QtWebEngineProcess";
    if (QFileInfo(path).isExecutable()) return path;
  }
  return {};
}

// What the engine reads from the environment, once, as its first page is made.
void prepareEngine() {
  // Chromium's sandbox refuses to start as root (a container or a live system may well run the
  // game so); it stays on for everyone else.
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace
}  // namespace ruzoror::shell

extern "C" Q_DECL_EXPORT ruzoror::shell::NewsBrowser* ruzoror_news_create(QWidget* parent,
                                                                          QString* why) {
  using namespace ruzoror::shell;
  try {
    if (helperProcess().isEmpty()) {
      *why = I18N_NOOP("Qt WebEngine's helper program, QtWebEngineProcess, is not installed");
      return nullptr;
    }
    prepareEngine();
    return new WebEngineBrowser(parent);
  } catch (const std::exception& e) {
    *why = QString::fromLocal8Bit(e.what());
  } catch (...) {
    *why = I18N_NOOP("the browser could not be made");
  }
  return nullptr;
}
