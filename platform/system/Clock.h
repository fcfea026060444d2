#pragma once

#include <chrono>

namespace platform {

/// The monotonic time that timers run on. Tests replace it with a virtual time that moves only when told to.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    [[nodiscard]] static TimePoint now() noexcept;
    /// A number of seconds as a duration, held between zero and a century; NaN gives zero.
    [[nodiscard]] static Duration seconds(double count) noexcept;

    /// Stops the clock at `time`, until the next call.
    static void setVirtualTime(TimePoint time) noexcept;
    static void useRealTime() noexcept;
};

}  // namespace platform
