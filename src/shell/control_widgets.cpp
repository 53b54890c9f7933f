#include "shell/control_widgets.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "platform/form.h"
#include "shell/convert.h"
#include "shell/menus.h"

namespace ruzoror::shell {

using namespace platform;

namespace {
const QColor Highlight(255, 255, 255);
const QColor Shadow(128, 128, 128);
const QColor Frame(64, 64, 64);

// A bevel of `width` pixels: light on the top and left edges and dark on the others when
// raised, the other way round when lowered. Returns the rectangle inside it.
QRect drawBevel(QPainter& painter, QRect rect, Bevel bevel, int width) {
  if (bevel == Bevel::None || width <= 0) return rect;
  const QColor topLeft = bevel == Bevel::Raised ? Highlight : Shadow;
  const QColor bottomRight = bevel == Bevel::Raised ? Shadow : Highlight;
  for (int i = 0; i < width && rect.width() > 1 && rect.height() > 1; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
  }
  return rect;
}

void paintText(QPainter& painter, const QRect& rect, const Control& control, TextAlign align,
               int flags = 0, int zoom = 100) {
  if (control.Caption.empty()) return;
  QFont font = toQFont(control.Font);
  if (zoom != 100) font.setPixelSize(std::max(1, font.pixelSize() * zoom / 100));
  painter.setFont(font);
  painter.setPen(shownInk(control.Font.Color, control.InkChosenForLook));
  const Qt::Alignment horizontal = align == TextAlign::Center  ? Qt::AlignHCenter
                                   : align == TextAlign::Right ? Qt::AlignRight
                                                               : Qt::AlignLeft;
  painter.drawText(rect, static_cast<int>(horizontal | Qt::AlignVCenter) | flags,
                   toQString(control.Caption));
}

void showPopup(Control& control, EventLoop& events, const QPoint& at) {
  if (!control.PopupMenu) return;
  QMenu menu;
  MenuBinding binding(events);
  binding.fill(menu, *control.PopupMenu);
  binding.sync();
  menu.exec(at);
}

// What tells a cell's state without its colour, and what shows the board cursor and a tile picked
// up: each drawn in black and white side by side, so it shows on any colour and in any style.
void paintMarks(QPainter& painter, const QRect& bounds, const Panel& panel) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  const int side = std::min(bounds.width(), bounds.height());
  if (panel.Mark == PanelMark::Placed) {
    // A notch cut into the top left corner.
    const int notch = std::max(6, side / 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon{bounds.topLeft(), bounds.topLeft() + QPoint(notch + 2, 0),
                                 bounds.topLeft() + QPoint(0, notch + 2)});
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon{bounds.topLeft(), bounds.topLeft() + QPoint(notch, 0),
                                 bounds.topLeft() + QPoint(0, notch)});
    painter.setBrush(Qt::NoBrush);
  } else if (panel.Mark == PanelMark::Found) {
    // A double frame just inside the edge, black outside white.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(bounds.adjusted(2, 2, -3, -3));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(bounds.adjusted(3, 3, -4, -4));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(bounds.adjusted(4, 4, -5, -5));
  } else if (panel.Mark == PanelMark::Answer) {
    // A dotted frame, black over white: the word's place, not filled in by the player.
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(bounds.adjusted(2, 2, -3, -3));
    painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
    painter.drawRect(bounds.adjusted(2, 2, -3, -3));
  }
  if (panel.PickedUp) {
    // Lifted: hatched over, with a dashed border.
    painter.fillRect(bounds, QBrush(QColor(0, 0, 0, 110), Qt::BDiagPattern));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(bounds.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
    painter.drawRect(bounds.adjusted(1, 1, -1, -1));
  }
  if (panel.FocusFrame) {
    // The focus frame: a thick black line on the edge with a white one inside it.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(bounds.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(bounds.adjusted(3, 3, -4, -4));
  }
  painter.restore();
}

const Form* formOf(const Control& control) {
  const Control* c = &control;
  while (c->parent()) c = c->parent();
  return c->kind() == ControlKind::Form ? static_cast<const Form*>(c) : nullptr;
}
}  // namespace

