/*
 * Delegates to a temporary TrochoidEngine whose pen offset equals the rolling radius, which puts
 * the pen on the rim.
 */
#include "Penloom/engines/curves/CycloidEngine.h"

#include "Penloom/engines/curves/TrochoidEngine.h"

namespace penloom {

platform::Path CycloidEngine::generatePath(const platform::Rect& rect,
                                           const platform::CancellationToken& cancellation) const {
    TrochoidEngine trochoid;
    trochoid.type = type == CycloidType::hypocycloid ? TrochoidType::hypotrochoid : TrochoidType::epitrochoid;
    // Assigns only the RouletteCurve base, the parameters that both engines inherit.
    static_cast<RouletteCurve&>(trochoid) = *this;
    trochoid.penOffset = rollingRadius;
    return trochoid.generatePath(rect, cancellation);
}

}  // namespace penloom
