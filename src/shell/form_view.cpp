/*
 * Shows one game form as a top-level Qt window and carries the player's actions back to the game.
 * The constructor picks window flags from the border style, adds the menu bar and an Escape
 * shortcut, then builds a widget tree for the controls on a client area under the menu. sync
 * copies the form's state into the window: it realigns, sets title and colour, builds controls
 * added since, syncs every widget, fits translated texts, and resizes or moves the window only
 * when the values differ from the ones last applied. Closing, keys and button results go to the
 * game through events_.dispatch, while resizes and moves write straight into the form. The
 * modalLoop_ field decides whether done, Escape and closing end a nested modal loop or ask the
 * game to hide or close the form.
 */
#include "shell/form_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "platform/catalogue.h"
#include "shell/convert.h"
#include "shell/file_list_widgets.h"
#include "shell/input_widgets.h"
#include "shell/report_widgets.h"
#include "shell/web_browser_widget.h"

namespace ruzoror::shell {

using namespace platform;

FormView::FormView(Form& form, EventLoop& events, QWidget* centreOn)
    : QWidget(nullptr), form_(form), events_(events), centreOn_(centreOn), menus_(events) {
  setObjectName(QString::fromStdString(form.name()));
  Qt::WindowFlags flags = Qt::Window;
  // Each border style sets its flags in full. None gives a frameless splash window. Single and
  // Sizeable may have a minimize button, but only Sizeable may also have a maximize button, and
  // only when HasMaximizeButton is set.
  switch (form.BorderStyle) {
    case FormBorder::None:
      flags = Qt::SplashScreen | Qt::FramelessWindowHint;
      break;
    case FormBorder::Dialog:
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
      break;
    case FormBorder::Single:
    case FormBorder::Sizeable:
      flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
      if (form.HasMinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
      if (form.HasMaximizeButton && form.BorderStyle == FormBorder::Sizeable)
        flags |= Qt::WindowMaximizeButtonHint;
      break;
  }
  setWindowFlags(flags);
  // A close does not delete this view; closeEvent leaves it to the game whether the window goes.
  setAttribute(Qt::WA_DeleteOnClose, false);

  if (form.MainMenu) {
    menuBar_ = new QMenuBar(this);
    menus_.fill(*menuBar_, *form.MainMenu);
  }
  if (form.EscapeCloses) {
    // A shortcut, not the key handler: the page's view takes the keys it is given, and a
    // shortcut is offered the key before any widget of the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
      // During a modal run Escape ends it with Cancel; otherwise the game is asked, as an event,
      // to close the form.
      if (modalLoop_)
        done(modal::Cancel);
      else
        events_.dispatch([this] { form_.Close(); });
    });
  }
  // Controls are placed on this client area, which sync puts below the menu and inside the frame,
  // so control coordinates start at its corner.
  client_ = new QWidget(this);
  client_->setObjectName("client");
  client_->setAutoFillBackground(true);
  build(form, client_);
  sync();
}

FormView::~FormView() {
  // If the view goes away during a modal run, quitting the nested loop lets execModal return.
  if (modalLoop_) modalLoop_->quit();
}

template <typename W, typename C>
ControlWidget* FormView::make(Control& control, QWidget* parentWidget) {
  // build chooses C from the control's kind(), which is what makes this downcast match the real
  // object.
  return new W(static_cast<C&>(control), events_, parentWidget);
}

