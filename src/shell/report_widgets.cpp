/*
 * Qt widgets for the chart and string-grid report controls, each tied to its platform control
 * through ControlWidget. Each sync() compares the control's content with a kept copy and rebuilds
 * the Qt side only when something changed, so the syncs after every event cost little. The chart
 * passes its content to a drawing made by the chart module's factory, or shows a note saying why
 * it cannot draw. The grid fills a QTableWidget from Cells, whose first row is the heading, and
 * sends selection and double clicks back to the game through the event loop.
 */
#include "shell/report_widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

#include "platform/catalogue.h"
#include "shell/chart/chart_drawing.h"
#include "shell/convert.h"
#include "shell/module_loader.h"

namespace ruzoror::shell {

using namespace platform;

namespace {

// Keeps the points' order; an empty vector gives an empty list.
QList<QPointF> toQPoints(const std::vector<ChartPoint>& points) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const ChartPoint& p : points) list.append(QPointF(p.X, p.Y));
  return list;
}

}  // namespace

ChartWidget::ChartWidget(Chart& chart, EventLoop& events, QWidget* parent)
    : QWidget(parent), ControlWidget(chart, events), chart_(chart) {
  setObjectName(QString::fromStdString(chart.name()));
  const ModuleEntry create = loadModule(ChartModule, ChartDrawingFactoryName);
  if (create) drawing_ = create.as<ChartDrawingFactory>()(this);
  // drawing_ stays null either when the module failed to load (create is false, and its why gives
  // the cause) or when its factory returned null; the two messages below tell these cases apart.
  if (drawing_) {
    drawing_->setObjectName("drawing");
    return;
  }
  // Why, for whoever looks: in the line, on its tip and on the error output.
  fallbackReason_ =
      create ? toQString(i18n("The chart cannot be drawn here: the chart module could not make it"))
             : toQString(i18n("The chart cannot be drawn here: the chart module could not be "
                              "loaded: %1",
                              create.why.toStdString()));
  qWarning("Chart: %s", qPrintable(fallbackReason_));
  // The note fills the widget, as resizeEvent sizes it to the whole rectangle.
  note_ = new QLabel(fallbackReason_, this);
  note_->setObjectName("fallbackNote");
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignCenter);
  note_->setToolTip(fallbackReason_);
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (drawing_) drawing_->setGeometry(rect());
  if (note_) note_->setGeometry(rect());
}

void ChartWidget::sync() {
  ControlWidget::sync();
  const Chart& c = chart_;
  Shown now{c.Title, c.XTitle, c.YTitle, c.LineName, c.LineColor,
            c.Line,  c.Marks,  c.XMax,   c.YMin,     c.YMax};
  // built_ makes the first sync draw even when the content equals a default Shown (empty titles,
  // no points, all ranges 0).
  if (built_ && now == shown_) return;
  shown_ = std::move(now);
  built_ = true;
  rebuild();
}

void ChartWidget::rebuild() {
  if (!drawing_) return;
  ChartContent content;
  content.Title = toQString(shown_.Title);
  content.XTitle = toQString(shown_.XTitle);
  content.YTitle = toQString(shown_.YTitle);
  content.Background = shownSurface(chart_.Color);
  content.LineName = toQString(shown_.LineName);
  content.LineColor = shownInk(shown_.LineColor);
  content.Line = toQPoints(shown_.Line);
  for (const ChartMarks& marks : shown_.Marks)
    content.MarkSets.append(
        {toQString(marks.Name), shownInk(marks.Color), toQPoints(marks.Points)});
  content.XMax = shown_.XMax;
  content.YMin = shown_.YMin;
  content.YMax = shown_.YMax;
  drawing_->draw(content);
}

StringGridWidget::StringGridWidget(StringGrid& grid, EventLoop& events, QWidget* parent)
    : QTableWidget(parent), ControlWidget(grid, events), grid_(grid) {
  setObjectName(QString::fromStdString(grid.name()));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the window's next control, as in any read-only list: the arrow keys move
  // among the cells. Tabbing from cell to cell would hold a keyboard player in the table.
  setTabKeyNavigation(false);
  verticalHeader()->setVisible(false);
  horizontalHeader()->setStretchLastSection(true);
  // The table's row 0 is the game's row 1, and no current cell (-1) stays -1; a move to the row
  // the game already holds fires no OnSelectCell.
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    events_.dispatch([this, row] {
      // The heading is the grid's row 0; the table holds the rows below it.
      if (row + 1 == grid_.Row) return;
      grid_.Row = row < 0 ? -1 : row + 1;
      if (grid_.OnSelectCell) grid_.OnSelectCell();
    });
  });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    events_.dispatch([this, row] {
      // Unlike selection, a double click reports even on the row already held.
      grid_.Row = row + 1;
      if (grid_.OnDblClick) grid_.OnDblClick();
    });
  });
}

void StringGridWidget::sync() {
  ControlWidget::sync();
  // The look is compared too, so cell colours are made again when it switches between dark and
  // light.
  if (shownCells_ != grid_.Cells || shownColors_ != grid_.CellColors ||
      shownDark_ != darkLookShown()) {
    // Keeps clear() and the refill from emitting currentCellChanged back into the game.
    const QSignalBlocker quiet(this);
    shownCells_ = grid_.Cells;
    shownColors_ = grid_.CellColors;
    shownDark_ = darkLookShown();
    // Example: four rows of three cells give three table rows and three columns; a heading alone
    // gives no rows. Columns follow the heading: a longer row's extra cells are dropped, and a
    // shorter row leaves empty cells.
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
      // CellColors is indexed by table row, so its first row colours the first row below the
      // heading; a colour of 0 keeps the default look.
      const std::vector<Color>* colors = static_cast<std::size_t>(r) < shownColors_.size()
                                             ? &shownColors_[static_cast<std::size_t>(r)]
                                             : nullptr;
      for (int k = 0; k < columns && k < static_cast<int>(cells.size()); ++k) {
        auto* item = new QTableWidgetItem(toQString(cells[static_cast<std::size_t>(k)]));
        if (colors && static_cast<std::size_t>(k) < colors->size() &&
            (*colors)[static_cast<std::size_t>(k)] != 0) {
          item->setBackground(shownSurface((*colors)[static_cast<std::size_t>(k)]));
          item->setForeground(shownInk(grid_.Font.Color));
        }
        setItem(r, k, item);
      }
    }
    if (grid_.RowHeight > 0) {
      verticalHeader()->setMinimumSectionSize(1);
      // The height is scaled by zoom percent: RowHeight 20 at zoom 150 gives 30 pixels.
      verticalHeader()->setDefaultSectionSize(grid_.RowHeight * zoom() / 100);
      horizontalHeader()->setFixedHeight(grid_.RowHeight * zoom() / 100);
      setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (grid_.EqualColumns) {
      horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
      setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
      horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
      horizontalHeader()->setStretchLastSection(true);
      resizeColumnsToContents();
    }
  }
  // Game rows 1 to rowCount map to table rows 0 onward; row 0, the heading, or any row past the
  // end clears the selection. Example: Row 3 selects table row 2.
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
