/*
 * Labels an interval and finds the one nearest to a ratio; the harmonograph uses the search when
 * no shape's own frequencies match.
 */
#include "Penloom/patterns/curves/HarmonographShape.h"

#include "Penloom/foundation/Localization.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace penloom {

std::string HarmonographShape::label() const {
    return fmt::format("{} ({}:{})", localizedString(fmt::format("Pattern.HarmonographShape.{}", name)), xRatio,
                       yRatio);
}

int nearestHarmonographShapeIndex(double ratio) {
    const auto nearest = std::ranges::min_element(kHarmonographShapes, {}, [ratio](const HarmonographShape& shape) {
        // The cast keeps the division from truncating: 2:3 counts as 0.667, not 0.
        return std::abs(static_cast<double>(shape.xRatio) / shape.yRatio - ratio);
    });
    return static_cast<int>(nearest - kHarmonographShapes.begin());
}

}  // namespace penloom
