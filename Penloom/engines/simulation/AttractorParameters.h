#pragma once

#include "platform/base/EnumNames.h"

#include <array>
#include <cstdint>

namespace penloom {

/// The chaotic system whose trajectory is drawn.
enum class AttractorType { lorenz, rossler, aizawa, thomas, halvorsen, noseHoover, dadras, chen };
constexpr auto caseNames(AttractorType) {
    return platform::nameTable("lorenz", "rossler", "aizawa", "thomas", "halvorsen", "noseHoover", "dadras", "chen");
}

/// The plane onto which the three-dimensional trajectory is flattened.
enum class AttractorProjection { xy, xz, yz, isometric };
constexpr auto caseNames(AttractorProjection) {
    return platform::nameTable("xy", "xz", "yz", "isometric");
}

/// How far design mode moves each coefficient of a type at full variation: (a, b, c, d).
[[nodiscard]] std::array<double, 4> presetConstants(AttractorType type) noexcept;

/// What an attractor engine integrates and draws.
struct AttractorParameters {
    AttractorType type = AttractorType::lorenz;
    AttractorProjection projection = AttractorProjection::xz;
    double a = 10;  ///< The system's coefficients; a system ignores those its equations do not name.
    double b = 28;
    double c = 2.667;
    double d = 0;
    std::int64_t iterations = 8000;  ///< Euler steps; each drawn state is the one after a step.

    bool operator==(const AttractorParameters&) const = default;
};

}  // namespace penloom
