// Qt widgets for the report controls: the chart (drawn by the chart module) and the grid of
// texts.
#pragma once

#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/report_controls.h"
#include "shell/control_widgets.h"

class QLabel;

namespace ruzoror::shell {

class ChartDrawing;

// A line chart with a scatter series per kind of mark; it is drawn again when the control's
// line, marks, titles or ranges change. Qt Charts draws it from the chart module, loaded when the
// first chart is made, that is when its window first opens. Where the module cannot be loaded, a
// line in its place says why.
class ChartWidget : public QWidget, public ControlWidget {
 public:
  ChartWidget(platform::Chart& chart, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

  // The module's drawing, or null where the module could not be loaded; why not, if so.
  ChartDrawing* drawing() const { return drawing_; }
  const QString& fallbackReason() const { return fallbackReason_; }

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
  ChartDrawing* drawing_ = nullptr;
  QLabel* note_ = nullptr;
  QString fallbackReason_;
  Shown shown_;
  bool built_ = false;
};

// A row selects whole; a double click acts on it.
class StringGridWidget : public QTableWidget, public ControlWidget {
 public:
  StringGridWidget(platform::StringGrid& grid, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

 private:
  platform::StringGrid& grid_;
  std::vector<std::vector<platform::Color>> shownColors_;
  bool shownDark_ = false;
  std::vector<std::vector<std::string>> shownCells_;
};

}  // namespace ruzoror::shell
