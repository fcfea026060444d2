#pragma once

#include "platform/base/EnumNames.h"
#include "platform/graphics/Rect.h"

#include <cstdint>

namespace penloom {

/// How the strength of an effect varies across the page.
enum class FalloffType : std::uint8_t { uniform, radial, linear };
constexpr auto caseNames(FalloffType) {
    return platform::nameTable("uniform", "radial", "linear");
}

/// Where in the drawable rectangle an effect applies.
struct FalloffSettings {
    FalloffType falloff = FalloffType::uniform;
    double falloffCenterX = 0.5;      ///< Fraction of the width.
    double falloffCenterY = 0.5;      ///< Fraction of the height.
    double falloffInnerRadius = 0.2;  ///< Radial: full weight up to this fraction of half the shorter side.
    double falloffOuterRadius = 0.8;  ///< Radial: no weight from this fraction on.
    double falloffAngle = 0;          ///< Linear: the direction in which the weight falls, in degrees.
    double falloffBand = 0.5;         ///< Linear: the width of the transition as a fraction of the diagonal.

    bool operator==(const FalloffSettings&) const = default;
};

/// The strength of the effect at `point`, from 0 to 1.
[[nodiscard]] double falloffWeight(const FalloffSettings& settings, platform::Point point, const platform::Rect& rect);

}  // namespace penloom
