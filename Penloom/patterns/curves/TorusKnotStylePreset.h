#pragma once

#include "platform/base/EnumNames.h"

#include <string>

namespace penloom {

/// A named torus knot: one (p, q) pair on offer in design mode.
enum class TorusKnotStylePreset { trefoil, cinquefoil, septafoil, granny, solomon };
constexpr auto caseNames(TorusKnotStylePreset) {
    return platform::nameTable("trefoil", "cinquefoil", "septafoil", "granny", "solomon");
}

/// Windings around the axis (p) and through the hole (q).
struct TorusWindings {
    int p;
    int q;
};

[[nodiscard]] constexpr TorusWindings windingsOf(TorusKnotStylePreset style) {
    switch (style) {
        case TorusKnotStylePreset::trefoil: return {2, 3};
        case TorusKnotStylePreset::cinquefoil: return {2, 5};
        case TorusKnotStylePreset::septafoil: return {2, 7};
        case TorusKnotStylePreset::granny: return {3, 4};
        case TorusKnotStylePreset::solomon: return {3, 7};
    }
    return {2, 3};
}

/// The style's name in the current language.
[[nodiscard]] std::string displayName(TorusKnotStylePreset style);

}  // namespace penloom
