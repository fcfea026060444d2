/*
 * Builds a lattice of circle centres, then lays circles, connecting lines and construction lines
 * over it in one path. The lattice step is chosen first, so that the outermost circles stay within
 * the rectangle's shorter side; circle radius, clip radius and neighbour distance all derive from
 * that step. The centres' order matters, since the pair rules join each centre to later ones in
 * the list. Cancellation is polled between stages and inside the pair loops, and gives an empty
 * path.
 */
#include "Penloom/engines/shapes/SacredGeometryEngine.h"

#include "Penloom/engines/FinitePath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace penloom {
namespace {

using platform::Point;

constexpr double kNeighbourDistance = 1.15;  ///< In lattice steps.
constexpr int kClipSamples = 72;
/// Beyond this many lattice steps a circle's radius no longer changes the drawing, while the step, and so the
/// neighbour grid's cells, shrinks towards nothing.
constexpr double kLargestOverlap = 1e4;

Point unit(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The centre first when asked for, then ring by ring the sides of the regular polygon, k points to a side.
std::vector<Point> latticeCentres(Point c, double step, int rings, int sym, bool withCentre) {
    std::vector<Point> centres;
    if (withCentre)
        centres.push_back(c);
    // Ring k has sym·k points, and each side leaves its end corner to the next side, so corners
    // are not doubled. For sym 6, k = 2, j = 3 the side is 1 and the fraction 0.5: the middle of
    // the side from 60° to 120°. With sym 2 the sides run back and forth along one line, so
    // centres can coincide there.
    for (int k = 1; k <= rings; ++k) {
        for (int j = 0; j < sym * k; ++j) {
            const int side = j / k;
            const double fraction = static_cast<double>(j % k) / k;
            const Point from = c + unit(2 * std::numbers::pi * side / sym) * (k * step);
            const Point to = c + unit(2 * std::numbers::pi * (side + 1) / sym) * (k * step);
            centres.push_back(from + (to - from) * fraction);
        }
    }
    return centres;
}

/// The part of the circle inside the clip circle, from 73 samples; each run of inside samples is one subpath.
void addClippedCircle(platform::Path& path, Point c, Point centre, double radius, double clipRadius) {
    // Starting as outside makes the first inside sample a moveTo. A run that passes angle 0
    // therefore comes out as two subpaths meeting there.
    bool previousInside = false;
    for (int n = 0; n <= kClipSamples; ++n) {
        const Point point = centre + unit(2 * std::numbers::pi * n / kClipSamples) * radius;
        const bool inside = distance(c, point) <= clipRadius;
        if (inside)
            previousInside ? path.lineTo(point) : path.moveTo(point);
        previousInside = inside;
    }
}

/// For every centre, the later centres within `limit`, ascending: the pairs i < j of a walk over all pairs, found
/// through a grid of cells `limit` wide so that the work grows with the number of centres only.
bool addNearPairs(platform::Path& path, const std::vector<Point>& centres, double limit,
                  const platform::CancellationToken& cancellation) {
    // A limit of 0 or NaN cannot size the cells. The result is still true, because false stands
    // for cancellation alone.
    if (!(limit > 0))
        return true;
    const auto cellOf = [limit](Point p) {
        // Rounding down, not towards zero, keeps the cells around coordinate 0 as wide as the
        // others.
        return std::pair{static_cast<std::int64_t>(std::floor(p.x / limit)),
                         static_cast<std::int64_t>(std::floor(p.y / limit))};
    };
    const auto key = [](std::int64_t x, std::int64_t y) {
        // Unsigned arithmetic wraps, so negative cell indices are fine. Two cells may share a key;
        // the distance test below drops far centres that this brings in.
        return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15 ^ static_cast<std::uint64_t>(y);
    };
    std::unordered_map<std::uint64_t, std::vector<int>> cells;
    for (int i = 0; i < static_cast<int>(centres.size()); ++i) {
        const auto [x, y] = cellOf(centres[i]);
        cells[key(x, y)].push_back(i);
    }
    std::vector<int> near;
    for (int i = 0; i < static_cast<int>(centres.size()); ++i) {
        if (cancellation.isCancelled())
            return false;
        near.clear();
        const auto [x, y] = cellOf(centres[i]);
        // Cells are as wide as the limit, so a centre within it lies in the same cell or one of
        // the eight around it.
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                if (const auto found = cells.find(key(x + dx, y + dy)); found != cells.end())
                    for (const int j : found->second)
                        if (j > i && distance(centres[i], centres[j]) <= limit)
                            near.push_back(j);
        std::ranges::sort(near);
        // If two of the nine cells share a key, their list is read twice; this removes the
        // repeats, and needs the sorted order.
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (const int j : near) {
            path.moveTo(centres[i]);
            path.lineTo(centres[j]);
        }
    }
    return true;
}

}  // namespace

platform::Path SacredGeometryEngine::generatePath(const platform::Rect& rect,
                                                  const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled())
        return {};
    const int sym = std::clamp(symmetryOrder, 2, kMaxSymmetryOrder);
    const int ringCount = std::clamp(rings, 0, kMaxRings);
    const int outer = std::max(ringCount, 1);
    const double boundingRadius = std::min(rect.width, rect.height) / 2;
    if (!(boundingRadius > 0))
        return {};
    const Point c = rect.center();
    // A NaN overlap becomes 0, which draws no circles but keeps the lattice for the lines.
    const double spread = std::isnan(overlap) ? 0 : std::min(overlap, kLargestOverlap);
    // The figure reaches outer + spread steps from the centre. A shorter side of 300 with 2 rings
    // and overlap 1 gives 150 / (1 + 2) = 50 for both step and radius. Overlaps below 1 still
    // count as 1 here, so smaller circles do not enlarge the lattice.
    const double step = boundingRadius / (std::max(spread, 1.0) + outer);
    const double radius = spread * step;

