// The records on the real platform: the desktop's data folder, two copies of the program writing
// at once without losing a round, and the Honor Roll and Round Story windows as they are drawn
// (grabbed into pictures to look at).
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <set>

#include "answering_services.h"
#include "game/about_form.h"
#include "game/honor_roll_form.h"
#include "game/main_form.h"
#include "game/program.h"
#include "game/records.h"
#include "game/story_form.h"
#include "platform/files.h"
#include "program_folder.h"
#include "shell/form_view.h"
#include "shell/qt_services.h"

using namespace ruzoror;
namespace fs = std::filesystem;

namespace {

using TestServices = testing::AnsweringServices;

// Builds a won round whose story has 37 events: the start, 30 drops or penalties at k = 0..29, 5
// words and 1 clue; the rating passed in is only the start, and the round ends 24 higher (23 good
// drops, 4 bad, 3 penalties, 5 words at +2, one clue at −2), so StoryRound(60, 10) is recorded
// with 84.
game::RoundRecord StoryRound(int rating, int words) {
  game::RoundRecord r;
  r.Date = "2024-05-01 14:03";
  r.List = "English";
  r.Format = "5 letters: 1-2-2";
  r.Words = words;
  r.Rating = rating;
  r.Milliseconds = 95000;
  r.Moves = 31;
  r.Clues = 1;
  r.Outcome = game::RoundOutcome::Won;
  // A round told as it is played: the start, drops good and bad, words, a clue, penalties.
  using C = game::RatingCause;
  // The running rating, so each event carries both its change and the rating after it.
  int now = rating;
  r.Story.Events.push_back({0, C::Start, rating, rating});
  auto add = [&](std::uint32_t ms, C cause, int change) {
    now += change;
    r.Story.Events.push_back({ms, cause, change, now});
  };
  // t runs 2000, 5000, … 89000, so k = t / 3000 runs 0..29: bad drops at k = 3, 10, 17, 24,
  // penalties at 5, 14, 23, good drops at the rest.
  for (std::uint32_t t = 2000; t < 90000; t += 3000) {
    const int k = static_cast<int>(t / 3000);
    if (k % 7 == 3)
      add(t, C::BadDrop, -1);
    else if (k % 9 == 5)
      add(t, C::Penalty, -1);
    else
      add(t, C::GoodDrop, 1);
    if (k % 6 == 5) add(t + 200, C::Word, 2);
    if (k == 14) add(t + 1000, C::Clue, -2);
  }
  // The recorded rating is the story's last one, not the `rating` argument.
  r.Rating = now;
  r.Story.Outcome = game::RoundOutcome::Won;
  r.Story.EndTime = 95000;
  return r;
}

}  // namespace

class RecordsWindowTest : public QObject {
  Q_OBJECT

 private:
  testing::ProgramFolder folder_;
  QString data_;

