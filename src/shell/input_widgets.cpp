/*
 * Mirrors each of the game's input controls in a Qt widget, in both directions. Each constructor
 * connects a Qt signal that writes the player's change into the control and then dispatches the
 * control's handler through the event loop. Each sync runs the other way: it copies the control's
 * state into the widget, changing only what differs, and blocks signals while it does, so a shown
 * value is not taken for input. The shared helpers set font, text colour, caption and radio
 * checks. TextWidthNeeded tells FormView's text fitting how wide a widget's text wants to be.
 */
#include "shell/input_widgets.h"

#include <QSignalBlocker>

#include "shell/convert.h"

namespace ruzoror::shell {

using namespace platform;

namespace {
// Font and text colour of a control's widget.
void syncLook(QWidget& w, const Control& c) {
  // Font and palette are compared before being set, so an unchanged control causes no repaint.
  const QFont font = toQFont(c.Font);
  if (w.font() != font) w.setFont(font);
  QPalette palette = w.palette();
  const QColor text = shownInk(c.Font.Color);
  // Only the active WindowText colour is compared; the loop below sets all six colours together,
  // so that one stands for the rest.
  if (palette.color(QPalette::Active, QPalette::WindowText) != text) {
    // The disabled group keeps the style's grey: a control turned off looks it.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(group, role, text);
    w.setPalette(palette);
  }
}

template <typename W>
void syncCaption(W& w, const Control& c) {
  const QString text = toQString(c.Caption);
  if (w.text() != text) w.setText(text);
}
}  // namespace

CheckBoxWidget::CheckBoxWidget(CheckBox& box, EventLoop& events, QWidget* parent)
    : QCheckBox(parent), ControlWidget(box, events), box_(box) {
  setObjectName(QString::fromStdString(box.name()));
  // clicked comes only from the player, never from setChecked. Checked is stored before the
  // handler runs, so OnClick sees the new state.
  connect(this, &QCheckBox::clicked, this, [this](bool checked) {
    box_.Checked = checked;
    events_.dispatch([this] {
      if (box_.OnClick) box_.OnClick();
    });
  });
}

void CheckBoxWidget::sync() {
  ControlWidget::sync();
  syncLook(*this, box_);
  syncCaption(*this, box_);
  if (isChecked() != box_.Checked) {
    // While the game's value is shown here, the widget emits nothing.
    const QSignalBlocker quiet(this);
    setChecked(box_.Checked);
  }
}

namespace {

// Radio buttons stay exclusive among their neighbours, as the controls behind them are: a screen
// reader calls a button that is not a radio button (Qt asks autoExclusive), and the arrow keys
// move between them. The game may uncheck them all, which an exclusive button refuses: its state
// is set with the exclusion off for that moment.
void showChecked(QRadioButton& button, bool checked) {
  if (button.isChecked() == checked) return;
  const QSignalBlocker quiet(&button);
  button.setAutoExclusive(false);
  button.setChecked(checked);
  button.setAutoExclusive(true);
}

}  // namespace

RadioButtonWidget::RadioButtonWidget(RadioButton& button, EventLoop& events, QWidget* parent)
    : QRadioButton(parent), ControlWidget(button, events), button_(button) {
  setObjectName(QString::fromStdString(button.name()));
  connect(this, &QRadioButton::clicked, this, [this] {
    button_.setChecked(true);
    events_.dispatch([this] {
      if (button_.OnClick) button_.OnClick();
    });
  });
}

void RadioButtonWidget::sync() {
  ControlWidget::sync();
  syncLook(*this, button_);
  syncCaption(*this, button_);
  showChecked(*this, button_.checked());
}

GroupBoxWidget::GroupBoxWidget(GroupBox& box, EventLoop& events, QWidget* parent)
    : QGroupBox(parent), ControlWidget(box, events) {
  setObjectName(QString::fromStdString(box.name()));
}

void GroupBoxWidget::sync() {
  ControlWidget::sync();
  syncLook(*this, control_);
  const QString title = toQString(control_.Caption);
  if (this->title() != title) setTitle(title);
}

RadioGroupWidget::RadioGroupWidget(RadioGroup& group, EventLoop& events, QWidget* parent)
    : QGroupBox(parent), ControlWidget(group, events), group_(group) {
  setObjectName(QString::fromStdString(group.name()));
}

void RadioGroupWidget::rebuild() {
  // Whenever Items change, the buttons are deleted and made again. Places, font and the check are
  // left to sync.
  for (QRadioButton* b : buttons_) delete b;
  buttons_.clear();
  shownItems_ = group_.Items;
  for (std::size_t i = 0; i < shownItems_.size(); ++i) {
    auto* b = new QRadioButton(toQString(shownItems_[i]), this);
    // Each button is named after the group plus its index, so the third button of a group named
    // "Colours" is "Colours_2".
    b->setObjectName(QString("%1_%2").arg(objectName()).arg(i));
    connect(b, &QRadioButton::clicked, this, [this, i] {
      group_.ItemIndex = static_cast<int>(i);
      events_.dispatch([this] {
        if (group_.OnClick) group_.OnClick();
      });
    });
    // A button added to a parent that is already shown must be shown itself.
    b->show();
    buttons_.push_back(b);
  }
}

int GroupBoxWidget::TextWidthNeeded() {
  // An empty title needs no room; otherwise 24 pixels are added to the text for the frame around
  // it.
  return title().isEmpty() ? 0 : fontMetrics().horizontalAdvance(title()) + 24;
}

int RadioGroupWidget::TextWidthNeeded() {
  // Every column as wide as the widest item, beside the frame's margins.
  int widest = 0;
  for (QRadioButton* b : buttons_) widest = std::max(widest, b->sizeHint().width());
  // Example: widest item 90 with 2 columns gives 90*2+16 = 196.
  const int items = widest * std::max(1, group_.Columns) + 16;
  return std::max(items, title().isEmpty() ? 0 : fontMetrics().horizontalAdvance(title()) + 24);
}

void RadioGroupWidget::sync() {
  ControlWidget::sync();
  syncLook(*this, group_);
  const QString title = toQString(group_.Caption);
  if (this->title() != title) setTitle(title);
  if (shownItems_ != group_.Items) rebuild();
  // Items fill the columns one after another, top to bottom.
  const int count = static_cast<int>(buttons_.size());
  const int columns = std::max(1, group_.Columns);
  // Rows are the item count divided by the columns, rounded up. Example: 5 items in 2 columns give
  // 3 rows, and item 3 lands in column 1, row 0.
  const int rows = std::max(1, (count + columns - 1) / columns);
  // 8 pixels of margin on each side; the title takes 18 at the top, 22 in all vertically.
  const int columnWidth = (width() - 16) / columns;
  const int rowHeight = std::max(1, (height() - 22) / rows);
  for (int i = 0; i < count; ++i) {
    QRadioButton* b = buttons_[static_cast<std::size_t>(i)];
    const QRect place(8 + (i / rows) * columnWidth, 18 + (i % rows) * rowHeight, columnWidth,
                      rowHeight);
    if (b->geometry() != place) b->setGeometry(place);
    if (b->font() != font()) b->setFont(font());
    // An ItemIndex that matches no button leaves all of them unchecked, which showChecked allows.
    showChecked(*b, i == group_.ItemIndex);
  }
}

SpinEditWidget::SpinEditWidget(SpinEdit& edit, EventLoop& events, QWidget* parent)
    : QSpinBox(parent), ControlWidget(edit, events), edit_(edit) {
  setObjectName(QString::fromStdString(edit.name()));
  setRange(edit.MinValue, edit.MaxValue);
  // valueChanged fires on each arrow step and edit; sync blocks it, so only the player's changes
  // reach the control.
  connect(this, &QSpinBox::valueChanged, this, [this](int value) {
    edit_.setValue(value);
    events_.dispatch([this] {
      if (edit_.OnChange) edit_.OnChange();
    });
  });
}

void SpinEditWidget::sync() {
  ControlWidget::sync();
  syncLook(*this, edit_);
  if (value() != edit_.value()) {
    const QSignalBlocker quiet(this);
    setValue(edit_.value());
  }
}

ComboBoxWidget::ComboBoxWidget(ComboBox& box, EventLoop& events, QWidget* parent)
    : QComboBox(parent), ControlWidget(box, events), box_(box) {
  setObjectName(QString::fromStdString(box.name()));
  setEditable(!box.PickOnly);
  // Return in an editable box never adds the typed text to the list; items come only from the
  // game.
  setInsertPolicy(QComboBox::NoInsert);
  if (box.PickOnly) {
    connect(this, &QComboBox::activated, this, [this](int index) {
      box_.setItemIndex(index);
      events_.dispatch([this] {
        if (box_.OnChange) box_.OnChange();
      });
    });
  } else {
    // Every keystroke in an editable list counts as a choice, as does a pick from it.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
      box_.setText(fromQString(text));
      events_.dispatch([this] {
        if (box_.OnChange) box_.OnChange();
      });
    });
  }
}

