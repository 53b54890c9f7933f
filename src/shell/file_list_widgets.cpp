/*
 * Draws the drive combo box, the folder list and the file list from their controls. On each sync,
 * a widget copies the control's font and colours. It rebuilds its items only when the control's
 * list (and, for folders, its open count) differs from the copy it keeps. It then shows the
 * control's index with signals blocked, so the redraw is not reported back as a choice. User
 * actions go the other way: they are queued on the event loop with dispatch, set the control's
 * index and call its OnChange. The folder list's row changes are the exception and set the index
 * directly.
 */
#include "shell/file_list_widgets.h"

#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "shell/convert.h"

namespace ruzoror::shell {

using namespace platform;

namespace {

// Font, letters' colour and background colour of a list.
void syncListLook(QWidget& w, const Control& c) {
  const QFont font = toQFont(c.Font);
  // Compared first so that an unchanged font causes no relayout.
  if (w.font() != font) w.setFont(font);
  QPalette palette = w.palette();
  const QColor text = shownInk(c.Font.Color);
  const QColor base = shownSurface(c.Color);
  // Only Text and Base are checked, because WindowText and ButtonText are always set together with
  // Text.
  if (palette.color(QPalette::Text) == text && palette.color(QPalette::Base) == base) return;
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Base, base);
  w.setPalette(palette);
}

// How far right an item of the folder list stands, in steps.
constexpr int DepthRole = Qt::UserRole + 1;
// In pixels per depth step: depth 3 moves an item's rect 21 px right.
constexpr int DepthStep = 7;
// Deeper folders stand no further right, so that their names keep room in a narrow list.
constexpr int MaxDepth = 8;

class DepthDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem moved(option);
    // An item without a DepthRole value reads as 0 and stays at the left edge.
    moved.rect.setLeft(option.rect.left() + index.data(DepthRole).toInt() * DepthStep);
    QStyledItemDelegate::paint(painter, moved, index);
  }
};

void showRow(QListWidget& list, int row) {
  // Keeps setCurrentRow from firing currentRowChanged, which in the file list would dispatch a
  // change and call OnChange.
  const QSignalBlocker quiet(&list);
  // Nothing to do when the row is already current and selected, or when row is -1 and nothing is
  // current.
  if (list.currentRow() == row && (row < 0 || list.currentItem()->isSelected())) return;
  if (row < 0) {
    // Both calls are needed: clearing the current row alone can leave a row highlighted.
    list.setCurrentRow(-1);
    list.clearSelection();
    return;
  }
  list.setCurrentRow(row);
  list.scrollToItem(list.currentItem());
}

}  // namespace

DriveComboBoxWidget::DriveComboBoxWidget(DriveComboBox& box, EventLoop& events, QWidget* parent)
    : QComboBox(parent), ControlWidget(box, events), box_(box) {
  setObjectName(QString::fromStdString(box.name()));
  connect(this, &QComboBox::activated, this, [this](int index) {
    // Deferred to the event loop; picking the drive already chosen calls no OnChange.
    events_.dispatch([this, index] {
      if (index == box_.itemIndex()) return;
      box_.setItemIndex(index);
      if (box_.OnChange) box_.OnChange();
    });
  });
}

void DriveComboBoxWidget::sync() {
  ControlWidget::sync();
  syncListLook(*this, box_);
  const QSignalBlocker quiet(this);
  // Rebuilt only when the item list differs, so a repeated sync leaves the box untouched.
  if (shownItems_ != box_.items()) {
    shownItems_ = box_.items();
    clear();
    const QIcon drive = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const std::string& item : shownItems_) addItem(drive, toQString(item));
  }
  if (currentIndex() != box_.itemIndex()) setCurrentIndex(box_.itemIndex());
}

DirectoryListBoxWidget::DirectoryListBoxWidget(DirectoryListBox& list, EventLoop& events,
                                               QWidget* parent)
    : QListWidget(parent), ControlWidget(list, events), list_(list) {
  setObjectName(QString::fromStdString(list.name()));
  setItemDelegate(new DepthDelegate(this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QListWidget::currentRowChanged, this,
          [this](int row) { list_.setItemIndex(row); });
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const int index = row(item);
    events_.dispatch([this, index] {
      // Recorded so that OnChange runs only when opening actually changed the folder.
      const std::string before = list_.directory();
      list_.setItemIndex(index);
      list_.OpenCurrent();
      if (list_.directory() != before && list_.OnChange) list_.OnChange();
    });
  });
}

void DirectoryListBoxWidget::sync() {
  ControlWidget::sync();
  syncListLook(*this, list_);
  // The open count alone changes icons and depths, so a change to it rebuilds the list even when
  // the names stay the same.
  if (shownItems_ != list_.items() || shownOpen_ != list_.openCount()) {
    const QSignalBlocker quiet(this);
    shownItems_ = list_.items();
    shownOpen_ = list_.openCount();
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int i = 0; i < static_cast<int>(shownItems_.size()); ++i) {
      // The first shownOpen_ rows are the open path and get the open icon; the rest get the closed
      // icon.
      auto* item = new QListWidgetItem(i < shownOpen_ ? open : closed,
                                       toQString(shownItems_[static_cast<std::size_t>(i)]), this);
      // Depth is min(i, shownOpen_, MaxDepth). With 3 open folders, rows 0–2 get depths 0–2 and
      // every later row gets 3; with 12 open, row 10 gets 8.
      item->setData(DepthRole, std::min(std::min(i, shownOpen_), MaxDepth));
    }
  }
  showRow(*this, list_.itemIndex());
}

FileListBoxWidget::FileListBoxWidget(FileListBox& list, EventLoop& events, QWidget* parent)
    : QListWidget(parent), ControlWidget(list, events), list_(list) {
  setObjectName(QString::fromStdString(list.name()));
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    events_.dispatch([this, row] {
      // A row change arriving with the index already equal, such as one coming from a sync, calls
      // no OnChange.
      if (row == list_.itemIndex()) return;
      list_.setItemIndex(row);
      if (list_.OnChange) list_.OnChange();
    });
  });
}

void FileListBoxWidget::sync() {
  ControlWidget::sync();
  syncListLook(*this, list_);
  if (shownItems_ != list_.items()) {
    const QSignalBlocker quiet(this);
    shownItems_ = list_.items();
    clear();
    for (const std::string& item : shownItems_) addItem(toQString(item));
  }
  // Run after any rebuild, because clear drops the current row and it must be shown again.
  showRow(*this, list_.itemIndex());
}

}  // namespace ruzoror::shell
