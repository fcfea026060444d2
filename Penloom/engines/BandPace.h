#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace penloom {

/// How the bands of the last shared steps of a computation went: when each began after its round was handed out, and
/// how long it took for each unit of its work. The thread that hands out a round begins its band at once and finds
/// what it just wrote in its cache; the pool's threads begin later and fetch theirs, and the processors they run on
/// need not be equally fast (on a shared machine one may run at two thirds of another's speed for minutes). Each
/// thread takes the band it had the step before, so that a band's pace is its thread's; bands cut by these end
/// closer together than bands of equal work. Only how the work is cut depends on it, never what a step computes.
class BandPace {
public:
    using Clock = std::chrono::steady_clock;

    /// How much a step's measures count against those of the steps before: one step is noisy.
    static constexpr double kWeightOfNew = 0.25;

    /// Takes in a shared step: the work of each band, when each began after the round was handed out, and how long
    /// each took.
    void record(std::span<const std::size_t> works, std::span<const Clock::duration> starts,
                std::span<const Clock::duration> times);

    /// The work of `total` that each of `bandCount` bands should take so that they end together; empty while the
    /// pace of so many bands is not known.
    [[nodiscard]] std::vector<double> sharesOf(double total, std::size_t bandCount) const;

    /// Starts handing out the `bandCount` bands of a step, before the step's round is handed out.
    void beginClaims(std::size_t bandCount);
    /// A band of the step for the calling thread: the one it took the step before while that one is free, else the
    /// first free one. Each of the step's `bandCount` calls gets a band of its own.
    [[nodiscard]] std::size_t claimBand();

private:
    std::vector<double> startMicroseconds_, microsecondsPerWork_;
    std::unique_ptr<std::atomic<bool>[]> isClaimed_;
    std::size_t claimCount_ = 0;
};

}  // namespace penloom
