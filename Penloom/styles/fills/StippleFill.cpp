/*
 * Scatters dots over the closed shapes of a path. Each shape gets a number of candidates by its
 * area, spread over the bounding box of its inset outline, and those that do not fit are then
 * removed. Seeds come from the parameters and the shape's index, and one budget of marks runs
 * through all shapes. The dots are gathered into one path or handed to the sink shape by shape.
 */
#include "Penloom/styles/fills/StippleFill.h"

#include "Penloom/engines/SeedPoints.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/geometry/Polyline.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/styles/Marks.h"
#include "Penloom/styles/fills/FillShapes.h"
#include "Penloom/styles/fills/OutlineIndex.h"
#include "Penloom/styles/fills/ParameterSeed.h"
#include "platform/base/Conversion.h"

#include <algorithm>

namespace penloom {

using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

constexpr std::int64_t kMaxDensity = 5000;
constexpr std::uint64_t kSeedStridePerShape = 1'000'003;
constexpr int kPoissonAttempts = 30;
/// The least distance between Poisson dots, as a fraction of the pitch of a square grid with as many.
constexpr double kPoissonPitchFraction = 0.7;
constexpr double kMinPoissonDistance = 1;
/// More points than this multiple of the count never fit at that distance.
constexpr std::int64_t kPoissonHeadroom = 4;

/// Poisson points grow outwards from the first, so stopping at `count` would leave part of the box bare. The box is
/// filled instead, and thinned at random.
std::vector<Point> poissonCandidates(std::int64_t count, std::uint64_t seed, const Rect& box) {
    // A box of 400 by 100 with 400 dots has a pitch of 10, hence a least distance of 7. `count`
    // must be positive.
    const double pitch = std::sqrt(box.width * box.height / static_cast<double>(count));
    const double minDistance = std::max(kPoissonPitchFraction * pitch, kMinPoissonDistance);
    std::vector<Point> points = poissonDiskPoints(kPoissonHeadroom * count, kPoissonAttempts, seed, minDistance, box);
    SeededGenerator(seed).shuffle(points);
    // The minimum stops `resize` from growing a short list with made-up points. Shuffling has to
    // come first, as this keeps the front of the list.
    points.resize(std::min(points.size(), static_cast<std::size_t>(count)));
    return points;
}

std::vector<Point> candidatePoints(StippleDistribution distribution, std::int64_t count, std::uint64_t seed,
                                   const Rect& box) {
    if (box.isEmpty())
        return {};
    switch (distribution) {
    case StippleDistribution::poisson:
        break;
    case StippleDistribution::halton:
        // The only distribution that takes no seed: shapes with equal boxes and counts get the
        // same candidates.
        return haltonPoints(count, 2, 3, box);
    case StippleDistribution::random:
        return randomPoints(count, seed, box);
    }
    return poissonCandidates(count, seed, box);
}

/// Drops the centres that are outside `area` or too close to an edge of `outline`.
void keepFitting(std::vector<Point>& centers, const OutlineIndex& area, const OutlineIndex& outline) {
    std::erase_if(centers, [&](Point center) { return !area.contains(center) || !outline.isClear(center); });
}

}  // namespace

Path stippleFill(const Path& path, const StippleParameters& parameters, bool wholePath,
                 const platform::CancellationToken& cancellation, const StrokeSink* sink) {
    const double diameter = pointsFromMillimeters(parameters.dotSize);
    // Written as a negation so that NaN is rejected too.
    if (!(diameter > kMinMarkSize))
        return {};
    const std::vector<Polygon> shapes = reducedClosedPolylines(path);
    const double jointArea = boundingBoxArea(shapes);
    if (!(jointArea > 0))
        return {};
    const std::int64_t density = std::clamp<std::int64_t>(parameters.density, 1, kMaxDensity);
    // Uses the density as given, not as clamped, so 6000 and 7000 yield equally many candidates
    // from different seeds. The inset takes no part.
    const std::uint64_t seed = parameterSeed(
        {static_cast<double>(parameters.density), parameters.dotSize, static_cast<double>(parameters.distribution)});
    std::optional<OutlineIndex> region;
    if (wholePath)
        region.emplace(shapes, diameter / 2, density + std::ssize(shapes));

    std::vector<Point> dots;
    auto spareMarks = static_cast<std::int64_t>(kMaxMarks);
    for (std::size_t i = 0; i < shapes.size() && spareMarks > 0; ++i) {
        // At density 500, a shape that covers a quarter of the joint box gets 125 candidates. That
        // is an upper limit, since fitting only removes dots.
        const double share = std::abs(signedPolygonArea(shapes[i])) * static_cast<double>(density) / jointArea;
        const auto count =
            std::clamp<std::int64_t>(platform::saturatingCast<std::int64_t>(std::round(share)), 1, spareMarks);
        // Charges the candidates, including those dropped later.
        spareMarks -= count;

        const Polygon shrunk = shrunkByBoundaryInset(shapes[i], parameters.boundaryInset);
        auto centers =
            candidatePoints(parameters.distribution, count, seed + i * kSeedStridePerShape, boundingBox(shrunk));
        if (cancellation.isCancelled())
            return {};
        // For the whole path the inset only narrows the candidate box, and the joint region
        // decides what fits. Otherwise a centre must lie in the inset shape and keep a dot's
        // radius from the original outline.
        if (region)
            keepFitting(centers, *region, *region);
        else
            keepFitting(centers, OutlineIndex({&shrunk, 1}, 0, count),
                        OutlineIndex({&shapes[i], 1}, diameter / 2, count));
        if (!sink)
            dots.insert(dots.end(), centers.begin(), centers.end());
        else if (!centers.empty() && (*sink)(dotsAt(centers, diameter)))
            break;
    }
    // Empty when a sink took the dots.
    return dotsAt(dots, diameter);
}

}  // namespace penloom
