#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/curves/RouletteCurve.h"
#include "platform/base/EnumNames.h"

namespace penloom {

/// Whether the circle that carries the pen rolls inside or outside the fixed one.
enum class TrochoidType { hypotrochoid, epitrochoid };
constexpr auto caseNames(TrochoidType) {
    return platform::nameTable("hypotrochoid", "epitrochoid");
}

/// The curve of a pen fixed to a circle that rolls on another.
struct TrochoidEngine final : PatternEngine, RouletteCurve {
    TrochoidType type = TrochoidType::hypotrochoid;
    double penOffset = 0;  ///< From the centre of the rolling circle.

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