int ControlWidget::zoom() const {
  const Form* form = formOf(control_);
  return form && form->Zoom > 0 ? form->Zoom : 100;
}

void ControlWidget::sync() {
  QWidget* w = widget();
  // Edges are scaled rather than sizes, so that tiles side by side stay side by side.
  const int z = zoom();
  auto scaled = [z](int v) { return v * z / 100; };
  const int left = scaled(control_.Left + ExtraLeft), top = scaled(control_.Top);
  const QRect geometry(
      left, top,
      std::max(0, scaled(control_.Left + ExtraLeft + control_.Width + ExtraWidth) - left),
      std::max(0, scaled(control_.Top + control_.Height) - top));
  if (w->geometry() != geometry) w->setGeometry(geometry);
  if (w->isEnabled() != control_.Enabled) w->setEnabled(control_.Enabled);
  const bool showsHint =
      control_.ShowHint && events_.Application.ShowHint && !control_.Hint.empty();
  if (!synced_ || showsHint != tipShown_ || (showsHint && control_.Hint != shownTip_)) {
    synced_ = true;
    tipShown_ = showsHint;
    shownTip_ = showsHint ? control_.Hint : std::string();
    w->setToolTip(showsHint ? toQString(control_.Hint) : QString());
  }
  if (w->toolTipDuration() != events_.Application.HintHidePause)
    w->setToolTipDuration(events_.Application.HintHidePause);
  if (w->isVisibleTo(w->parentWidget()) != control_.Visible) w->setVisible(control_.Visible);
  // A standard widget (a list, a spin box, a bar) is named by the label the game gave it; panels
  // and labels answer a screen reader themselves (control_accessibility).
  const QString name = toQString(control_.AccessibleName);
  if (!name.isEmpty() && w->accessibleName() != name) w->setAccessibleName(name);
}

PanelWidget::PanelWidget(Panel& panel, EventLoop& events, QWidget* parent)
    : QWidget(parent), ControlWidget(panel, events), panel_(panel) {
  setObjectName(QString::fromStdString(panel.name()));
  installControlAccessibility();
}

void PanelWidget::sync() {
  ControlWidget::sync();
  const Panel& p = panel_;
  AccessibleLook spoken = accessibleLookOf(p);
  if (!(spoken == spoken_)) {
    announceChanges(this, spoken_, spoken);
    spoken_ = std::move(spoken);
  }
  // The board cursor's tile has the focus, so that a screen reader follows the cursor.
  if (p.Focused && isVisible() && window()->focusWidget() != this) setFocus(Qt::OtherFocusReason);
  Look look{p.Caption,
            p.Color,
            p.Font,
            static_cast<int>(p.BevelInner) | static_cast<int>(p.BevelOuter) << 2 |
                p.BevelWidth << 4 | static_cast<int>(p.BorderStyle) << 12 | p.BorderWidth << 14,
            static_cast<int>(p.Alignment),
            zoom(),
            p.FocusFrame | p.PickedUp << 1 | static_cast<int>(p.Mark) << 2};
  if (look == shown_) return;
  shown_ = std::move(look);
  update();
}

int PanelWidget::TextWidthNeeded() {
  const Panel& p = panel_;
  if (p.Align != Align::None || p.Caption.empty()) return 0;
  // The text stands inside the frame, the bevels and the border, as paintPanel draws it.
  const int bevels = (p.BevelOuter != Bevel::None) + (p.BevelInner != Bevel::None);
  const int frame = (p.BorderStyle == BorderStyle::Single) + bevels * p.BevelWidth + p.BorderWidth;
  return QFontMetrics(toQFont(p.Font)).horizontalAdvance(toQString(p.Caption)) + 2 * frame + 4;
}

