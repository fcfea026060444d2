/*
 * Builds string-art figures as lists of straight segments in small abstract units, then turns the
 * list into a path fitted to the rectangle. A switch on the layout either hands vertices to a
 * shared fan builder or computes the lines directly. Counts are raised to a minimum where they are
 * used, so zero and negative settings still draw. Figures need no common scale, since the fit
 * comes last.
 */
#include "Penloom/engines/multiline/CurveStitchEngine.h"

#include "Penloom/engines/PathFitting.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using Segments = std::vector<StitchSegment>;

using platform::kPi;

/// The m + 1 segments of a fan at `p` between its neighbours: from p + (q1 − p)·s/m to p + (q2 − p)·(1 − s/m).
void addFan(Segments& out, Point p, Point q1, Point q2, std::int64_t intervals) {
    // The count is a divisor, so it must not be 0; the callers here pass at least 2. With 2
    // intervals the shares 0, 0.5 and 1 give the whole side to q2, a line joining both midpoints,
    // and the whole side from q1.
    const auto m = static_cast<double>(intervals);
    for (std::int64_t s = 0; s <= intervals; ++s) {
        const double share = static_cast<double>(s) / m;
        out.push_back({p + (q1 - p) * share, p + (q2 - p) * (1 - share)});
    }
}

/// A fan at every vertex of a closed frame, between its next and its previous vertex.
void addFrameFans(Segments& out, const std::vector<Point>& vertices, std::int64_t intervals) {
    const std::size_t n = vertices.size();
    // Adding n − 1 instead of subtracting 1 keeps the unsigned index from wrapping at k = 0. Each
    // side comes out twice, once from the fan at either end.
    for (std::size_t k = 0; k < n; ++k)
        addFan(out, vertices[k], vertices[(k + 1) % n], vertices[(k + n - 1) % n], intervals);
}

// Walks the hypocycloid in equal angle steps and lays a line along its tangent at each, cut either
// by the unit circle or by the two spokes around the touching point.
Segments slidingLadder(const CurveStitchParameters& p) {
    Segments out;
    const std::int64_t k = std::max<std::int64_t>(p.cusps, 3);
    const std::int64_t lines = std::max<std::int64_t>(2 * p.stitches, 8);
    const auto kd = static_cast<double>(k);
    for (std::int64_t i = 0; i < lines; ++i) {
        const double theta = 2 * kPi * static_cast<double>(i) / static_cast<double>(lines);
        const Point point{(kd - 1) / kd * std::cos(theta) + std::cos((kd - 1) * theta) / kd,
                          (kd - 1) / kd * std::sin(theta) - std::sin((kd - 1) * theta) / kd};
        // The curve's derivative without its common factor (k − 1)/k, since only the direction
        // counts. It vanishes at the cusps, θ = 0 among them, where dividing by the length would
        // fail.
        const Point d{-(std::sin(theta) + std::sin((kd - 1) * theta)), std::cos(theta) - std::cos((kd - 1) * theta)};
        const double dLength = length(d);
        if (dLength <= 1e-9)
            continue;
        const Point u = d / dLength;
        if (p.showCircle) {
            const double b = point.x * u.x + point.y * u.y;
            // As u has length 1, |point + u·t| = 1 becomes t² + 2bt + |point|² − 1 = 0, so t = −b
            // ± √disc.
            const double disc = b * b + 1 - (point.x * point.x + point.y * point.y);
            if (disc <= 0)
                continue;
            const double root = std::sqrt(disc);
            out.push_back({point + u * (-b - root), point + u * (-b + root)});
            continue;
        }
        double alpha = std::atan2(point.y, point.x);
        if (alpha < 0)
            alpha += 2 * kPi;
        // Spokes j and j + 1 enclose the touching point. With 4 cusps a sector is 90°, so a point
        // at 100° gives j = 1 and spokes at 90° and 180°.
        const double sector = 2 * kPi / kd;
        const double j = std::floor(alpha / sector);
        Point ends[2];
        bool usable = true;
        for (int e = 0; e < 2 && usable; ++e) {
            const double phi = 2 * kPi * (j + e) / kd;
            const double denominator = u.x * std::sin(phi) - u.y * std::cos(phi);
            // A tangent parallel to a spoke never meets it, and a nearly parallel one meets it far
            // away, so either drops the line. The negated comparisons reject NaN as well.
            if (!(std::abs(denominator) > 1e-6)) {
                usable = false;
                break;
            }
            const double t = (point.y * std::cos(phi) - point.x * std::sin(phi)) / denominator;
            if (!(std::abs(t) < 8))
                usable = false;
            ends[e] = point + u * t;
        }
        if (usable)
            out.push_back({ends[0], ends[1]});
    }
    return out;
}

