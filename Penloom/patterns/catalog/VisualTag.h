#pragma once

#include "Penloom/foundation/LocalizedCaseName.h"
#include "platform/base/EnumNames.h"

namespace penloom {

/// A visual style by which the pattern browser filters and groups patterns.
enum class VisualTag { radial, field, tile, form, fractal, tangle, organic };

constexpr auto caseNames(VisualTag) {
    return platform::nameTable("radial", "field", "tile", "form", "fractal", "tangle", "organic");
}

/// The name shown to the user.
[[nodiscard]] inline std::string localizedName(VisualTag tag) {
    return localizedCaseName("Pattern.VisualTag.", tag);
}

}  // namespace penloom
