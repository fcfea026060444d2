#include "Penloom/engines/ThreadGainGauge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace penloom {
namespace {

using Clock = ThreadGainGauge::Clock;
using std::chrono::microseconds;

/// How one step ran: alone, or shared with its parts taking `together` side by side and `oneByOne` added up.
struct Step {
    bool isShared;
    int together = 0, oneByOne = 0;  ///< In microseconds.
};

constexpr Step kAlone{false};
constexpr Step kGain{true, 30, 100};
constexpr Step kNoGain{true, 95, 100};

/// Feeds `steps` to a gauge of its own hint, one step a second from a fixed start (past the time alone that the hint
/// keeps), each as it was told whether it may share (a step that may not runs alone whatever the case says); tells,
/// for each step, whether it could.
std::string sharingOf(const std::vector<Step>& steps) {
    ThreadGainHint hint;
    ThreadGainGauge gauge(hint);
    const Clock::time_point start{std::chrono::hours(1)};
    std::string shared;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const auto step = static_cast<std::int64_t>(k);
        const Clock::time_point now = start + std::chrono::seconds(step);
        const bool may = gauge.mayShare(step, now);
        shared += may ? 's' : '-';
        const Step ran = may ? steps[k] : kAlone;
        gauge.record(step, ran.isShared, microseconds(ran.together), microseconds(ran.oneByOne), now);
    }
    return shared;
}

TEST(ThreadGainGaugeTest, KeepsStepsAloneOnlyAfterThreadsThatWereAwakeGainedNothingTwiceInARow) {
    const std::vector<Step> fourAlone(4, kAlone);
    const auto then = [](std::vector<Step> steps, const std::vector<Step>& more) {
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::string shared;
    } cases[] = {
        {"threads that gain share every step", std::vector<Step>(6, kGain), "ssssss"},
        // Waking the threads after steps alone costs the first shared step its gain.
        {"the first shared step after steps alone is not weighed",
         then(then(fourAlone, {kNoGain, kNoGain, kGain}), then(fourAlone, {kNoGain, kNoGain, kGain})),
         std::string(14, 's')},
        {"a single step without gain is noise", {kGain, kNoGain, kGain, kNoGain, kGain, kGain}, "ssssss"},
        // Two in a row: 16 steps alone from the step after, then the threads are tried again.
        {"two steps without gain in a row keep the next steps alone",
         then({kGain, kNoGain, kNoGain}, std::vector<Step>(18, kGain)), "sss" + std::string(16, '-') + "ss"},
        // Still no gain once tried again: twice as long alone, at once.
        {"each further step without gain doubles the steps alone",
         then({kGain, kNoGain, kNoGain}, std::vector<Step>(60, kNoGain)),
         "sss" + std::string(16, '-') + "ss" + std::string(32, '-') + "ss" + std::string(8, '-')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sharingOf(c.steps), c.shared) << c.name;
}

TEST(ThreadGainGaugeTest, ThreadsThatGainNothingKeepEveryGaugeOfTheHintAloneForAWhile) {
    ThreadGainHint hint;
    ThreadGainGauge busy(hint);
    const ThreadGainGauge other(hint);
    const Clock::time_point start{std::chrono::hours(1)};
    for (std::int64_t k = 0; k < 3; ++k)
        busy.record(k, true, microseconds(95), microseconds(100), start);
    EXPECT_FALSE(other.mayShare(0, start));
    EXPECT_FALSE(other.mayShare(0, start + ThreadGainGauge::kTimeAloneAfterNoGain - microseconds(1)));
    EXPECT_TRUE(other.mayShare(0, start + ThreadGainGauge::kTimeAloneAfterNoGain));
    // One step without gain, in one computation, keeps no other from its threads.
    ThreadGainGauge noisy(hint);
    const Clock::time_point later = start + std::chrono::seconds(1);
    for (std::int64_t k = 0; k < 2; ++k)
        noisy.record(k, true, microseconds(95), microseconds(100), later);
    EXPECT_TRUE(other.mayShare(0, later));
    EXPECT_TRUE(noisy.mayShare(2, later));
}

}  // namespace
}  // namespace penloom
