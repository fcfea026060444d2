/*
 * Builds a lattice of points, moves them by noise and draws lines through them, as a rectangular
 * grid or as rings and spokes. All points are computed first, because each one is shared by the
 * two lines that cross there and must be the same for both. `Warp` does the moving: by two noise
 * fields in general, or along the level lines of one field for the contour type. Finished lines
 * pass through `appendPolyline`, which clips and smooths them; woven grids are first cut into
 * pieces at their crossings.
 */
#include "Penloom/engines/grids/WarpedGridEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>

namespace penloom {

using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kTinyExtent = 1e-9;
constexpr double kGradientStep = 0.01;

// Clamps while the value is still 64 bits wide, so 5,000,000,000 becomes `highest` instead of
// wrapping in the cast.
int clampedCount(std::int64_t value, std::int64_t highest) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, highest));
}

/// What one call needs: the rectangle, the noise fields and the falloff.
class Warp {
public:
    Warp(const WarpedGridEngine& engine, const Rect& rect, bool needsSecondField)
        : engine_(engine), rect_(rect), first_(field(0)) {
        // `displaced` samples both fields, so it needs a `Warp` built with this flag set;
        // `drifted` reads the first field alone.
        if (needsSecondField)
            second_ = field(WarpedGridEngine::kSecondNoiseOffset);
    }

    /// The first field at noise coordinates, in single precision as the fields take them.
    [[nodiscard]] float first(double u, double v) const { return sample(first_, u, v); }

    /// A point moved by both fields, as far as the falloff lets it.
    [[nodiscard]] Point displaced(Point p, double distance) const {
        // The noise and the falloff are both read at the point's old position. With a weight of
        // 0.5, a distance of 10 and a sample of 0.4, a coordinate moves by 2.
        const auto [u, v] = noiseCoordinates(p);
        const double weight = falloffWeight(engine_, p, rect_);
        return {p.x + weight * (distance * sample(first_, u, v)), p.y + weight * (distance * sample(second_, u, v))};
    }

    /// A point moved `steps` times by `step` along the level line of the first field.
    [[nodiscard]] Point drifted(Point p, int steps, double step) const {
        // Weight and gradient are read again at each new position, so the path bends with the
        // level line.
        for (int k = 0; k < steps; ++k) {
            const double weight = falloffWeight(engine_, p, rect_);
            const auto [u, v] = noiseCoordinates(p);
            const float gx = first(u + kGradientStep, v) - first(u - kGradientStep, v);
            const float gy = first(u, v + kGradientStep) - first(u, v - kGradientStep);
            // The differences are not divided by the step between samples, since normalising
            // removes any common factor. A gradient of (3, 4) has length 5 and moves the point
            // along (-0.8, 0.6), at right angles to it. Where the noise is flat there is no
            // direction, and the point stays for that step.
            const double length = std::sqrt(static_cast<double>(gx) * gx + static_cast<double>(gy) * gy);
            if (length > 1e-9) {
                p.x -= weight * (step * (gy / length));
                p.y += weight * (step * (gx / length));
            }
        }
        return p;
    }

private:
    [[nodiscard]] NoiseField field(std::int32_t offset) const {
        // The fields take a 32-bit seed: the low half of the stored one by bit pattern, the offset added with wrap.
        const auto seed =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(engine_.seed) + static_cast<std::uint32_t>(offset));
        return makeNoise(engine_.noiseStyle, static_cast<int>(std::clamp<std::int64_t>(engine_.octaves, 1, 30)), seed);
    }

    [[nodiscard]] static float sample(const NoiseField& field, double u, double v) {
        return static_cast<float>(field({static_cast<float>(u), static_cast<float>(v)}));
    }

    [[nodiscard]] std::pair<double, double> noiseCoordinates(Point p) const {
        // Each axis is divided by its own extent, so the noise stretches with the rectangle: with
        // a scale of 3, the middle of either side is at 1.5. The lower bound avoids dividing by
        // zero.
        return {engine_.noiseScale * (p.x - rect_.minX()) / std::max(rect_.width, kTinyExtent),
                engine_.noiseScale * (p.y - rect_.minY()) / std::max(rect_.height, kTinyExtent)};
    }

    // Held by reference, so the engine must outlive the `Warp`. It must also stay declared before
    // `first_`, whose initialiser calls `field`, which reads it.
    const WarpedGridEngine& engine_;
    Rect rect_;
    NoiseField first_;
    NoiseField second_;
};

