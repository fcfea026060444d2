/*
 * Serves the steady clock, or a time held in one atomic that replaces it while set.
 */
#include "platform/system/Clock.h"

#include "platform/base/Conversion.h"

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

constexpr Clock::TimePoint kRealTime = Clock::TimePoint::min();
std::atomic<Clock::TimePoint> virtualTime = kRealTime;

}  // namespace

Clock::TimePoint Clock::now() noexcept {
    // Read once, so that a concurrent return to real time cannot slip the marker out as a time.
    const TimePoint time = virtualTime;
    return time == kRealTime ? std::chrono::steady_clock::now() : time;
}

Clock::Duration Clock::seconds(double count) noexcept {
    // 1.5 gives 1,500,000,000 ns; -1 gives zero.
    return std::clamp<Duration>(Duration(saturatingCast<Duration::rep>(std::round(count * 1e9))), Duration::zero(),
                                std::chrono::years(100));
}

void Clock::setVirtualTime(TimePoint time) noexcept {
    virtualTime = time;
}
void Clock::useRealTime() noexcept {
    virtualTime = kRealTime;
}

}  // namespace platform
