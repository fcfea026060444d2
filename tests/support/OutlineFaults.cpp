#include "tests/support/OutlineFaults.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace test {
namespace {

using platform::Point;

/// Of a coordinate's size: segments closer than this touch.
constexpr double kTouching = 1e-9;

double toSegment(Point p, Point a, Point b) {
    const Point along = b - a;
    const double squared = dot(along, along);
    const double t = squared > 0 ? std::clamp(dot(p - a, along) / squared, 0.0, 1.0) : 0.0;
    return distance(a + along * t, p);
}

struct Box {
    double minX, minY, maxX, maxY;
    [[nodiscard]] bool near(const Box& other, double reach) const {
        return other.minX <= maxX + reach && minX <= other.maxX + reach && other.minY <= maxY + reach &&
               minY <= other.maxY + reach;
    }
};

Box boxOf(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Box boxOf(const std::vector<Point>& outline) {
    Box box{outline.front().x, outline.front().y, outline.front().x, outline.front().y};
    for (const Point p : outline)
        box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x), std::max(box.maxY, p.y)};
    return box;
}

bool crossesItself(const std::vector<Point>& outline) {
    const std::size_t n = outline.size();
    if (n < 3)
        return true;
    const auto at = [&](std::size_t i) { return outline[i % n]; };
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = at(i), b = at(i + 1), c = at(i + 2);
        const double size = std::max({std::abs(a.x), std::abs(a.y), 1.0}) * kTouching;
        // A bare edge, or the next edge running back along this one.
        if (distance(a, b) <= size || toSegment(c, a, b) <= size || toSegment(a, b, c) <= size)
            return true;
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (segmentDistance(a, b, at(j), at(j + 1)) <= size)
                return true;
        }
    }
    return false;
}

/// The least distance between the outlines, or a value below `enough` as soon as one is found.
double outlineDistance(const std::vector<Point>& p, const std::vector<Point>& q, const Box& boxP, const Box& boxQ,
                       double reach, double enough) {
    double least = std::numeric_limits<double>::infinity();
    std::vector<std::size_t> nearQ;
    for (std::size_t j = 0; j < q.size(); ++j)
        if (boxP.near(boxOf(q[j], q[(j + 1) % q.size()]), reach))
            nearQ.push_back(j);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        const Box edge = boxOf(a, b);
        if (!edge.near(boxQ, reach))
            continue;
        for (const std::size_t j : nearQ) {
            const Point c = q[j], d = q[(j + 1) % q.size()];
            if (!edge.near(boxOf(c, d), reach))
                continue;
            least = std::min(least, segmentDistance(a, b, c, d));
            if (least < enough)
                return least;
        }
    }
    return least;
}

}  // namespace

double segmentDistance(Point a, Point b, Point c, Point d) {
    const double ends = std::min({toSegment(a, c, d), toSegment(b, c, d), toSegment(c, a, b), toSegment(d, a, b)});
    // Segments on one line have sides of rounding noise: an end's distance tells how near they come.
    const double lengthAB = distance(a, b), lengthCD = distance(c, d);
    if (!(lengthAB > 0) || !(lengthCD > 0))
        return ends;
    const double size = std::max({std::abs(a.x), std::abs(a.y), std::abs(c.x), std::abs(c.y), 1.0}) * kTouching;
    const auto side = [](Point o, Point u, Point v) { return cross(u - o, v - o); };
    const double abc = side(a, b, c) / lengthAB, abd = side(a, b, d) / lengthAB;
    const double cda = side(c, d, a) / lengthCD, cdb = side(c, d, b) / lengthCD;
    const bool apart = std::min({std::abs(abc), std::abs(abd), std::abs(cda), std::abs(cdb)}) > size;
    if (apart && (abc > 0) != (abd > 0) && (cda > 0) != (cdb > 0))
        return 0;
    return ends;
}

