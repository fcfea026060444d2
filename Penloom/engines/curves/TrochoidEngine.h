#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/foundation/LocalizedCaseName.h"

namespace penloom {

/// Whether the circle that carries the pen rolls inside or outside the fixed one.
enum class TrochoidType { hypotrochoid, epitrochoid };
constexpr auto caseNames(TrochoidType) {
    return platform::nameTable("hypotrochoid", "epitrochoid");
}
inline std::string displayName(TrochoidType type) {
    return localizedCaseName("Pattern.TrochoidType.", type);
}

/// The curve of a pen fixed to a circle that rolls on another. Only the ratios of the lengths matter.
struct TrochoidEngine final : PatternEngine {
    TrochoidType type = TrochoidType::hypotrochoid;
    double fixedRadius = 0;
    double rollingRadius = 0;
    double penOffset = 0;    ///< From the centre of the rolling circle.
    double revolutions = 0;  ///< Turns about the fixed circle.
    int stepsPerRevolution = 0;
    double startAngle = 0;  ///< Degrees.

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
