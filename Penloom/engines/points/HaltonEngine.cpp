/*
 * Draws one element per Halton point, its radius ramped by its place in the sequence and its
 * rotation taken from its direction from the centre.
 */
#include "Penloom/engines/points/HaltonEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/SeedPoints.h"
#include "Penloom/engines/points/SizeRamp.h"

namespace penloom {

platform::Path HaltonEngine::generatePath(const platform::Rect& rect,
                                          const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || count > kMaxElementCount || rect.isEmpty())
        return {};
    const double halfSide = std::min(std::abs(rect.width), std::abs(rect.height)) / 2;
    // On a 300 × 200 rectangle half the shorter side is 100, so an `elementSize` of 2 gives a
    // radius of 2.
    const double radius = elementSize / 100 * halfSide;

    platform::Path path;
    int index = 0;
    for (const platform::Point point : haltonPoints(count, baseX, baseY, rect)) {
        const platform::Point outward = point - rect.center();
        addElement(path, element, point, radius * sizeRamp(sizeScale, index++, count),
                   std::atan2(outward.y, outward.x));
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
