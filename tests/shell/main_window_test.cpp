// The real Qt windows on the offscreen platform: the main window with its menus and tiles, keys
// and menu commands reaching the game, modal dialogs closed by their buttons, errors shown.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QLibraryInfo>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>

#include "answering_services.h"
#include "fixture_board.h"
#include "game/about_form.h"
#include "game/daily_form.h"
#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "game/style_form.h"
#include "key_names.h"
#include "platform/form.h"
#include "program_folder.h"
#include "shell/control_accessibility.h"
#include "shell/control_widgets.h"
#include "shell/convert.h"
#include "shell/form_view.h"
#include "shell/menus.h"
#include "shell/qt_services.h"
#include "shipped_languages.h"

using ruzoror::testing::Edit;
using namespace ruzoror;

namespace {

using TestServices = testing::AnsweringServices;

// Clicks a button of whichever modal window comes up next.
void clickInNextModal(const QString& form, const QString& button) {
  // The zero-delay timer queues the lambda instead of running it now, so it fires once an event
  // loop spins. When the caller opens a modal dialog right after this call, that loop is the
  // dialog's own. If no matching window is visible when the timer fires, nothing is clicked.
  QTimer::singleShot(0, [form, button] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      // Matching is by object name and visibility, so a hidden window with the same name is passed
      // over. Every visible window with that name gets its button clicked.
      if (top->objectName() != form || !top->isVisible()) continue;
      if (auto* b = top->findChild<QPushButton*>(button)) b->click();
    }
  });
}

}  // namespace

