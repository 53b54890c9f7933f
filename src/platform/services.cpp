/*
 * Implements the parts of Services that need no platform code of their own. waitProcessingMessages
 * keeps the event loop running for a span of ticks, while pause blocks the thread without running
 * it. ModalScope counts open modal windows in the shared openModals_, telling OnModalWindows only
 * on the first open and the last close, and dispatch turns any exception a handler throws into an
 * error box.
 */
#include "platform/services.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>

namespace ruzoror::platform {

void Services::waitProcessingMessages(std::uint32_t milliseconds) {
  const std::uint32_t start = tickCount();
  for (;;) {
    // The tick counter wraps; the difference is taken as a signed distance either way.
    const auto elapsed = static_cast<std::int32_t>(tickCount() - start);
    // The absolute distance also ends the wait if the clock appears to step backwards.
    if (static_cast<std::uint32_t>(std::abs(static_cast<long long>(elapsed))) > milliseconds) break;
    processMessages();
  }
}

void Services::pause(std::uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Services::ModalScope::ModalScope(Services& services) : services_(services) {
  // The post-increment reports only the step from 0 to 1, so nested scopes report once.
  if (services_.openModals_++ == 0 && services_.OnModalWindows) services_.OnModalWindows(true);
}

Services::ModalScope::~ModalScope() {
  if (--services_.openModals_ == 0 && services_.OnModalWindows) services_.OnModalWindows(false);
}

void Services::dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    errorBox(error.what());
  } catch (...) {
    errorBox("Unknown error");
  }
  // Runs whether the handler returned or threw.
  eventHandled();
}

}  // namespace ruzoror::platform
