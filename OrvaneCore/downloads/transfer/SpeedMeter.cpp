/*
 * Derives a speed from a sliding window of byte counts, then smooths it across calls.
 */
#include "OrvaneCore/downloads/transfer/SpeedMeter.h"

namespace orvane {

namespace {

constexpr std::chrono::milliseconds kSampleInterval{500};
// Twenty samples span 19 intervals, so a full window covers at least 9.5 seconds.
constexpr std::size_t kMaxSamples = 20;
constexpr double kSmoothingFactor = 0.85;  ///< The weight of the previous speed.

}  // namespace

void SpeedMeter::recordSample(platform::Clock::TimePoint now, std::int64_t bytesWritten) {
    if (!samples_.empty() && now - samples_.back().instant < kSampleInterval)
        return;
    samples_.push_back({now, bytesWritten});
    if (samples_.size() > kMaxSamples)
        samples_.pop_front();
}

std::optional<double> SpeedMeter::currentSpeed() {
    if (samples_.size() < 2)
        return std::nullopt;
    // Samples lie at least 500 ms apart, so the divisor below cannot be zero.
    const std::chrono::duration<double> elapsed = samples_.back().instant - samples_.front().instant;
    const double rate =
        static_cast<double>(samples_.back().bytesWritten - samples_.front().bytesWritten) / elapsed.count();
    // With a previous speed of 1000 and a rate of 2000, the result is 850 + 300 = 1150.
    smoothedSpeed_ = smoothedSpeed_ ? kSmoothingFactor * *smoothedSpeed_ + (1 - kSmoothingFactor) * rate : rate;
    return smoothedSpeed_;
}

}  // namespace orvane
