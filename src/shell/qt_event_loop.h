// The event loop of the real program: Qt's, with QTimers ticking the game's timers, and every
// event it hands the game followed by the windows showing what the event changed.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <map>
#include <memory>

#include "platform/event_loop.h"

namespace ruzoror::shell {

class QtWindows;

class QtEventLoop : public virtual platform::EventLoop {
 public:
  // `windows` show the state after every event, and the error box for an event that failed.
  explicit QtEventLoop(QtWindows& windows);
  ~QtEventLoop() override;
  QtEventLoop(const QtEventLoop&) = delete;
  QtEventLoop& operator=(const QtEventLoop&) = delete;

  bool quitRequested() const { return quitRequested_; }

  void processMessages() override;
  void waitProcessingMessages(std::uint32_t milliseconds) override;
  std::uint32_t tickCount() override;
  std::uint32_t clockSeed() override;
  void quit() override;
  void setCursor(platform::Cursor cursor) override;
  void beep() override;
  void timerChanged(platform::Timer& timer) override;
  void timerDestroyed(platform::Timer& timer) override;

 protected:
  void handlerFailed(const std::string& message) override;
  void eventHandled() override;

 private:
  QtWindows& windows_;
  std::map<const platform::Timer*, std::unique_ptr<QTimer>> timers_;
  QElapsedTimer clock_;
  bool quitRequested_ = false;
  bool waitCursor_ = false;
};

}  // namespace ruzoror::shell