 private slots:
  // The environment and the application name must be set before any QtServices is made, as the
  // data folder is read from them.
  void initTestCase() {
    // The desktop's data folder is one of the test's own.
    const fs::path xdg = folder_.path() / "xdg";
    fs::create_directories(xdg);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(xdg.string()));
    QApplication::setApplicationName("Ruzoror");
    data_ = QString::fromStdString((xdg / "Ruzoror").string());
    // The story's chart is drawn by the chart module, looked for in "lib/" beside the
    // executable as in the program folder.
    const QString lib = QCoreApplication::applicationDirPath() + "/lib";
    QDir().mkpath(lib);
    // QFile::copy will not overwrite, so a module left by an earlier run is removed first.
    QFile::remove(lib + "/ruzoror-chart.so");
    QVERIFY(QFile::copy(RUZOROR_CHART_MODULE, lib + "/ruzoror-chart.so"));
  }

  void theDataFolderIsTheDesktopsFolderForTheProgram() {
    shell::QtServices services;
    QCOMPARE(QString::fromStdString(services.dataFolder()), data_);
    QVERIFY(QDir(data_).exists());
  }

  void twoCopiesWritingAtOnceLoseNoRound() {
    // Starts from no records file, so the totals count only the two writers' rounds.
    QFile::remove(data_ + "/" + game::HonorRollFile);
    constexpr int Count = 40;
    QProcess first, second;
    for (QProcess* p : {&first, &second}) p->setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(RUZOROR_RECORDS_WRITER, {"A", QString::number(Count)});
    second.start(RUZOROR_RECORDS_WRITER, {"B", QString::number(Count)});
    for (QProcess* p : {&first, &second}) {
      QVERIFY(p->waitForFinished(60000));
      QCOMPARE(p->exitStatus(), QProcess::NormalExit);
      QCOMPARE(p->exitCode(), 0);
    }
    const game::HonorRoll roll = game::RecordsFromJson(
        platform::readFile((data_ + "/" + game::HonorRollFile).toStdString()));
    QCOMPARE(roll.Totals.Played, 2 * Count);
    QCOMPARE(roll.Totals.Won, 2 * Count);
    std::set<std::string> rounds;
    // Each writer uses its id as List and the round number as Words, so A1..A40 and B1..B40 give
    // 80 distinct keys; a round lost to a racing write shows as a smaller set.
    for (const game::RoundRecord& r : roll.Best) rounds.insert(r.List + std::to_string(r.Words));
    QCOMPARE(static_cast<int>(rounds.size()), 2 * Count);
    // A lock file still there would block the next writer.
    QVERIFY2(!QFile::exists(data_ + "/" + game::HonorRollFile + ".lock"), "the lock is let go");
  }

  void theHonorRollAndTheRoundStoryAreDrawn() {
    // Four rounds go in: three won (two in one format, one in another) and one lost, last, which
    // leaves the current run of wins at 0 and the best at 3.
    QFile::remove(data_ + "/" + game::HonorRollFile);
    TestServices services;
    services.Executable = folder_.executable();
    std::string notice;
    game::RecordRound(services, StoryRound(60, 10), notice);
    game::RecordRound(services, StoryRound(48, 10), notice);
    game::RoundRecord other = StoryRound(71, 20);
    other.Format = "4 letters: 1-2-1";
    game::RecordRound(services, other, notice);
    game::RoundRecord lost = StoryRound(0, 10);
    lost.Outcome = game::RoundOutcome::Lost;
    game::RecordRound(services, lost, notice);

    game::Program program(services);
    program.Start();
    game::TfrmHonorRoll& roll = program.HonorRollWindow();
    const QString shots = RUZOROR_SHOTS_DIR;
    QDir().mkpath(shots);
    // Left at −1 when a view cannot be found, so the comparisons below fail rather than pass by
    // chance.
    int rows = -1, series = -1, points = -1;
    QString totals;
    // Fires once the honor roll is up inside the modal loop that dispatch runs; everything read
    // here is compared after that loop ends.
    QTimer::singleShot(300, [&] {
      shell::FormView* view = services.viewOf(roll);
      if (!view) return;
      view->grab().save(shots + "/honor_roll.png");
      if (auto* table = qobject_cast<QTableWidget*>(view->widgetOf(roll.Grid)))
        rows = table->rowCount();
      totals = QString::fromStdString(roll.lTotals.Caption);
      // Armed before the story button is clicked, so it is already pending while the story window
      // is shown; it grabs and closes that window, then closes the honor roll, which ends
      // dispatch.
      QTimer::singleShot(300, [&, view] {
        game::TfrmStory& story = program.StoryWindow();
        if (shell::FormView* storyView = services.viewOf(story)) {
          storyView->grab().save(shots + "/round_story.png");
          if (auto* chart = storyView->findChild<QChartView*>()) {
            series = static_cast<int>(chart->chart()->series().size());
            if (auto* line = qobject_cast<QLineSeries*>(chart->chart()->series().value(0)))
              points = static_cast<int>(line->count());
          }
          storyView->done(platform::modal::Ok);
        }
        QTimer::singleShot(100, [view] { view->done(platform::modal::Ok); });
      });
      if (auto* button = qobject_cast<QPushButton*>(view->widgetOf(roll.StoryButton)))
        button->click();
    });
    // Blocks until the honor roll closes, so the timers above do all the looking.
    services.dispatch([&] { roll.ShowRecords(); });

    QCOMPARE(rows, 3);
    QCOMPARE(totals, QString("Rounds played: 4 (won 3, lost 1, given up 0). Wins in a row: 0, at "
                             "best 3."));
    QCOMPARE(series, 1 + 5);  // the line, and good, bad, words, clues, penalties
    const auto& events = StoryRound(71, 20).Story.Events;
    // Every story has the same 37 events, and the test expects two points per event on the line
    // series.
    QCOMPARE(points, static_cast<int>(2 * events.size()));
    QVERIFY2(services.Boxes.empty(), services.Boxes.empty() ? "" : services.Boxes[0].c_str());
  }

  void theRoundStoryAndTheAboutBoxCloseWithReturn() {
    TestServices services;
    services.Executable = folder_.executable();
    game::Program program(services);
    program.Start();
    game::TfrmStory& story = program.StoryWindow();
    // The same check for two different windows: the story and the about box.
    for (platform::Form* form : {static_cast<platform::Form*>(&story),
                                 static_cast<platform::Form*>(program.frmAbout.get())}) {
      bool pressed = false;
      // Return, as a player presses it, in the window once it is up; a window still open a
      // second later is closed, so a failure does not hang the test.
      QTimer::singleShot(200, [&, form] {
        if (shell::FormView* view = services.viewOf(*form)) {
          QTest::keyClick(view, Qt::Key_Return);
          pressed = true;
        }
      });
      // The Cancel fallback makes ModalResult differ from Ok, so a window that ignores Return
      // fails the comparison instead of hanging.
      QTimer::singleShot(1200, [&, form] {
        if (shell::FormView* view = services.viewOf(*form); view && view->isVisible())
          view->done(platform::modal::Cancel);
      });
      // Cleared so the result compared comes from this showing, not from an earlier one.
      form->ModalResult = platform::modal::None;
      services.dispatch([&] {
        // The story window is given a round before it is shown; the about box needs nothing.
        if (form == &story) story.ShowStory(StoryRound(60, 10));
        form->ShowModal();
      });
      QVERIFY(pressed);
      QCOMPARE(form->ModalResult, platform::modal::Ok);
    }
  }
};

QTEST_MAIN(RecordsWindowTest)
#include "records_window_test.moc"
