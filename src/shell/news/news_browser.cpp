// The news module: the news window's browser on Qt WebEngine. Built as a library the program
// loads when the window first opens; see news_browser.h.
#include "shell/news/news_browser.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <exception>

namespace ruzoror::shell {
namespace {

class WebEngineBrowser : public NewsBrowser {
 public:
  explicit WebEngineBrowser(QWidget* parent)
      : NewsBrowser(parent), view_(new QWebEngineView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    QObject::connect(view_->page(), &QWebEnginePage::renderProcessTerminated, this,
                     [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                       if (status == QWebEnginePage::NormalTerminationStatus || !onFailed) return;
                       onFailed(status == QWebEnginePage::CrashedTerminationStatus
                                    ? QString("its page process crashed (%1)").arg(code)
                                    : QString("its page process ended (%1)").arg(code));
                     });
  }

  void navigate(const QUrl& url) override { view_->setUrl(url); }

 private:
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
      *why = "Qt WebEngine's helper program, QtWebEngineProcess, is not installed";
      return nullptr;
    }
    prepareEngine();
    return new WebEngineBrowser(parent);
  } catch (const std::exception& e) {
    *why = QString::fromLocal8Bit(e.what());
  } catch (...) {
    *why = "the browser could not be made";
  }
  return nullptr;
}
