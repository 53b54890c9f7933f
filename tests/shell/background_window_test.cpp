// The background chooser's real windows on the offscreen platform: opened from the modal styles
// dialog, both take the player's clicks; its lists pick a picture that then lies behind the
// board, stretched or at its own size with the board's colour around it. Clicks go through the
// window system (QWindow), as a player's do, so that a window blocked by a modal one gets none.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QFontMetrics>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "answering_services.h"
#include "game/background_form.h"
#include "game/main_form.h"
#include "game/program.h"
#include "game/style_form.h"
#include "program_folder.h"
#include "shell/convert.h"
#include "shell/form_view.h"
#include "shell/qt_services.h"

using namespace ruzoror;
namespace fs = std::filesystem;

namespace {

using ruzoror::testing::InFolder;

constexpr platform::Color Picture = 0x2080E0;  // orange, as 0xBBGGRR

// The places the chooser offers are the test's.
class TestServices : public testing::AnsweringServices {
 public:
  std::vector<std::string> Places;
  std::vector<std::string> places() override { return Places; }
};

// Where `point` of `widget` is in its top-level window.
QPoint inWindow(QWidget* widget, QPoint point) {
  return widget->mapTo(widget->window(), point);
}

void click(QWidget* widget, QPoint point) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget, point));
}

QPoint itemCentre(QListWidget* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) return {};
  return list->viewport()->mapTo(list, list->visualItemRect(found.first()).center());
}

}  // namespace

class BackgroundWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::ProgramFolder> folder_;
  std::unique_ptr<TestServices> services_;
  std::unique_ptr<game::Program> program_;

  shell::FormView* viewOf(const platform::Form& form) { return services_->viewOf(form); }
  QWidget* widgetOf(const platform::Form& form, const platform::Control& control) {
    shell::FormView* view = viewOf(form);
    return view ? view->widgetOf(control) : nullptr;
  }
  // The board as the main window last painted it: what the player sees, not a fresh rendering,
  // so a change the window was never told to repaint shows as missing.
  QImage board() {
    QWidget* board = widgetOf(*program_->frmMain, program_->frmMain->pGame);
    QCoreApplication::processEvents();
    const QPoint at = board->mapTo(board->window(), QPoint(0, 0));
    return board->screen()
        ->grabWindow(board->window()->winId(), at.x(), at.y(), board->width(), board->height())
        .toImage();
  }

 private slots:
  void init() {
    folder_ = std::make_unique<testing::ProgramFolder>();
    folder_->splashPictures(testing::solidBitmap(20, 20, platform::colors::Purple));
    folder_->put("pics/small.bmp", testing::solidBitmap(10, 8, Picture));
    folder_->put("pics/other.bmp", testing::solidBitmap(3, 3, platform::colors::Navy));
    services_ = std::make_unique<TestServices>();
    services_->Executable = folder_->executable();
    services_->Places = {"/", folder_->path().string()};
    program_ = std::make_unique<game::Program>(*services_);
    {
      const InFolder here(folder_->path());
      program_->Start();
    }
    services_->setMainForm(program_->frmMain.get());
    program_->ShowMainWindow();
    services_->syncAll();
  }

  void cleanup() {
    program_.reset();
    services_.reset();
    folder_.reset();
  }

  // Both windows take clicks while the styles dialog runs modally; the chooser stays open after.
  void theChooserOpensFromTheModalStylesDialogAndBothTakeClicks() {
    game::TfrmMain& main = *program_->frmMain;
    game::TfrmBG& bg = *program_->frmBG;
    game::TfrmStyle& style = *program_->frmStyle;
    bool ran = false;
    QTimer::singleShot(0, [&] {
      shell::FormView* styles = viewOf(style);
      QVERIFY(styles && styles->isVisible());
      // A failed check returns early: the dialog closes all the same, and the test goes on.
      const auto closeStyles = qScopeGuard([styles] { styles->close(); });
      QVERIFY(QGuiApplication::modalWindow() == styles->windowHandle());
      QWidget* button = widgetOf(style, style.Panel22);
      click(button, button->rect().center());
      shell::FormView* chooser = viewOf(bg);
      QVERIFY2(chooser && chooser->isVisible(), "Background opens the chooser");
      QCOMPARE(chooser->windowTitle(), QString("Background"));
      // Wide enough for its title beside the title bar's buttons; the lists widen with it.
      QCOMPARE(chooser->height(), 283);
      QFont title = chooser->font();
      title.setBold(true);
      QVERIFY2(chooser->width() >= 160 &&
                   chooser->width() >= QFontMetrics(title).horizontalAdvance("Background") + 100,
               qPrintable(QString::number(chooser->width())));
      const std::initializer_list<const platform::Control*> lists = {
          &bg.DriveComboBox1, &bg.DirectoryListBox1, &bg.FileListBox1};
      for (const platform::Control* list : lists)
        QCOMPARE(widgetOf(bg, *list)->width(), chooser->width() - 15);

      // Into "pics" with a double click, then a picture with a click: through the window system.
      auto* folders = static_cast<QListWidget*>(widgetOf(bg, bg.DirectoryListBox1));
      const QPoint pics = itemCentre(folders, "pics");
      QVERIFY(!pics.isNull());
      QTest::mouseDClick(chooser->windowHandle(), Qt::LeftButton, {}, inWindow(folders, pics));
      QCOMPARE(bg.DirectoryListBox1.directory(), (folder_->path() / "pics").string());
      auto* files = static_cast<QListWidget*>(widgetOf(bg, bg.FileListBox1));
      QCOMPARE(files->count(), 2);
      click(files, itemCentre(files, "small.bmp"));
      QCOMPARE(main.Image2.Picture.Bytes, testing::solidBitmap(10, 8, Picture));

      // The styles dialog still takes clicks: a sample's style goes to the template tile.
      QWidget* sample = widgetOf(style, *style.SampleNamed("Panel16"));
      click(sample, sample->rect().center());
      QCOMPARE(main.pCopy.BorderStyle, platform::BorderStyle::Single);
      ran = true;
    });
    QTest::keyClick(viewOf(main), Qt::Key_F8);
    QVERIFY(ran);
    QVERIFY2(viewOf(bg)->isVisible(), "the chooser stays open when the styles dialog closes");
    QVERIFY(!viewOf(style)->isVisible());
    QVERIFY(!QGuiApplication::modalWindow());

    // Still in use on its own: another picture, then OK.
    auto* files = static_cast<QListWidget*>(widgetOf(bg, bg.FileListBox1));
    click(files, itemCentre(files, "other.bmp"));
    QCOMPARE(main.Image2.Picture.Bytes, testing::solidBitmap(3, 3, platform::colors::Navy));
    QWidget* ok = widgetOf(bg, bg.Button1);
    click(ok, ok->rect().center());
    QVERIFY(!bg.Visible);
    QVERIFY(!viewOf(bg)->isVisible());
    QCOMPARE(services_->Boxes,
             std::vector<std::string>{"Check our website via the internet for new announcements?"});
  }

  // With "Stretch" off a picture smaller than the board shows at its own size in the top left
  // corner, the board's colour around it; on, it fills the board inside the bevels.
  void stretchOffLeavesTheBoardsColourAroundASmallPicture() {
    game::TfrmMain& main = *program_->frmMain;
    game::TfrmBG& bg = *program_->frmBG;
    services_->dispatch([&] { program_->frmStyle->Panel22Click(); });
    auto* files = static_cast<QListWidget*>(widgetOf(bg, bg.FileListBox1));
    auto* folders = static_cast<QListWidget*>(widgetOf(bg, bg.DirectoryListBox1));
    QTest::mouseDClick(viewOf(bg)->windowHandle(), Qt::LeftButton, {},
                       inWindow(folders, itemCentre(folders, "pics")));
    click(files, itemCentre(files, "small.bmp"));
    auto* stretch = static_cast<QCheckBox*>(widgetOf(bg, bg.CheckBox1));
    QVERIFY(stretch->isChecked());
    click(stretch, QPoint(6, stretch->height() / 2));
    QVERIFY(!main.Image2.Stretch);

    const QColor picture = shell::toQColor(Picture);
    const QColor panel = shell::toQColor(main.pGame.Color);
    const int inset = main.pGame.ClientInset();
    QImage shown = board();
    QCOMPARE(shown.pixelColor(inset, inset), picture);
    QCOMPARE(shown.pixelColor(inset + 9, inset + 7), picture);
    QCOMPARE(shown.pixelColor(inset + 10, inset + 3), panel);
    QCOMPARE(shown.pixelColor(inset + 3, inset + 8), panel);
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), panel);
    QCOMPARE(shown.pixelColor(shown.width() - inset - 1, shown.height() - inset - 1), panel);

    click(stretch, QPoint(6, stretch->height() / 2));
    QVERIFY(main.Image2.Stretch);
    shown = board();
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), picture);
    QCOMPARE(shown.pixelColor(shown.width() - inset - 1, shown.height() - inset - 1), picture);
  }

  // The places of a real system: the root first, the home folder, real folders only.
  void thePlacesAreTheRootTheHomeFolderAndRealVolumes() {
    const std::vector<std::string> places = services_->shell::QtServices::places();
    QVERIFY(!places.empty());
    QCOMPARE(places.front(), std::string("/"));
    QVERIFY(std::find(places.begin(), places.end(),
                      QFile::encodeName(QDir::cleanPath(QDir::homePath())).toStdString()) !=
            places.end());
    for (const std::string& place : places) {
      QVERIFY2(fs::is_directory(place), place.c_str());
      for (const char* pseudo : {"/proc", "/sys", "/dev"})
        QVERIFY2(place.rfind(pseudo, 0) != 0, place.c_str());
      QCOMPARE(std::count(places.begin(), places.end(), place), 1);
    }
  }
};

QTEST_MAIN(BackgroundWindowTest)
#include "background_window_test.moc"
