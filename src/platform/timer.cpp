#include "platform/timer.h"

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
  driver_.timerChanged(*this);
}

void Timer::setInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  driver_.timerChanged(*this);
}

void Timer::fire() {
  if (enabled_ && interval_ > 0 && OnTimer) OnTimer();
}

}  // namespace ruzoror::platform
