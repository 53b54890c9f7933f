/*
 * Holds the loop's shared parts: a wait that keeps messages running, a plain sleep, and a wrapper
 * that turns a handler's exception into the error box.
 */
#include "platform/event_loop.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>

#include "platform/catalogue.h"

namespace ruzoror::platform {

void EventLoop::waitProcessingMessages(std::uint32_t milliseconds) {
  const std::uint32_t start = tickCount();
  for (;;) {
    // The tick counter wraps; the difference is taken as a signed distance either way.
    const auto elapsed = static_cast<std::int32_t>(tickCount() - start);
    // With start 0xFFFFFFF0 and now 0x10, the difference is 32.
    if (static_cast<std::uint32_t>(std::abs(static_cast<long long>(elapsed))) > milliseconds) break;
    processMessages();
  }
}

void EventLoop::pause(std::uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void EventLoop::dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    handlerFailed(error.what());
  } catch (...) {
    handlerFailed(i18n("Unknown error"));
  }
  // This also runs after a failed handler.
  eventHandled();
}

}  // namespace ruzoror::platform
