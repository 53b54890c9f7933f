// The news window's browser widget on the offscreen platform: nothing of Qt WebEngine in the
// process until the window is first shown with a page; then the engine from the news module beside
// the executable, as in the program folder; and, where the module is missing, the plain text view
// with a line saying so.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

#include "game/news_form.h"
#include "mapped_libraries.h"
#include "program_folder.h"
#include "shell/form_view.h"
#include "shell/qt_services.h"
#include "shell/web_browser_widget.h"

using namespace ruzoror;

namespace {

using ruzoror::testing::mapped;

// The engine's view inside the news module's browser, found by its class name: the test links
// no WebEngine either, and reads the view through its properties.
QWidget* engineView(QWidget* browser) {
  for (QWidget* w : browser->findChildren<QWidget*>())
    if (QByteArray(w->metaObject()->className()) == "QWebEngineView") return w;
  return nullptr;
}

const char* Page =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>What is new</title></head>"
    "<body><p>Thirty-two seconds of music.</p></body></html>";

}  // namespace

class WebBrowserTest : public QObject {
  Q_OBJECT

 private:
  testing::ProgramFolder folder_;
  shell::QtServices services_;
  std::unique_ptr<game::TfrmNews> form_;
  QString moduleCopy_ = QCoreApplication::applicationDirPath() + "/lib/ruzoror-news.so";

  std::string page() const { return (folder_.path() / "ty/news.htm").string(); }

  // The news window shown with `address`; its browser widget.
  shell::WebBrowserWidget& show(const std::string& address) {
    form_ = std::make_unique<game::TfrmNews>(services_);
    form_->Navigate(address);
    form_->Show();
    auto* widget =
        dynamic_cast<shell::WebBrowserWidget*>(services_.viewOf(*form_)->widgetOf(form_->news));
    if (!widget) qFatal("the news control has no browser widget");
    return *widget;
  }

 private slots:
  void initTestCase() {
    folder_.put("ty/news.htm", Page);
    QFile::remove(moduleCopy_);
  }

  void cleanup() {
    form_.reset();
    QCoreApplication::processEvents();
  }

  void withoutTheModuleThePageIsShownInTheTextViewAndTheWindowSaysWhy() {
    shell::WebBrowserWidget& browser = show(page());
    QTRY_VERIFY(browser.textView() != nullptr);
    QVERIFY(!browser.usesWebEngine());
    QVERIFY(browser.textView()->toPlainText().contains("Thirty-two seconds of music."));
    auto* note = browser.findChild<QLabel*>("fallbackNote");
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().contains("not available"), qPrintable(note->text()));
    QVERIFY2(note->toolTip().contains("ruzoror-news"), qPrintable(note->toolTip()));

    // Navigating again, to a web page this view cannot fetch: a link to it instead.
    form_->Navigate("https://ruzoror.example.org/news.htm");
    services_.syncAll();
    QVERIFY(browser.textView()->toHtml().contains("https://ruzoror.example.org/news.htm"));
    // And to a file that is not there: said so, not an empty view.
    form_->Navigate(page() + ".missing");
    services_.syncAll();
    QVERIFY2(browser.textView()->toPlainText().contains("could not be read"),
             qPrintable(browser.textView()->toPlainText()));
  }

  void theEngineIsLoadedOnlyWhenTheWindowIsFirstShownAndShowsThePage() {
    QVERIFY2(QFile::exists(RUZOROR_NEWS_MODULE), "the news module is built with the program");
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/lib");
    QVERIFY(QFile::copy(RUZOROR_NEWS_MODULE, moduleCopy_));
    QVERIFY2(!mapped("WebEngine"), "nothing of the engine before the window opens");

    // A window made and synced with a page to load, never shown: still nothing.
    {
      game::TfrmNews form(services_);
      form.Navigate(page());
      shell::FormView view(form, services_, nullptr);
      view.sync();
      QTest::qWait(100);
      QVERIFY(view.widgetOf(form.news));
    }
    // Shown and closed again before the engine's turn came: nothing either.
    form_ = std::make_unique<game::TfrmNews>(services_);
    form_->Navigate(page());
    form_->Show();
    form_->Hide();
    QTest::qWait(100);
    QVERIFY(!mapped("ruzoror-news") && !mapped("WebEngine"));
    form_.reset();

    shell::WebBrowserWidget& browser = show(page());
    QTRY_VERIFY(browser.usesWebEngine() || browser.textView());
    QVERIFY2(browser.usesWebEngine(), qPrintable(browser.fallbackReason()));
    QVERIFY(mapped("ruzoror-news.so") && mapped("libQt6WebEngineCore"));
    QWidget* view = engineView(&browser);
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), QString("What is new"), 30000);
    QCOMPARE(view->property("url").toUrl(), QUrl::fromLocalFile(QString::fromStdString(page())));

    // An address that cannot be loaded is the engine's to show: no switch to the text view.
    form_->Navigate(page() + ".missing");
    services_.syncAll();
    QTRY_COMPARE_WITH_TIMEOUT(view->property("url").toUrl(),
                              QUrl::fromLocalFile(QString::fromStdString(page() + ".missing")),
                              30000);
    QTest::qWait(500);
    QVERIFY(browser.usesWebEngine() && !browser.textView());
  }

  void cleanupTestCase() { QFile::remove(moduleCopy_); }
};

QTEST_MAIN(WebBrowserTest)
#include "web_browser_test.moc"
