// The chart module: the Round Story's chart on Qt Charts. Built as a library the program loads
// when a window with a chart first opens; see chart_drawing.h.
#include "shell/chart/chart_drawing.h"

#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <exception>

namespace ruzoror::shell {
namespace {

// The only ChartDrawing in the module. It is a QChartView that fills the widget with no margins.
// Each draw builds a whole new QChart instead of editing the one shown.
class QtChartDrawing : public ChartDrawing {
 public:
  // The view starts on an empty chart, so draw always has a chart to replace. The view is a child
  // of this widget, so Qt's parenting owns it.
  explicit QtChartDrawing(QWidget* parent)
      : ChartDrawing(parent), view_(new QChartView(new QChart(), this)) {
    view_->setObjectName("view");
    view_->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
  }

  void draw(const ChartContent& content) override {
    auto* chart = new QChart();
    chart->setTitle(content.Title);
    chart->setBackgroundBrush(content.Background);
    chart->legend()->setAlignment(Qt::AlignBottom);

    // Both axes print whole numbers. x always starts at 0, and each series is attached to both
    // axes so that all of them share one scale.
    auto* axisX = new QValueAxis();
    axisX->setTitleText(content.XTitle);
    axisX->setRange(0, content.XMax);
    axisX->setLabelFormat("%.0f");
    auto* axisY = new QValueAxis();
    axisY->setTitleText(content.YTitle);
    axisY->setRange(content.YMin, content.YMax);
    axisY->setLabelFormat("%.0f");
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    auto* line = new QLineSeries();
    line->setName(content.LineName);
    QPen pen(content.LineColor);
    pen.setWidth(2);
    line->setPen(pen);
    line->append(content.Line);
    chart->addSeries(line);
    line->attachAxis(axisX);
    line->attachAxis(axisY);

    // Each mark set becomes its own scatter series, so it gets its own legend entry. Its border is
    // a darker shade of its fill so the marks stand out on the line.
    for (const ChartContent::Marks& marks : content.MarkSets) {
      auto* scatter = new QScatterSeries();
      scatter->setName(marks.Name);
      scatter->setColor(marks.Color);
      scatter->setBorderColor(marks.Color.darker());
      scatter->setMarkerSize(9);
      scatter->append(marks.Points);
      chart->addSeries(scatter);
      scatter->attachAxis(axisX);
      scatter->attachAxis(axisY);
    }
    // QChartView::setChart gives up ownership of the previous chart instead of deleting it. The
    // old chart is deleted only after the new one is in place, so the view never points at a
    // deleted chart.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
  }

 private:
  QChartView* view_;
};

}  // namespace
}  // namespace ruzoror::shell

// extern "C" keeps the symbol unmangled, so the program can find it under ChartDrawingFactoryName.
// Any std::exception thrown during construction comes back as null instead of crossing the library
// boundary.
extern "C" Q_DECL_EXPORT ruzoror::shell::ChartDrawing* ruzoror_chart_create(QWidget* parent) {
  try {
    return new ruzoror::shell::QtChartDrawing(parent);
  } catch (const std::exception&) {
    return nullptr;
  }
}
