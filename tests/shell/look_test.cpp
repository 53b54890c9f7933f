// How the Qt windows show what the game asks for: Windows-1252 text both ways, held keys that
// repeat, radio marks in menus, the splash window's frame, fonts with their lines.
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <string>

#include "game/splash_form.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "shell/convert.h"
#include "shell/form_view.h"
#include "shell/input_widgets.h"
#include "shell/qt_services.h"

using namespace ruzoror;

namespace {

// A window that counts the keys it is given and carries one menu with a radio group.
class KeyForm : public platform::Form {
 public:
  explicit KeyForm(platform::Services& services) : Form(services, "KeyForm") {
    Width = 200;
    Height = 100;
    MainMenu = &menu;
    platform::MenuItem& options = menu.add("Options", "Options");
    for (const char* name : {"First", "Second"}) {
      platform::MenuItem& item = options.add(name, name);
      item.RadioItem = true;
      item.GroupIndex = 1;
    }
    options.add("Plain", "Plain");
  }
  bool KeyDown(int shortCut) override {
    keys.push_back(shortCut);
    return true;
  }
  platform::Menu menu{"menu"};
  std::vector<int> keys;
};

}  // namespace

class LookTest : public QObject {
  Q_OBJECT

 private slots:
  void everyByteOfGameTextCrossesToQtAndBack() {
    for (int b = 1; b < 256; ++b) {
      const std::string text(1, static_cast<char>(b));
      QCOMPARE(shell::fromQString(shell::toQString(text)), text);
    }
    // The bytes where Windows-1252 and Latin-1 differ: the euro, curly quotes, dashes.
    QCOMPARE(shell::toQString("\x80\x93\x94\x96\x97"), QString::fromUtf8("€“”–—"));
    QCOMPARE(shell::fromQString(QString::fromUtf8("€ “x” – ∑")), std::string("\x80 \x93x\x94 \x96 ?"));
  }

  void textTypedInAnEditableListKeepsItsWindows1252Characters() {
    shell::QtServices services;
    platform::Form form(services, "form");
    platform::ComboBox box("box", &form, false);
    std::string seen;
    box.OnChange = [&] { seen = box.text(); };
    shell::ComboBoxWidget widget(box, services, nullptr);
    for (int b = 0x80; b <= 0x9F; ++b) {
      const std::string text = "x" + std::string(1, static_cast<char>(b));
      widget.setEditText(shell::toQString(text));
      QCOMPARE(seen, text);
    }
  }

  void aHeldKeyRepeatsAsMoreKeyDowns() {
    shell::QtServices services;
    KeyForm form(services);
    form.Show();
    shell::FormView* view = services.viewOf(form);
    QVERIFY(view);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &repeat);
    QApplication::sendEvent(view, &repeat);
    QCOMPARE(form.keys, (std::vector<int>{platform::keys::F2, platform::keys::F2, platform::keys::F2}));
    form.Hide();
  }

  void radioItemsShowRadioMarksAndMayBothBeOff() {
    shell::QtServices services;
    KeyForm form(services);
    form.Show();
    services.syncAll();
    QMenu* options = services.viewOf(form)->menuBar()->actions()[0]->menu();
    QAction* first = options->findChild<QAction*>("First");
    QAction* second = options->findChild<QAction*>("Second");
    QAction* plain = options->findChild<QAction*>("Plain");
    QVERIFY(first && second && plain);
    QVERIFY(first->actionGroup() && first->actionGroup() == second->actionGroup());
    QVERIFY(first->actionGroup()->isExclusive());  // what makes the style draw a radio mark
    QVERIFY(!plain->actionGroup());
    QVERIFY(!first->isChecked() && !second->isChecked());
    form.menu.find("Second")->setChecked(true);
    services.syncAll();
    QVERIFY(second->isChecked() && !first->isChecked());
    form.menu.find("Second")->setChecked(false);
    services.syncAll();
    QVERIFY(!second->isChecked() && !first->isChecked());
    form.Hide();
  }

  void theSplashPictureHasATwoPixelPurpleFrame() {
    shell::QtServices services;
    game::TfrmSplash splash(services);
    splash.Show();
    services.syncAll();
    shell::FormView* view = services.viewOf(splash);
    QVERIFY(view);
    QCOMPARE(view->size(), QSize(172 + 4, 123 + 4));
    const QImage shot = view->grab().toImage();
    const QColor purple(128, 0, 128);
    for (const QPoint& p : {QPoint(0, 0), QPoint(1, 1), QPoint(175, 126), QPoint(174, 60)})
      QCOMPARE(shot.pixelColor(p), purple);
    splash.Hide();
  }

  void fontsKeepUnderlineAndStrikeOut() {
    platform::Font font{"Tahoma", 13, true, false, platform::colors::Black, true, true};
    const QFont q = shell::toQFont(font);
    QVERIFY(q.underline());
    QVERIFY(q.strikeOut());
    QVERIFY(q.bold());
  }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