// Qt Test runs each private slot as a test case and calls init before each and cleanup after each.
// Every case therefore starts from a freshly built program, services and folder contents.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Holds the files the program reads at start: the splash pictures and the English word list that
  // init writes.
  testing::ProgramFolder folder_;
  // Built in init before the program, because the program is constructed against a reference to
  // these services.
  std::unique_ptr<TestServices> services_;
  std::unique_ptr<game::Program> program_;

  // Dereferences the view that the services keep for the main form. It relies on init having
  // registered the main form and shown it.
  shell::FormView& mainView() { return *services_->viewOf(*program_->frmMain); }

  // Flattens a menu into comparable strings. A separator becomes "-". Any other action gives its
  // text, which carries the shortcut after a tab, plus " [off]" when disabled and " [checked]"
  // when checked. For example, a disabled "Copy Board Code" becomes "Copy Board Code [off]".
  QStringList actionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) {
      // Separators get neither suffix, since their enabled and checked states carry no meaning
      // here.
      QString text = a->isSeparator() ? "-" : a->text();
      if (!a->isSeparator()) {
        if (!a->isEnabled()) text += " [off]";
        if (a->isChecked()) text += " [checked]";
      }
      texts << text;
    }
    return texts;
  }

 private slots:
  // The order matters: files before the services and program, Start before the main form is
  // registered, and registration before ShowMainWindow. That way the shown window already has its
  // view when syncAll runs.
  void init() {
    folder_.splashPictures(testing::solidBitmap(177, 129, platform::colors::Purple));
    // A word list of five-letter words, enough for rounds of up to 45.
    std::string list = "; " + std::string(1000, '-') + "\r\n";
    // Sixty distinct words, since the pair (i % 26, i / 26) differs for every i below 60. For i =
    // 0 this gives "abaaa". For i = 27 it gives 'b', 'b' and (27 * 7) % 26 = 7, so "abbbh".
    for (int i = 0; i < 60; ++i) {
      std::string word = "ab";
      word += char('a' + i % 26);
      word += char('a' + i / 26);
      word += char('a' + (i * 7) % 26);
      // Each entry is one CRLF-ended line of the form word=definition, after the single header
      // line starting with "; ".
      list += word + "=[N] the meaning of " + word + "\r\n";
    }
    folder_.wordList("English", list);
    services_ = std::make_unique<TestServices>();
    services_->Executable = folder_.executable();
    // The program keeps the services by reference, which is why cleanup destroys it first.
    program_ = std::make_unique<game::Program>(*services_);
    program_->Start();
    // Registering the main form here lets mainView find its view through viewOf.
    services_->setMainForm(program_->frmMain.get());
    program_->ShowMainWindow();
    services_->syncAll();
  }

  // Reverse order of construction: the program goes before the services it refers to.
  void cleanup() {
    program_.reset();
    services_.reset();
  }

  // The client area is 337 by 160, and the menu bar's height is added on top. At start exactly one
  // message box has been shown: the question about announcements.
  void mainWindowIsShownWithItsTitleAndSize() {
    shell::FormView& view = mainView();
    QVERIFY(view.isVisible());
    QCOMPARE(view.windowTitle(), QString("Ruzoror"));
    QCOMPARE(view.width(), 337);
    QCOMPARE(view.height(), 160 + view.menuBar()->sizeHint().height());
    QCOMPARE(services_->Boxes,
             std::vector<std::string>{"Check our website via the internet for new announcements?"});
  }

  void menusHaveEveryItemWithCaptionKeyAndState() {
    QMenuBar* bar = mainView().menuBar();
    QVERIFY(bar);
    QStringList menus;
    for (QAction* a : bar->actions()) menus << a->text();
    // The titles carry mnemonics: Alt+G opens the Game menu.
    QCOMPARE(menus, (QStringList{"&Game", "&Options", "&Help"}));
    QCOMPARE(QKeySequence::mnemonic(menus[0]), QKeySequence(Qt::ALT | Qt::Key_G));
    // Items that need a round in play (copying the board code, Clue, Solve, Round Story) are
    // disabled before any round exists.
    QCOMPARE(
        actionTexts(bar->actions()[0]->menu()),
        (QStringList{"New Game\tF2", "Round of the Day\tCtrl+D", "Play a Board Code...",
                     "Copy Board Code [off]", "Play a Past Day...", "-", "Clue\tF11 [off]",
                     "Solve\tF12 [off]", "-", "Round Story [off]", "Honor Roll", "-", "Pause\tP"}));
    QCOMPARE(actionTexts(bar->actions()[1]->menu()),
             (QStringList{"Settings\tF7", "Styles\tF8", "-", "Banner [checked]",
                          "Hover Hints [checked]", "-", "Sound Effects", "Music", "-",
                          "Shape Marks", "Brief Spoken Reports", "Pause While Dialogs Are Open [checked]", "-",
                          "Relaxed Play", "Remember Settings and Round"}));
    QCOMPARE(actionTexts(bar->actions()[2]->menu()),
             (QStringList{"How to Play\tF1", "-", "E-mail Support", "News and New Games",
                          "Web Site", "-", "About"}));
  }

  // The menus name their keys in the words Qt's translation gives the player's language, and those
  // are the words the help page of that language uses (its glossary's key names): Strg+D under
  // German. Where Qt's translations are not installed there is nothing to compare.
  void menusNameTheirKeysAsTheHelpPageOfEachLanguageDoes() {
    // Gathers every menu item with a nonzero ShortCut, together with the QAction showing it. Then,
    // for each shipped language, it installs Qt's translation and checks that the shortcut text
    // after the tab matches the name the glossary of that language gives.
    QMenuBar* bar = mainView().menuBar();
    std::vector<std::pair<QAction*, int>> keyed;
    // The board's menu is made as the board's right click makes it.
    QMenu popup;
    // The popup's actions exist only once a binding fills a QMenu, so one is filled here to give
    // those items widgets to inspect.
    shell::MenuBinding popupBinding(*services_);
    popupBinding.fill(popup, program_->frmMain->PopupMenu1);
    // Recursion descends into submenus first, then still checks the submenu item itself for a
    // shortcut.
    std::function<void(const platform::MenuItem&)> collect = [&](const platform::MenuItem& menu) {
      for (const auto& child : menu.items()) {
        if (!child->items().empty()) collect(*child);
        if (child->ShortCut == 0) continue;
        // The action's object name is the item's name. It is searched in the main window first and
        // in the popup second; an item in neither fails the case.
        QAction* action = mainView().findChild<QAction*>(QString::fromStdString(child->name()));
        if (!action) action = popup.findChild<QAction*>(QString::fromStdString(child->name()));
        QVERIFY2(action, child->name().c_str());
        keyed.push_back({action, child->ShortCut});
      }
    };
    collect(program_->frmMain->MainMenu1);
    collect(program_->frmMain->PopupMenu1);
    // More than five keyed actions guards against a collection that silently found almost nothing.
    QVERIFY(bar && keyed.size() > 5);
    for (const std::string& language : testing::ShippedLanguages) {
      QTranslator qt;
      // The first language without Qt's translation file skips the whole case, not just that
      // language.
      if (!qt.load(QString::fromStdString("qtbase_" + language),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
      QCoreApplication::installTranslator(&qt);
      // Both the main window and the separately bound popup are refreshed, so their texts are
      // rebuilt under the newly installed translator.
      services_->syncAll();
      popupBinding.sync();
      // The glossary path comes from the build's RUZOROR_PO_DIR. A file that fails to open yields
      // an empty glossary string.
      std::ifstream file(std::string(RUZOROR_PO_DIR) + "/glossary." + language + ".tsv");
      const std::string glossary{std::istreambuf_iterator<char>(file), {}};
      const auto names = testing::KeyNamesOfGlossary(glossary);
      for (const auto& [action, key] : keyed) {
        // The text after the first tab is the shortcut, e.g. "Round of the Day\tCtrl+D" gives
        // "Ctrl+D".
        const QString shown = action->text().section('\t', 1);
        const QString named = QString::fromStdString(testing::ShortCutName(key, names));
        if (shown != named) {
          // QFAIL returns from the function at once, so the translator is taken off beforehand
          // rather than left installed.
          QCoreApplication::removeTranslator(&qt);
          QFAIL(qPrintable(QString::fromStdString(language) + ": the menu shows " + shown +
                           ", the help page's glossary names it " + named));
        }
      }
      QCoreApplication::removeTranslator(&qt);
    }
    // With every translator removed, a final refresh must bring back the English key names.
    services_->syncAll();
    QCOMPARE(mainView().findChild<QAction*>("mDaily")->text(), QString("Round of the Day\tCtrl+D"));
  }

  // The result of the Round of the Day goes onto the desktop's clipboard with its window's button,
  // as the text the game made, lines and all.
  void theResultWindowsCopyButtonPutsTheResultOnTheClipboard() {
    // The window is filled from a hand-made day record rather than from a played round. The
    // clipboard is cleared first, so the comparison sees only what the Copy button puts there.
    game::TfrmDaily window(*services_, *services_);
    game::DayRecord day;
    day.Date = "2024-05-01";
    day.Format = "5 letters: 2-1-2";
    day.Outcome = game::RoundOutcome::Won;
    day.Rating = 41;
    // 61000 ms is 61 seconds, which the result text shows as "1:01".
    day.Milliseconds = 61000;
    day.Marks = {game::WordMark::ByMoves, game::WordMark::WithClue};
    window.ShowResult(day, {1, 1, 1, 1}, "Your Round of the Day:");
    QGuiApplication::clipboard()->clear();
    // Runs inside ShowModal's event loop. QVERIFY here returns only from the lambda, but a failure
    // is still recorded. Copy must be the default button. Close is clicked after Copy so that
    // ShowModal returns.
    QTimer::singleShot(0, [] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != "frmDaily" || !top->isVisible()) continue;
        QPushButton* copy = top->findChild<QPushButton*>("CopyButton");
        QVERIFY(copy && copy->isDefault());
        copy->click();
        if (auto* close = top->findChild<QPushButton*>("CloseButton")) close->click();
      }
    });
    window.ShowModal();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Ruzoror - Round of the Day 2024-05-01\nWon - rating 41 - 1:01 - no clue\n"
                     "# # #\n+ + +\nDays won in a row: 1\n"
                     "(# found, + found with a clue, . not found)\n"));
    // The window's own label confirms the copy after the button has done its work.
    QCOMPARE(window.lCopied.Caption, std::string("Copied: paste it into a message to share it."));
  }

  void checkingMusicInTheMenuUnchecksSoundEffects() {
    QMenu* options = mainView().menuBar()->actions()[1]->menu();
    // Looked up by object name among the Options menu's actions, keeping the name's spelling as it
    // stands.
    QAction* sound = options->findChild<QAction*>("mSOund");
    QAction* music = options->findChild<QAction*>("mMusic");
    QVERIFY(sound && music);
    // Sound effects are turned on first, so the next step has a checked item to uncheck.
    sound->trigger();
    QVERIFY(sound->isChecked());
    music->trigger();
    QVERIFY(music->isChecked());
    QVERIFY(!sound->isChecked());
    // The model's command must agree with the QAction, not just the widget state.
    QVERIFY(!program_->frmMain->Command("mSOund")->checked());
  }

  void theBoardHoldsThePoolOf250HiddenTiles() {
    // widgetOf maps the model's game panel to its Qt widget.
    QWidget* board = mainView().widgetOf(program_->frmMain->pGame);
    QVERIFY(board);
    int tiles = 0;
    // Only direct children are counted, so widgets nested inside a tile are not mistaken for
    // tiles.
    for (QWidget* child : board->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!child->objectName().startsWith("Tile")) continue;
      ++tiles;
      QVERIFY(!child->isVisible());
    }
    // All 250 exist before any round, and none is visible yet.
    QCOMPARE(tiles, 250);
  }

  void f7OpensTheOptionsAndNewCellsClosesThemWithItsResult() {
    // The clicker is queued before the key, because keyClick does not return until the modal
    // dialog it opens has closed.
    clickInNextModal("fo", "bNewWords");
    QTest::keyClick(&mainView(), Qt::Key_F7);
    QCOMPARE(program_->fo->ModalResult, game::modalResults::NewCells);
    QVERIFY(!services_->viewOf(*program_->fo)->isVisible());
    // The count of 10 matches the dialog's default word count.
    QCOMPARE(program_->frmMain->Board.WordsLeft(), 10);  // New Cells built a round
    clickInNextModal("fo", "OK");
    QTest::keyClick(&mainView(), Qt::Key_F7);
    QCOMPARE(program_->fo->ModalResult, platform::modal::Ok);
    // Closing with OK leaves the round built by New Cells in place.
    QCOMPARE(program_->frmMain->Board.WordsLeft(), 10);

    // With the command disabled, F7 must not open the dialog. ModalResult therefore still holds
    // the Ok from the previous close.
    program_->frmMain->Command("mSettings")->Enabled = false;
    QTest::keyClick(&mainView(), Qt::Key_F7);  // would block if it opened the dialog
    QCOMPARE(program_->fo->ModalResult, platform::modal::Ok);
  }

  void aScreenReaderMeetsTheVisibleTilesInBoardOrderAndTheBannerWhole() {
    game::TfrmMain& m = *program_->frmMain;
    // New1Click runs through the services' dispatch, and syncAll then pushes the new round out to
    // the widgets.
    services_->dispatch([&] { m.New1Click(); });
    services_->syncAll();
    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(mainView().widgetOf(m.pGame));
    QVERIFY(board);
    // The tiles, as a screen reader lists them.
    auto tiles = [&] {
      std::vector<int> listed;
      for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* child = board->child(i);
        for (int n = 1; n <= m.Board.CellCount(); ++n)
          if (child && child->object() == mainView().widgetOf(m.Tile(n))) listed.push_back(n);
        if (!child || child->text(QAccessible::Name) == "??") listed.push_back(-1);
      }
      return listed;
    };
    std::vector<int> visible;
    for (int n = 1; n <= m.Board.CellCount(); ++n)
      if (m.Tile(n).Visible) visible.push_back(n);
    QCOMPARE(tiles(), visible);
    // The pool holds 250 tiles, so fewer than 50 children shows that hidden ones are left out.
    QVERIFY2(board->childCount() < 50, "the hidden tiles of the pool are not listed");
    // A tile brought to the front, as a merge brings it, keeps its place in the reading.
    m.Tile(visible.back()).BringToFront();
    m.Tile(1).BringToFront();
    services_->syncAll();
    QCOMPARE(tiles(), visible);

    // The banner scrolls one character a step; the status line is read whole, as one text.
    program_->Settings.Change([](game::KeptSettings& s) { s.Banner = true; });
    services_->dispatch([&] { m.NextBannerTip(); });
    services_->syncAll();
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(mainView().widgetOf(m.LB));
    QVERIFY(line);
    const QString whole = line->text(QAccessible::Name);
    QVERIFY(!whole.isEmpty());
    // Thirty timer steps scroll the text, yet the accessible name stays the whole text captured
    // before.
    for (int step = 0; step < 30; ++step) services_->dispatch([&] { m.bTimerTimer(); });
    services_->syncAll();
    QCOMPARE(line->text(QAccessible::Name), whole);
    // Something else on the line is read as it stands.
    m.LB.Caption = "Success !";
    services_->syncAll();
    QCOMPARE(line->text(QAccessible::Name), QString("Success !"));
  }

  void anAnnouncementIsANotificationInTheMainWindowShownForEachText() {
    // Two texts in a row check that each announcement reaches the notice, not just the first.
    for (const char* text : {"Wrong. Rating 28, good.", "Correct. Rating 29, good."}) {
      services_->announce(text);
      QWidget* notice = nullptr;
      // QTRY_VERIFY polls while events are processed, because the notice may appear only after the
      // event loop runs. The assignment inside the condition keeps the found widget for the checks
      // below.
      QTRY_VERIFY((notice = mainView().findChild<QWidget*>(shell::NoticeObjectName)) &&
                  notice->isVisible() && notice->accessibleName() == text);
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(notice);
      QVERIFY(read);
      QCOMPARE(read->role(), QAccessible::Notification);
      QCOMPARE(read->text(QAccessible::Name), QString(text));
      // The notice speaks to assistive technology yet takes up at most one pixel each way.
      QVERIFY2(notice->width() <= 1 && notice->height() <= 1, "nothing shows on the screen");
    }
  }

  void theAboutBoxClosesWithItsOkButton() {
    clickInNextModal("frmAbout", "OKButton");
    // The About item is triggered directly by its object name instead of through the menu's
    // keyboard path.
    mainView().menuBar()->findChild<QAction*>("About3")->trigger();
    QCOMPARE(program_->frmAbout->ModalResult, platform::modal::Ok);
  }

  void anErrorInACommandIsShownAndTheWindowGoesOn() {
    // F1 is How to Play's shortcut. Its click handler is replaced by one that throws, which tests
    // how exceptions from commands are reported.
    program_->frmMain->Command("Contents1")->OnClick = [] {
      throw std::runtime_error("Cannot open file x");
    };
    QTest::keyClick(&mainView(), Qt::Key_F1);
    // The answering services record the error box with an "error " prefix before the message.
    QCOMPARE(services_->Boxes.back(), std::string("error Cannot open file x"));
    QVERIFY(mainView().isVisible());
  }

  // Closing the view must both request the quit from the services and mark the model form as no
  // longer visible.
  void closingTheMainWindowEndsTheProgram() {
    QVERIFY(!services_->quitRequested());
    mainView().close();
    QVERIFY(services_->quitRequested());
    QVERIFY(!program_->frmMain->Visible);
  }

  void theOptionsDialogShowsItsControlsWithTheirRangesAndDefaults() {
    // The flag proves the queued inspection actually ran. Its QVERIFYs return only from the
    // lambda, and the OK click at its end is what lets F7's keyClick return.
    bool inspected = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = services_->viewOf(*program_->fo);
      QVERIFY(dialog && dialog->isVisible());
      auto* words = dialog->findChild<QSpinBox*>("nWords");
      QVERIFY(words);
      QCOMPARE(words->minimum(), 4);
      QCOMPARE(words->maximum(), 45);
      QCOMPARE(words->value(), 10);
      auto* handicap = dialog->findChild<QSlider*>("handicap");
      QVERIFY(handicap);
      QCOMPARE(handicap->orientation(), Qt::Vertical);
      QCOMPARE(handicap->minimum(), -3);
      QCOMPARE(handicap->maximum(), 3);
      QCOMPARE(handicap->value(), 0);
      QVERIFY(handicap->tickPosition() != QSlider::NoTicks);
      auto* volume = dialog->findChild<QSlider*>("tbSound");
      QCOMPARE(volume->minimum(), 1);
      QCOMPARE(volume->maximum(), 15);
      QCOMPARE(volume->value(), 8);
      QVERIFY(dialog->findChild<QCheckBox*>("Def")->isChecked());
      QVERIFY(dialog->findChild<QRadioButton*>("vRandom")->isChecked());
      QVERIFY(!dialog->findChild<QComboBox*>("Dictionary")->isEditable());
      auto* effect = dialog->findChild<QComboBox*>("GameWonSound");
      QVERIFY(effect->isEditable());
      QCOMPARE(effect->currentText(), QString("None"));
      auto* tabs = dialog->findChild<QTabWidget*>("PageControl1");
      QCOMPARE(tabs->count(), 2);
      QCOMPARE(tabs->tabText(0), QString("Settings"));
      // A doubled ampersand is how a literal "&" appears in Qt tab text.
      QCOMPARE(tabs->tabText(1), QString("Sounds && Music"));
      auto presets = dialog->findChild<QGroupBox*>("Presets")->findChildren<QRadioButton*>();
      // One radio button per preset format. Index 4 is the default, "5 letters: 1-2-2".
      QCOMPARE(presets.size(), 36);
      QVERIFY(presets[4]->isChecked());
      QCOMPARE(presets[4]->text(), QString("5 letters: 1-2-2"));

      // What the player changes reaches the settings.
      words->setValue(12);
      QTest::mouseClick(presets[0], Qt::LeftButton);
      volume->setValue(1);
      inspected = true;
      dialog->findChild<QPushButton*>("OK")->click();
    });
    QTest::keyClick(&mainView(), Qt::Key_F7);
    QVERIFY(inspected);
    QCOMPARE(program_->fo->nWords.value(), 12);
    QCOMPARE(program_->fo->Presets.ItemIndex, 0);
    QVERIFY2(program_->fo->vmiddle.checked(), "the first format fixes the middle cell");
    // The slider's lowest value, 1, must reach the services' volume as this exact value.
    QCOMPARE(services_->waveOutGetVolume(), 0xF000u);
    QCOMPARE(program_->fo->ModalResult, platform::modal::Ok);
  }

  void f2BuildsARoundWhoseTilesStandWhereTheModelSays() {
    // The largest round, 45 words. Elapsed time is only logged, not asserted.
    program_->Settings.Change([](game::KeptSettings& s) { s.Round.Words = 45; });
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&mainView(), Qt::Key_F2);
    const qint64 elapsed = clock.elapsed();
    qInfo("New Game of 45 words, F2 to the last tile shown: %lld ms", elapsed);
    const game::BoardModel& board = program_->frmMain->Board;
    QCOMPARE(board.WordsLeft(), 45);
    int red = 0, green = 0;
    for (int n = 1; n <= board.CellCount(); ++n) {
      const platform::Panel& tile = program_->frmMain->Tile(n);
      // Each tile's widget must be shown and placed at exactly the model's left, top, width and
      // height.
      QWidget* widget = mainView().widgetOf(tile);
      QVERIFY(widget);
      QVERIFY(widget->isVisible());
      QCOMPARE(widget->geometry(), QRect(tile.Left, tile.Top, tile.Width, tile.Height));
      // The letters are drawn in the colour of the tile's state.
      const QImage image = widget->grab().toImage();
      // A tile whose colour is not Red is expected to draw in the green shade, so the 45 plus 90
      // counts also cover every cell. That means CellCount must be 135.
      const QColor wanted =
          tile.Font.Color == game::tileColors::Red ? QColor(251, 0, 0) : QColor(0, 170, 102);
      (tile.Font.Color == game::tileColors::Red ? red : green)++;
      bool found = false;
      // Both loops stop at the first pixel of exactly the wanted colour; a tile with none fails.
      for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x) found = image.pixelColor(x, y) == wanted;
      QVERIFY2(found, qPrintable(QString("tile %1 shows no letters in its colour").arg(n)));
    }
    QCOMPARE(green, 45);
    QCOMPARE(red, 90);
    // The window holds the whole board.
    QWidget* board_ = mainView().widgetOf(program_->frmMain->pGame);
    // Each tile's rectangle must lie wholly inside the game panel's own rectangle.
    for (int n = 1; n <= board.CellCount(); ++n)
      QVERIFY(board_->rect().contains(mainView().widgetOf(program_->frmMain->Tile(n))->geometry()));
  }

  // No part's letters and no answer are cut off by its tile: rows grow for wide parts, and
  // the letters shrink only where the rows would pass the work area.
  void everyPartAndAnswerFitsItsTileAtTheRealFont() {
    // Builds rounds of the widest possible letters for each row of the table. Each tile's caption
    // width, measured with Qt's font metrics, must fit inside the tile less its insets, both in
    // play and after Solve shows the answers.
    game::TfrmMain& main = *program_->frmMain;
    game::BoardModel& board = main.Board;
    const platform::Size area = services_->workArea();
    const struct {
      int preset;  // 1-2-2, 4-4-4-4-4, 5-5-5-5-5, 5-6-5
      int words;
      int fontSize;
    } table[] = {{4, 4, 11},   {4, 45, 11}, {34, 4, 11},  {34, 45, 11}, {35, 4, 11},
                 {35, 45, 11}, {32, 4, 11}, {32, 45, 11}, {35, 4, 24},  {4, 10, 24}};
    for (const auto& c : table) {
      // The tile font size is set on the style form before the round is built, so the layout sees
      // it.
      program_->frmStyle->TileFont.Size = c.fontSize;
      program_->Settings.Change([&c](game::KeptSettings& s) {
        s.Round.Format = c.preset;
        s.Round.Words = c.words;
      });
      const std::string format = program_->fo->Presets.Items[static_cast<std::size_t>(c.preset)];
      // The preset's text begins with its word length, so stoi stops at the first non-digit: "5
      // letters: 1-2-2" gives 5.
      const int length = std::stoi(format);
      // Capital Ws and Ms are the widest letters.
      const game::WordSource widest = [length](
                                          int, int count,
                                          const std::function<void(const game::tWord&)>& drawn) {
        std::vector<game::tWord> words;
        for (int i = 0; i < count; ++i) {
          words.push_back({std::string(static_cast<std::size_t>(length), i % 2 ? 'W' : 'M'), ""});
          drawn(words.back());
        }
        return words;
      };
      // A deal of its own, so that every run sees the same boards: a scramble whose allowance
      // runs out may leave a part among parts of another length, which this test does not judge.
      platform::Random deal;
      deal.seed(2026);
      // Builds directly from the options form's settings with this word source and seeded deal,
      // instead of going through F2.
      QVERIFY(main.BuildRound(program_->fo->Settings(), widest, nullptr, deal));
      const QString label = QString("%1 x%2 at %3 px")
                                .arg(QString::fromStdString(format))
                                .arg(c.words)
                                .arg(c.fontSize);
      // The window may be no wider than the work area, or than 250 when the work area is narrower.
      QVERIFY2(main.WindowWidth() <= std::max(area.Width, 250), qPrintable(label));
      auto check = [&](const char* when) {
        for (int n = 1; n <= board.CellCount(); ++n) {
          const platform::Panel& tile = program_->frmMain->Tile(n);
          // Blue tiles that are hidden are skipped, since no text is drawn for them.
          if (tile.Font.Color == game::tileColors::Blue && !tile.Visible) continue;
          // The room is the tile's width less the client inset on both sides.
          const int room = tile.Width - 2 * tile.ClientInset();
          const int text = QFontMetrics(shell::toQFont(tile.Font))
                               .horizontalAdvance(QString::fromStdString(tile.Caption));
          QVERIFY2(text <= room, qPrintable(QString("%1, %2: tile %3 \"%4\" needs %5 px, has %6")
                                                .arg(label)
                                                .arg(when)
                                                .arg(n)
                                                .arg(QString::fromStdString(tile.Caption))
                                                .arg(text)
                                                .arg(room)));
        }
      };
      check("in play");
      // Solve replaces the parts with the answers, which can be wider, so the fit is checked
      // again.
      main.Solve1Click();
      check("answers");
    }
  }

  // Drags with the mouse as a player makes them: press, move past the drag distance, release.
  void drag(QWidget* from, QWidget* to) {
    // The end point is the target's centre, mapped through window coordinates into the source
    // widget's coordinates. All mouse events go to the source widget, as a press's grab would
    // route them.
    const QPoint start = from->rect().center();
    const QPoint end = from->mapFrom(from->window(), to->mapTo(to->window(), to->rect().center()));
    QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, start);
    // A step of (8, 8), 16 pixels in Manhattan length, is meant to pass the drag distance before
    // the final move.
    QTest::mouseMove(from, start + QPoint(8, 8));
    QTest::mouseMove(from, end);
    QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, end);
  }

  void aMouseDragBetweenRedTilesSwapsThemAndScores() {
    QTest::keyClick(&mainView(), Qt::Key_F2);
    game::BoardModel& board = program_->frmMain->Board;
    auto widget = [&](int n) { return mainView().widgetOf(program_->frmMain->Tile(n)); };
    auto red = [&](int n) {
      return program_->frmMain->Tile(n).Font.Color == game::tileColors::Red;
    };
    // A red tile and the red tile that shows its part.
    int source = 0, target = 0;
    // Finds a red source tile and another red tile whose caption is the source's home text, i.e.
    // the tile showing the source's own part. Both loops stop once a target is found.
    for (int s = 1; s <= board.CellCount() && !target; ++s)
      for (int k = 1; k <= board.CellCount() && red(s) && !target; ++k)
        if (k != s && red(k) && program_->frmMain->Tile(k).Caption == board.cell(s).HomeText)
          source = s, target = k;
    QVERIFY(target);
    const int before = program_->frmMain->Rating();
    const std::string shown = ruzoror::testing::DescribeBoard(*program_->frmMain);
    drag(widget(source), widget(target));
    // A correct placement raises the rating by at least the board's good value, and the board
    // description must change.
    QVERIFY(program_->frmMain->Rating() >= before + board.good());
    QVERIFY(ruzoror::testing::DescribeBoard(*program_->frmMain) != shown);

    // A green tile cannot be picked up.
    int green = 0;
    // Takes the first visible green tile and the first red tile for the two refused drags.
    for (int n = 1; n <= board.CellCount() && !green; ++n)
      if (program_->frmMain->Tile(n).Font.Color == game::tileColors::Green &&
          program_->frmMain->Tile(n).Visible)
        green = n;
    int other = 0;
    for (int n = 1; n <= board.CellCount() && !other; ++n)
      if (red(n)) other = n;
    QVERIFY(green && other);
    const std::string board1 = ruzoror::testing::DescribeBoard(*program_->frmMain);
    const int rating = program_->frmMain->Rating();
    drag(widget(green), widget(other));
    drag(widget(other), widget(green));  // nor take a drop
    // Neither drag from the green tile nor onto it changes the board or the rating.
    QCOMPARE(ruzoror::testing::DescribeBoard(*program_->frmMain), board1);
    QCOMPARE(program_->frmMain->Rating(), rating);
  }

  // Click and click: a press and release without passing the drag distance picks a red tile up,
  // a click on another makes the move. Keys move the board cursor, whose tile has the focus.
  void clicksAndKeysPlayAndTheCursorsTileHasTheFocus() {
    QTest::keyClick(&mainView(), Qt::Key_F2);
    game::TfrmMain& main = *program_->frmMain;
    game::BoardModel& board = main.Board;
    auto widget = [&](int n) { return mainView().widgetOf(main.Tile(n)); };
    // Red is judged here from the model cell's state, not from the tile's font colour.
    auto red = [&](int n) { return board.cell(n).State == game::CellState::Red; };
    int source = 0, target = 0;
    for (int s = 1; s <= board.CellCount() && !target; ++s)
      for (int k = 1; k <= board.CellCount() && red(s) && !target; ++k)
        if (k != s && red(k) && main.Tile(k).Caption == board.cell(s).HomeText)
          source = s, target = k;
    QVERIFY(target);
    // After F2 the cursor stands on a red cell, and its tile's widget holds the focus.
    QVERIFY(red(main.Cursor.Cell()));
    QCOMPARE(mainView().focusWidget(), widget(main.Cursor.Cell()));
    const int before = main.Rating();
    const QPoint centre = widget(source)->rect().center();
    QTest::mousePress(widget(source), Qt::LeftButton, Qt::NoModifier, centre);
    // A move of one pixel stays under the drag distance, so the release counts as a click.
    QTest::mouseMove(widget(source), centre + QPoint(1, 1));  // within the drag distance
    QTest::mouseRelease(widget(source), Qt::LeftButton, Qt::NoModifier, centre + QPoint(1, 1));
    QCOMPARE(main.Cursor.PickedUp(), source);
    QCOMPARE(main.Cursor.Cell(), source);
    QTest::mouseClick(widget(target), Qt::LeftButton);
    // The second click makes the move and clears the picked-up cell.
    QCOMPARE(main.Cursor.PickedUp(), 0);
    QVERIFY(main.Rating() >= before + board.good());
    QCOMPARE(mainView().focusWidget(), widget(main.Cursor.Cell()));
    // Keys: the focus follows the cursor, and the frame shows.
    const int from = main.Cursor.Cell();
    // Keys go to the focused tile widget, which is where a player's keys land.
    QTest::keyClick(mainView().focusWidget(), Qt::Key_Down);
    // On the board's last row Down has nowhere to go: Up has.
    if (main.Cursor.Cell() == from) QTest::keyClick(mainView().focusWidget(), Qt::Key_Up);
    QVERIFY(main.Cursor.Cell() != from);
    QVERIFY(main.Tile(main.Cursor.Cell()).FocusFrame);
    QCOMPARE(mainView().focusWidget(), widget(main.Cursor.Cell()));
    // Zoom scales the window and the tiles with it; Ctrl+0 brings the described size back.
    const QSize size = mainView().size();
    const int width = widget(1)->width();
    // Ctrl+Plus raises the zoom by 10 to 110. Tile 1's width must scale to within a pixel of 110
    // per cent: a 60-pixel tile gives 65 to 67.
    QTest::keyClick(&mainView(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(main.Zoom, 110);
    QVERIFY(mainView().width() > size.width());
    QVERIFY(widget(1)->width() >= width * 110 / 100 - 1 &&
            widget(1)->width() <= width * 110 / 100 + 1);
    // Ctrl+0 restores the window size and tile width exactly, not just approximately.
    QTest::keyClick(&mainView(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(mainView().size(), size);
    QCOMPARE(widget(1)->width(), width);
  }

  void aMoveThatCompletesAWordOnAFullBoardIsQuick() {
    // 45 rows of 5 parts: the first fixed, the others red, swapped in pairs (2 and 3, 4 and 5).
    std::string rows;
    for (int row = 0; row < 45; ++row) {
      // Each row's prefix is a letter and a second letter counting up from 'K' every 26 rows. Row
      // 0 gives "AK" and row 26 gives "AL", which keeps all 45 prefixes distinct.
      const std::string p =
          std::string(1, static_cast<char>('A' + row % 26)) + static_cast<char>('K' + row / 26);
      rows += (row ? " ; " : "") + p + "1* " + p + "2=" + p + "3 " + p + "3=" + p + "2 " + p +
              "4=" + p + "5 " + p + "5=" + p + "4";
    }
    game::TfrmMain& main = *program_->frmMain;
    // The board is laid out straight from the row text, bypassing a random build. Scoring is then
    // set to +1 and -1 from a rating of 50.
    ruzoror::testing::SetUpBoard(main, rows);
    Edit(main.Board).Parameters.good = 1;
    Edit(main.Board).Parameters.bad = -1;
    Edit(main.Board).Rating = 50;
    services_->syncAll();
    game::BoardModel& board = main.Board;
    // The two red tiles of a row, in their order.
    auto reds = [&](int row) {
      std::vector<int> found;
      for (int n = 1; n <= board.CellCount(); ++n) {
        const game::tTile& c = board.cell(n);
        if (c.WordIndex == row && program_->frmMain->Tile(n).Font.Color == game::tileColors::Red)
          found.push_back(n);
      }
      return found;
    };
    auto widget = [&](int n) { return mainView().widgetOf(program_->frmMain->Tile(n)); };
    QElapsedTimer clock;
    std::vector<qint64> times;
    // Twelve rows are played. In each, the first drag merges parts 2 and 3, leaving two red tiles.
    // The timed second drag completes the word, so the words left fall from 45 to 44 - row.
    for (int row = 0; row < 12; ++row) {
      auto red = reds(row);
      QCOMPARE(red.size(), std::size_t{4});
      drag(widget(red[1]), widget(red[0]));  // parts 2 and 3 placed and merged
      red = reds(row);
      QCOMPARE(red.size(), std::size_t{2});
      clock.start();
      drag(widget(red[1]), widget(red[0]));  // parts 4 and 5: the word completes
      // nsecsElapsed divided by 1000 gives microseconds.
      times.push_back(clock.nsecsElapsed() / 1000);
      QCOMPARE(board.WordsLeft(), 44 - row);
    }
    QString all;
    for (qint64 t : times) all += QString::number(t) + " ";
    qInfo("moves: %s", qPrintable(all));
    // After sorting, index size / 2 is the median. With 12 moves that is the seventh smallest.
    std::sort(times.begin(), times.end());
    qInfo(
        "A move completing a word (two merges) on a board of 45 words of 5 parts, with the "
        "real widgets: median %lld us, slowest %lld us",
        times[times.size() / 2], times.back());
  }

  // Samples are indexed from 1 to 21. Each is painted into its own 39 by 25 image, and the raw
  // pixel bytes go into a set, so identical looks collapse into one entry.
  void theTwentyOneCellStylesLookDifferent() {
    std::set<QByteArray> looks;
    for (int n = 1; n <= 21; ++n) {
      const platform::Panel& sample = *program_->frmStyle->Samples[static_cast<std::size_t>(n)];
      QImage image(39, 25, QImage::Format_RGB32);
      QPainter painter(&image);
      shell::PanelWidget::paintPanel(painter, image.rect(), sample);
      painter.end();
      looks.insert(
          QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    // Twenty-one distinct byte strings means no two styles paint the same pixels.
    QCOMPARE(looks.size(), std::size_t{21});
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