void ComboBoxWidget::sync() {
  ControlWidget::sync();
  syncLook(*this, box_);
  // The blocker spans the whole sync, because clear, addItem and setCurrentIndex all emit signals
  // that would otherwise be sent back as changes.
  const QSignalBlocker quiet(this);
  if (shownItems_ != box_.Items) {
    shownItems_ = box_.Items;
    clear();
    for (const std::string& item : shownItems_) addItem(toQString(item));
  }
  // An itemIndex of -1 shows no selection.
  if (currentIndex() != box_.itemIndex()) setCurrentIndex(box_.itemIndex());
  // The edit text is set after the index, because picking an index replaces the text shown.
  if (!box_.PickOnly && currentText() != toQString(box_.text()))
    setEditText(toQString(box_.text()));
}

TrackBarWidget::TrackBarWidget(TrackBar& bar, EventLoop& events, QWidget* parent)
    : QSlider(bar.Vertical ? Qt::Vertical : Qt::Horizontal, parent),
      ControlWidget(bar, events),
      bar_(bar) {
  setObjectName(QString::fromStdString(bar.name()));
  setRange(bar.Min, bar.Max);
  // A tick at every value, and Page Up/Down move by one.
  setTickPosition(QSlider::TicksBothSides);
  setTickInterval(1);
  setPageStep(1);
  setInvertedAppearance(bar.Vertical);  // the least value at the top
  // Keys and wheel follow the inverted look, so up raises the shown value.
  setInvertedControls(bar.Vertical);
  connect(this, &QSlider::valueChanged, this, [this](int value) {
    bar_.setPosition(value);
    events_.dispatch([this] {
      if (bar_.OnChange) bar_.OnChange();
    });
  });
}

