// The in-memory event loop: a manual clock that fires the timers in time order.
#include <algorithm>

#include "platform/memory/memory_services.h"

namespace ruzoror::platform {

void MemoryServices::processMessages() {
  ++ProcessMessagesCalls;
  runTimersUntil(Now + IdleStep);
}

void MemoryServices::advance(std::uint32_t milliseconds) {
  runTimersUntil(Now + milliseconds);
}

void MemoryServices::runTimersUntil(std::uint64_t time) {
  for (;;) {
    Timer* next = nullptr;
    std::uint64_t nextDue = 0;
    for (Timer* timer : timers_) {
      const auto it = due_.find(timer);
      if (it == due_.end() || it->second > time || firing_.count(timer)) continue;
      if (!next || it->second < nextDue) {
        next = timer;
        nextDue = it->second;
      }
    }
    if (!next) break;
    Now = std::max(Now, nextDue);
    // The next tick is due one interval on; a handler that restarts the timer moves it again.
    due_[next] = nextDue + static_cast<std::uint64_t>(next->interval());
    firing_.insert(next);
    dispatch([next] { next->fire(); });
    firing_.erase(next);
  }
  Now = std::max(Now, time);
}

std::optional<std::uint64_t> MemoryServices::nextTick(const Timer& timer) const {
  const auto it = due_.find(&timer);
  if (it == due_.end()) return std::nullopt;
  return it->second;
}

void MemoryServices::timerChanged(Timer& timer) {
  if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) timers_.push_back(&timer);
  if (timer.enabled() && timer.interval() > 0)
    due_[&timer] = Now + static_cast<std::uint64_t>(timer.wait());
  else
    due_.erase(&timer);
}

void MemoryServices::timerDestroyed(Timer& timer) {
  std::erase(timers_, &timer);
  due_.erase(&timer);
}

}  // namespace ruzoror::platform
