/*
 * Adds up the items one by one and leaves the fraction and the remaining time to
 * `TaskProgress::measured` when the total is positive.
 */
#include "OrvaneCore/downloads/bundle/BundleProgress.h"

#include <limits>

namespace orvane {
namespace {

std::int64_t saturatingSum(std::int64_t first, std::int64_t second) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t sum = 0;
    // Two numbers overflow only when they have the same sign, so the sign of `second` tells which
    // limit was passed.
    if (__builtin_add_overflow(first, second, &sum))
        return second > 0 ? Limits::max() : Limits::min();
    return sum;
}

}  // namespace

TaskProgress aggregateProgress(std::span<const TaskProgress> items) {
    std::int64_t received = 0;
    std::optional<std::int64_t> total = 0;
    std::optional<double> speed;
    for (const TaskProgress& item : items) {
        received = saturatingSum(received, item.bytesReceived);
        // One missing total makes the sum none for good: 100, none, 50 gives none.
        total = total && item.totalBytes ? std::optional(saturatingSum(*total, *item.totalBytes)) : std::nullopt;
        if (item.bytesPerSecond)
            speed = speed.value_or(0) + *item.bytesPerSecond;
    }
    // An empty span ends here, with a total of 0 and no fraction.
    if (total.value_or(0) <= 0)
        return {.bytesReceived = received, .totalBytes = total, .bytesPerSecond = speed};
    return TaskProgress::measured(received, total, speed);
}

}  // namespace orvane
