// Qt widgets for the report controls: the chart (Qt Charts) and the grid of texts.
#pragma once

#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/report_controls.h"
#include "shell/control_widgets.h"

class QChartView;

namespace ruzoror::shell {

// A line chart with a scatter series per kind of mark; it is drawn again when the control's
// line, marks, titles or ranges change.
class ChartWidget : public QWidget, public ControlWidget {
 public:
  ChartWidget(platform::Chart& chart, platform::Services& services, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;
  QChartView* view() const { return view_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Shown {
    std::string Title, XTitle, YTitle, LineName;
    platform::Color LineColor = 0;
    std::vector<platform::ChartPoint> Line;
    std::vector<platform::ChartMarks> Marks;
    double XMax = 0, YMin = 0, YMax = 0;
    bool operator==(const Shown&) const = default;
  };
  void rebuild();

  platform::Chart& chart_;
  QChartView* view_;
  Shown shown_;
  bool built_ = false;
};

// A row selects whole; a double click acts on it.
class StringGridWidget : public QTableWidget, public ControlWidget {
 public:
  StringGridWidget(platform::StringGrid& grid, platform::Services& services, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

 private:
  platform::StringGrid& grid_;
  std::vector<std::vector<std::string>> shownCells_;
};

}  // namespace ruzoror::shell
