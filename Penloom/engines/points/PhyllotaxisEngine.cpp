/*
 * Builds the spiral around the origin in the units of `scaling`, then hands it with its outer
 * radius to `centeredCurve`, which fits it to the rectangle.
 */
#include "Penloom/engines/points/PhyllotaxisEngine.h"

#include "Penloom/engines/curves/CenteredCurve.h"
#include "Penloom/engines/points/SizeRamp.h"
#include "platform/graphics/Angle.h"

namespace penloom {

platform::Path PhyllotaxisEngine::generatePath(const platform::Rect& rect,
                                               const platform::CancellationToken& cancellation) const {
    // Written as a negation so that a NaN `scaling` is refused too.
    if (count < 1 || count > kMaxElementCount || !(scaling > 0) || rect.isEmpty())
        return {};
    const double divergence = platform::toRadians(divergenceAngle);

    platform::Path head;
    for (int index = 0; index < count; ++index) {
        if (index % kElementsPerCancellationCheck == 0 && cancellation.isCancelled())
            return {};
        const double angle = divergence * index;
        const platform::Point center = platform::unitVector(angle) * (scaling * std::sqrt(index));
        addElement(head, element, center, elementSize * sizeRamp(sizeScale, index, count), angle);
    }
    // The last element has index count − 1: ten elements at a scaling of 2 reach 2 · √9 = 6. A
    // single element counts as two, which keeps this above zero.
    const double outermost = scaling * std::sqrt(std::max(count, 2) - 1);
    return centeredCurve(std::move(head), outermost + elementSize, rect);
}

}  // namespace penloom
