#pragma once

#include "platform/base/ClosedRange.h"

namespace penloom {

/// The positions of a slider over a range of real numbers: 0 at its lower end, `kSliderPositions` at its upper end.
inline constexpr int kSliderPositions = 10'000;

/// How far an arrow key and a page key move a slider, in positions.
struct SliderKeySteps {
    int single;
    int page;

    bool operator==(const SliderKeySteps&) const = default;
};

/// A key steps by a hundredth of the range, a page by a tenth, or by `smallestChange` (the smallest change of the
/// value that is kept) when that is more, so that a rounded value follows every press.
[[nodiscard]] SliderKeySteps sliderKeySteps(platform::ClosedRange<double> range, double smallestChange);

/// The position that shows `value`.
[[nodiscard]] int sliderPosition(platform::ClosedRange<double> range, double value);

/// The value at `position`, before any rounding.
[[nodiscard]] double sliderPositionValue(platform::ClosedRange<double> range, int position);

}  // namespace penloom
