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

platform::Path traceTip(const Circles& circles, int steps) {
    const double duration = period(circles);
    platform::Path curve;
    curve.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = duration * i / steps;
        Point tip;
        for (const auto& circle : circles)
            tip += circle.radius * platform::unitVector(circle.frequency * t + circle.phase);
        curve.extendTo(tip);
    }
    return curve;
}

double greatestDistance(const platform::Path& curve) {
    double greatest = 0;
    for (const Point point : curve.points())
        greatest = std::max(greatest, platform::length(point));
    return greatest;
}

}  // namespace

platform::Path EpicyclesEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || !curveSegmentCount(totalSteps))
        return {};
    platform::Path curve = traceTip(circles, totalSteps);
    const double extent =
        totalSteps >= kMinExtentSteps ? greatestDistance(curve) : greatestDistance(traceTip(circles, kMinExtentSteps));
    return centeredCurve(std::move(curve), extent, rect);
}

}  // namespace penloom
