// The event loop as the game sees it: letting pending window messages run, the clock, the
// timers' ticks, the cursor, the beep, the end of the program, and every event handler run
// through dispatch so that an error in one is shown and the program goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/timer.h"

namespace ruzoror::platform {

enum class Cursor { Default, HourGlass };

// Application-wide settings the original kept on its application object.
struct ApplicationSettings {
  std::string Title;
  int HintHidePause = 2500;  // milliseconds a hover hint stays up
  bool ShowHint = true;      // hover hints anywhere in the application
};

class EventLoop : public TimerDriver {
 public:
  ApplicationSettings Application;

  // Lets pending window messages run: repaints, input, timer ticks.
  virtual void processMessages() = 0;
  // Busy wait that keeps processing window messages until more than `milliseconds` have passed
  // on the tick counter.
  virtual void waitProcessingMessages(std::uint32_t milliseconds);
  // Waits without letting messages run: a short pause inside a loop that lets them run itself.
  virtual void pause(std::uint32_t milliseconds);
  // Milliseconds since some fixed moment; wraps around like the system tick counter.
  std::uint32_t tickCount() override = 0;
  // A seed for the random generator taken from the clock.
  virtual std::uint32_t clockSeed() = 0;
  // Ends the message loop (the main window has closed).
  virtual void quit() = 0;

  virtual void setCursor(Cursor cursor) = 0;
  virtual void beep() = 0;

  // Runs one event handler (a menu command, a key, a timer tick, a drop). An exception that
  // escapes it is shown in the standard error box and the program goes on.
  void dispatch(const std::function<void()>& handler);

 protected:
  // A handler dispatched ended with this error: the standard error box shows it.
  virtual void handlerFailed(const std::string& message) = 0;
  // After every dispatched event: the window layer shows the new state.
  virtual void eventHandled() {}
};

}  // namespace ruzoror::platform
