// A window timer: an interval in milliseconds, an enabled switch and a tick handler.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ruzoror::platform {

class Timer;

// Whatever makes timers tick: the Qt event loop in the program, a manual clock in tests.
class TimerDriver {
 public:
  virtual ~TimerDriver() = default;
  // The timer was switched on, switched off or given a new interval. A timer that is on
  // starts its whole interval afresh from now.
  virtual void timerChanged(Timer& timer) = 0;
  virtual void timerDestroyed(Timer& timer) = 0;
  // Milliseconds on the driver's clock: what a timer measures the time it has left by.
  virtual std::uint32_t tickCount() = 0;
};

class Timer {
 public:
  Timer(TimerDriver& driver, std::string name, int interval, bool enabled = true);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  bool enabled() const { return enabled_; }
  int interval() const { return interval_; }
  // What a driver waits for the next tick: the interval, or the shorter rest of a resumed one.
  int wait() const { return resumedWait_ ? resumedWait_ : interval_; }

  // Switching a running timer off and on again restarts its interval, as does a new interval.
  void setEnabled(bool enabled);
  void setInterval(int milliseconds);
  // Milliseconds until a running timer ticks next; 0 when it is off.
  int remaining() const;
  // Switches the timer on to tick first after `milliseconds` (at least 1, at most the interval),
  // then every interval as before: a timer switched off and resumed so keeps the time it had
  // left. Switching it or setting an interval before that tick restarts the whole interval.
  void resumeAfter(int milliseconds);

  std::function<void()> OnTimer;

  // Called by the driver when the interval has passed.
  void fire();

 private:
  TimerDriver& driver_;
  std::string name_;
  int interval_;
  bool enabled_;
  // When the running interval started, on the driver's clock.
  std::uint32_t startedAt_ = 0;
  // The first wait of a resumed timer, until it ticks; 0 when none is pending.
  int resumedWait_ = 0;
};

}  // namespace ruzoror::platform