/// Whether column `i` passes over row `j` at their crossing.
bool columnPassesOver(WarpedGridWeaveKind weave, int i, int j) {
    switch (weave) {
    case WarpedGridWeaveKind::plain:
        return (i + j) % 2 == 0;
    case WarpedGridWeaveKind::basket:
        // Halving the indices makes blocks of two by two crossings that alternate like a
        // chessboard.
        return (i / 2 + j / 2) % 2 == 0;
    case WarpedGridWeaveKind::twill:
        // The pattern moves one column along with each row: columns 0 and 1 pass over row 0,
        // columns 1 and 2 over row 1.
        return (i + 3 * j) % 4 < 2;
    case WarpedGridWeaveKind::solid:
        break;
    }
    return false;
}

/// Where a line that passes under at `crossing` stops before it: `gap` short of it on the way from `previous`; none
/// when the two are no further apart than that.
std::optional<Point> breakEnd(Point previous, Point crossing, double gap) {
    // From (0, 0) to a crossing at (10, 0) with a gap of 2, the line stops at (8, 0).
    const Point delta = crossing - previous;
    const double length = std::hypot(delta.x, delta.y);
    // Written as a negation so that a NaN length also gives no point. With a gap of 0, it keeps
    // coinciding points from causing a division by zero.
    if (!(length > gap))
        return std::nullopt;
    return crossing - delta * gap / length;
}

/// Where it goes on again: `gap` past `crossing` on the way to `next`.
std::optional<Point> breakStart(Point crossing, Point next, double gap) {
    const Point delta = next - crossing;
    const double length = std::hypot(delta.x, delta.y);
    if (!(length > gap))
        return std::nullopt;
    return crossing + delta * gap / length;
}

}  // namespace

// Returns numbers of lines, one more than the cells, and at least 2 each way, so callers may
// divide by the count less one. With 10 cells, 200 × 100 gives 11 across and 6 down.
WarpedGridEngine::GridCounts WarpedGridEngine::gridCounts(const Rect& rect) const {
    const int n = std::max(clampedCount(cellCount, kMaxCellCount), 1);
    const double width = rect.width;
    const double height = rect.height;
    const auto shorter = [n](double side, double longer) {
        return std::max(static_cast<int>(std::round(side * n / std::max(longer, kTinyExtent))), 1) + 1;
    };
    if (height <= width)
        return {n + 1, shorter(height, width)};
    return {shorter(width, height), n + 1};
}

void WarpedGridEngine::appendPolyline(std::span<const Point> line, const Rect& rect, Path& path) const {
    if (line.size() < 2)
        return;
    const auto draw = [&](std::span<const Point> stretch) {
        if (stretch.size() < 2)
            return;
        path.moveTo(stretch[0]);
        if (!smoothLines || stretch.size() == 2) {
            for (const Point& p : stretch.subspan(1))
                path.lineTo(p);
            return;
        }
        // A uniform Catmull-Rom spline through the points, its ends held by repeating them.
        const std::size_t last = stretch.size() - 1;
        // For (0, 0), (6, 0), (6, 6), the first curve has control points (1, 0) and (5, -1), and
        // the second starts with (7, 1). The controls on either side of (6, 0) lie opposite each
        // other, so the join is smooth.
        for (std::size_t k = 0; k < last; ++k) {
            const Point before = stretch[k == 0 ? 0 : k - 1];
            const Point after = stretch[std::min(k + 2, last)];
            path.cubicTo(stretch[k] + (stretch[k + 1] - before) / 6, stretch[k + 1] - (after - stretch[k]) / 6,
                         stretch[k + 1]);
        }
    };
    // Clipping works on the straight line; each stretch left is then smoothed on its own.
    if (!clipToBounds) {
        draw(line);
        return;
    }
    for (const Polyline& stretch : clipPolyline(line, rect))
        draw(stretch);
}

