#include "Penloom/engines/PathInRuns.h"

#include "Penloom/engines/ChunkedRange.h"

#include <vector>

namespace penloom {
namespace {

using platform::PathVerb;

/// Below these a path is worked on by the calling thread alone: a run costs a few microseconds to hand out.
constexpr std::size_t kLeastElementsPerBoundsRun = 8192;
constexpr std::size_t kLeastPointsPerTransformRun = 16384;

std::size_t pointCount(PathVerb verb) noexcept {
    switch (verb) {
    case PathVerb::move:
    case PathVerb::line:
        return 1;
    case PathVerb::quad:
        return 2;
    case PathVerb::cubic:
        return 3;
    case PathVerb::close:
        return 0;
    }
    return 0;
}

}  // namespace

platform::Rect boundingBoxInRuns(const platform::Path& path) {
    const std::span<const PathVerb> verbs = path.verbs();
    const ChunkedRange range = ChunkedRange::of(verbs.size(), kLeastElementsPerBoundsRun, 2);
    if (range.chunks <= 1)
        return path.boundingBox();
    // Each run starts at the first move from its share of the verbs on, so that it needs no point from before it;
    // where its points start follows from the points of the shares before it and those that it passes over.
    const std::size_t runs = range.chunks;
    std::vector<std::size_t> start(runs + 1, verbs.size()), passed(runs), shareSize(runs);
    range.forEach([&](std::size_t run, std::size_t first, std::size_t last) {
        std::size_t verb = first, points = 0;
        if (run > 0)
            for (; verb < verbs.size() && verbs[verb] != PathVerb::move; ++verb)
                points += pointCount(verbs[verb]);
        start[run] = verb;
        passed[run] = points;
        std::size_t inShare = 0;
        for (std::size_t index = first; index < last; ++index)
            inShare += pointCount(verbs[index]);
        shareSize[run] = inShare;
    });
    std::vector<std::size_t> firstPoint(runs);
    for (std::size_t run = 0, before = 0; run < runs; before += shareSize[run++])
        firstPoint[run] = before + passed[run];
    std::vector<platform::BoundsBuilder> bounds(runs);
    range.forEach([&](std::size_t run, std::size_t, std::size_t) {
        if (start[run] < start[run + 1])
            bounds[run] = path.tightBounds(start[run], start[run + 1], firstPoint[run]);
    });
    platform::BoundsBuilder whole;
    for (const platform::BoundsBuilder& part : bounds)
        whole.add(part);
    return whole.rect();
}

void transformInRuns(platform::Path& path, const platform::AffineTransform& transform) {
    const ChunkedRange range = ChunkedRange::of(path.points().size(), kLeastPointsPerTransformRun, 2);
    if (range.chunks <= 1)
        return path.transform(transform);
    range.forEach(
        [&](std::size_t, std::size_t first, std::size_t last) { path.transformPoints(transform, first, last); });
}

}  // namespace penloom
