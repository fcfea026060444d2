#include "Penloom/engines/curves/EpicyclesEngine.h"

#include "Penloom/engines/curves/CenteredCurve.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {
namespace {

using Circles = std::vector<EpicyclesEngine::Circle>;
using platform::Point;

constexpr double kWholeFrequencyTolerance = 0.001;
/// The extent is measured at least this finely, so that a coarse curve is not drawn larger than a fine one.
constexpr int kMinExtentSteps = 720;

/// One turn when whole frequencies close the curve in it; else as many turns as the largest frequency, rounded up.
double period(const Circles& circles) {
    double largest = 0;
    bool allWhole = true;
    for (const auto& circle : circles) {
        const double frequency = std::abs(circle.frequency);
        largest = std::max(largest, frequency);
        allWhole = allWhole && std::abs(frequency - std::round(frequency)) < kWholeFrequencyTolerance;
    }
    return allWhole ? platform::kTwoPi : std::ceil(largest) * platform::kTwoPi;
}

std::vector<Point> traceTip(const Circles& circles, int steps) {
    const double duration = period(circles);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = duration * i / steps;
        Point tip;
        for (const auto& circle : circles)
            tip += circle.radius * platform::unitVector(circle.frequency * t + circle.phase);
        points.push_back(tip);
    }
    return points;
}

double greatestDistance(const std::vector<Point>& points) {
    double greatest = 0;
    for (const Point point : points)
        greatest = std::max(greatest, platform::length(point));
    return greatest;
}

}  // namespace

platform::Path EpicyclesEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || !curveSegmentCount(totalSteps))
        return {};
    const std::vector<Point> points = traceTip(circles, totalSteps);
    const double extent =
        totalSteps >= kMinExtentSteps ? greatestDistance(points) : greatestDistance(traceTip(circles, kMinExtentSteps));
    return centeredCurve(points, extent, rect);
}

}  // namespace penloom
