// A window timer: an interval in milliseconds, an enabled switch and a tick handler.
#pragma once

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

  // Switching a running timer off and on again restarts its interval, as does a new interval.
  void setEnabled(bool enabled);
  void setInterval(int milliseconds);

  std::function<void()> OnTimer;

  // Called by the driver when the interval has passed.
  void fire();

 private:
  TimerDriver& driver_;
  std::string name_;
  int interval_;
  bool enabled_;
};

}  // namespace ruzoror::platform
