/*
 * Joins and subtracts stretches of a single hatch line. Subtraction relies on `forbidden` being
 * sorted and free of overlaps, which is the form that merging produces.
 */
#include "Penloom/styles/fills/Intervals.h"

namespace penloom {

std::vector<LineInterval> mergeIntervals(std::vector<LineInterval> intervals) {
    std::ranges::sort(intervals, {}, &LineInterval::lower);
    std::vector<LineInterval> merged;
    for (const LineInterval& interval : intervals) {
        // With [0, 5] and then [1, 2], the maximum keeps 5 as the end instead of pulling it back
        // to 2.
        if (!merged.empty() && interval.lower <= merged.back().upper)
            merged.back().upper = std::max(merged.back().upper, interval.upper);
        else
            merged.push_back(interval);
    }
    return merged;
}

std::vector<LineInterval> subtractIntervals(std::span<const LineInterval> forbidden,
                                            std::span<const LineInterval> inside) {
    constexpr double kSliverLength = 1e-6;
    std::vector<LineInterval> remaining;
    const auto keep = [&](double lower, double upper) {
        if (upper - lower > kSliverLength)
            remaining.push_back({lower, upper});
    };
    for (const LineInterval& interval : inside) {
        double start = interval.lower;
        // Skips what ends at or before the start. For [0, 10] without [-1, 2], [4, 5] and [9, 12],
        // this leaves [2, 4] and [5, 9]; the pieces before the first and after the last have
        // negative length, which `keep` drops.
        auto gap = std::ranges::upper_bound(forbidden, start, {}, &LineInterval::upper);
        for (; gap != forbidden.end() && gap->lower < interval.upper; ++gap) {
            keep(start, gap->lower);
            start = gap->upper;
        }
        keep(start, interval.upper);
    }
    return remaining;
}

}  // namespace penloom
