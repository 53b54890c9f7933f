// How the Qt windows show what the game asks for: Windows-1252 text both ways, held keys that
// repeat, radio marks in menus, the splash window's frame, fonts with their lines, and room made
// for a translation longer than the English a window was designed for.
#include <QActionGroup>
#include <QDBusVariant>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QtTest>
#include <cstdlib>
#include <string>

#include "game/splash_form.h"
#include "platform/catalogue.h"
#include "platform/catalogue_file.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "shell/control_widgets.h"
#include "shell/desktop_look.h"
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

// A dialog laid out for short English texts: a label and a check box on one row, a label on the
// next, and a button on a row of its own further right.
class RowForm : public platform::Form {
 public:
  explicit RowForm(platform::Services& services) : Form(services, "RowForm") {
    BorderStyle = platform::FormBorder::Dialog;
    Width = 200;
    Height = 100;
    place(name, 10, 10, 40, 16);
    place(show, 60, 8, 60, 20);
    place(below, 10, 40, 100, 16);
    place(ok, 130, 64, 60, 24);
    name.Caption = "Name:";
    show.Caption = "Show";
    below.Caption = "Below";
    ok.Caption = "OK";
  }
  static void place(platform::Control& c, int left, int top, int width, int height) {
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
  }
  platform::Label name{"name", this};
  platform::CheckBox show{"show", this};
  platform::Label below{"below", this};
  platform::Button ok{"ok", this};
};

}  // namespace

class LookTest : public QObject {
  Q_OBJECT

 private slots:
  // The dark look's transforms: light surfaces go dark and dark letters light, each keeping its
  // hue; what already suits a dark look stays; the lightest surface goes darkest.
  void theDarkLookTurnsLightSurfacesDarkAndDarkLettersLight() {
    const struct {
      QColor given;
      bool surface;
      QColor shown;  // invalid: it changes, checked by lightness and hue below
    } cases[] = {
        {QColor(240, 240, 240), true, {}},  // the tiles' grey
        {QColor(128, 128, 255), true, {}},  // the main window's lavender
        {QColor(0, 0, 128), true, QColor(0, 0, 128)},      // a navy counter stays
        {QColor(0, 0, 0), false, {}},                      // black letters
        {QColor(128, 0, 0), false, {}},                    // maroon
        {QColor(255, 255, 0), false, QColor(255, 255, 0)},  // yellow digits stay
    };
    for (const auto& c : cases) {
      const QColor shown = c.surface ? shell::darkSurface(c.given) : shell::darkInk(c.given);
      const QString what = c.given.name() + (c.surface ? " surface" : " ink") + " -> " + shown.name();
      if (c.shown.isValid()) {
        QVERIFY2(shown == c.shown, qPrintable(what));
        continue;
      }
      QVERIFY2(c.surface ? shown.lightnessF() < 0.45 : shown.lightnessF() > 0.6, qPrintable(what));
      if (c.given.hsvSaturation() > 0 && shown.hsvSaturation() > 0)
        QVERIFY2(std::abs(shown.hsvHue() - c.given.hsvHue()) < 20, qPrintable(what));
      else
        QVERIFY2(shown.hsvSaturation() < 8, qPrintable(what + " (a grey stays grey)"));
    }
    QVERIFY(shell::darkSurface(QColor(240, 240, 240)).lightness() <
            shell::darkSurface(QColor(200, 200, 200)).lightness());
    QVERIFY(shell::darkSurface(QColor(240, 240, 240), true).lightness() <
            shell::darkSurface(QColor(240, 240, 240)).lightness());
    // Shown only while the dark look is on, and never for letters the game chose for it.
    shell::showDarkLook(true);
    QCOMPARE(shell::shownInk(platform::colors::Black, true), QColor(Qt::black));
    QVERIFY(shell::shownInk(platform::colors::Black).lightnessF() > 0.8);
    shell::showDarkLook(false);
    QCOMPARE(shell::shownSurface(0xF0F0F0), QColor(240, 240, 240));
  }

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

