#include "shell/qt_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLibrary>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QStorageInfo>
#include <QThread>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "shell/audio_output.h"
#include "shell/convert.h"
#include "shell/form_view.h"

namespace ruzoror::shell {

using namespace platform;

QtServices::QtServices() {
  clock_.start();
}

AudioOutput* QtServices::audio() {
  if (audioLoaded_) return audio_.get();
  audioLoaded_ = true;
  // The first sound loads the sound module and opens the device; until then the volume is only
  // remembered. Without the module the program goes on silently.
  const QString path = QCoreApplication::applicationDirPath() + "/" + SoundModule;
  QLibrary module(path);
  if (auto make = reinterpret_cast<MakeAudioOutput>(module.resolve(MakeAudioOutputSymbol))) {
    audio_.reset(make());
    audio_->setVolume(volume_);
  } else {
    std::fprintf(stderr, "ruzoror: no sound: %s\n", qPrintable(module.errorString()));
  }
  return audio_.get();
}

QtServices::~QtServices() {
  timers_.clear();
  views_.clear();
  if (waitCursor_) QGuiApplication::restoreOverrideCursor();
}

FormView* QtServices::viewOf(const Form& form) const {
  const auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second.get();
}

FormView& QtServices::viewFor(Form& form) {
  auto& view = views_[&form];
  if (!view) view = std::make_unique<FormView>(form, *this, mainWindow());
  return *view;
}

QWidget* QtServices::mainWindow() const {
  return mainForm_ ? static_cast<QWidget*>(viewOf(*mainForm_)) : nullptr;
}

void QtServices::syncAll() {
  lastSync_ = clock_.elapsed();
  for (auto& [form, view] : views_) view->sync();
}

MsgResult QtServices::messageBox(const std::string& text, const std::string& caption, MsgKind kind,
                                 MsgButtons buttons) {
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
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int answer = box.exec();
  if (answer == QMessageBox::Yes) return MsgResult::Yes;
  if (answer == QMessageBox::No) return MsgResult::No;
  return MsgResult::Ok;
}

void QtServices::errorBox(const std::string& message) {
  const ModalScope open(*this);
  syncAll();
  QMessageBox::critical(mainWindow(), QCoreApplication::applicationName(), toQString(message));
}

int QtServices::showModal(Form& form) {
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

void QtServices::formShown(Form& form) {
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

void QtServices::formHidden(Form& form) {
  if (FormView* view = viewOf(form)) view->hide();
}

void QtServices::formDestroyed(Form& form) {
  if (auto it = views_.find(&form); it != views_.end()) {
    // The window may be deleted from inside one of its own events.
    it->second.release()->deleteLater();
    views_.erase(it);
  }
}

void QtServices::quit() {
  quitRequested_ = true;
  // Outside any event loop (before the program's loop has started) the flag is enough: an exit
  // asked for now would end the next loop to start instead.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtServices::processMessages() {
  // Long steps let messages run very often; the window is brought up to date once a frame,
  // which is all the eye can see, and input, paints and ticks are delivered every time.
  if (clock_.elapsed() - lastSync_ >= FrameMilliseconds) syncAll();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtServices::waitProcessingMessages(std::uint32_t milliseconds) {
  // The event loop waits without spinning and keeps delivering input, paints and ticks.
  syncAll();
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(milliseconds) + 1, &loop, &QEventLoop::quit);
  loop.exec();
}

std::uint32_t QtServices::tickCount() {
  return static_cast<std::uint32_t>(clock_.elapsed());
}

std::uint32_t QtServices::clockSeed() {
  return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

void QtServices::setCursor(Cursor cursor) {
  const bool wait = cursor == Cursor::HourGlass;
  if (wait == waitCursor_) return;
  waitCursor_ = wait;
  if (wait)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

void QtServices::beep() {
  QApplication::beep();
}

std::uint32_t QtServices::waveOutGetVolume() {
  return volume_;
}

void QtServices::waveOutSetVolume(std::uint32_t volume) {
  volume_ = volume;
  if (audio_) audio_->setVolume(volume);
}

bool QtServices::playWave(const std::string& image, bool loop) {
  AudioOutput* out = audio();
  return out && out->playWave(image, loop);
}

void QtServices::stopSound() {
  if (audio_) audio_->stopWave();
}

void QtServices::mediaOpen(const std::string& path) {
  if (AudioOutput* out = audio()) out->mediaOpen(path);
}

void QtServices::mediaPlay(bool loop, std::function<void()> onFinished) {
  AudioOutput* out = audio();
  if (!out) return;
  // The end of play is an event like a timer tick: an error in its handler is shown, and the
  // windows show what it changed.
  std::function<void()> finished;
  if (onFinished) finished = [this, done = std::move(onFinished)] { dispatch(done); };
  out->mediaPlay(loop, std::move(finished));
}

void QtServices::mediaStop() {
  if (audio_) audio_->mediaStop();
}

void QtServices::mediaClose() {
  if (audio_) audio_->mediaClose();
}

bool QtServices::shellOpen(const std::string& target) {
  // A local file by its path; anything else (mail, web) is a link.
  QUrl url = QFileInfo(QString::fromStdString(target)).isAbsolute()
                 ? QUrl::fromLocalFile(QString::fromStdString(target))
                 : QUrl(QString::fromStdString(target));
  return QDesktopServices::openUrl(url);
}

Size QtServices::workArea() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  return {area.width(), area.height()};
}

int QtServices::textWidth(const platform::Font& font, const std::string& text) {
  return QFontMetrics(toQFont(font)).horizontalAdvance(toQString(text));
}

Size QtServices::screenSize() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {screen.width(), screen.height()};
}

std::optional<Color> QtServices::chooseColor(Color initial) {
  syncAll();
  const QColor chosen = QColorDialog::getColor(toQColor(initial), QApplication::activeWindow());
  if (!chosen.isValid()) return std::nullopt;
  return rgb(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<Font> QtServices::chooseFont(const Font& initial) {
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

bool QtServices::isBitmap(const std::string& bytes) {
  QImage image;
  return image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size()), "BMP");
}

std::string QtServices::executablePath() {
  return QCoreApplication::applicationFilePath().toStdString();
}

namespace {
// Mounts that hold no files of the player's: the kernel's views of itself, scratch space in
// memory, and read-only package images.
bool isPseudoFileSystem(const QStorageInfo& volume) {
  static const QSet<QByteArray> types = {
      "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
      "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
      "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",   "rpc_pipefs",
      "securityfs", "squashfs",    "sysfs",    "tmpfs",    "tracefs"};
  if (types.contains(volume.fileSystemType())) return true;
  const QString root = volume.rootPath();
  for (const char* system : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot"}) {
    const QString folder = QString::fromLatin1(system);
    if (root == folder || root.startsWith(folder + '/'))
      return !root.startsWith(QStringLiteral("/run/media/"));  // where desktops mount sticks
  }
  return false;
}
}  // namespace

std::vector<std::string> QtServices::places() {
  std::vector<std::string> found{"/"};
  auto add = [&found](const QString& path) {
    const std::string folder = QFile::encodeName(QDir::cleanPath(path)).toStdString();
    if (!folder.empty() && std::find(found.begin(), found.end(), folder) == found.end())
      found.push_back(folder);
  };
  add(QDir::homePath());
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // Single files mounted over others (a container's /etc/hosts) are no places.
    if (!volume.isValid() || !volume.isReady() || isPseudoFileSystem(volume) ||
        !QFileInfo(volume.rootPath()).isDir())
      continue;
    add(volume.rootPath());
  }
  return found;
}

void QtServices::timerChanged(Timer& timer) {
  auto& qtimer = timers_[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    QObject::connect(qtimer.get(), &QTimer::timeout, qtimer.get(),
                     [this, &timer] { dispatch([&timer] { timer.fire(); }); });
  }
  if (timer.enabled() && timer.interval() > 0)
    qtimer->start(timer.wait());  // a running timer starts its interval afresh
  else
    qtimer->stop();
}

void QtServices::timerDestroyed(Timer& timer) {
  timers_.erase(&timer);
}

}  // namespace ruzoror::shell
