#include "shell/qt_event_loop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include "shell/qt_windows.h"

namespace ruzoror::shell {

using namespace platform;

QtEventLoop::QtEventLoop(QtWindows& windows) : windows_(windows) {
  clock_.start();
}

QtEventLoop::~QtEventLoop() {
  timers_.clear();
  if (waitCursor_) QGuiApplication::restoreOverrideCursor();
}

void QtEventLoop::handlerFailed(const std::string& message) {
  windows_.errorBox(message);
}

void QtEventLoop::eventHandled() {
  windows_.syncAll();
}

void QtEventLoop::quit() {
  quitRequested_ = true;
  // Outside any event loop (before the program's loop has started) the flag is enough: an exit
  // asked for now would end the next loop to start instead.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtEventLoop::processMessages() {
  // Long steps let messages run very often; the window is brought up to date once a frame,
  // which is all the eye can see, and input, paints and ticks are delivered every time.
  windows_.syncEachFrame();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventLoop::waitProcessingMessages(std::uint32_t milliseconds) {
  // The event loop waits without spinning and keeps delivering input, paints and ticks.
  windows_.syncAll();
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(milliseconds) + 1, &loop, &QEventLoop::quit);
  loop.exec();
}

std::uint32_t QtEventLoop::tickCount() {
  return static_cast<std::uint32_t>(clock_.elapsed());
}

std::uint32_t QtEventLoop::clockSeed() {
  return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

void QtEventLoop::setCursor(Cursor cursor) {
  const bool wait = cursor == Cursor::HourGlass;
  if (wait == waitCursor_) return;
  waitCursor_ = wait;
  if (wait)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

void QtEventLoop::beep() {
  QApplication::beep();
}

void QtEventLoop::timerChanged(Timer& timer) {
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

void QtEventLoop::timerDestroyed(Timer& timer) {
  timers_.erase(&timer);
}

}  // namespace ruzoror::shell
