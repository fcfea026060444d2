/*
 * Multiplies a path by listing one affine transform per copy and then letting `placeCopies` append
 * the transformed copies to a single path. The repeats differ in how they fill that list; the
 * point limit and cancellation are handled once, in `placeCopies`. Out-of-range counts and scales
 * are clamped here rather than refused. Each repeat checks the bounding box first, which also
 * guarantees `placeCopies` a path with points.
 */
#include "Penloom/styles/repeats/Repeats.h"

#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {

using platform::AffineTransform;
using platform::CancellationToken;
using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kMinNestedScale = 0.05;
// With 1000 copies the largest factor is 1.5 to the power 999, about 10 to the power 176, which a
// double still holds.
constexpr double kMaxNestedScale = 1.5;
constexpr std::int64_t kMaxGridSide = 12;

/// One copy of a path that is not empty for each placement.
Path placeCopies(const Path& path, std::span<const AffineTransform> placements, const CancellationToken& cancellation) {
    // The division needs at least one point in the path. A path of 3,000,000 points gets
    // 10,000,000 / 3,000,000 = 3 copies; one that is itself over the limit still gets one.
    const std::size_t affordable = std::max<std::size_t>(kMaxRepeatPoints / path.points().size(), 1);
    const std::size_t count = std::min(placements.size(), affordable);
    Path copies;
    copies.reserve(count * std::max(path.points().size(), path.elementCount()));
    for (const AffineTransform& placement : placements.first(count)) {
        // A cancelled repeat drops the copies made so far and returns the original, so a caller
        // does not receive part of a pattern.
        if (cancellation.isCancelled())
            return path;
        copies.addPath(path, placement);
    }
    return copies;
}

}  // namespace

std::vector<std::int64_t> nestedCopyIndices(std::optional<CopyIndexRange> indexRange, std::int64_t count) {
    // A count of zero or less gives -1 here, which leaves the loop below nothing to add.
    const std::int64_t last = std::clamp<std::int64_t>(count, 0, kMaxRepeatCount) - 1;
    // Both ends are inclusive and are cut to 0 and `last`, so a huge range cannot make the loop
    // long. With a count of 5, the range 3 to 9 gives 3 and 4.
    const CopyIndexRange range = indexRange.value_or(CopyIndexRange{0, last});
    std::vector<std::int64_t> indices;
    for (std::int64_t index = std::max<std::int64_t>(range.lower, 0); index <= std::min(range.upper, last); ++index)
        indices.push_back(index);
    return indices;
}

Path applyNestedOutlines(const Path& path, const NestedOutlinesParameters& parameters,
                         const CancellationToken& cancellation) {
    const Rect box = path.boundingBox();
    if (parameters.count < 2 || box.isEmpty())
        return path;
    // `fmin` and `fmax` return the other operand when one is NaN, so a NaN scale becomes 1.5
    // instead of spreading into the points.
    const double scale = std::fmax(std::fmin(parameters.scale, kMaxNestedScale), kMinNestedScale);
    const double turn = platform::toRadians(parameters.rotation);
    // The origin is an offset from the box's centre in fractions of its size: an `originX` of 0.5
    // in a box 40 wide moves it by 20, onto the edge.
    const Point origin = box.center() + Point{parameters.originX * box.width, parameters.originY * box.height};

    std::vector<AffineTransform> placements;
    // An index range that misses every copy leaves the list empty, and the result is then an empty
    // path, not the original.
    for (const std::int64_t index : nestedCopyIndices(parameters.indexRange, parameters.count)) {
        const auto steps = static_cast<double>(index);
        const double factor = std::pow(scale, steps);
        const auto step = AffineTransform::scaling(factor, factor).then(AffineTransform::rotation(steps * turn));
        // Index 0 gets the plain identity, which keeps the original's coordinates free of rounding
        // from the shift to the origin and back.
        placements.push_back(index == 0 ? AffineTransform{} : step.about(origin));
    }
    return placeCopies(path, placements, cancellation);
}

Path applyRadialRepeat(const Path& path, const RadialRepeatParameters& parameters,
                       const CancellationToken& cancellation) {
    const Rect box = path.boundingBox();
    if (parameters.count < 2 || box.isEmpty())
        return path;
    // The limit is applied before the cast, so the value fits an int.
    const auto count = static_cast<int>(std::min(parameters.count, kMaxRepeatCount));
    const double radius = parameters.radius * std::max(box.width, box.height);
    // The full turn is divided by the limited count, so the ring closes evenly: 6 copies stand 60
    // degrees apart.
    const double step = platform::kTwoPi / count;

    std::vector<AffineTransform> placements;
    for (int i = 0; i < count; ++i) {
        const double angle = platform::toRadians(parameters.startAngle) + i * step;
        const Point offset = radius * platform::unitVector(angle);
        // The copy is turned about its own centre before it moves out to the ring. In the other
        // order it would swing around the centre it had just left.
        const auto turn =
            parameters.faceOutward ? AffineTransform::rotation(angle).about(box.center()) : AffineTransform{};
        placements.push_back(turn.then(AffineTransform::translation(offset.x, offset.y)));
    }
    return placeCopies(path, placements, cancellation);
}

Path applyGridRepeat(const Path& path, const GridRepeatParameters& parameters, const CancellationToken& cancellation) {
    const auto columns = static_cast<int>(std::clamp<std::int64_t>(parameters.columns, 1, kMaxGridSide));
    const auto rows = static_cast<int>(std::clamp<std::int64_t>(parameters.rows, 1, kMaxGridSide));
    const Rect box = path.boundingBox();
    if (columns * rows == 1 || box.isEmpty())
        return path;
    // Steps are measured in box sizes, so a spacing of 1 sets neighbouring boxes edge to edge.
    const double dx = parameters.spacingX * box.width;
    const double dy = parameters.spacingY * box.height;

    std::vector<AffineTransform> placements;
    for (int row = 0; row < rows; ++row) {
        // Every second row is shifted by a fraction of the column step, as in brickwork: 0.5 moves
        // it by half a step.
        const double shift = row % 2 == 1 ? dx * parameters.brickOffset : 0;
        // Subtracting half the total span centres the grid: 3 columns with a step of 10 land at
        // -10, 0 and 10, and 4 columns at -15, -5, 5 and 15.
        for (int column = 0; column < columns; ++column)
            placements.push_back(AffineTransform::translation(shift + column * dx - (columns - 1) / 2.0 * dx,
                                                              row * dy - (rows - 1) / 2.0 * dy));
    }
    return placeCopies(path, placements, cancellation);
}

Path applyMirrorRepeat(const Path& path, MirrorAxis axis) {
    const Rect box = path.boundingBox();
    if (box.isEmpty())
        return path;
    // The original comes first. The two tests below exclude the opposite axis, so `both` passes
    // each of them; a vertical axis flips x and a horizontal one flips y.
    std::vector<AffineTransform> placements{AffineTransform{}};
    if (axis != MirrorAxis::horizontal)
        placements.push_back(AffineTransform::scaling(-1, 1).about(box.center()));
    if (axis != MirrorAxis::vertical)
        placements.push_back(AffineTransform::scaling(1, -1).about(box.center()));
    // Flipping both directions equals a half turn, the image that the two single flips leave out.
    if (axis == MirrorAxis::both)
        placements.push_back(AffineTransform::scaling(-1, -1).about(box.center()));
    return placeCopies(path, placements, CancellationToken::never());
}

}  // namespace penloom