  // A placed cell and a found word carry marks that tell them from a movable one without colour:
  // drawn in one font colour and turned to grey, the three differ in every style and tile colour.
  // The focus frame and the picked-up look show the same way.
  void shapeMarksTellTheFourStatesApartInGrey() {
    using platform::Bevel;
    using platform::PanelMark;
    auto render = [](const platform::Panel& panel) {
      QImage image(72, 34, QImage::Format_RGB32);
      QPainter painter(&image);
      shell::PanelWidget::paintPanel(painter, image.rect(), panel);
      painter.end();
      return image.convertToFormat(QImage::Format_Grayscale8);
    };
    // Pixels whose grey differs clearly: a mark must be seen, not merely measured.
    auto differing = [](const QImage& a, const QImage& b) {
      int count = 0;
      for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
          count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 60;
      return count;
    };
    const platform::Color colours[] = {platform::colors::White,
                                       platform::colors::Black,
                                       platform::colors::ButtonFace,
                                       0x808080,
                                       0x0000FF,
                                       0x66AA00,
                                       0xEC0000,
                                       0x00FFFF};
    int styles = 0;
    for (Bevel inner : {Bevel::None, Bevel::Lowered, Bevel::Raised})
      for (Bevel outer : {Bevel::None, Bevel::Lowered, Bevel::Raised})
        for (auto border : {platform::BorderStyle::None, platform::BorderStyle::Single})
          for (int bevelWidth : {1, 3})
            for (int borderWidth : {0, 3})
              for (platform::Color colour : colours) {
                ++styles;
                platform::Panel panel("Tile", nullptr);
                panel.SetStyle({inner, outer, bevelWidth, border, borderWidth});
                panel.Color = colour;
                panel.Caption = "WOR";
                panel.Font = {"Tahoma", 13, true, false, 0x404040};
                const QString where = QString("style %1, colour %2").arg(styles).arg(colour, 0, 16);
                const QImage movable = render(panel);
                panel.Mark = PanelMark::Placed;
                const QImage placed = render(panel);
                panel.Mark = PanelMark::Found;
                const QImage found = render(panel);
                panel.Mark = PanelMark::Answer;
                const QImage answer = render(panel);
                const QImage* marked[] = {&movable, &placed, &found, &answer};
                for (int a = 0; a < 4; ++a)
                  for (int b = a + 1; b < 4; ++b)
                    QVERIFY2(differing(*marked[a], *marked[b]) >= 12,
                             qPrintable(where + QString(": marks %1 and %2").arg(a).arg(b)));
                panel.Mark = PanelMark::None;
                panel.PickedUp = true;
                QVERIFY2(differing(movable, render(panel)) >= 12, qPrintable(where));
                panel.PickedUp = false;
                panel.FocusFrame = true;
                QVERIFY2(differing(movable, render(panel)) >= 12, qPrintable(where));
              }
    // Without the marks the states are one picture: the test looks at the marks alone.
    platform::Panel plain("Tile", nullptr);
    plain.Caption = "WOR";
    QCOMPARE(differing(render(plain), render(plain)), 0);
  }

  void aLongerTranslationWidensItsControlMovesItsRowAndGrowsTheWindow() {
    shell::QtServices services;
    RowForm form(services);
    // The label's text is far longer than its place, as a translation's may be.
    form.name.Caption = "A label far longer than forty pixels:";
    auto geometry = [&](const platform::Control& c) {
      return services.viewOf(form)->widgetOf(c)->geometry();
    };

    // English keeps the design to the pixel, whatever its texts need.
    form.Show();
    services.syncAll();
    QCOMPARE(geometry(form.name), QRect(10, 10, 40, 16));
    QCOMPARE(geometry(form.show), QRect(60, 8, 60, 20));
    const int designedWidth = services.viewOf(form)->width();
    form.Hide();

    platform::UseCatalogue({}, "xx");
    RowForm translated(services);
    translated.name.Caption = form.name.Caption;
    translated.Show();
    services.syncAll();
    const QRect name = services.viewOf(translated)->widgetOf(translated.name)->geometry();
    const QRect show = services.viewOf(translated)->widgetOf(translated.show)->geometry();
    const QRect below = services.viewOf(translated)->widgetOf(translated.below)->geometry();
    const QRect ok = services.viewOf(translated)->widgetOf(translated.ok)->geometry();
    const int extra = name.width() - 40;
    const QFontMetrics metrics(shell::toQFont(translated.name.Font));
    QVERIFY2(name.width() > metrics.horizontalAdvance("A label far longer than forty pixels:"),
             qPrintable(QString::number(name.width())));
    QCOMPARE(name.left(), 10);
    // Its neighbour on the row moves along by as much, the gap kept; the next row stays.
    QCOMPARE(show, QRect(60 + extra, 8, 60, 20));
    QCOMPARE(below, QRect(10, 40, 100, 16));
    // The button shares no row with the label: it stays where it was designed.
    QCOMPARE(ok, QRect(130, 64, 60, 24));
    // The window grows by what now stands beyond its designed width.
    QCOMPARE(services.viewOf(translated)->width(), designedWidth + (60 + extra + 60 - 200));
    translated.Hide();
    platform::UseCatalogue({}, "");
  }

