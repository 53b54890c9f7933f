// The chart of the Round Story window. It lives in a library of its own, the chart module
// (ruzoror-chart), which the program loads only when a window with a chart first opens: Qt Charts
// brings its own library and Qt's OpenGL ones into the process, over a megabyte that every start
// would keep for a window many players never open. This header is all the program and the module
// share.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace ruzoror::shell {

// What a chart shows: a line through its points in order, and kinds of marks drawn over it, each
// with its name in the legend.
struct ChartContent {
  struct Marks {
    QString Name;
    QColor Color;
    QList<QPointF> Points;
  };
  QString Title;
  QString XTitle;
  QString YTitle;
  QColor Background;
  QString LineName;
  QColor LineColor;
  QList<QPointF> Line;
  QList<Marks> MarkSets;
  // The axes' ranges: x from 0.
  double XMax = 1;
  double YMin = 0;
  double YMax = 100;
};

class ChartDrawing : public QWidget {
 public:
  using QWidget::QWidget;

  // Draws `content` in place of what was drawn before.
  virtual void draw(const ChartContent& content) = 0;
};

// The module's name, as the program looks for it (module_loader.h).
inline constexpr const char* ChartModule = "ruzoror-chart";

// The module's one export, found by this name: makes the drawing on `parent`. Nothing it raises
// crosses back; null when it cannot be made.
using ChartDrawingFactory = ChartDrawing* (*)(QWidget* parent);
inline constexpr const char* ChartDrawingFactoryName = "ruzoror_chart_create";

}  // namespace ruzoror::shell
