#include "Penloom/engines/BandPace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace penloom {
namespace {

using std::chrono::microseconds;
using std::chrono::nanoseconds;

/// How one band's thread runs: when it begins after the round is handed out, and how long a unit of work takes it.
/// A band also takes half a microsecond whatever its work, as a real one does to look at its rows and the clock.
struct Thread {
    double startMicroseconds, microsecondsPerWork;
};
constexpr double kMicrosecondsPerBand = 0.5;

/// Cuts `total` work in rows of `rowWork` into bands by the pace, as a step does (to the row boundary nearest each
/// share), and feeds the pace what the threads then take; tells the works of the last step.
std::vector<std::size_t> runSteps(BandPace& pace, const std::vector<Thread>& threads, int steps,
                                  std::size_t rowWork = 100, std::size_t total = 20'000) {
    const std::size_t bandCount = threads.size();
    std::vector<std::size_t> works(bandCount, total / bandCount);
    for (int step = 0; step < steps; ++step) {
        const std::vector<double> shares = pace.sharesOf(static_cast<double>(total), bandCount);
        if (!shares.empty()) {
            double goal = 0;
            std::size_t done = 0;
            for (std::size_t band = 0; band + 1 < bandCount; ++band) {
                goal += shares[band];
                std::size_t end = done;
                while (end + rowWork <= total && static_cast<double>(end) + static_cast<double>(rowWork) / 2 < goal)
                    end += rowWork;
                works[band] = end - done;
                done = end;
            }
            works[bandCount - 1] = total - done;
        }
        std::vector<BandPace::Clock::duration> starts, times;
        for (std::size_t band = 0; band < bandCount; ++band) {
            const auto nanosecondsOf = [](double us) { return nanoseconds(std::llround(us * 1000)); };
            starts.push_back(nanosecondsOf(threads[band].startMicroseconds));
            times.push_back(nanosecondsOf(kMicrosecondsPerBand +
                                          threads[band].microsecondsPerWork * static_cast<double>(works[band])));
        }
        pace.record(works, starts, times);
    }
    return works;
}

/// When the last of the bands ends.
double endOf(const std::vector<Thread>& threads, const std::vector<std::size_t>& works) {
    double end = 0;
    for (std::size_t band = 0; band < threads.size(); ++band)
        end = std::max(end, threads[band].startMicroseconds + kMicrosecondsPerBand +
                                threads[band].microsecondsPerWork * static_cast<double>(works[band]));
    return end;
}

TEST(BandPaceTest, SharesEndTheBandsTogether) {
    BandPace pace;
    EXPECT_TRUE(pace.sharesOf(1000, 4).empty()) << "no pace known yet";

    // The thread that hands out the round begins at once and runs fastest; the others begin later.
    const std::vector<Thread> threads{{0.3, 0.010}, {1.2, 0.013}, {1.4, 0.013}, {1.8, 0.014}};
    const std::vector<std::size_t> works = runSteps(pace, threads, 20);
    EXPECT_EQ(std::accumulate(works.begin(), works.end(), std::size_t{0}), 20'000U);
    EXPECT_GT(works[0], works[3]);
    const std::vector<std::size_t> equal(4, 5'000);
    // Equal work ends with the slowest thread at 72.3 µs; cut without rows, all would end at 63.1 µs, and a row
    // takes a thread at most 1.4 µs.
    EXPECT_GT(endOf(threads, equal), 72);
    EXPECT_LT(endOf(threads, works), 64.5);
    EXPECT_TRUE(pace.sharesOf(1000, 3).empty()) << "another number of bands";
}

// One thread that comes very late leaves its band without work for a step; the band must get work again once the
// thread is back on time, or the step would run on one thread fewer for the rest of the computation.
TEST(BandPaceTest, ABandLeftWithoutWorkGetsWorkAgain) {
    // Rows as heavy as a large growth's: 20 of them, each some 6 µs of a thread's work.
    constexpr std::size_t kRowWork = 2'000, kTotal = 40'000;
    BandPace pace;
    const std::vector<Thread> onTime{{0.3, 0.003}, {1.0, 0.003}, {1.0, 0.003}, {1.0, 0.003}};
    runSteps(pace, onTime, 10, kRowWork, kTotal);
    std::vector<Thread> late = onTime;
    late[2].startMicroseconds = 2000;
    runSteps(pace, late, 1, kRowWork, kTotal);
    std::vector<std::size_t> works = runSteps(pace, onTime, 1, kRowWork, kTotal);
    ASSERT_EQ(works[2], 0U) << "the late start keeps the band empty for a step";
    works = runSteps(pace, onTime, 40, kRowWork, kTotal);
    EXPECT_GE(works[2], 8'000U);
    // Four bands of equal work end at 31.5 µs, three at 41.5 µs.
    EXPECT_LT(endOf(onTime, works), 38);
}

}  // namespace
}  // namespace penloom
