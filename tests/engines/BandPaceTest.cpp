#include "Penloom/engines/BandPace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <cmath>
#include <numeric>
#include <thread>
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

// Each thread keeps the band it had, whichever comes first, so that a band's pace stays that of one thread; every
// call of a step gets a band of its own, also when a thread takes two.
TEST(BandPaceTest, EachThreadTakesTheBandItHadBefore) {
    constexpr std::size_t kBands = 4;
    BandPace pace;
    std::vector<std::vector<std::size_t>> taken(kBands);
    // Step after step, the threads claim in another order each time: thread t waits for the step's turn to reach it.
    std::vector<std::vector<std::size_t>> orders{{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}, {1, 3, 0, 2}};
    std::atomic<std::size_t> turn = 0;
    std::barrier stepDone(kBands, [&]() noexcept { turn = 0; });
    std::barrier stepBegins(kBands, [&]() noexcept { pace.beginClaims(kBands); });
    pace.beginClaims(kBands);
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < kBands; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t s = 0; s < orders.size(); ++s) {
                stepBegins.arrive_and_wait();
                const std::vector<std::size_t>& order = orders[s];
                const auto place = static_cast<std::size_t>(std::ranges::find(order, t) - order.begin());
                while (turn.load() != place)
                    std::this_thread::yield();
                taken[t].push_back(pace.claimBand());
                ++turn;
                stepDone.arrive_and_wait();
            }
        });
    threads.clear();
    for (std::size_t s = 0; s < orders.size(); ++s) {
        std::vector<std::size_t> bands;
        for (std::size_t t = 0; t < kBands; ++t)
            bands.push_back(taken[t][s]);
        std::ranges::sort(bands);
        EXPECT_EQ(bands, (std::vector<std::size_t>{0, 1, 2, 3})) << "step " << s;
    }
    for (std::size_t t = 0; t < kBands; ++t)
        EXPECT_EQ(std::ranges::count(taken[t], taken[t][0]), static_cast<std::ptrdiff_t>(orders.size()))
            << "thread " << t << " changed its band";

    // One thread making all four calls of a step gets all four bands.
    pace.beginClaims(kBands);
    std::vector<std::size_t> alone;
    for (std::size_t call = 0; call < kBands; ++call)
        alone.push_back(pace.claimBand());
    std::ranges::sort(alone);
    EXPECT_EQ(alone, (std::vector<std::size_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace penloom
