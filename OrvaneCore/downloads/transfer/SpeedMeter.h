#pragma once

#include "platform/system/Clock.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace orvane {

/// The smoothed speed of a transfer over about its last ten seconds.
class SpeedMeter {
public:
    /// Notes the byte count, at most twice a second.
    void recordSample(platform::Clock::TimePoint now, std::int64_t bytesWritten);

    /// Bytes per second; none before two samples. Each call moves the smoothed value towards the measured one.
    [[nodiscard]] std::optional<double> currentSpeed();

private:
    struct Sample {
        platform::Clock::TimePoint instant;
        std::int64_t bytesWritten;
    };

    std::deque<Sample> samples_;
    std::optional<double> smoothedSpeed_;
};

}  // namespace orvane
