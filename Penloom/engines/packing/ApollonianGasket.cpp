// The Apollonian method of the geometric packing engine: circles tangent to three others, by Descartes' theorem.

#include "Penloom/engines/packing/GeometricPackingEngine.h"
#include "Penloom/engines/packing/RadiusRank.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

using platform::Point;

/// The engine never recurses deeper than this, whatever it is given; the configuration allows 6.
constexpr int kMaxApollonianDepth = 8;
constexpr double kLeastMinRadiusRatio = 0.0001;
// Three equal circles touching each other have centres 2r/√3 from the middle; touching the
// enclosing circle too needs R − r = 2r/√3, hence r/R = 2√3 − 3.
constexpr double kSymmetricRadiusRatio = 0.4641016151377544;  // 2√3 − 3
// The directions at 90°, 210° and 330°, as these exact values.
constexpr Point kSymmetricDirections[] = {
    {6.123233995736766e-17, 1}, {-0.8660254037844388, -0.4999999999999998}, {0.8660254037844384, -0.5000000000000004}};

/// A circle of the gasket; the enclosing circle has negative curvature.
struct Circle {
    Point center;
    double radius;
    // Signed 1 / radius. The sign marks the enclosing circle, whose radius stays positive for
    // drawing.
    double curvature;
};

/// The other circle tangent to x, y and z, given the one tangent circle w. The sums run in this order.
Circle descartes(const Circle& x, const Circle& y, const Circle& z, const Circle& w) {
    // For the asymmetric start at radius 1, curvatures -1, 2 and 2 with a w of 3 centred at x =
    // 2/3 give 2 * 3 - 3 = 3 and a centre at x = -2/3: the mirror image of w.
    const double k = 2 * ((x.curvature + y.curvature) + z.curvature) - w.curvature;
    const double cx = (2 * ((x.center.x * x.curvature + y.center.x * y.curvature) + z.center.x * z.curvature) -
                       w.center.x * w.curvature) /
                      k;
    const double cy = (2 * ((x.center.y * x.curvature + y.center.y * y.curvature) + z.center.y * z.curvature) -
                       w.center.y * w.curvature) /
                      k;
    return {{cx, cy}, std::abs(1 / k), k};
}

// The enclosing circle comes first, then three inner ones; each of the four touches the other
// three, which the descartes step relies on.
std::vector<Circle> initialCircles(double radius, Point center, ApollonianStart start) {
    std::vector<Circle> circles{{center, radius, -1 / radius}};
    if (start == ApollonianStart::asymmetric) {
        circles.push_back({{center.x, center.y + radius / 2}, radius / 2, 2 / radius});
        circles.push_back({{center.x, center.y - radius / 2}, radius / 2, 2 / radius});
        // Touches both halves: the centres are 5/6 of the radius apart, which is 1/2 + 1/3.
        circles.push_back({{center.x + 2 * radius / 3, center.y}, radius / 3, 3 / radius});
        return circles;
    }
    const double r = kSymmetricRadiusRatio * radius;
    for (const Point direction : kSymmetricDirections)
        circles.push_back({{center.x + (radius - r) * direction.x, center.y + (radius - r) * direction.y}, r, 1 / r});
    return circles;
}

// Adds n, which fills the gap between a, b and c, then fills the three smaller gaps around it. The
// circle left out of each new triple is passed as w, so that descartes gives the circle on the far
// side instead of that one again.
void addCircles(int depth, const Circle& a, const Circle& b, const Circle& c, const Circle& n, double minRadius,
                std::vector<Circle>& into) {
    // Written as negations so that a NaN radius or curvature also ends the branch.
    if (!(n.radius >= minRadius) || !(n.curvature > 0))
        return;
    into.push_back(n);
    if (depth < 1)
        return;
    addCircles(depth - 1, a, b, n, descartes(a, b, n, c), minRadius, into);
    addCircles(depth - 1, a, c, n, descartes(a, c, n, b), minRadius, into);
    addCircles(depth - 1, b, c, n, descartes(b, c, n, a), minRadius, into);
}

}  // namespace

void GeometricPackingEngine::drawApollonian(platform::Path& path, const platform::Rect& rect) const {
    const double radius = std::min(std::abs(rect.width), std::abs(rect.height)) / 2;
    if (!(radius > 0) || !std::isfinite(radius))
        return;
    const Point center = rect.center();
    const double minRadius = radius * std::max(apollonianMinRadiusRatio, kLeastMinRadiusRatio);

    std::vector<Circle> circles = initialCircles(radius, center, apollonianStart);
    // A copy, because addCircles appends to circles while the loop still needs the four starting
    // ones.
    const std::vector<Circle> start = circles;
    // A setting of 1 gives depth 0, one circle per gap; 4 gives up to 1 + 3 + 9 + 27 = 40 per gap.
    const int depth = std::clamp(apollonianDepth, 1, kMaxApollonianDepth) - 1;
    for (std::size_t i = 0; i < start.size(); ++i) {
        std::vector<Circle> others;
        for (std::size_t j = 0; j < start.size(); ++j)
            if (j != i)
                others.push_back(start[j]);
        addCircles(depth, others[0], others[1], others[2], descartes(others[0], others[1], others[2], start[i]),
                   minRadius, circles);
    }

    // The enclosing circle is always drawn; the rank runs over the others.
    std::vector<bool> kept(circles.size(), true);
    if (radiusRankRange) {
        std::vector<std::size_t> inner;
        // inner[k] leads from a rank position back to the index in circles.
        for (std::size_t i = 0; i < circles.size(); ++i)
            if (!(circles[i].curvature < 0))
                inner.push_back(i);
        if (!inner.empty()) {
            const std::vector<bool> innerKept = keptByRadiusRank(
                inner.size(), [&](std::size_t k) { return circles[inner[k]].radius; }, *radiusRankRange);
            for (std::size_t k = 0; k < inner.size(); ++k)
                kept[inner[k]] = innerKept[k];
        }
    }
    for (std::size_t i = 0; i < circles.size(); ++i)
        if (kept[i]) {
            const Circle& circle = circles[i];
            path.addEllipse({circle.center.x - circle.radius, circle.center.y - circle.radius, 2 * circle.radius,
                             2 * circle.radius});
        }
}

}  // namespace penloom
