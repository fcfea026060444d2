#pragma once

#include "platform/system/Clock.h"

#include <functional>

// Stands in for the event loop. The clock is virtual in every test and moves only through `advanceTime`.
namespace test {

/// Lets the shared task pool and the main queue work until neither has anything due.
void settle();

/// Moves the clock on, running each timer at its own time. Does not wait for the task pool.
void advanceTime(platform::Clock::Duration duration);

/// Drains the main queue until `condition` holds, for work on threads of its own. False after a minute of real time.
[[nodiscard]] bool runUntil(const std::function<bool()>& condition);

}  // namespace test
