#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/curves/RouletteCurve.h"
#include "platform/base/EnumNames.h"

namespace penloom {

/// Whether the circle rolls inside or outside the fixed one.
enum class CycloidType { hypocycloid, epicycloid };
constexpr auto caseNames(CycloidType) {
    return platform::nameTable("hypocycloid", "epicycloid");
}

/// The curve of a point on the rim of a circle that rolls on another: a trochoid whose pen is on the rim.
struct CycloidEngine final : PatternEngine, RouletteCurve {
    CycloidType type = CycloidType::hypocycloid;

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
