#include "Penloom/engines/curves/CycloidEngine.h"

#include "Penloom/engines/curves/TrochoidEngine.h"

namespace penloom {

platform::Path CycloidEngine::generatePath(const platform::Rect& rect,
                                           const platform::CancellationToken& cancellation) const {
    TrochoidEngine trochoid;
    trochoid.type = type == CycloidType::hypocycloid ? TrochoidType::hypotrochoid : TrochoidType::epitrochoid;
    trochoid.fixedRadius = fixedRadius;
    trochoid.rollingRadius = rollingRadius;
    trochoid.penOffset = rollingRadius;
    trochoid.revolutions = revolutions;
    trochoid.stepsPerRevolution = stepsPerRevolution;
    trochoid.startAngle = startAngle;
    return trochoid.generatePath(rect, cancellation);
}

}  // namespace penloom
