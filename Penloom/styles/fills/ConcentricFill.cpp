/*
 * Fills closed shapes with nested outlines, drawn as separate rings or joined into a spiral. Rings
 * are computed for one shape at a time, drawn, and then either gathered into the result or handed
 * to the sink, in which case the returned path stays empty.
 */
#include "Penloom/styles/fills/ConcentricFill.h"

#include "Penloom/geometry/Units.h"
#include "Penloom/styles/Marks.h"
#include "Penloom/styles/fills/FillShapes.h"
#include "Penloom/styles/fills/RingDrawing.h"

namespace penloom {

using platform::CancellationToken;
using platform::Path;

namespace {

constexpr int kMaxInsets = 1000;
constexpr std::size_t kMaxRingPoints = 600'000;

}  // namespace

std::vector<Polygon> concentricRings(const Polygon& shape, double spacing, double boundaryInset,
                                     const CancellationToken& cancellation) {
    Polygon outline = cleanPolygon(shape);
    if (boundaryInset > 0)
        outline = cleanPolygon(shrunkByBoundaryInset(std::move(outline), boundaryInset));
    if (outline.size() < 3)
        return {};

    std::vector<Polygon> rings{std::move(outline)};
    for (int i = 0; i < kMaxInsets && !cancellation.isCancelled(); ++i) {
        auto inset = insetPolygon(rings.back(), spacing);
        // The area is signed, hence `std::abs`. With a spacing of 2, an inset of area 3.9 ends the
        // rings and is dropped.
        if (!inset || std::abs(signedPolygonArea(*inset)) < spacing * spacing)
            break;
        rings.push_back(std::move(*inset));
    }
    return rings;
}

Path concentricFill(const Path& path, bool spiral, const FillParameters& parameters,
                    const CancellationToken& cancellation, const StrokeSink* sink) {
    const double spacing = pointsFromMillimeters(parameters.spacing);
    // Written as a negation so that a NaN spacing is refused too.
    if (!(spacing >= kMinMarkSpacing))
        return {};

    Path strokes;
    std::size_t ringPoints = 0;
    for (const Polygon& shape : reducedClosedPolylines(path)) {
        // Points are counted after a shape is drawn, so the last shape may carry the total past
        // the limit but is never cut short by it.
        if (ringPoints >= kMaxRingPoints || cancellation.isCancelled())
            break;
        const std::vector<Polygon> rings = concentricRings(shape, spacing, parameters.boundaryInset, cancellation);
        Path drawn;
        if (spiral)
            drawSpiral(rings, drawn, spacing);
        else
            drawConcentricRings(rings, drawn, spacing);
        for (const Polygon& ring : rings)
            ringPoints += ring.size();
        if (!sink)
            strokes.addPath(drawn);
        else if (!drawn.isEmpty() && (*sink)(drawn))
            break;
    }
    return strokes;
}

}  // namespace penloom