void FormView::build(Control& parent, QWidget* parentWidget) {
  for (Control* child : parent.children()) {
    // A control that already has a widget is skipped, so sync can call build again to add only the
    // controls created since.
    if (widgets_.count(child)) continue;
    ControlWidget* w = nullptr;
    switch (child->kind()) {
      case ControlKind::Panel:
        w = make<PanelWidget, Panel>(*child, parentWidget);
        break;
      case ControlKind::Label:
        w = make<LabelWidget, Label>(*child, parentWidget);
        break;
      case ControlKind::Image:
        w = make<ImageWidget, Image>(*child, parentWidget);
        break;
      case ControlKind::Button:
        // Buttons also get a callback into done, through which a button can end a modal run with
        // its result.
        w = new ButtonWidget(static_cast<Button&>(*child), events_, parentWidget,
                             [this](int result) { done(result); });
        break;
      case ControlKind::CheckBox:
        w = make<CheckBoxWidget, CheckBox>(*child, parentWidget);
        break;
      case ControlKind::RadioButton:
        w = make<RadioButtonWidget, RadioButton>(*child, parentWidget);
        break;
      case ControlKind::GroupBox:
        w = make<GroupBoxWidget, GroupBox>(*child, parentWidget);
        break;
      case ControlKind::RadioGroup:
        w = make<RadioGroupWidget, RadioGroup>(*child, parentWidget);
        break;
      case ControlKind::SpinEdit:
        w = make<SpinEditWidget, SpinEdit>(*child, parentWidget);
        break;
      case ControlKind::ComboBox:
        w = make<ComboBoxWidget, ComboBox>(*child, parentWidget);
        break;
      case ControlKind::TrackBar:
        w = make<TrackBarWidget, TrackBar>(*child, parentWidget);
        break;
      case ControlKind::PageControl:
        w = make<PageControlWidget, PageControl>(*child, parentWidget);
        break;
      case ControlKind::TabSheet: {
        // A sheet starts without a parent: addPage makes it a tab of the page control, and the tab
        // widget takes it over; under any other widget it is simply parented there.
        auto* page = new TabSheetWidget(static_cast<TabSheet&>(*child), events_);
        if (auto* pages = dynamic_cast<PageControlWidget*>(parentWidget))
          pages->addPage(page, static_cast<TabSheet&>(*child));
        else
          page->setParent(parentWidget);
        w = page;
        break;
      }
      case ControlKind::DriveList:
        w = make<DriveComboBoxWidget, DriveComboBox>(*child, parentWidget);
        break;
      case ControlKind::FolderList:
        w = make<DirectoryListBoxWidget, DirectoryListBox>(*child, parentWidget);
        break;
      case ControlKind::FileList:
        w = make<FileListBoxWidget, FileListBox>(*child, parentWidget);
        break;
      case ControlKind::Form:
        // A nested form gets no widget here, and its controls are not walked.
        continue;
      case ControlKind::WebBrowser:
        w = make<WebBrowserWidget, WebBrowser>(*child, parentWidget);
        break;
      case ControlKind::Chart:
        w = make<ChartWidget, Chart>(*child, parentWidget);
        break;
      case ControlKind::StringGrid:
        w = make<StringGridWidget, StringGrid>(*child, parentWidget);
        break;
    }
    // The widget is recorded before the recursion, so the control's own children are built on it.
    QWidget* childWidget = w->widget();
    widgets_[child] = w;
    build(*child, childWidget);
  }
}

int FormView::menuHeight() const {
  return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

void FormView::sync() {
  // The resize, move and geometry calls below raise resizeEvent and moveEvent; the guard stops
  // those from re-entering sync or writing back into the form halfway through.
  if (syncing_) return;
  syncing_ = true;
  // Aligned controls get their places from the form before any widget reads them.
  form_.Realign();
  const QString title = toQString(form_.Caption);
  if (windowTitle() != title) setWindowTitle(title);
  QPalette palette = client_->palette();
  if (palette.color(QPalette::Window) != shownSurface(form_.Color)) {
    palette.setColor(QPalette::Window, shownSurface(form_.Color));
    client_->setPalette(palette);
    // The frame of a form with a border width shows the form's colour too.
    if (form_.BorderWidth > 0) {
      setPalette(palette);
      setAutoFillBackground(true);
    }
  }
  // The controls show their texts first, so that the room the texts need is known before the
  // window takes its size. Only a translation needs room: the English keeps its design.
  build(form_, client_);
  syncChildren(form_, client_);
  // Texts are fitted only when a translation is active, and never on a form with a main menu.
  // textsMoved_ is cleared here; fitTexts sets it when any ExtraLeft or ExtraWidth changed, and
  // only then does a second pass show the new places.
  if (!platform::CurrentLanguage().empty() && !form_.MainMenu) {
    textsMoved_ = false;
    textExtra_ = fitTexts(form_);
    if (textsMoved_) syncChildren(form_, client_);
  }
  const int frame = form_.BorderWidth;
  // A zoomed window draws its controls, and so its client area, at its scale.
  const int zoom = form_.Zoom > 0 ? form_.Zoom : 100;
  const int clientWidth = (form_.Width + textExtra_) * zoom / 100,
            clientHeight = form_.Height * zoom / 100;
  // Resizing only on a change means a size the player dragged to is not forced back at every sync;
  // resizeEvent keeps appliedWidth_ and appliedHeight_ up to date for that.
  if (clientWidth != appliedWidth_ || clientHeight != appliedHeight_) {
    appliedWidth_ = clientWidth;
    appliedHeight_ = clientHeight;
    // With a 630x300 client, a frame of 2 and a menu 20 high, the window is 634x324.
    const QSize size(clientWidth + 2 * frame, clientHeight + menuHeight() + 2 * frame);
    if (form_.BorderStyle == FormBorder::Sizeable) {
      resize(size);
    } else {
      // A form that is not Sizeable gets a fixed size, so the player cannot drag it.
      setFixedSize(size);
    }
  }
  const int menu = menuHeight();
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), menu);
  client_->setGeometry(frame, menu + frame, clientWidth, clientHeight);

  // The first sync alone centres the window; after that, only form_.Left and form_.Top place it.
  if (!placed_) {
    placed_ = true;
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // MainFormCenter centres on centreOn_ while it is shown and otherwise on the primary screen;
    // any position but Designed centres. Example: area x 0, width 1920, window 640 wide gives Left
    // 640.
    if (form_.Position == FormPosition::MainFormCenter && centreOn_ && centreOn_->isVisible())
      area = centreOn_->frameGeometry();
    if (form_.Position != FormPosition::Designed) {
      form_.Left = area.x() + (area.width() - width()) / 2;
      form_.Top = area.y() + (area.height() - height()) / 2;
    }
  }
  // moveEvent stores each move in the applied values, so a window the player moved is not moved
  // back.
  if (form_.Left != appliedLeft_ || form_.Top != appliedTop_) {
    appliedLeft_ = form_.Left;
    appliedTop_ = form_.Top;
    move(form_.Left, form_.Top);
  }

  menus_.sync();
  syncing_ = false;
}

