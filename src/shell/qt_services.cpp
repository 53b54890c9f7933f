#include "shell/qt_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QUrl>
#include <utility>

#include "shell/convert.h"
#include "shell/form_view.h"
#include "shell/sdl_audio.h"

namespace ruzoror::shell {

using namespace platform;

QtServices::QtServices() : audio_(std::make_unique<SdlAudio>()) {
  clock_.start();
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
  syncAll();
  QMessageBox box(mainWindow());
  box.setWindowTitle(toQString(caption));
  box.setText(toQString(text));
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
  syncAll();
  QMessageBox::critical(mainWindow(), QCoreApplication::applicationName(), toQString(message));
}

int QtServices::showModal(Form& form) {
  return viewFor(form).execModal();
}

void QtServices::formShown(Form& form) {
  FormView& view = viewFor(form);
  view.sync();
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
  return audio_->volume();
}

void QtServices::waveOutSetVolume(std::uint32_t volume) {
  audio_->setVolume(volume);
}

bool QtServices::playWave(const std::string& image, bool loop) {
  return audio_->playWave(image, loop);
}

void QtServices::stopSound() {
  audio_->stopWave();
}

void QtServices::mediaOpen(const std::string& path) {
  audio_->mediaOpen(path);
}

void QtServices::mediaPlay(bool loop, std::function<void()> onFinished) {
  // The end of play is an event like a timer tick: an error in its handler is shown, and the
  // windows show what it changed.
  std::function<void()> finished;
  if (onFinished) finished = [this, done = std::move(onFinished)] { dispatch(done); };
  audio_->mediaPlay(loop, std::move(finished));
}

void QtServices::mediaStop() {
  audio_->mediaStop();
}

void QtServices::mediaClose() {
  audio_->mediaClose();
}

void QtServices::shellOpen(const std::string& target) {
  // A local file by its path; anything else (mail, web) is a link.
  QUrl url = QFileInfo(QString::fromStdString(target)).isAbsolute()
                 ? QUrl::fromLocalFile(QString::fromStdString(target))
                 : QUrl(QString::fromStdString(target));
  QDesktopServices::openUrl(url);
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
  font.Name = chosen.family().toStdString();
  font.Size = chosen.pixelSize() > 0 ? chosen.pixelSize()
                                     : static_cast<int>(chosen.pointSizeF() * 96 / 72 + 0.5);
  font.Bold = chosen.bold();
  font.Italic = chosen.italic();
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

void QtServices::timerChanged(Timer& timer) {
  auto& qtimer = timers_[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    QObject::connect(qtimer.get(), &QTimer::timeout, qtimer.get(),
                     [this, &timer] { dispatch([&timer] { timer.fire(); }); });
  }
  if (timer.enabled() && timer.interval() > 0)
    qtimer->start(timer.interval());  // a running timer starts its interval afresh
  else
    qtimer->stop();
}

void QtServices::timerDestroyed(Timer& timer) {
  timers_.erase(&timer);
}

}  // namespace ruzoror::shell
