#include "Penloom/geometry/PathTrimming.h"

#include <algorithm>
#include <array>

namespace penloom {
namespace {

using platform::Path;
using platform::PathVerb;
using platform::Point;
using Points = std::vector<Point>;

constexpr int kMaxSubdivisionDepth = 12;
constexpr double kSquaredFlatness = 0.25;

/// A Bézier curve: start, control points, end.
template <std::size_t Count>
using Curve = std::array<Point, Count>;

template <std::size_t Count>
bool isFlat(const Curve<Count>& curve) {
    const Point chord = curve.back() - curve.front();
    const double squaredChord = dot(chord, chord);
    return std::all_of(curve.begin() + 1, curve.end() - 1, [&](Point control) {
        const Point offset = control - curve.front();
        const double area = cross(chord, offset);
        return (squaredChord == 0 ? dot(offset, offset) : area * area / squaredChord) < kSquaredFlatness;
    });
}

/// Appends the end of each flat piece, never the curve's start.
template <std::size_t Count>
void appendFlattened(Curve<Count> curve, Points& points, int depth = 0) {
    for (; depth < kMaxSubdivisionDepth && !isFlat(curve); ++depth) {
        // De Casteljau's midpoints, in place: what remains in `curve` is the second half.
        Curve<Count> firstHalf;
        for (std::size_t level = 0; level < Count; ++level) {
            firstHalf[level] = curve.front();
            for (std::size_t i = 0; i + level + 1 < Count; ++i)
                curve[i] = (curve[i] + curve[i + 1]) * 0.5;
        }
        appendFlattened(firstHalf, points, depth + 1);
    }
    points.push_back(curve.back());
}

double totalLength(const std::vector<Points>& polylines) {
    double total = 0;
    for (const Points& points : polylines) {
        for (std::size_t i = 1; i < points.size(); ++i)
            total += distance(points[i - 1], points[i]);
    }
    return total;
}

/// The part of the polylines between two lengths measured from their start.
Path partBetween(const std::vector<Points>& polylines, double from, double to) {
    Path part;
    double travelled = 0;
    for (const Points& points : polylines) {
        bool isStarted = false;
        for (std::size_t i = 1; i < points.size() && travelled < to; ++i) {
            const double before = travelled;
            travelled += distance(points[i - 1], points[i]);
            if (travelled <= from)
                continue;
            const auto pointAt = [&](double length) {
                return lerp(points[i - 1], points[i], (length - before) / (travelled - before));
            };
            if (!isStarted)
                part.moveTo(before < from ? pointAt(from) : points[i - 1]);
            isStarted = true;
            part.lineTo(to < travelled ? pointAt(to) : points[i]);
        }
    }
    return part;
}

}  // namespace

std::vector<Points> arcLengthPolylines(const Path& path) {
    std::vector<Points> polylines;
    for (const auto [verb, points] : path) {
        if (verb == PathVerb::move)
            polylines.emplace_back();
        Points& current = polylines.back();
        switch (verb) {
        case PathVerb::move:
        case PathVerb::line:
            current.push_back(points[0]);
            break;
        case PathVerb::quad:
            appendFlattened(Curve<3>{current.back(), points[0], points[1]}, current);
            break;
        case PathVerb::cubic:
            appendFlattened(Curve<4>{current.back(), points[0], points[1], points[2]}, current);
            break;
        case PathVerb::close:
            if (current.back() != current.front())
                current.push_back(current.front());
            break;
        }
    }
    std::erase_if(polylines, [](const Points& points) { return points.size() < 2; });
    return polylines;
}

Path trimPath(const Path& path, double start, double end) {
    if (start <= 0 && end >= 1)
        return path;
    start = std::max(start, 0.0);
    end = std::min(end, 1.0);
    if (!(start < end))
        return {};
    const std::vector<Points> polylines = arcLengthPolylines(path);
    const double total = totalLength(polylines);
    return partBetween(polylines, start * total, end * total);
}

}  // namespace penloom