// Works bottom-up: each child's own growth is found first. Children that fill the parent only add
// to `filling`. The other visible children are sorted by Left and shifted past their left
// neighbours. Example: parent Width 200, a button at Left 10, Width 80, needing 100 gets extra 20.
// A label at Left 100, Width 90 on its row shifts 20, so right = 210, designedRight = 200, and 10
// is returned.
int FormView::fitTexts(const Control& parent) {
  struct Placed {
    const Control* control;
    ControlWidget* widget;
    int extra;
    int shift = 0;
  };
  std::vector<Placed> placed;
  int filling = 0;  // what children that fill `parent` need beyond it
  for (const Control* child : parent.children()) {
    const auto it = widgets_.find(child);
    if (it == widgets_.end()) continue;
    const int inner = fitTexts(*child);
    // Aligned controls and tab sheets take the parent's space, so their growth widens the parent
    // instead of moving siblings.
    if (child->Align != Align::None || child->kind() == ControlKind::TabSheet) {
      filling = std::max(filling, inner);
      continue;
    }
    // A hidden child is still recursed into above, but its own shift and extra are left unchanged.
    if (!child->Visible) continue;
    // extra is the larger of the child's inner growth and how far its text runs past Width, never
    // below 0.
    placed.push_back(
        {child, it->second, std::max({0, inner, it->second->TextWidthNeeded() - child->Width})});
  }
  // After the sort, every control to the left of another comes before it; controls with equal Left
  // keep the game's order.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.control->Left < b.control->Left;
  });
  int designedRight = parent.Width, right = parent.Width;
  for (Placed& b : placed) {
    const Control& c = *b.control;
    // Moved along by everything that stands left of it on a row it shares, keeping the gaps.
    for (const Placed& a : placed) {
      if (&a == &b) break;
      const Control& l = *a.control;
      // A control counts as left of this one when its right edge ends at most 2 pixels past this
      // one's left edge, so abutting or slightly overlapping designs still chain.
      const bool leftOfIt = l.Left + l.Width <= c.Left + 2;
      const bool sharesARow = l.Top < c.Top + c.Height && c.Top < l.Top + l.Height;
      // Shifts accumulate along a row: a control moves by the largest shift plus extra among its
      // left neighbours.
      if (leftOfIt && sharesARow) b.shift = std::max(b.shift, a.shift + a.extra);
    }
    // A widget is marked as moved only when its values change, so an unchanged layout costs no
    // second pass in sync.
    if (b.widget->ExtraLeft != b.shift || b.widget->ExtraWidth != b.extra) {
      b.widget->ExtraLeft = b.shift;
      b.widget->ExtraWidth = b.extra;
      textsMoved_ = true;
    }
    designedRight = std::max(designedRight, c.Left + c.Width);
    right = std::max(right, c.Left + b.shift + c.Width + b.extra);
  }
  return std::max(filling, right - designedRight);
}

