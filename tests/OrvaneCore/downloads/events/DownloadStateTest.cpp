/*
 * Checks the values that describe a download: progress derived from byte counts, the speed
 * measured from timed samples, and the equality of states. Everything is computed from fixed
 * numbers and made-up times, so no test waits or touches the network.
 */
#include "OrvaneCore/downloads/events/DownloadState.h"
#include "OrvaneCore/downloads/transfer/SpeedMeter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {

namespace {

using namespace std::chrono_literals;

TEST(DownloadStateTest, DerivesFractionAndEstimate) {
    // Subtracting received bytes from this total would overflow. A total of zero or less gives no
    // fraction and 0 seconds left.
    constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
    const TaskProgress cases[] = {
        {0, 1000, 0.0, {}, {}}, {250, 1000, 0.25, 50.0, 15.0}, {1500, 1000, 1.0, 100.0, 0.0}, {5, 0, {}, 10.0, 0.0},
        {5, {}, {}, 10.0, {}},  {5, 10, 0.5, 0.0, {}},         {5, kLowest, {}, 10.0, 0.0},
    };
    // Each row is input and result at once: bytes, total and speed go in, and fraction and time
    // left must come out. For 250 of 1000 bytes at 50 per second that is 0.25 and 750 / 50 = 15
    // seconds. A speed of zero gives no estimate.
    for (const TaskProgress& expected : cases)
        EXPECT_EQ(TaskProgress::measured(expected.bytesReceived, expected.totalBytes, expected.bytesPerSecond),
                  expected);
}

TEST(SpeedMeterTest, SpeedIsSmoothedOverTheLatestSamples) {
    const platform::Clock::TimePoint start;
    SpeedMeter meter;
    meter.recordSample(start, 0);
    // Comes too soon after the first sample and must be dropped entirely. If it counted, the next
    // speed would not be 100.
    meter.recordSample(start + 499ms, 9999);
    EXPECT_EQ(meter.currentSpeed(), std::nullopt);
    meter.recordSample(start + 1s, 100);
    EXPECT_EQ(meter.currentSpeed(), 100.0);
    // These samples grow by 1000 bytes a second. Measured from the one at 1 s, the rate would be
    // 20900 / 20 = 1045, so that sample must have dropped out. The result is 85 + 150 = 235;
    // smoothing at every sample would have come close to 1000.
    for (int second = 2; second <= 21; ++second)
        meter.recordSample(start + second * 1s, second * 1000);
    EXPECT_DOUBLE_EQ(meter.currentSpeed().value(), 0.85 * 100 + 0.15 * 1000);
}

TEST(DownloadStateTest, StatesCompareByCaseAndPayload) {
    const std::vector states{DownloadState::queued(),
                             DownloadState::running({1}),
                             DownloadState::running({2}),
                             DownloadState::paused({1}),
                             DownloadState::cancelled(),
                             DownloadState::failed(DownloadError::cancelled()),
                             DownloadState::failed(DownloadError::network("a")),
                             DownloadState::failed(DownloadError::network("b")),
                             DownloadState::failed(DownloadError::unknown("a")),
                             DownloadState::failed(DownloadError::checksumMismatch("a", "b")),
                             DownloadState::failed(DownloadError::checksumMismatch("b", "a"))};
    // A count of 1 means that a state equals itself and no other, even where only the error's case
    // or the order of its two texts differs.
    for (const DownloadState& state : states)
        EXPECT_EQ(std::ranges::count(states, state), 1);
    // Only two of these states are running, so `isDownloading` holds for one of the others as
    // well.
    EXPECT_EQ(std::ranges::count_if(states, &DownloadState::isDownloading), 3);
}

}  // namespace

}  // namespace orvane
