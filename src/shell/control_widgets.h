// Qt widgets that draw the game's controls: panels with their bevels, labels, pictures, buttons.
// Each widget shows what its control holds after the last event; none of them decides anything.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/event_loop.h"
#include "shell/control_accessibility.h"

namespace ruzoror::shell {

// What every control's widget does on a sync: place, show or hide, enable, hint.
class ControlWidget {
 public:
  ControlWidget(platform::Control& control, platform::EventLoop& events)
      : control_(control), events_(events) {}
  virtual ~ControlWidget() = default;

  platform::Control& control() const { return control_; }
  virtual QWidget* widget() = 0;
  // The scale of the control's window, in percent.
  int zoom() const;
  // Shows the control's current state; cheap when nothing changed.
  virtual void sync();
  // The width the control's text needs to show whole, where a text of its own can be cut off;
  // 0 where none can.
  virtual int TextWidthNeeded() { return 0; }
  // The room a translation takes beyond the control's place, which was designed for the English:
  // the form view moves the control right and widens it so that no text is cut off.
  int ExtraLeft = 0;
  int ExtraWidth = 0;

 protected:
  platform::Control& control_;
  platform::EventLoop& events_;

 private:
  // What the widget was last given, so that an unchanged control costs only comparisons.
  std::string shownTip_;
  bool tipShown_ = false;
  bool synced_ = false;
};

// What a panel or label looks like; a widget repaints only when it changes.
struct Look {
  std::string caption;
  platform::Color color = 0;
  platform::Font font;
  int bevels = 0;  // the panel's bevels and borders, packed
  int alignment = 0;
  int zoom = 100;
  int marks = 0;  // focus frame, picked up and shape mark, packed
  bool operator==(const Look&) const = default;
};

class PanelWidget : public QWidget, public ControlWidget {
 public:
  PanelWidget(platform::Panel& panel, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;
  int TextWidthNeeded() override;

  // Draws a panel's frame, bevels and caption into `rect`, its letters at `zoom` percent, with
  // its focus frame, picked-up look and shape mark; the styles of the cells are drawn with it,
  // so the same code serves the board and the styles dialog.
  static void paintPanel(QPainter& painter, const QRect& rect, const platform::Panel& panel,
                         int zoom = 100);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The panel under the pointer that would take this one dropped on it, if any.
  PanelWidget* dropTargetAt(const QPoint& globalPos) const;
  void endDrag();

  platform::Panel& panel_;
  Look shown_;
  AccessibleLook spoken_;
  // A drag made by hand with press, move and release: it works alike on every platform,
  // the offscreen one of the tests included.
  bool pressed_ = false;
  bool dragging_ = false;
  QPoint pressPos_;
  QLabel* dragImage_ = nullptr;
};

class LabelWidget : public QWidget, public ControlWidget {
 public:
  LabelWidget(platform::Label& label, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;
  int TextWidthNeeded() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  platform::Label& label_;
  Look shown_;
  AccessibleLook spoken_;
};

class ImageWidget : public QWidget, public ControlWidget {
 public:
  ImageWidget(platform::Image& image, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::Image& image_;
  std::string shownBytes_;
  bool shownStretch_ = false;
  QPixmap pixmap_;
};

class ButtonWidget : public QPushButton, public ControlWidget {
 public:
  // `closeWith` ends the button's window with a modal result.
  ButtonWidget(platform::Button& button, platform::EventLoop& events, QWidget* parent,
               std::function<void(int)> closeWith);
  QWidget* widget() override { return this; }
  void sync() override;
  int TextWidthNeeded() override;

 private:
  platform::Button& button_;
};

}  // namespace ruzoror::shell
