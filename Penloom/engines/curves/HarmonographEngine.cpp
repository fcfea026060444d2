#include "Penloom/engines/curves/HarmonographEngine.h"

#include "Penloom/engines/curves/CenteredCurve.h"

#include <algorithm>

namespace penloom {
namespace {

using platform::Point;

/// Samples between two checks for cancellation, and between two exact evaluations of the oscillations.
constexpr int kBlockSize = 1024;

/// `a` turned by the angle of `b` and scaled by its length.
Point complexProduct(Point a, Point b) {
    return {a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x};
}

/// The values of an oscillation at equal steps of time. A shrinking, turning vector yields each for one multiplication
/// in place of a sine and an exponential; over a block it strays from the formula by about 1e-13 of the amplitude.
class OscillationSampler {
public:
    OscillationSampler(const Oscillation& wave, double startTime, double timeStep)
        : vector_(wave.amplitude * std::exp(-wave.damping * startTime) *
                  platform::unitVector(wave.frequency * startTime + wave.phase)),
          step_(std::exp(-wave.damping * timeStep) * platform::unitVector(wave.frequency * timeStep)) {}

    double next() {
        const double value = vector_.y;
        // Subnormal numbers are slow to multiply, and a wave that has faded this far draws nothing.
        const bool hasFaded = std::abs(vector_.x) + std::abs(vector_.y) < kNegligible;
        vector_ = hasFaded ? Point{} : complexProduct(vector_, step_);
        return value;
    }

private:
    static constexpr double kNegligible = 1e-200;

    Point vector_;
    Point step_;
};

void appendBlock(const HarmonographEngine& engine, int first, int count, platform::Path& curve) {
    const double stepsPerSecond = engine.stepsPerSecond;
    const auto sampler = [&](const Oscillation& wave) {
        return OscillationSampler(wave, first / stepsPerSecond, 1 / stepsPerSecond);
    };
    auto x1 = sampler(engine.x1), x2 = sampler(engine.x2), y1 = sampler(engine.y1), y2 = sampler(engine.y2);
    auto spin = sampler(engine.spin);
    const bool spins = engine.spin.amplitude > 0;
    for (int i = 0; i < count; ++i) {
        const Point point{x1.next() + x2.next(), y1.next() + y2.next()};
        curve.extendTo(spins ? complexProduct(point, platform::unitVector(spin.next())) : point);
    }
}

}  // namespace

platform::Path HarmonographEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    const auto segments = curveSegmentCount(totalTime * stepsPerSecond);
    if (!segments)
        return {};

    const int sampleCount = *segments + 1;
    platform::Path curve;
    curve.reserve(static_cast<std::size_t>(sampleCount));
    for (int first = 0; first < sampleCount; first += kBlockSize) {
        if (cancellation.isCancelled())
            return {};
        appendBlock(*this, first, std::min(kBlockSize, sampleCount - first), curve);
    }

    double extent = 0;
    for (const Point point : curve.points())
        extent = std::max(extent, std::max(std::abs(point.x), std::abs(point.y)));
    return centeredCurve(std::move(curve), extent, rect);
}

}  // namespace penloom
