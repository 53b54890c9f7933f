// The chart control's widget on the offscreen platform: nothing of Qt Charts in the process until
// a window with a chart is first made; then the drawing from the chart module beside the
// executable, as in the program folder, showing what the control holds and again when it
// changes; and, where the module is missing, a line in the chart's place saying why.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include "mapped_libraries.h"
#include "platform/form.h"
#include "platform/report_controls.h"
#include "shell/chart/chart_drawing.h"
#include "shell/convert.h"
#include "shell/form_view.h"
#include "shell/qt_services.h"
#include "shell/report_widgets.h"

using namespace ruzoror;

namespace {

using ruzoror::testing::mapped;

// A window holding one chart: a rising line with two kinds of marks on it.
class ChartForm : public platform::Form {
 public:
  explicit ChartForm(platform::Services& services) : Form(services, "ChartForm") {
    Width = 500;
    Height = 340;
    chart.Width = 500;
    chart.Height = 340;
    chart.Title = "5 letters: 1-2-2, 10 words";
    chart.XTitle = "seconds";
    chart.YTitle = "rating";
    chart.LineName = "rating";
    chart.Line = {{0, 40}, {20, 50}, {40, 45}, {60, 70}};
    chart.Marks = {{"good drops", Good, {{20, 50}, {60, 70}}}, {"bad drops", Bad, {{40, 45}}}};
    chart.XMax = 62;
    chart.YMin = 0;
    chart.YMax = 100;
  }
  static constexpr platform::Color Good = 0x00B000;
  static constexpr platform::Color Bad = 0x2020D0;
  platform::Chart chart{"chart", this};
};

// How many pixels of `widget`, as drawn now, have exactly the colour `colour`.
int pixelsOf(QWidget& widget, platform::Color colour) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb wanted = shell::toQColor(colour).rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == wanted) ++count;
  return count;
}

}  // namespace

class ChartWidgetTest : public QObject {
  Q_OBJECT

 private:
  shell::QtServices services_;
  QString moduleCopy_ = QCoreApplication::applicationDirPath() + "/lib/ruzoror-chart.so";

  static shell::ChartWidget& chartOf(shell::FormView& view, ChartForm& form) {
    auto* widget = dynamic_cast<shell::ChartWidget*>(view.widgetOf(form.chart));
    if (!widget) qFatal("the chart control has no chart widget");
    return *widget;
  }

 private slots:
  void initTestCase() { QFile::remove(moduleCopy_); }

  void withoutTheModuleTheChartsPlaceSaysWhy() {
    ChartForm form(services_);
    shell::FormView view(form, services_, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    shell::ChartWidget& chart = chartOf(view, form);
    QVERIFY(chart.drawing() == nullptr);
    auto* note = chart.findChild<QLabel*>("fallbackNote");
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().contains("ruzoror-chart"), qPrintable(note->text()));
    QCOMPARE(note->geometry(), chart.rect());
    // A changed control is no trouble either.
    form.chart.Line.push_back({62, 72});
    view.sync();
    QVERIFY(!mapped("libQt6Charts"));
  }

  void theModuleIsLoadedWithTheFirstChartAndDrawsWhatTheControlHolds() {
    QVERIFY2(QFile::exists(RUZOROR_CHART_MODULE), "the chart module is built with the program");
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/lib");
    QVERIFY(QFile::copy(RUZOROR_CHART_MODULE, moduleCopy_));
    // A window with a chart that has not been shown yet has no widgets: nothing loaded.
    ChartForm form(services_);
    QVERIFY2(!mapped("ruzoror-chart") && !mapped("libQt6Charts"), "nothing before a chart");

    shell::FormView view(form, services_, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    shell::ChartWidget& chart = chartOf(view, form);
    QVERIFY2(chart.drawing(), qPrintable(chart.fallbackReason()));
    QVERIFY(mapped("ruzoror-chart.so") && mapped("libQt6Charts"));
    QVERIFY(!chart.findChild<QLabel*>("fallbackNote"));
    QCOMPARE(chart.drawing()->geometry(), chart.rect());

    // Both kinds of marks are drawn in their colours.
    QTRY_VERIFY(pixelsOf(chart, ChartForm::Good) > 0);
    QVERIFY(pixelsOf(chart, ChartForm::Bad) > 0);

    // A mark's new colour is drawn in place of the old one once the window syncs.
    constexpr platform::Color Other = 0xB0B000;
    QCOMPARE(pixelsOf(chart, Other), 0);
    form.chart.Marks[1].Color = Other;
    view.sync();
    QTRY_VERIFY(pixelsOf(chart, Other) > 0);
    QCOMPARE(pixelsOf(chart, ChartForm::Bad), 0);
    QVERIFY(pixelsOf(chart, ChartForm::Good) > 0);
  }
};

QTEST_MAIN(ChartWidgetTest)
#include "chart_widget_test.moc"
