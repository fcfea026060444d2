#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/foundation/LocalizedCaseName.h"

namespace penloom {

/// Whether the circle rolls inside or outside the fixed one.
enum class CycloidType { hypocycloid, epicycloid };
constexpr auto caseNames(CycloidType) {
    return platform::nameTable("hypocycloid", "epicycloid");
}
inline std::string displayName(CycloidType type) {
    return localizedCaseName("Pattern.CycloidType.", type);
}

/// The curve of a point on the rim of a circle that rolls on another: a trochoid whose pen is on the rim.
struct CycloidEngine final : PatternEngine {
    CycloidType type = CycloidType::hypocycloid;
    double fixedRadius = 0;
    double rollingRadius = 0;
    double revolutions = 0;  ///< Turns about the fixed circle.
    int stepsPerRevolution = 0;
    double startAngle = 0;  ///< Degrees.

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
