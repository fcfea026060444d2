/*
 * Samples one turn of a torus or Lissajous knot as a polyline about the origin, then fits it to
 * the rectangle. generatePath checks the step count before either sampler runs, and they rely on
 * that: both divide by it and reserve memory from it.
 */
#include "Penloom/engines/curves/KnotsEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/PathFitting.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

using platform::kTwoPi;

// cos 45° and sin 45° as doubles: they differ in the last digit.
constexpr double kCos45 = 0.7071067811865476;
constexpr double kSin45 = 0.7071067811865475;

}  // namespace

platform::Path KnotsEngine::generatePath(const platform::Rect& rect,
                                         const platform::CancellationToken& cancellation) const {
    // One polyline of a few thousand points: the start is the only place worth polling.
    if (cancellation.isCancelled() || stepCount < 1 || stepCount > kMaxStepCount)
        return {};
    if (type == KnotType::torusKnot) {
        // With this argument order a NaN passes through both min and max, so the next line can
        // still detect it and use 1.0.
        const double fraction = std::max(std::min(torusMajorRadiusFraction, 1.0), 0.05);
        return finiteOrEmpty(fitPath(torusPolyline(), rect, std::isnan(fraction) ? 1.0 : fraction));
    }
    return finiteOrEmpty(fitPath(lissajousPolyline(), rect, 1));
}

platform::Path KnotsEngine::torusPolyline() const {
    const int n = stepCount;
    const double p = torusP >= 2 ? torusP : 1;
    const double q = torusQ >= 1 ? torusQ : 1;
    platform::Path path;
    path.reserve(static_cast<std::size_t>(n) + 1);
    // The end is included, so n segments take n + 1 points and the last falls on the first again,
    // up to rounding.
    for (int i = 0; i <= n; ++i) {
        const double t = kTwoPi * i / n;
        // The distance from the axis swings around 1: a tube ratio of 0.4 gives 0.6 to 1.4.
        const double rho = 1 + torusTubeRatio * std::cos(q * t);
        path.extendTo({rho * std::cos(p * t), rho * std::sin(p * t)});
    }
    return path;
}

platform::Path KnotsEngine::lissajousPolyline() const {
    const int n = stepCount;
    // NaN is replaced first because clamp would hand it through.
    const double amplitude = std::clamp(std::isnan(lissajousProjectionAmplitude) ? 0.0 : lissajousProjectionAmplitude,
                                        0.0, 1.0);
    platform::Path path;
    path.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = kTwoPi * i / n;
        const double z = std::cos(lissajousNz * t + lissajousPhaseZ);
        path.extendTo({std::cos(lissajousNx * t + lissajousPhaseX) + amplitude * z * kCos45,
                       std::cos(lissajousNy * t + lissajousPhaseY) + amplitude * z * kSin45});
    }
    return path;
}

}  // namespace penloom
