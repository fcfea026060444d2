/*
 * Maps values to whole slider positions and back, and sizes the keyboard steps so that one step
 * reaches the smallest change.
 */
#include "Penloom/inspector/model/SliderKeySteps.h"

#include <algorithm>
#include <cmath>

namespace penloom {

SliderKeySteps sliderKeySteps(platform::ClosedRange<double> range, double smallestChange) {
    // One position more than that change covers the rounding of the position that shows the value.
    const double span = range.upper - range.lower;
    // For a range of 0 to 10 and a change of 0.5, this is a twentieth of the positions plus one.
    const double least = span > 0 && smallestChange > 0 ? std::ceil(smallestChange / span * kSliderPositions) + 1 : 0;
    const int single = static_cast<int>(std::clamp(least, double{kSliderPositions / 100}, double{kSliderPositions}));
    return {single, std::max(single, kSliderPositions / 10)};
}

int sliderPosition(platform::ClosedRange<double> range, double value) {
    const double span = range.upper - range.lower;
    // An empty range or a non-finite value gives position 0; values outside the range stop at its
    // ends.
    const double share = span > 0 && std::isfinite(value) ? std::clamp((value - range.lower) / span, 0.0, 1.0) : 0.0;
    return static_cast<int>(std::lround(share * kSliderPositions));
}

double sliderPositionValue(platform::ClosedRange<double> range, int position) {
    return range.lower + (range.upper - range.lower) * position / kSliderPositions;
}

}  // namespace penloom
