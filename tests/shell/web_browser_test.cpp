// The news window's browser widget on the offscreen platform: nothing of Qt WebEngine in the
// process until the window is first shown with a page; then the engine from the news module beside
// the executable, as in the program folder; and, where the module is missing, the plain text view
// with a line saying so.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QtTest>

#include "game/help_form.h"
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

// A page that tries what a hostile page would: read local files (a system file and the player's
// records) from its script and say in its title what it got, and follow links to a local file
// and to a web page, or loop for ever.
const char* HostilePage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>hostile</title></head><body>"
    "<a id=\"file\" href=\"file:///etc/passwd\">passwd</a>"
    "<a id=\"web\" href=\"https://ruzoror.example.org/elsewhere.htm\">elsewhere</a>"
    "<script>"
    "function read(url) {"
    "  try { const x = new XMLHttpRequest(); x.open('GET', url, false); x.send();"
    "        return x.responseText.length > 0 ? 'read' : 'empty'; }"
    "  catch (e) { return 'refused'; } }"
    "const what = location.hash.substring(1);"
    "if (what == 'read') document.title = read('file:///etc/passwd') + ' ' + read(RECORDS);"
    "if (what == 'file') document.getElementById('file').click();"
    "if (what == 'web') document.getElementById('web').click();"
    "if (what == 'loop') { document.title = 'looping'; for (;;) {} }"
    "</script></body></html>";

// Serves one page over HTTP on the loopback address, as a web site would.
class PageServer : public QTcpServer {
 public:
  explicit PageServer(QByteArray page) : page_(std::move(page)) {
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          if (!socket->readAll().contains("\r\n\r\n")) return;
          socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                        "Connection: close\r\nContent-Length: " +
                        QByteArray::number(page_.size()) + "\r\n\r\n" + page_);
          socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    listen(QHostAddress::LocalHost);
  }
  QString url(const QString& name) const {
    return QString("http://127.0.0.1:%1/%2").arg(serverPort()).arg(name);
  }

 private:
  QByteArray page_;
};

// Hears what is handed to the desktop's browser.
class DesktopBrowser : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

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

  void aPageReadsNoLocalFileAndFollowsNoLinkOutOfTheWindow() {
    if (!QFile::exists(moduleCopy_)) QVERIFY(QFile::copy(RUZOROR_NEWS_MODULE, moduleCopy_));
    const std::string records = (folder_.path() / "honor-roll.json").string();
    folder_.put("honor-roll.json", "{\"version\": 1}");
    QByteArray page(HostilePage);
    page.replace("RECORDS", "'" + QUrl::fromLocalFile(QString::fromStdString(records)).toEncoded() +
                                "'");
    folder_.put("ty/hostile.htm", page.toStdString());
    PageServer server(page);
    QVERIFY(server.isListening());
    DesktopBrowser desktop;
    QDesktopServices::setUrlHandler("https", &desktop, "open");

    // (address, what the title says once the page has had its time)
    const QString local = QString::fromStdString((folder_.path() / "ty/hostile.htm").string());
    const struct {
      QString address;
      QString title;
    } table[] = {
        // The program's own pages run no script at all.
        {QUrl::fromLocalFile(local).toString() + "#read", "hostile"},
        // A web page's script runs, and reads no local file.
        {server.url("news.htm#read"), "refused refused"},
    };
    for (const auto& c : table) {
      shell::WebBrowserWidget& browser = show(c.address.toStdString());
      QTRY_VERIFY(browser.usesWebEngine() || browser.textView());
      QVERIFY2(browser.usesWebEngine(), qPrintable(browser.fallbackReason()));
      QWidget* view = engineView(&browser);
      QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), c.title, 30000);
      QTest::qWait(300);
      QCOMPARE(view->property("title").toString(), c.title);
      form_.reset();
    }

    // Links: to a local file, nowhere; to the web, the desktop's browser.
    for (const char* link : {"file", "web"}) {
      const QString address = server.url(QString("news.htm#") + link);
      shell::WebBrowserWidget& browser = show(address.toStdString());
      QTRY_VERIFY(browser.usesWebEngine());
      QWidget* view = engineView(&browser);
      QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), QString("hostile"), 30000);
      QTest::qWait(500);
      QCOMPARE(view->property("url").toUrl(), QUrl(address));
      form_.reset();
    }
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl("https://ruzoror.example.org/elsewhere.htm")});
    QDesktopServices::unsetUrlHandler("https");
  }

  void closingTheWindowStopsThePageAndLetsTheEngineGo() {
    if (!QFile::exists(moduleCopy_)) QVERIFY(QFile::copy(RUZOROR_NEWS_MODULE, moduleCopy_));
    PageServer server(HostilePage);
    const QString address = server.url("news.htm#loop");
    shell::WebBrowserWidget& browser = show(address.toStdString());
    QTRY_VERIFY(browser.usesWebEngine());
    QPointer<QWidget> view = engineView(&browser);
    QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), QString("looping"), 30000);
    form_->Hide();
    QVERIFY(!browser.usesWebEngine());
    QVERIFY2(view.isNull(), "the page and its view are gone with the window");
    // Shown again, the page is there again.
    form_->Show();
    QTRY_VERIFY(browser.usesWebEngine());
    QTRY_COMPARE_WITH_TIMEOUT(engineView(&browser)->property("title").toString(),
                              QString("looping"), 30000);
  }

  // Escape closes the news and help windows wherever the focus is, the engine's page included,
  // as it closes the game's dialogs; shown modally (the news at start), it ends the modal loop.
  void escapeClosesTheWindowsThatShowAPage() {
    if (!QFile::exists(moduleCopy_)) QVERIFY(QFile::copy(RUZOROR_NEWS_MODULE, moduleCopy_));
    auto pressEscape = [](QWidget* window) {
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window));
      QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    };
    shell::WebBrowserWidget& browser = show(page());
    QTRY_VERIFY(browser.usesWebEngine());
    QWidget* view = engineView(&browser);
    QTRY_COMPARE_WITH_TIMEOUT(view->property("title").toString(), QString("What is new"), 30000);
    QWidget* window = services_.viewOf(*form_);
    view->setFocus();
    pressEscape(window);
    QTRY_VERIFY(!form_->Visible);
    QTRY_VERIFY(!window->isVisible());

    game::TfrmHelp help(services_);
    help.ShowPage(page());
    QWidget* helpWindow = services_.viewOf(help);
    QTRY_VERIFY(helpWindow->isVisible());
    pressEscape(helpWindow);
    QTRY_VERIFY(!help.Visible);

    int result = -1;
    QTimer::singleShot(0, [&] { pressEscape(services_.viewOf(*form_)); });
    result = form_->ShowModal();
    QCOMPARE(result, platform::modal::Cancel);
  }

  void cleanupTestCase() { QFile::remove(moduleCopy_); }
};

QTEST_MAIN(WebBrowserTest)
#include "web_browser_test.moc"