void PanelWidget::paintPanel(QPainter& painter, const QRect& bounds, const Panel& panel, int zoom) {
  QRect rect = bounds;
  painter.fillRect(rect, shownSurface(panel.Color));
  if (panel.BorderStyle == BorderStyle::Single) {
    painter.setPen(Frame);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    rect.adjust(1, 1, -1, -1);
  }
  rect = drawBevel(painter, rect, panel.BevelOuter, panel.BevelWidth);
  rect.adjust(panel.BorderWidth, panel.BorderWidth, -panel.BorderWidth, -panel.BorderWidth);
  rect = drawBevel(painter, rect, panel.BevelInner, panel.BevelWidth);
  paintText(painter, rect, panel, panel.Alignment, Qt::TextSingleLine, zoom);
  paintMarks(painter, bounds, panel);
}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintPanel(painter, QRect(0, 0, width(), height()), panel_, zoom());
}

void PanelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && panel_.OnDblClick)
    events_.dispatch([this] { panel_.OnDblClick(); });
}

void PanelWidget::mousePressEvent(QMouseEvent* event) {
  // The window may not show yet that the game has disabled the board for a move under way.
  if (event->button() == Qt::LeftButton && panel_.DragMode == DragMode::Automatic &&
      panel_.EnabledWithParents()) {
    pressed_ = true;
    pressPos_ = event->pos();
    return;
  }
  QWidget::mousePressEvent(event);
}

PanelWidget* PanelWidget::dropTargetAt(const QPoint& globalPos) const {
  QWidget* top = window();
  QWidget* under = top->childAt(top->mapFromGlobal(globalPos));
  for (; under && under != top; under = under->parentWidget()) {
    auto* target = dynamic_cast<PanelWidget*>(under);
    if (!target) continue;
    platform::Panel& panel = target->panel_;
    if (target == this || !panel.OnDragOver || !panel.OnDragDrop) return nullptr;
    return panel.OnDragOver(panel, panel_) ? target : nullptr;
  }
  return nullptr;
}

void PanelWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  if (!dragging_) {
    if ((event->pos() - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
    dragging_ = true;
    // An image of the tile follows the pointer over the window.
    dragImage_ = new QLabel(window());
    dragImage_->setPixmap(grab());
    dragImage_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragImage_->setWindowOpacity(0.8);
    dragImage_->resize(size());
    dragImage_->show();
  }
  const QPoint global = event->globalPosition().toPoint();
  dragImage_->move(window()->mapFromGlobal(global) - pressPos_);
  dragImage_->raise();
  setCursor(dropTargetAt(global) ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void PanelWidget::endDrag() {
  pressed_ = false;
  dragging_ = false;
  delete dragImage_;
  dragImage_ = nullptr;
  unsetCursor();
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  if (dragging_) {
    PanelWidget* target = dropTargetAt(event->globalPosition().toPoint());
    endDrag();
    if (target && panel_.EnabledWithParents()) {
      platform::Panel& targetPanel = target->panel_;
      events_.dispatch([this, &targetPanel] {
        // The handlers are looked up again: the game may have moved them meanwhile.
        if (targetPanel.OnDragDrop) targetPanel.OnDragDrop(targetPanel, panel_);
      });
    }
    return;
  }
  pressed_ = false;
  if (panel_.OnClick && rect().contains(event->pos()))
    events_.dispatch([this] { panel_.OnClick(); });
}

void PanelWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (!panel_.PopupMenu) {
    event->ignore();
    return;
  }
  showPopup(panel_, events_, event->globalPos());
}

LabelWidget::LabelWidget(Label& label, EventLoop& events, QWidget* parent)
    : QWidget(parent), ControlWidget(label, events), label_(label) {
  setObjectName(QString::fromStdString(label.name()));
  installControlAccessibility();
}

void LabelWidget::sync() {
  ControlWidget::sync();
  const Label& l = label_;
  AccessibleLook spoken = accessibleLookOf(l);
  if (!(spoken == spoken_)) {
    announceChanges(this, spoken_, spoken);
    spoken_ = std::move(spoken);
  }
  const Qt::FocusPolicy policy = l.Focusable ? Qt::TabFocus : Qt::NoFocus;
  if (focusPolicy() != policy) setFocusPolicy(policy);
  Look look{l.Caption,
            l.Color,
            l.Font,
            l.Transparent | l.ParentColor << 1 | l.WordWrap << 2,
            static_cast<int>(l.Alignment),
            zoom()};
  if (look == shown_) return;
  shown_ = std::move(look);
  update();
}

int LabelWidget::TextWidthNeeded() {
  // A label that fills its parent shows what the parent gives it.
  if (label_.Align != Align::None || label_.Caption.empty()) return 0;
  const QFontMetrics metrics(toQFont(label_.Font));
  QString text = toQString(label_.Caption);
  text.replace("&&", "&");
  int needed = 0;
  // A wrapped label breaks between words: it needs its longest word.
  if (label_.WordWrap) {
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
      needed = std::max(needed, metrics.horizontalAdvance(word));
  } else {
    needed = metrics.horizontalAdvance(text);
  }
  return needed + 3;  // the painted text stands 1 pixel in from each side
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!label_.Transparent && !label_.ParentColor) painter.fillRect(rect(), shownSurface(label_.Color));
  // "&&" in a label's caption shows as one "&".
  paintText(painter, rect().adjusted(1, 0, -1, 0), label_, label_.Alignment,
            Qt::TextShowMnemonic | (label_.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine),
            zoom());
  if (hasFocus()) {
    painter.setPen(QPen(shownInk(label_.Font.Color), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void LabelWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void LabelWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && label_.OnDblClick)
    events_.dispatch([this] { label_.OnDblClick(); });
  else
    QWidget::mouseDoubleClickEvent(event);
}

ImageWidget::ImageWidget(Image& image, EventLoop& events, QWidget* parent)
    : QWidget(parent), ControlWidget(image, events), image_(image) {
  setObjectName(QString::fromStdString(image.name()));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageWidget::sync() {
  ControlWidget::sync();
  if (image_.Picture.Bytes.size() != shownBytes_.size() || image_.Picture.Bytes != shownBytes_) {
    shownBytes_ = image_.Picture.Bytes;
    pixmap_ = QPixmap();
    if (!shownBytes_.empty())
      pixmap_.loadFromData(reinterpret_cast<const uchar*>(shownBytes_.data()),
                           static_cast<uint>(shownBytes_.size()), "BMP");
    update();
  }
  if (image_.Stretch != shownStretch_) {
    shownStretch_ = image_.Stretch;
    update();
  }
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  if (image_.Stretch)
    painter.drawPixmap(rect(), pixmap_);
  else
    painter.drawPixmap(0, 0, pixmap_);
}

ButtonWidget::ButtonWidget(Button& button, EventLoop& events, QWidget* parent,
                           std::function<void(int)> closeWith)
    : QPushButton(parent), ControlWidget(button, events), button_(button) {
  setObjectName(QString::fromStdString(button.name()));
  connect(this, &QPushButton::clicked, this, [this, closeWith = std::move(closeWith)] {
    events_.dispatch([this] {
      if (button_.OnClick) button_.OnClick();
    });
    if (button_.ModalResult != 0 && closeWith) closeWith(button_.ModalResult);
  });
}

int ButtonWidget::TextWidthNeeded() {
  // The text within the button's margins and frame; the least width a style gives every button
  // is no reason to widen one whose text fits.
  QString shown = text();
  shown.replace("&&", QChar(1)).remove('&').replace(QChar(1), "&");
  const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  return fontMetrics().horizontalAdvance(shown) + 2 * (margin + frame);
}

void ButtonWidget::sync() {
  ControlWidget::sync();
  const QString text = toQString(button_.Caption);
  if (this->text() != text) setText(text);
  const QFont font = toQFont(button_.Font);
  if (this->font() != font) setFont(font);
  // The colour is the text's while the button is on; turned off, it takes the style's grey, so
  // that a button that does nothing looks it.
  const QString style =
      QString("QPushButton:enabled { color: %1; }").arg(shownInk(button_.Font.Color).name());
  if (styleSheet() != style) setStyleSheet(style);
  if (isDefault() != button_.Default) setDefault(button_.Default);
}

}  // namespace ruzoror::shell
