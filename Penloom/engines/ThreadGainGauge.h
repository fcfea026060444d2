#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace penloom {

/// Until when, on the steady clock, every gauge that shares it keeps its steps on one thread: busy processors stay busy
/// for a while, so what one computation found holds for the others too.
struct ThreadGainHint {
    std::atomic<std::chrono::steady_clock::rep> aloneUntil{0};

    /// The one that all computations of the process share.
    [[nodiscard]] static ThreadGainHint& processWide() noexcept;
};

/// Decides, step after step of a computation, whether a step shares its work among the pool's threads, from how long
/// the shared steps took: side by side, against their parts one after another. Threads that gain nothing (their
/// processors are busy with other work) keep the next steps on the calling thread. Only when the work is shared
/// changes, never what a step computes.
///
/// The first shared step after steps alone also waits for the threads to wake, and is not weighed. A single weighed
/// step without gain is taken for noise; `kNoGainsInARow` of them in a row keep the steps alone:
/// `kStepsAloneAfterNoGain` steps, twice as many after each further step without gain, and every gauge that shares
/// the hint for `kTimeAloneAfterNoGain`. A step that gains ends all of that.
class ThreadGainGauge {
public:
    using Clock = std::chrono::steady_clock;

    /// A shared step gained nothing when it took at least this share of its parts' time one after another.
    static constexpr double kShareOfNoGain = 0.8;
    static constexpr std::int64_t kNoGainsInARow = 2;
    static constexpr std::int64_t kStepsAloneAfterNoGain = 16;
    /// About one or two of the largest computations: a processor that was busy for a moment keeps no more than the
    /// next of them to one thread, and those after it weigh their threads afresh.
    static constexpr std::chrono::milliseconds kTimeAloneAfterNoGain{25};

    explicit ThreadGainGauge(ThreadGainHint& hint = ThreadGainHint::processWide()) noexcept : hint_(hint) {}

    /// Whether step `step` may share its work, at `now`.
    [[nodiscard]] bool mayShare(std::int64_t step, Clock::time_point now) const noexcept;

    /// How step `step` ran, to be told after every step: whether it shared its work, and then how long its parts took
    /// side by side (`together`) and added up (`oneByOne`); `now` is when it ended.
    void record(std::int64_t step, bool wasShared, Clock::duration together, Clock::duration oneByOne,
                Clock::time_point now) noexcept;

private:
    ThreadGainHint& hint_;
    std::int64_t aloneUntil_ = 0;  ///< The first step that may share again.
    std::int64_t stepsAlone_ = kStepsAloneAfterNoGain;
    std::int64_t noGainsInARow_ = 0;
    bool wasShared_ = false;  ///< Whether the step before shared its work, so that the threads are awake.
};

}  // namespace penloom