// Depth first, each widget syncs before its children; the QWidget argument is not used.
void FormView::syncChildren(Control& parent, QWidget*) {
  const auto& children = parent.children();
  for (Control* child : children) {
    auto it = widgets_.find(child);
    if (it == widgets_.end()) continue;
    it->second->sync();
    syncChildren(*child, it->second->widget());
  }
  // Siblings stack in the order the game keeps them: the last one in front.
  auto& stacked = stacking_[&parent];
  if (stacked != children) {
    stacked = children;
    for (Control* child : children)
      if (auto it = widgets_.find(child); it != widgets_.end()) it->second->widget()->raise();
  }
}

QWidget* FormView::widgetOf(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second->widget();
}

// The nested loop blocks this call until done, a close, Escape or the destructor quits it.
// modalResult_ starts at Cancel, so a run that ends without a result returns Cancel.
int FormView::execModal() {
  setWindowModality(Qt::ApplicationModal);
  sync();
  show();
  // On the offscreen platform there is no window to raise or activate.
  if (QGuiApplication::platformName() != "offscreen") {
    raise();
    activateWindow();
  }
  QEventLoop loop;
  modalLoop_ = &loop;
  modalResult_ = modal::Cancel;
  loop.exec();
  modalLoop_ = nullptr;
  // After the loop the window hides and becomes modeless again, so it can later be shown without
  // the modal flag.
  hide();
  setWindowModality(Qt::NonModal);
  return modalResult_;
}

void FormView::done(int result) {
  if (modalLoop_) {
    modalResult_ = result;
    modalLoop_->quit();
  } else {
    events_.dispatch([this] { form_.Hide(); });
  }
}

void FormView::closeEvent(QCloseEvent* event) {
  // The game decides what closing means; the window follows the form's state.
  event->ignore();
  if (modalLoop_) {
    done(modal::Cancel);
    return;
  }
  events_.dispatch([this] { form_.Close(); });
}

void FormView::keyPressEvent(QKeyEvent* event) {
  // shortCutOf turns the Qt key and modifiers into the game's key code; 0 goes on to Qt's default
  // handling.
  const int key = shortCutOf(event->key(), event->modifiers());
  if (key == platform::keys::Escape && modalLoop_) {
    // widgets_ is ordered by control address, so with several Cancel buttons, the one clicked is
    // the first by address. The click runs that button's own handling.
    for (const auto& [control, w] : widgets_) {
      if (control->kind() == ControlKind::Button && static_cast<const Button*>(control)->Cancel) {
        static_cast<QPushButton*>(w->widget())->click();
        return;
      }
    }
    done(modal::Cancel);
    return;
  }
  // Return in a dialog presses its default button, as dialogs do everywhere; a control that
  // takes Return itself (a list, a text) has had it first.
  if (key == platform::keys::Enter && modalLoop_) {
    for (const auto& [control, w] : widgets_) {
      if (control->kind() == ControlKind::Button && static_cast<const Button*>(control)->Default &&
          control->Visible && control->Enabled) {
        static_cast<QPushButton*>(w->widget())->click();
        return;
      }
    }
  }
  // A held key repeats: each repeat is another key-down, as the game expects.
  if (key == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  bool handled = false;
  // handled is read as soon as dispatch returns, and a key the game does not take goes on to Qt's
  // default handling.
  events_.dispatch([&] { handled = form_.KeyDown(key); });
  if (!handled) QWidget::keyPressEvent(event);
}

void FormView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Resizes made by sync itself, and any resize of a window that is not Sizeable, are not written
  // into the form.
  if (syncing_ || form_.BorderStyle != FormBorder::Sizeable) return;
  // A window the player may size tells the game its new client size.
  form_.Width = appliedWidth_ = width() - 2 * form_.BorderWidth;
  form_.Height = appliedHeight_ = height() - menuHeight() - 2 * form_.BorderWidth;
  sync();
}

void FormView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (syncing_) return;
  // Recording the move in the applied values stops the next sync from moving the window back.
  form_.Left = appliedLeft_ = x();
  form_.Top = appliedTop_ = y();
}

}  // namespace ruzoror::shell