  // A button or check box the game turns off looks off, in the style's grey, whatever colour its
  // text has when on: a Remove that does nothing must not look as if it could.
  void controlsTurnedOffLookOffWhateverTheColourOfTheirText() {
    shell::QtServices services;
    RowForm form(services);
    form.ok.Font.Color = 0x0000FF;  // red
    form.show.Font.Color = 0x0000FF;
    form.Show();
    services.syncAll();
    auto reds = [&](const platform::Control& c) {
      const QImage image = services.viewOf(form)->widgetOf(c)->grab().toImage();
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor p = image.pixelColor(x, y);
          count += p.red() > 180 && p.green() < 80 && p.blue() < 80;
        }
      return count;
    };
    QVERIFY(reds(form.ok) > 0);
    QVERIFY(reds(form.show) > 0);
    form.ok.Enabled = false;
    form.show.Enabled = false;
    services.syncAll();
    QCOMPARE(reds(form.ok), 0);
    QCOMPARE(reds(form.show), 0);
    form.ok.Enabled = true;
    services.syncAll();
    QVERIFY(reds(form.ok) > 0);
    form.Hide();
  }

  // What the desktop portal says of the look, as its reads and change signals give it (values
  // wrapped in variants); a value of the wrong type, or a setting of no look, changes nothing.
  void theDesktopsLookTakesThePortalsSettingsAndPassesOverNonsense() {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");  // no portal asked: the test gives the answers
    shell::DesktopLookWatcher watcher;
    int changes = 0;
    watcher.changed = [&] { ++changes; };
    auto wrapped = [](const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); };
    const char* appearance = "org.freedesktop.appearance";
    const char* gnome = "org.gnome.desktop.a11y.interface";
    const struct {
      const char* group;
      const char* key;
      QVariant value;
      bool dark, contrast;
      int changes;
    } steps[] = {
        {appearance, "color-scheme", wrapped(wrapped(QVariant(1u))), true, false, 1},
        {appearance, "color-scheme", QVariant(QString("dark")), true, false, 1},
        {appearance, "color-scheme", QVariant(2u), false, false, 2},
        {appearance, "color-scheme", QVariant(1), false, false, 2},  // signed: not the portal's
        {gnome, "high-contrast", wrapped(QVariant(true)), false, true, 3},
        {gnome, "high-contrast", QVariant(1u), false, true, 3},
        {appearance, "contrast", QVariant(1u), false, true, 3},
        {gnome, "high-contrast", QVariant(false), false, true, 3},  // the portal's own says so
        {appearance, "contrast", QVariant(0u), false, false, 4},
        {"org.gnome.desktop.interface", "color-scheme", QVariant(QString("prefer-dark")), false,
         false, 4},
    };
    for (const auto& s : steps) {
      watcher.take(s.group, s.key, s.value);
      const QString where = QString("%1 %2").arg(s.group, s.key);
      QVERIFY2(watcher.look().Dark == s.dark, qPrintable(where));
      QVERIFY2(watcher.look().HighContrast == s.contrast, qPrintable(where));
      QVERIFY2(changes == s.changes, qPrintable(where + QString(": %1 changes").arg(changes)));
    }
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
