#pragma once

#include "Penloom/foundation/LocalizedCaseName.h"
#include "platform/base/EnumNames.h"

namespace penloom {

/// The kind of mathematics behind a pattern; the pattern menu has one group for each.
enum class MathFamily { curves, shapes, points, multiline, tilings, gridsPacking, generativeSystems, simulation };

constexpr auto caseNames(MathFamily) {
    return platform::nameTable("curves", "shapes", "points", "multiline", "tilings", "gridsPacking",
                               "generativeSystems", "simulation");
}

/// The name shown to the user.
[[nodiscard]] inline std::string localizedName(MathFamily family) {
    return localizedCaseName("Pattern.MathFamily.", family);
}

}  // namespace penloom
