#include "Penloom/engines/multiline/MultiTwistedEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/geometry/PolygonOperations.h"
#include "Penloom/geometry/clipping/OccluderSilhouette.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

using platform::kPi;
using platform::kTwoPi;

constexpr int kSidesPerCancellationCheck = 1024;

}  // namespace

platform::Path MultiTwistedEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled())
        return {};
    const std::size_t ringCount = std::min(ringDiameters.size(), ringSides.size());
    if (ringCount == 0 || stepsPerRing < 1 || rect.isEmpty())
        return {};
    const double extent = polygonRadius + *std::ranges::max_element(ringDiameters.begin(),
                                                                     ringDiameters.begin() + ringCount);
    if (!(extent > 0) || !std::isfinite(extent))
        return {};
    const double scale = std::min(rect.width / 2, rect.height / 2) / extent;
    const platform::Point centre = rect.center();
    const int steps = stepsPerRing;
    const int sectionCount = sections >= 1 ? std::min(sections, steps) : 1;
    const int sectionLength = std::max(steps / sectionCount, 1);
    // A negative overlap would take copies away from the section; it hides nothing instead.
    const int hiddenSteps = std::max(overlap, 0);
    if (cancellation.isCancelled())
        return {};

    const double startAngle = rotationOffsetEighths * kPi / 8;
    std::int64_t edgeCounter = 0;
    std::vector<OccluderSilhouette> occluders;
    std::vector<platform::Point> vertices;
    std::vector<Segment> visible;
    std::vector<Segment> scratch;
    platform::Path path;
    for (int sectionStart = 0;;) {
        const int length = std::min(sectionLength, steps - sectionStart);
        const int count = hiddenSteps + length;
        occluders.clear();
        for (std::size_t ring = 0; ring < ringCount; ++ring) {
            const int sides = std::max(ringSides[ring], 3);
            const double diameter = ringDiameters[ring];
            const double phase = phaseOffset * static_cast<double>(ring + 1);
            const double turnPerStep = twist / sides / steps;
            for (int j = 0; j < count; ++j) {
                const int k = sectionStart + j;
                const double theta = startAngle + kTwoPi * (k + phase) / steps;
                const platform::Point c{centre.x + scale * diameter * std::cos(theta),
                                        centre.y + scale * diameter * std::sin(lissajousFrequency * theta)};
                vertices.clear();
                for (int v = 0; v < sides; ++v) {
                    const double phi = kTwoPi * (static_cast<double>(v) / sides + turnPerStep * k);
                    vertices.push_back({c.x + scale * polygonRadius * std::cos(polygonLissajousFrequency * phi),
                                        c.y + scale * polygonRadius * std::sin(phi)});
                }
                if (j >= hiddenSteps) {
                    for (int e = 0; e < sides; ++e) {
                        if (++edgeCounter % kSidesPerCancellationCheck == 0 && cancellation.isCancelled())
                            return {};
                        const Segment side{vertices[static_cast<std::size_t>(e)],
                                           vertices[static_cast<std::size_t>((e + 1) % sides)]};
                        OccluderSilhouette::visibleParts(side, occluders, visible, scratch);
                        for (const Segment& part : visible) {
                            path.moveTo(part.start);
                            path.lineTo(part.end);
                        }
                    }
                }
                const Polygon hull = convexHull(vertices);
                if (hull.size() >= 3)
                    occluders.emplace_back(hull);
            }
        }
        sectionStart += length;
        if (sectionStart >= steps)
            break;
        if (cancellation.isCancelled())
            return {};
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
