#include "shell/qt_windows.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/catalogue.h"
#include "shell/control_accessibility.h"
#include "shell/convert.h"
#include "shell/form_view.h"

namespace ruzoror::shell {

using namespace platform;

QtWindows::QtWindows(EventLoop& events) : events_(events) {}

QtWindows::~QtWindows() {
  views_.clear();
}

FormView* QtWindows::viewOf(const Form& form) const {
  const auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second.get();
}

FormView& QtWindows::viewFor(Form& form) {
  auto& view = views_[&form];
  if (!view) view = std::make_unique<FormView>(form, events_, mainWindow());
  return *view;
}

QWidget* QtWindows::mainWindow() const {
  return mainForm_ ? static_cast<QWidget*>(viewOf(*mainForm_)) : nullptr;
}

void QtWindows::syncAll() {
  sinceSync_.start();
  for (auto& [form, view] : views_) view->sync();
}

void QtWindows::syncEachFrame() {
  if (!sinceSync_.isValid() || sinceSync_.elapsed() >= FrameMilliseconds) syncAll();
}

namespace {
// A message nobody will read on the screen, where the session's log keeps it.
void tellStandardError(const std::string& caption, const std::string& text) {
  QByteArray line = toQString(caption + ": " + text).toUtf8();
  line.replace("\r\n", "\n");
  std::fprintf(stderr, "%s\n", line.constData());
  std::fflush(stderr);
}
}  // namespace

MsgResult QtWindows::messageBox(const std::string& text, const std::string& caption, MsgKind kind,
                                MsgButtons buttons) {
  if (unattended_) {
    tellStandardError(caption, text);
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
  }
  const ModalScope open(*this);
  syncAll();
  QMessageBox box(mainWindow());
  box.setWindowTitle(toQString(caption));
  box.setText(toQString(text));
  // A message may name an address the player wants to copy.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  switch (kind) {
    case MsgKind::Plain:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case MsgKind::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgKind::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgKind::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgKind::Confirmation:
      box.setIcon(QMessageBox::Question);
      break;
  }
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(toQString(i18n("&Yes")));
    box.button(QMessageBox::No)->setText(toQString(i18n("&No")));
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(toQString(i18n("OK")));
  }
  const int answer = box.exec();
  if (answer == QMessageBox::Yes) return MsgResult::Yes;
  if (answer == QMessageBox::No) return MsgResult::No;
  return MsgResult::Ok;
}

void QtWindows::errorBox(const std::string& message) {
  if (unattended_) return tellStandardError(QCoreApplication::applicationName().toStdString(), message);
  const ModalScope open(*this);
  syncAll();
  QMessageBox::critical(mainWindow(), QCoreApplication::applicationName(), toQString(message));
}

int QtWindows::showModal(Form& form) {
  const ModalScope open(*this);
  FormView& view = viewFor(form);
  modalRuns_.push_back(&view);
  const int result = view.execModal();
  std::erase(modalRuns_, &view);
  // Windows that belonged to it stay open and now stand over the main window.
  if (view.windowHandle()) {
    QWindow* main = mainWindow() ? mainWindow()->windowHandle() : nullptr;
    for (auto& [shown, other] : views_)
      if (other->windowHandle() && other->windowHandle()->transientParent() == view.windowHandle())
        other->windowHandle()->setTransientParent(main != other->windowHandle() ? main : nullptr);
  }
  return result;
}

void QtWindows::formShown(Form& form) {
  FormView& view = viewFor(form);
  view.sync();
  // A window shown while a modal one runs belongs to the modal one, which then does not block
  // it: the player can use both, as the game expects of a window it shows from a dialog.
  if (!modalRuns_.empty() && modalRuns_.back() != &view) {
    view.winId();  // the native window, made now so that it can be given its owner
    view.windowHandle()->setTransientParent(modalRuns_.back()->windowHandle());
  }
  view.show();
  if (QGuiApplication::platformName() != "offscreen") {  // which cannot stack windows
    view.raise();
    view.activateWindow();
  }
}

void QtWindows::formHidden(Form& form) {
  if (FormView* view = viewOf(form)) view->hide();
}

void QtWindows::formDestroyed(Form& form) {
  if (auto it = views_.find(&form); it != views_.end()) {
    // The window may be deleted from inside one of its own events.
    it->second.release()->deleteLater();
    views_.erase(it);
  }
}

std::optional<Color> QtWindows::chooseColor(Color initial) {
  syncAll();
  const QColor chosen = QColorDialog::getColor(toQColor(initial), QApplication::activeWindow());
  if (!chosen.isValid()) return std::nullopt;
  return rgb(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<Font> QtWindows::chooseFont(const Font& initial) {
  syncAll();
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, toQFont(initial), QApplication::activeWindow());
  if (!ok) return std::nullopt;
  Font font = initial;
  font.Name = fromQString(chosen.family());
  font.Size = chosen.pixelSize() > 0 ? chosen.pixelSize()
                                     : static_cast<int>(chosen.pointSizeF() * 96 / 72 + 0.5);
  font.Bold = chosen.bold();
  font.Italic = chosen.italic();
  font.Underline = chosen.underline();
  font.StrikeOut = chosen.strikeOut();
  return font;
}

std::optional<std::string> QtWindows::chooseFileToOpen(const std::string& caption,
                                                      const std::string& filter) {
  syncAll();
  const QString chosen =
      QFileDialog::getOpenFileName(QApplication::activeWindow(), toQString(caption),
                                   QDir::homePath(), toQString(filter));
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen).toStdString();
}

std::optional<std::string> QtWindows::chooseFileToSave(const std::string& caption,
                                                      const std::string& filter,
                                                      const std::string& name) {
  syncAll();
  const QString chosen = QFileDialog::getSaveFileName(
      QApplication::activeWindow(), toQString(caption),
      QDir::home().filePath(toQString(name)), toQString(filter));
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen).toStdString();
}

}  // namespace ruzoror::shell

namespace ruzoror::shell {

void QtWindows::announce(const std::string& text) {
  // Told in the window the player is in (a screen reader hears the active window only): a modal
  // dialog's when one is open, else the main window.
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = mainWindow();
  if (!window) return;
  auto* found = window->findChild<QWidget*>(NoticeObjectName, Qt::FindDirectChildrenOnly);
  if (!found) {
    // One pixel in a corner, painting nothing and taking no click: there for screen readers.
    found = new QWidget(window);
    found->setObjectName(NoticeObjectName);
    found->setGeometry(0, 0, 1, 1);
    found->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // What one turn of the event loop tells goes out as one notice (a clue's result and the Honor
  // Roll place it earned): a second name set before the screen reader has read the first would
  // take its place unheard.
  const QString said = toQString(text);
  if (!pendingNotice_.isEmpty()) {
    pendingNotice_ += ' ' + said;
    return;
  }
  pendingNotice_ = said;
  // Shown once the window shows what the move did, the cursor's focus included: a screen reader
  // cuts off what it is saying when the focus moves, and the notice is said after the cell.
  const QPointer<QWidget> notice = found;
  QTimer::singleShot(0, found, [this, notice] {
    const QString all = std::exchange(pendingNotice_, QString());
    if (!notice) return;
    syncAll();
    notice->setAccessibleName(all);
    // A screen reader speaks a notification as it comes into sight: it comes again each time.
    notice->hide();
    notice->show();
  });
}

}  // namespace ruzoror::shell