Path WarpedGridEngine::generatePath(const Rect& rect, const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled())
        return {};
    Path path;
    std::vector<Point> line;
    const auto flush = [&] {
        appendPolyline(line, rect, path);
        line.clear();
    };

    if (type == WarpedGridType::polar) {
        const int ringCount = clampedCount(rings, kMaxRings);
        const int spokeCount = clampedCount(spokes, kMaxSpokes);
        if (ringCount < 2 || spokeCount < 3)
            return {};
        const Warp warp(*this, rect, true);
        // Before displacement the outermost ring touches the shorter sides: 300 × 200 with 5 rings
        // gives a step of 20.
        const double ringStep = std::min(rect.width, rect.height) * 0.5 / ringCount;
        const double distance = amplitude * ringStep;
        // Each ring stores its first point again at the end, which closes it when drawn.
        const auto stride = static_cast<std::size_t>(spokeCount) + 1;
        std::vector<Point> points;
        points.reserve(stride * static_cast<std::size_t>(ringCount));
        for (int r = 1; r <= ringCount; ++r) {
            if (cancellation.isCancelled())
                return {};
            const double radius = ringStep * r;
            for (int s = 0; s <= spokeCount; ++s) {
                // The remainder gives the last point exactly the angle of the first; a full turn
                // computed in floating point could leave a tiny opening.
                const double angle = (s % spokeCount) * 2 * platform::kPi / spokeCount;
                const Point p{rect.midX() + radius * std::cos(angle), rect.midY() + radius * std::sin(angle)};
                points.push_back(warp.displaced(p, distance));
            }
        }
        for (int r = 0; r < ringCount; ++r)
            appendPolyline(std::span(points).subspan(r * stride, stride), rect, path);
        // Stops before the repeated point, which would draw spoke 0 twice. Spokes run from the
        // innermost ring outwards, not from the centre.
        for (int s = 0; s < spokeCount; ++s) {
            for (int r = 0; r < ringCount; ++r)
                line.push_back(points[r * stride + s]);
            flush();
        }
        return finiteOrEmpty(std::move(path));
    }

    const auto [across, down] = gridCounts(rect);
    const double stepX = rect.width / (across - 1);
    const double stepY = rect.height / (down - 1);
    const double step = std::min(stepX, stepY);
    const bool contour = type == WarpedGridType::contour;
    const Warp warp(*this, rect, !contour);
    // The total drift is shared among the steps, so more iterations follow the level lines more
    // closely without moving points further: a step of 20, an amplitude of 0.5 and 10 iterations
    // give moves of 1.
    const int drifts = std::max(clampedCount(iterations, kMaxIterations), 1);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(across) * down);
    for (int j = 0; j < down; ++j) {
        if (cancellation.isCancelled())
            return {};
        for (int i = 0; i < across; ++i) {
            const Point base{rect.minX() + stepX * i, rect.minY() + stepY * j};
            points.push_back(contour ? warp.drifted(base, drifts, step * amplitude / drifts)
                                     : warp.displaced(base, step * amplitude));
        }
    }
    const auto at = [&](int i, int j) { return points[static_cast<std::size_t>(j) * across + i]; };

    if (contour || weaveKind == WarpedGridWeaveKind::solid) {
        for (int j = 0; j < down; ++j) {
            for (int i = 0; i < across; ++i)
                line.push_back(at(i, j));
            flush();
        }
        for (int i = 0; i < across; ++i) {
            for (int j = 0; j < down; ++j)
                line.push_back(at(i, j));
            flush();
        }
        return finiteOrEmpty(std::move(path));
    }

    const int cells = std::max(clampedCount(cellCount, kMaxCellCount), 1);
    // Half a cell along the longer side, times the ratio: 200 wide with 10 cells and a ratio of
    // 0.3 gives 3 on each side of a crossing.
    const double gap = gapRatio * (std::max(rect.width, rect.height) / cells) * 0.5;
    // Draws a line with a break wherever it passes under the other direction.
    const auto weave = [&](int count, auto point, auto passesUnder) {
        line.push_back(point(0));
        // The first and last points are left out, as a break needs a neighbour on both sides.
        for (int k = 1; k + 1 < count; ++k) {
            const Point here = point(k);
            if (!passesUnder(k)) {
                line.push_back(here);
                continue;
            }
            if (const auto end = breakEnd(point(k - 1), here, gap))
                line.push_back(*end);
            // Ends the piece before the crossing and empties `line` for the next one. If no break
            // end was found and a single point is left, `appendPolyline` drops it.
            flush();
            if (const auto start = breakStart(here, point(k + 1), gap))
                line.push_back(*start);
        }
        line.push_back(point(count - 1));
        flush();
    };
    for (int j = 0; j < down; ++j)
        weave(
            across, [&](int i) { return at(i, j); }, [&](int i) { return columnPassesOver(weaveKind, i, j); });
    // The test is the opposite of the one for rows, so where both lines have an interior point,
    // exactly one of them breaks.
    for (int i = 0; i < across; ++i)
        weave(
            down, [&](int j) { return at(i, j); }, [&](int j) { return !columnPassesOver(weaveKind, i, j); });
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