    const std::vector<Point> centres = latticeCentres(c, step, ringCount, sym, centerCircle);
    const auto centreCount = static_cast<long>(centres.size());
    // The number of pairs grows with the square of the centres: 707 centres make 249571 segments
    // and pass, 708 make 250278 and do not.
    if (connectionRule == SacredGeometryConnection::allPairs && centreCount * (centreCount - 1) / 2 > kMaxPairSegments)
        return {};

    platform::Path path;
    if (radius > 0) {
        // The extra 0.1 step keeps the outermost centres inside despite rounding. With 2 rings and
        // overlap 1 the limit is 2.1 steps: ring 1 reaches 1 + 1 = 2 and stays whole, ring 2
        // reaches 3 and is cut.
        const double clipRadius = step * (outer + 0.1);
        for (const Point centre : centres) {
            const double offset = distance(c, centre);
            if (!clipToBoundingCircle || offset + radius <= clipRadius)
                path.addEllipse({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
            else if (offset - radius < clipRadius)
                addClippedCircle(path, c, centre, radius, clipRadius);
        }
    }
    if (cancellation.isCancelled())
        return {};

    switch (connectionRule) {
    case SacredGeometryConnection::none:
        break;
    case SacredGeometryConnection::allPairs:
        for (std::size_t i = 0; i < centres.size(); ++i) {
            if (cancellation.isCancelled())
                return {};
            for (std::size_t j = i + 1; j < centres.size(); ++j) {
                path.moveTo(centres[i]);
                path.lineTo(centres[j]);
            }
        }
        break;
    case SacredGeometryConnection::nearestNeighbors:
        if (!addNearPairs(path, centres, kNeighbourDistance * step, cancellation))
            return {};
        break;
    case SacredGeometryConnection::toCenter:
        for (const Point centre : centres) {
            // The centre circle's entry is an exact copy of c, so this test avoids a line of no
            // length.
            if (centre != c) {
                path.moveTo(c);
                path.lineTo(centre);
            }
        }
        break;
    }

    if (showConstructionLines) {
        for (int i = 0; i < sym; ++i) {
            const Point reach = unit(i * std::numbers::pi / sym) * boundingRadius;
            path.moveTo(c - reach);
            path.lineTo(c + reach);
        }
        path.addEllipse({c.x - boundingRadius, c.y - boundingRadius, 2 * boundingRadius, 2 * boundingRadius});
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
