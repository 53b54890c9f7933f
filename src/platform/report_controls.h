// Controls that report rather than play: a chart of a line over time with events marked on it,
// and a grid of texts with a heading row, one row of which the player selects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace ruzoror::platform {

struct ChartPoint {
  double X = 0;
  double Y = 0;
  bool operator==(const ChartPoint&) const = default;
};

// One kind of event marked on the chart: its name in the legend, its colour, where they fell.
struct ChartMarks {
  std::string Name;
  platform::Color Color = colors::Black;
  std::vector<ChartPoint> Points;
  bool operator==(const ChartMarks&) const = default;
};

class Chart : public Control {
 public:
  Chart(std::string name, Control* parent) : Control(ControlKind::Chart, std::move(name), parent) {
    Color = colors::White;
  }

  std::string Title;
  std::string XTitle;
  std::string YTitle;
  // The line, drawn through its points in order, and the marks drawn over it.
  std::string LineName;
  platform::Color LineColor = colors::Navy;
  std::vector<ChartPoint> Line;
  std::vector<ChartMarks> Marks;
  // The axes' ranges.
  double XMax = 1;
  double YMin = 0;
  double YMax = 100;
};

// Texts in rows and columns; the first row is the heading and cannot be selected.
class StringGrid : public Control {
 public:
  StringGrid(std::string name, Control* parent)
      : Control(ControlKind::StringGrid, std::move(name), parent) {
    Color = colors::White;
  }

  // Row by row, the heading first; rows may be shorter than the heading.
  std::vector<std::vector<std::string>> Cells;
  // The cells' own background colours, row by row below the heading (0 or none given: the
  // grid's colour).
  std::vector<std::vector<platform::Color>> CellColors;
  // Every column as wide as the others, together the grid's width (a calendar); otherwise each
  // fits its texts and the last takes what is left.
  bool EqualColumns = false;
  // Each row's height, where the grid is laid out to show every row at once (0: the desktop's
  // own height of a row).
  int RowHeight = 0;
  // The selected row (1 for the first below the heading), or -1 for none.
  int Row = -1;
  // The player selected another row; a double click (OnDblClick) acts on the one selected.
  std::function<void()> OnSelectCell;
};

}  // namespace ruzoror::platform