Segments stitchGrid(const CurveStitchParameters& p, const platform::CancellationToken& cancellation) {
    Segments out;
    const std::int64_t g = std::max<std::int64_t>(p.grid, 2);
    for (std::int64_t i = 0; i < g; ++i) {
        if (cancellation.isCancelled())
            return {};
        for (std::int64_t j = 0; j < g; ++j) {
            const auto x = static_cast<double>(i), y = static_cast<double>(j);
            if (p.gridLadder) {
                // The upper limit matters because the count is multiplied by g² cells: 20 stitches
                // on 4 × 4 cells give 40 lines each, 640 in all.
                const std::int64_t lines = std::clamp<std::int64_t>(2 * p.stitches, 8, 64);
                const Point c{x + 0.5, y + 0.5};
                for (std::int64_t k = 0; k < lines; ++k) {
                    const double phi = 2 * kPi * static_cast<double>(k) / static_cast<double>(lines);
                    // Each end slides on one axis of the cell while the length stays √(0.25·cos²φ
                    // + 0.25·sin²φ) = 0.5, like a ladder slipping down a wall.
                    out.push_back({{c.x + 0.5 * std::cos(phi), c.y}, {c.x, c.y + 0.5 * std::sin(phi)}});
                }
            } else {
                addFrameFans(out, {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}},
                             std::clamp<std::int64_t>(p.stitches, 3, 14));
            }
        }
    }
    return out;
}

}  // namespace

std::vector<Point> CurveStitchEngine::regularPolygonVertices(std::int64_t count, double startAngle, double radius) {
    const std::int64_t n = std::max<std::int64_t>(count, 3);
    std::vector<Point> vertices;
    vertices.reserve(static_cast<std::size_t>(n));
    for (std::int64_t k = 0; k < n; ++k) {
        const double angle = startAngle + 2 * kPi * static_cast<double>(k) / static_cast<double>(n);
        vertices.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return vertices;
}

std::vector<StitchSegment> CurveStitchEngine::segments(const platform::CancellationToken& cancellation) const {
    const std::int64_t m = std::max<std::int64_t>(stitches, 2);
    Segments out;
    switch (type) {
    case CurveStitchType::cornerStitch:
        addFrameFans(out, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, m);
        break;
    case CurveStitchType::polygonFrame:
        addFrameFans(out, regularPolygonVertices(sides, kPi / 2, 1), m);
        break;
    case CurveStitchType::starFrame: {
        const std::int64_t p = std::max<std::int64_t>(points, 3);
        const double inner = std::clamp(innerRadius, 0.1, 0.95);
        std::vector<Point> vertices;
        for (std::int64_t i = 0; i < 2 * p; ++i) {
            // Even vertices are outer, odd ones inner: 6 points give 12 vertices 30° apart, the
            // first at 90°.
            const double angle = kPi / 2 + static_cast<double>(i) * kPi / static_cast<double>(p);
            const double radius = i % 2 == 0 ? 1 : inner;
            vertices.push_back({radius * std::cos(angle), radius * std::sin(angle)});
        }
        addFrameFans(out, vertices, m);
        break;
    }
    case CurveStitchType::roseLacing: {
        const std::int64_t n = petals >= 3 ? petals : 3;
        const double s = std::clamp(spread, 0.1, 1.2);
        for (std::int64_t k = 0; k < n; ++k) {
            const double theta = 2 * kPi * static_cast<double>(k) / static_cast<double>(n);
            addFan(out, Point{std::cos(theta), std::sin(theta)} * 0.14, {std::cos(theta - s), std::sin(theta - s)},
                   {std::cos(theta + s), std::sin(theta + s)}, m);
        }
        break;
    }
    case CurveStitchType::slidingLadder:
        out = slidingLadder(*this);
        break;
    case CurveStitchType::stitchGrid:
        out = stitchGrid(*this, cancellation);
        break;
    case CurveStitchType::bezierEnvelope: {
        const Point a{-1, -0.55}, b{-0.35, 0.95}, c{0.35, -0.95}, d{1, 0.55};
        for (const auto& [from, via, to] : {std::array{a, b, c}, std::array{b, c, d}}) {
            for (std::int64_t s = 0; s <= m; ++s) {
                const double t = static_cast<double>(s) / static_cast<double>(m);
                // One de Casteljau step: the line touches the quadratic Bézier curve of the three
                // points at t. Both curves yield the line from b to c, the first at t = 1, the
                // second at t = 0.
                out.push_back({from + (via - from) * t, via + (to - via) * t});
            }
        }
        break;
    }
    }
    return out;
}

platform::Path CurveStitchEngine::generatePath(const platform::Rect& rect,
                                               const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || !(rect.width > 0) || !(rect.height > 0))
        return {};
    // Only the grid figure polls while it builds; for the others a cancel takes effect in the loop
    // below, at every 4096th segment starting with the first.
    const Segments lines = segments(cancellation);
    platform::Path path;
    path.reserve(2 * lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % 4096 == 0 && cancellation.isCancelled())
            return {};
        path.moveTo(lines[i].start);
        path.lineTo(lines[i].end);
    }
    return fitPath(std::move(path), rect);
}

}  // namespace penloom