void TrackBarWidget::sync() {
  ControlWidget::sync();
  if (value() != bar_.position()) {
    const QSignalBlocker quiet(this);
    setValue(bar_.position());
  }
}

PageControlWidget::PageControlWidget(PageControl& pages, EventLoop& events, QWidget* parent)
    : QTabWidget(parent), ControlWidget(pages, events), pages_(pages) {
  setObjectName(QString::fromStdString(pages.name()));
  // Tab indexes map to sheets_ by position, since addPage appends to both together. No game
  // handler runs here; only ActivePage changes.
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0 && index < static_cast<int>(sheets_.size()))
      pages_.ActivePage = sheets_[static_cast<std::size_t>(index)];
  });
}

void PageControlWidget::addPage(QWidget* page, TabSheet& sheet) {
  sheets_.push_back(&sheet);
  // Adding the first tab makes it current; unblocked, that would overwrite ActivePage.
  const QSignalBlocker quiet(this);
  addTab(page, toQString(sheet.Caption));
}

void PageControlWidget::sync() {
  ControlWidget::sync();
  syncLook(*this, pages_);
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    const QString text = toQString(sheets_[i]->Caption);
    if (tabText(static_cast<int>(i)) != text) setTabText(static_cast<int>(i), text);
  }
  const auto it = std::find(sheets_.begin(), sheets_.end(), pages_.ActivePage);
  // An ActivePage that is no sheet of this control shows the first tab.
  const int active = it == sheets_.end() ? 0 : static_cast<int>(it - sheets_.begin());
  if (currentIndex() != active) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(active);
  }
}

void TabSheetWidget::sync() {
  // Unlike the other widgets this skips ControlWidget::sync: the tab widget keeps the sheet's
  // place and visibility, and only Enabled is followed.
  if (isEnabled() != control_.Enabled) setEnabled(control_.Enabled);
}

}  // namespace ruzoror::shell