double depthOf(const std::vector<Point>& polygon, int samplesAcross) {
    if (polygon.size() < 3)
        return 0;
    const Box box = boxOf(polygon);
    double deepest = 0;
    for (int i = 0; i <= samplesAcross; ++i)
        for (int j = 0; j <= samplesAcross; ++j) {
            const Point p{box.minX + (box.maxX - box.minX) * i / samplesAcross,
                          box.minY + (box.maxY - box.minY) * j / samplesAcross};
            bool inside = false;
            double nearest = std::numeric_limits<double>::infinity();
            for (std::size_t k = 0; k < polygon.size(); ++k) {
                const Point a = polygon[k], b = polygon[(k + 1) % polygon.size()];
                if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                    inside = !inside;
                nearest = std::min(nearest, toSegment(p, a, b));
            }
            if (inside)
                deepest = std::max(deepest, nearest);
        }
    return deepest;
}

std::size_t lostTiles(std::span<const std::vector<Point>> tiles, std::span<const std::size_t> drawnTileOf,
                      const platform::Rect& frame, double angle, double halfGap, double miterLimit) {
    std::vector<bool> drawn(tiles.size());
    for (const std::size_t tile : drawnTileOf)
        drawn[tile] = true;
    const Point centre = frame.center();
    const double cosine = std::cos(angle), sine = std::sin(angle);
    std::size_t lost = 0;
    std::vector<Point> turned;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (drawn[index] || tiles[index].size() < 3)
            continue;
        turned.clear();
        for (const Point v : tiles[index])
            turned.push_back({centre.x + cosine * (v.x - centre.x) - sine * (v.y - centre.y),
                              centre.y + sine * (v.x - centre.x) + cosine * (v.y - centre.y)});
        if (!std::ranges::all_of(turned, [&](Point p) { return frame.contains(p); }))
            continue;
        int turns = 0;
        for (std::size_t i = 0; i < turned.size(); ++i) {
            const Point a = turned[i], b = turned[(i + 1) % turned.size()], c = turned[(i + 2) % turned.size()];
            const double turn = cross(b - a, c - b);
            if (std::abs(turn) > 1e-9 * dot(b - a, b - a))
                turns |= turn > 0 ? 1 : 2;
        }
        const double reach = turns != 3 ? halfGap : halfGap * miterLimit;
        lost += depthOf(turned) > reach * 1.02 + 1e-6 ? 1 : 0;
    }
    return lost;
}

OutlineFaults outlineFaults(std::span<const std::vector<Point>> outlines, std::span<const std::size_t> tiles,
                            const platform::Rect& frame, double gap, double slack) {
    OutlineFaults faults;
    faults.outlines = outlines.size();
    std::vector<Box> boxes;
    boxes.reserve(outlines.size());
    for (const std::vector<Point>& outline : outlines) {
        if (crossesItself(outline) && faults.selfCrossing++ == 0)
            faults.firstCrossing = boxes.size();
        const bool out = std::ranges::any_of(outline, [&](Point p) {
            return p.x < frame.minX() - slack || p.x > frame.maxX() + slack || p.y < frame.minY() - slack ||
                   p.y > frame.maxY() + slack;
        });
        faults.outside += out ? 1 : 0;
        boxes.push_back(outline.empty() ? Box{0, 0, 0, 0} : boxOf(outline));
    }
    if (!(gap > 0))
        return faults;
    // Sweep over the boxes from left to right: only boxes less than the gap apart are measured.
    std::vector<std::size_t> order(outlines.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, [&](std::size_t i) { return boxes[i].minX; });
    const double wanted = gap - slack;
    for (std::size_t m = 0; m < order.size(); ++m) {
        const std::size_t i = order[m];
        for (std::size_t k = m + 1; k < order.size() && boxes[order[k]].minX <= boxes[i].maxX + gap; ++k) {
            const std::size_t j = order[k];
            if (tiles[i] == tiles[j] || outlines[i].empty() || outlines[j].empty() || !boxes[i].near(boxes[j], gap))
                continue;
            if (outlineDistance(outlines[i], outlines[j], boxes[i], boxes[j], gap, wanted) < wanted) {
                if (faults.closePairs++ == 0)
                    faults.firstClosePair = {i, j};
                faults.closest = std::min(faults.closest, outlineDistance(outlines[i], outlines[j], boxes[i], boxes[j],
                                                                          gap, -1));
            }
        }
    }
    return faults;
}

}  // namespace test
