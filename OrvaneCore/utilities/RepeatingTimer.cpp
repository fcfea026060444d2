/*
 * Starts a repeating timer for a positive interval and logs an error for any other.
 */
#include "OrvaneCore/utilities/RepeatingTimer.h"

#include "platform/system/SystemLog.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvane {

platform::Timer scheduleTimer(std::chrono::duration<double> interval, std::function<void()> action) {
    // Keeps the due time within the clock's range.
    constexpr std::chrono::duration<double> kLongestInterval = std::chrono::years(50);

    platform::Timer timer;
    // NaN fails this comparison too and so ends in the error branch.
    if (interval.count() > 0) {
        // Rounding up keeps a positive interval shorter than one clock tick from becoming zero.
        timer.startRepeating(std::chrono::ceil<platform::Clock::Duration>(std::min(interval, kLongestInterval)),
                             std::move(action));
    } else {
        platform::SystemLog::write({platform::SystemLog::Level::error, "Default",
                                    fmt::format("A timer cannot repeat every {} seconds.", interval.count())});
    }
    return timer;
}

}  // namespace orvane
