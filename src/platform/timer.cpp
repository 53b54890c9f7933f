#include "platform/timer.h"

#include <algorithm>

namespace ruzoror::platform {

Timer::Timer(TimerDriver& driver, std::string name, int interval, bool enabled)
    : driver_(driver), name_(std::move(name)), interval_(interval), enabled_(enabled) {
  driver_.timerChanged(*this);
}

Timer::~Timer() {
  driver_.timerDestroyed(*this);
}

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  resumedWait_ = 0;
  startedAt_ = driver_.tickCount();
  driver_.timerChanged(*this);
}

void Timer::setInterval(int milliseconds) {
  if (milliseconds == interval_ && !resumedWait_) return;
  // A resumed wait ends here too: a running timer starts its whole interval afresh.
  resumedWait_ = 0;
  interval_ = milliseconds;
  startedAt_ = driver_.tickCount();
  driver_.timerChanged(*this);
}

int Timer::remaining() const {
  if (!enabled_ || interval_ <= 0) return 0;
  const auto elapsed = static_cast<std::int64_t>(driver_.tickCount() - startedAt_);
  const int waiting = wait();
  return static_cast<int>(std::clamp<std::int64_t>(waiting - elapsed, 0, waiting));
}

void Timer::resumeAfter(int milliseconds) {
  enabled_ = true;
  const int rest = std::clamp(milliseconds, 1, std::max(interval_, 1));
  resumedWait_ = rest == interval_ ? 0 : rest;
  startedAt_ = driver_.tickCount();
  driver_.timerChanged(*this);
}

void Timer::fire() {
  startedAt_ = driver_.tickCount();
  if (resumedWait_) {
    // The resumed wait is over: from here on the timer ticks every whole interval again.
    resumedWait_ = 0;
    driver_.timerChanged(*this);
  }
  if (enabled_ && interval_ > 0 && OnTimer) OnTimer();
}

}  // namespace ruzoror::platform
