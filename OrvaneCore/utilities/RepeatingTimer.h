#pragma once

#include "platform/system/Timer.h"

#include <chrono>

namespace orvane {

/// Runs `action` on the main queue every `interval`, first one interval from now, for as long as the returned timer
/// is held. An interval that is not positive is logged as an error and gives a timer that is not active.
[[nodiscard]] platform::Timer scheduleTimer(std::chrono::duration<double> interval, std::function<void()> action);

}  // namespace orvane
