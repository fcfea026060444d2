/*
 * Draws a mandala by walking the spokes around the circle and, on each spoke, a run of polygons
 * whose direction, distance, turn and size change linearly with the index j. The counts are
 * clamped first, then one pass over j finds the figure's reach, and the scale from it applies to
 * both centre distances and polygon radii. A cancelled run gives an empty path, never a partial
 * one.
 */
#include "Penloom/engines/shapes/PolygonMandalaEngine.h"

#include "Penloom/engines/FinitePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
/// Points between two looks at the cancellation token.
constexpr int kPointsPerCancellationCheck = 1024;

}  // namespace

platform::Path PolygonMandalaEngine::generatePath(const platform::Rect& rect,
                                                  const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || rect.isEmpty())
        return {};
    const int spokes = std::clamp(mainCount, 1, kMaxMainCount);
    const int steps = std::clamp(subCount, 1, kMaxSubCount);
    const int sides = std::clamp(polygonSides, 3, kMaxPolygonSides);
    const double subAngleStep = subAngleStepDegrees * kRadiansPerDegree;
    const double subRotStep = subRotStepDegrees * kRadiansPerDegree;
    const double rotationOffset = rotationOffsetDegrees * kRadiansPerDegree;

    double extent = 0;
    // The reach is the same on every spoke, so j alone is scanned. With the defaults j = 0 gives
    // 40 + 30 = 70 and j = 11 gives 51 + 19 = 70, so 70 units map to half the shorter side.
    for (int j = 0; j < steps; ++j)
        extent = std::max(extent, std::abs(mainRadius + subRadiusStep * j) + std::abs(polygonRadius + polygonRadiusStep * j));
    if (!(extent > 0) || !std::isfinite(extent))
        return {};
    const double scale = std::min(rect.width / 2, rect.height / 2) / extent;
    const platform::Point center = rect.center();

    platform::Path path;
    long points = 0;
    for (int i = 0; i < spokes; ++i) {
        const double spoke = 2 * std::numbers::pi * i / spokes;
        for (int j = 0; j < steps; ++j) {
            const double polygonRadiusHere = polygonRadius + polygonRadiusStep * j;
            // A shrinking polygon can reach radius 0: 30 with step −1 does so at j = 30. The loop
            // goes on because a positive step can bring later radii above 0.
            if (!(polygonRadiusHere > 0))
                continue;
            const double direction = spoke + subAngleStep * j;
            const double centerRadius = mainRadius + subRadiusStep * j;
            const platform::Point polygonCenter =
                center + platform::Point{std::cos(direction), std::sin(direction)} * (scale * centerRadius);
            // Adding the spoke's own angle turns its polygons with it, so every spoke is a rotated
            // copy of the first.
            const double rotation = rotationOffset + spoke + subRotStep * j;
            // Running to v = sides repeats the first vertex, which closes the outline.
            for (int v = 0; v <= sides; ++v) {
                const double angle = rotation + 2 * std::numbers::pi * v / sides;
                const platform::Point vertex =
                    polygonCenter + platform::Point{std::cos(angle), std::sin(angle)} * (scale * polygonRadiusHere);
                if (v == 0)
                    path.moveTo(vertex);
                else
                    path.lineTo(vertex);
                if (++points % kPointsPerCancellationCheck == 0 && cancellation.isCancelled())
                    return {};
            }
        }
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
