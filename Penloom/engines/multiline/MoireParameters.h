#pragma once

#include "platform/base/EnumNames.h"

namespace penloom {

/// The line pattern that both copies of a moiré use.
enum class MoirePatternType { lines, circles, radial, grid };
constexpr auto caseNames(MoirePatternType) {
    return platform::nameTable("lines", "circles", "radial", "grid");
}

/// What a moiré configuration stores and its engine draws: one pattern twice, the second copy turned and shifted.
struct MoireParameters {
    MoirePatternType patternType = MoirePatternType::lines;
    int lineCount = 60;   ///< Lines per family, spokes or circles in each copy.
    double spacing = 6;   ///< Between neighbouring lines or circles, in points.
    double rotation = 3;  ///< The second copy's turn, degrees.
    double offset = 0;    ///< The second copy's shift along x, in points.

    bool operator==(const MoireParameters&) const = default;
};

}  // namespace penloom
