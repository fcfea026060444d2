/*
 * Displaces a path sideways by a wave. The path is flattened and divided into short steps, then
 * each sample moves along its normal by the wave's value at the distance run so far. `applyWobble`
 * does this for a whole path in one or more passes, while `WobbleRun` keeps the distance and the
 * sample budget between calls, so its parts must arrive in path order.
 */
#include "Penloom/styles/lines/Wobble.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/styles/Marks.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {

using platform::CancellationToken;
using platform::Path;
using platform::Point;

namespace {

constexpr double kMinAmplitude = 0.0001;
// In points, as are all lengths here once converted.
constexpr double kSampleStep = 1;
constexpr std::int64_t kMaxPasses = 4;
constexpr double kPhasePerPass = 1.3;
// At 4 cycles per centimetre, one wave is about 7.09 points long.
constexpr double kPointsPerCentimeter = 72 / 2.54;
constexpr double kOvertoneRatio = 2.3;
constexpr double kOvertoneWeight = 0.5;

// Rises from 0 like a sine: a fraction of 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1. `floor`
// keeps the fraction in range for negative phases as well.
double triangleWave(double phase) {
    const double cycles = phase / platform::kTwoPi;
    const double fraction = cycles - std::floor(cycles);
    if (fraction < 0.25)
        return 4 * fraction;
    return fraction < 0.75 ? 2 - 4 * fraction : 4 * fraction - 4;
}

/// From -1 to 1.
double waveValue(WobbleStyle style, double phase) {
    switch (style) {
    case WobbleStyle::sine:
        break;
    case WobbleStyle::triangle:
        return triangleWave(phase);
    case WobbleStyle::random:
        // Dividing by the sum of the weights keeps the result within -1 and 1. With a ratio of 2.3
        // the sum repeats only after ten cycles of the base wave.
        return (std::sin(phase) + kOvertoneWeight * std::sin(kOvertoneRatio * phase)) / (1 + kOvertoneWeight);
    }
    return std::sin(phase);
}

struct Wave {
    WobbleStyle style;
    double amplitude;
    double radiansPerPoint;
    double startPhase;

    [[nodiscard]] double displacementAt(double arcLength) const {
        return amplitude * waveValue(style, startPhase + radiansPerPoint * arcLength);
    }
};

/// The path's lines, sampled finely enough to carry a wave while `spareSamples` lasts, which they use up.
std::vector<Polyline> sampledLines(const Path& path, double& spareSamples, const CancellationToken& cancellation) {
    std::vector<Polyline> lines = polylines(path, kStyleCurveSteps);
    for (Polyline& line : lines) {
        // Below 1 the budget can no longer serve as a divisor, and the remaining lines stay as
        // they were flattened.
        if (spareSamples < 1 || cancellation.isCancelled())
            break;
        const double lineLength = polylineLength(line);
        // With 1000 samples to spare, a line of 400 is cut at steps of 1 and leaves 600. A
        // following line of 1200 is cut at steps of 2 and uses up the rest.
        line = resamplePolyline(line, std::max(kSampleStep, lineLength / spareSamples));
        spareSamples -= lineLength / kSampleStep;
    }
    std::erase_if(lines, [](const Polyline& line) { return line.size() < 2; });
    return lines;
}

/// `arcLength` is how far the wave has run, on from one line to the next.
void addPass(Path& strokes, std::span<const Polyline> lines, const Wave& wave, double& arcLength,
             const CancellationToken& cancellation) {
    for (const Polyline& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (cancellation.isCancelled())
                return;
            // The tangent spans both neighbours, or just one at either end. At the first point
            // `previous` is the point itself, so the gap between two lines adds nothing to the
            // distance.
            const Point previous = line[i == 0 ? 0 : i - 1];
            const Point tangent = line[std::min(i + 1, line.size() - 1)] - previous;
            arcLength += distance(previous, line[i]);
            const Point point = line[i] + wave.displacementAt(arcLength) * unitNormal(tangent);
            if (i == 0)
                strokes.moveTo(point);
            else
                strokes.lineTo(point);
        }
    }
}

}  // namespace

Polyline resamplePolyline(const Polyline& polyline, double maxStep) {
    const auto isLong = [&](Point start, Point end) { return distance(start, end) > maxStep; };
    // Also returns an empty polyline, which has no front to start from below.
    if (std::ranges::adjacent_find(polyline, isLong) == polyline.end())
        return polyline;

    Polyline samples{polyline.front()};
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const Point segment = polyline[i] - polyline[i - 1];
        // A segment of 10 with a step of 4 becomes three pieces. A repeated point yields none and
        // vanishes.
        const int pieces = platform::saturatingCast<int>(std::ceil(length(segment) / maxStep));
        for (int piece = 0; piece < pieces; ++piece)
            samples.push_back(polyline[i - 1] + segment * (piece + 1) / pieces);
    }
    return samples;
}

Path applyWobble(const Path& path, const WobbleParameters& parameters, const CancellationToken& cancellation,
                 double maxPoints) {
    const double amplitude = pointsFromMillimeters(parameters.amount);
    if (!(amplitude > kMinAmplitude))
        return path;
    const auto passes = static_cast<int>(std::clamp<std::int64_t>(parameters.passes, 1, kMaxPasses));
    const double radiansPerPoint = platform::kTwoPi * parameters.frequency / kPointsPerCentimeter;
    // Every pass draws all the samples, so each gets an equal part of the budget.
    double spareSamples = maxPoints / passes;
    const std::vector<Polyline> lines = sampledLines(path, spareSamples, cancellation);

    Path strokes;
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass starts over, so passes differ only in phase: 0, 1.3, 2.6 and 3.9 radians.
        double arcLength = 0;
        addPass(strokes, lines, {parameters.style, amplitude, radiansPerPoint, pass * kPhasePerPass}, arcLength,
                cancellation);
    }
    if (cancellation.isCancelled())
        return path;
    return strokes;
}

// `passes` is not used: the run draws one pass, which has the whole budget.
WobbleRun::WobbleRun(const WobbleParameters& parameters, double maxPoints)
    : style_(parameters.style), amplitude_(pointsFromMillimeters(parameters.amount)),
      radiansPerPoint_(platform::kTwoPi * parameters.frequency / kPointsPerCentimeter), spareSamples_(maxPoints) {}

Path WobbleRun::next(const Path& part, const CancellationToken& cancellation) {
    if (!(amplitude_ > kMinAmplitude))
        return part;
    const std::vector<Polyline> lines = sampledLines(part, spareSamples_, cancellation);
    Path strokes;
    // Phase 0 matches the first pass of `applyWobble`.
    addPass(strokes, lines, {style_, amplitude_, radiansPerPoint_, 0}, arcLength_, cancellation);
    return strokes;
}

}  // namespace penloom
