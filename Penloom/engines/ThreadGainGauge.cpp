/*
 * Callers ask mayShare before a step and report through record after it. Two weighed steps in a
 * row without gain set a step bound in this gauge and a time bound in the shared hint, and sharing
 * resumes only once both have passed.
 */
#include "Penloom/engines/ThreadGainGauge.h"

namespace penloom {

ThreadGainHint& ThreadGainHint::processWide() noexcept {
    static ThreadGainHint hint;
    return hint;
}

bool ThreadGainGauge::mayShare(std::int64_t step, Clock::time_point now) const noexcept {
    return step >= aloneUntil_ && now.time_since_epoch().count() >= hint_.aloneUntil.load(std::memory_order_relaxed);
}

void ThreadGainGauge::record(std::int64_t step, bool wasShared, Clock::duration together, Clock::duration oneByOne,
                             Clock::time_point now) noexcept {
    const bool wereThreadsAwake = wasShared_;
    wasShared_ = wasShared;
    if (!wasShared || !wereThreadsAwake)
        return;
    if (static_cast<double>(together.count()) < kShareOfNoGain * static_cast<double>(oneByOne.count())) {
        noGainsInARow_ = 0;
        stepsAlone_ = kStepsAloneAfterNoGain;
        return;
    }
    if (++noGainsInARow_ < kNoGainsInARow)
        return;
    // After step 10 with stepsAlone_ at 16 the bound is 27, so steps 11 to 26 run alone.
    aloneUntil_ = step + 1 + stepsAlone_;
    stepsAlone_ *= 2;
    hint_.aloneUntil.store((now + kTimeAloneAfterNoGain).time_since_epoch().count(), std::memory_order_relaxed);
}

}  // namespace penloom
