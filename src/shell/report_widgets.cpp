#include "shell/report_widgets.h"

#include <QHeaderView>
#include <QLegendMarker>
#include <QResizeEvent>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "shell/convert.h"

namespace ruzoror::shell {

using namespace platform;

ChartWidget::ChartWidget(Chart& chart, Services& services, QWidget* parent)
    : QWidget(parent), ControlWidget(chart, services), chart_(chart) {
  setObjectName(QString::fromStdString(chart.name()));
  view_ = new QChartView(new QChart(), this);
  view_->setObjectName("view");
  view_->setRenderHint(QPainter::Antialiasing);
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
}

void ChartWidget::sync() {
  ControlWidget::sync();
  const Chart& c = chart_;
  Shown now{c.Title, c.XTitle, c.YTitle, c.LineName, c.LineColor,
            c.Line,  c.Marks,  c.XMax,   c.YMin,     c.YMax};
  if (built_ && now == shown_) return;
  shown_ = std::move(now);
  built_ = true;
  rebuild();
}

void ChartWidget::rebuild() {
  auto* chart = new QChart();
  chart->setTitle(toQString(shown_.Title));
  chart->setBackgroundBrush(toQColor(chart_.Color));
  chart->legend()->setAlignment(Qt::AlignBottom);

  auto* axisX = new QValueAxis();
  axisX->setTitleText(toQString(shown_.XTitle));
  axisX->setRange(0, shown_.XMax);
  axisX->setLabelFormat("%.0f");
  auto* axisY = new QValueAxis();
  axisY->setTitleText(toQString(shown_.YTitle));
  axisY->setRange(shown_.YMin, shown_.YMax);
  axisY->setLabelFormat("%.0f");
  chart->addAxis(axisX, Qt::AlignBottom);
  chart->addAxis(axisY, Qt::AlignLeft);

  auto* line = new QLineSeries();
  line->setName(toQString(shown_.LineName));
  QPen pen(toQColor(shown_.LineColor));
  pen.setWidth(2);
  line->setPen(pen);
  for (const ChartPoint& p : shown_.Line) line->append(p.X, p.Y);
  chart->addSeries(line);
  line->attachAxis(axisX);
  line->attachAxis(axisY);

  for (const ChartMarks& marks : shown_.Marks) {
    auto* scatter = new QScatterSeries();
    scatter->setName(toQString(marks.Name));
    scatter->setColor(toQColor(marks.Color));
    scatter->setBorderColor(toQColor(marks.Color).darker());
    scatter->setMarkerSize(9);
    for (const ChartPoint& p : marks.Points) scatter->append(p.X, p.Y);
    chart->addSeries(scatter);
    scatter->attachAxis(axisX);
    scatter->attachAxis(axisY);
  }
  QChart* old = view_->chart();
  view_->setChart(chart);
  delete old;
}

StringGridWidget::StringGridWidget(StringGrid& grid, Services& services, QWidget* parent)
    : QTableWidget(parent), ControlWidget(grid, services), grid_(grid) {
  setObjectName(QString::fromStdString(grid.name()));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->setVisible(false);
  horizontalHeader()->setStretchLastSection(true);
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    services_.dispatch([this, row] {
      // The heading is the grid's row 0; the table holds the rows below it.
      if (row + 1 == grid_.Row) return;
      grid_.Row = row < 0 ? -1 : row + 1;
      if (grid_.OnSelectCell) grid_.OnSelectCell();
    });
  });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    services_.dispatch([this, row] {
      grid_.Row = row + 1;
      if (grid_.OnDblClick) grid_.OnDblClick();
    });
  });
}

void StringGridWidget::sync() {
  ControlWidget::sync();
  if (shownCells_ != grid_.Cells) {
    const QSignalBlocker quiet(this);
    shownCells_ = grid_.Cells;
    const int rows = std::max(0, static_cast<int>(shownCells_.size()) - 1);
    const int columns = shownCells_.empty() ? 0 : static_cast<int>(shownCells_.front().size());
    clear();
    setRowCount(rows);
    setColumnCount(columns);
    QStringList heading;
    if (!shownCells_.empty())
      for (const std::string& text : shownCells_.front()) heading << toQString(text);
    setHorizontalHeaderLabels(heading);
    for (int r = 0; r < rows; ++r) {
      const auto& cells = shownCells_[static_cast<std::size_t>(r + 1)];
      for (int k = 0; k < columns && k < static_cast<int>(cells.size()); ++k)
        setItem(r, k, new QTableWidgetItem(toQString(cells[static_cast<std::size_t>(k)])));
    }
    resizeColumnsToContents();
  }
  const int row = grid_.Row >= 1 && grid_.Row <= rowCount() ? grid_.Row - 1 : -1;
  if (currentRow() != row) {
    const QSignalBlocker quiet(this);
    if (row < 0)
      clearSelection();
    else
      selectRow(row);
  }
}

}  // namespace ruzoror::shell
