#include "Penloom/text/layout/SpiralLayout.h"

#include "Penloom/geometry/Polyline.h"
#include "Penloom/text/layout/CurvedLine.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

using platform::kTwoPi;
using platform::Point;

// The figure's unit is the distance from one turn to the next.
constexpr double kStartRadius = 1.5;
constexpr double kAngleStep = kTwoPi / 256;
constexpr double kMaxAngle = 40 * kTwoPi;
constexpr double kMinSpacingEms = 1;

/// The spiral from its inner end until it is `length` long or has reached its last turn; at least two points.
Polyline sampleSpiral(double length) {
    Polyline points{{kStartRadius, 0}};
    double angle = 0;
    double sampledLength = 0;
    do {
        angle += kAngleStep;
        const Point next = (kStartRadius + angle / kTwoPi) * platform::unitVector(angle);
        sampledLength += distance(points.back(), next);
        points.push_back(next);
    } while (sampledLength < length && angle < kMaxAngle);
    return points;
}

/// The distance of each point from the first, along the line.
std::vector<double> cumulativeLengths(const Polyline& points) {
    std::vector<double> lengths(points.size());
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths[i] = lengths[i - 1] + distance(points[i - 1], points[i]);
    return lengths;
}

/// The position at a distance along a line of two points or more: its start before it, none past its end.
std::optional<CurvePosition> pointAndAngle(double along, const Polyline& points,
                                           const std::vector<double>& cumulative) {
    if (along > cumulative.back())
        return std::nullopt;
    along = std::max(along, 0.0);
    const auto end = static_cast<std::size_t>(std::lower_bound(cumulative.begin() + 1, cumulative.end() - 1, along) -
                                              cumulative.begin());
    const double segmentLength = cumulative[end] - cumulative[end - 1];
    const double fraction = segmentLength > 0 ? (along - cumulative[end - 1]) / segmentLength : 0;
    const Point direction = points[end] - points[end - 1];
    return CurvePosition{lerp(points[end - 1], points[end], fraction), std::atan2(direction.y, direction.x)};
}

}  // namespace

platform::Path spiralPath(const TextConfig& config, const StrokeFont& font, const platform::Rect& rect) {
    const CurvedLine line(config, font);
    if (!(line.width() > 0))
        return {};

    const double turnsPerFontUnit = 1 / (std::max(config.spiralSpacing, kMinSpacingEms) * font.unitsPerEm);
    Polyline points = sampleSpiral(line.width() * turnsPerFontUnit);
    const double glyphReach = font.ascent * turnsPerFontUnit;
    const auto fit = line.fit(boundingBox(points).inset(-glyphReach, -glyphReach), rect);
    if (!fit)
        return {};

    for (Point& point : points)
        point = fit->origin + fit->scale * point;
    if (config.spiralFlipped)
        std::ranges::reverse(points);
    const std::vector<double> cumulative = cumulativeLengths(points);
    if (!(cumulative.back() > 0))
        return {};
    return line.setAlong([&](double along) { return pointAndAngle(along, points, cumulative); },
                         turnsPerFontUnit * fit->scale);
}

}  // namespace penloom
