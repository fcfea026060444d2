#pragma once

#include "platform/base/ClosedRange.h"

namespace penloom {

/// A minimum and a maximum within bounds that this pair of rows never lets cross: each row's range ends at the other
/// value, and each write is held to it again. Stored values outside the bounds are shown clamped and only repaired by
/// an edit of their row.
struct MinMaxControl {
    platform::ClosedRange<double> bounds;

    /// The minimum row's range for the stored maximum: from the lower bound to the maximum.
    [[nodiscard]] platform::ClosedRange<double> minRange(double maxValue) const;
    /// The maximum row's range for the stored minimum: from the minimum to the upper bound.
    [[nodiscard]] platform::ClosedRange<double> maxRange(double minValue) const;
    /// What the minimum row shows.
    [[nodiscard]] double shownMin(double minValue, double maxValue) const;
    /// What the maximum row shows.
    [[nodiscard]] double shownMax(double minValue, double maxValue) const;
    /// The minimum to store for a row value `v`: not below the lower bound, not above the stored maximum.
    [[nodiscard]] double writtenMin(double v, double maxValue) const;
    /// The maximum to store for a row value `v`: not above the upper bound, not below the stored minimum.
    [[nodiscard]] double writtenMax(double v, double minValue) const;
};

}  // namespace penloom
