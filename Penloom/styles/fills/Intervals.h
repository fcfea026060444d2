#pragma once

#include "platform/base/ClosedRange.h"

#include <span>
#include <vector>

namespace penloom {

/// A stretch of a hatch line, by position along it.
using LineInterval = platform::ClosedRange<double>;

/// The intervals in ascending order, those that overlap or touch joined.
[[nodiscard]] std::vector<LineInterval> mergeIntervals(std::vector<LineInterval> intervals);

/// What is left of `inside` without the merged intervals `forbidden`; slivers are dropped.
[[nodiscard]] std::vector<LineInterval> subtractIntervals(std::span<const LineInterval> forbidden,
                                                          std::span<const LineInterval> inside);

}  // namespace penloom
