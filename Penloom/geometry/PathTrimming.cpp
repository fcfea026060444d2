#include "Penloom/geometry/PathTrimming.h"

#include <algorithm>
#include <array>

namespace penloom {
namespace {

using platform::Path;
using platform::PathVerb;
using platform::Point;
using Points = std::vector<Point>;

constexpr int kMaxTrimSubdivisionDepth = 12;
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

/// Appends the end of each flat piece, never the curve's start; with `parameters`, also the curve parameter at each
/// end, the curve running over `from`...`to`.
template <std::size_t Count>
void appendFlattened(Curve<Count> curve, Points& points, std::vector<double>* parameters = nullptr, int depth = 0,
                     double from = 0, double to = 1) {
    for (; depth < kMaxTrimSubdivisionDepth && !isFlat(curve); ++depth) {
        // De Casteljau's midpoints, in place: what remains in `curve` is the second half.
        Curve<Count> firstHalf;
        for (std::size_t level = 0; level < Count; ++level) {
            firstHalf[level] = curve.front();
            for (std::size_t i = 0; i + level + 1 < Count; ++i)
                curve[i] = (curve[i] + curve[i + 1]) * 0.5;
        }
        const double middle = (from + to) / 2;
        appendFlattened(firstHalf, points, parameters, depth + 1, from, middle);
        from = middle;
    }
    points.push_back(curve.back());
    if (parameters)
        parameters->push_back(to);
}

/// `total` and the length of the polylines, added up one piece after the other.
double totalLength(const std::vector<Points>& polylines, double total = 0) {
    for (const Points& points : polylines) {
        for (std::size_t i = 1; i < points.size(); ++i)
            total += distance(points[i - 1], points[i]);
    }
    return total;
}

/// The curve split at `t`: its part before `t` when `before`, else its part after.
template <std::size_t Count>
Curve<Count> splitAt(Curve<Count> curve, double t, bool before) {
    Curve<Count> first;
    for (std::size_t level = 0; level < Count; ++level) {
        first[level] = curve.front();
        for (std::size_t i = 0; i + level + 1 < Count; ++i)
            curve[i] = lerp(curve[i], curve[i + 1], t);
    }
    return before ? first : curve;
}

/// The part of `curve` between the parameters `t0` and `t1`.
template <std::size_t Count>
Curve<Count> curveBetween(Curve<Count> curve, double t0, double t1) {
    if (t1 < 1)
        curve = splitAt(curve, t1, true);
    if (t0 > 0 && t1 > 0)
        curve = splitAt(curve, t0 / t1, false);
    return curve;
}

/// One step of a path as `trimPath` measures it: its start, the ends of its flat pieces and their curve parameters.
struct MeasuredStep {
    Points ends;
    std::vector<double> parameters;
    double length = 0;

    /// The curve parameter at `along` from the step's start.
    [[nodiscard]] double parameterAt(Point start, double along) const {
        double walked = 0;
        double lastParameter = 0;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const double piece = distance(i == 0 ? start : ends[i - 1], ends[i]);
            if (along <= walked + piece && piece > 0)
                return lastParameter + (parameters[i] - lastParameter) * (along - walked) / piece;
            walked += piece;
            lastParameter = parameters[i];
        }
        return 1;
    }
};

template <std::size_t Count>
MeasuredStep measured(const Curve<Count>& curve) {
    MeasuredStep step;
    appendFlattened(curve, step.ends, &step.parameters);
    for (std::size_t i = 0; i < step.ends.size(); ++i)
        step.length += distance(i == 0 ? curve.front() : step.ends[i - 1], step.ends[i]);
    return step;
}

void appendCurve(Path& part, const Curve<3>& curve) {
    part.quadTo(curve[1], curve[2]);
}
void appendCurve(Path& part, const Curve<4>& curve) {
    part.cubicTo(curve[1], curve[2], curve[3]);
}

/// The part of the path between two lengths measured from where `travelled` says it starts, which it leaves at the
/// path's end. Curves stay curves, cut at the parameters where the flattened measure reaches the two lengths, so that
/// the part is drawn as finely as the whole path.
Path partBetween(const Path& path, double from, double to, double& travelled) {
    Path part;
    Point current;
    Point subpathStart;
    bool isStarted = false;
    bool startsAtSubpath = false;  ///< Whether the part's current subpath begins where the path's subpath does.
    bool isFirstStep = false;
    const auto measureStep = [&](auto curve, auto emit) {
        const Point start = curve.front();
        const MeasuredStep step = measured(curve);
        const double before = travelled;
        travelled += step.length;
        current = curve.back();
        if (travelled <= from || before >= to)
            return;
        const double t0 = before < from ? step.parameterAt(start, from - before) : 0;
        const double t1 = to < travelled ? step.parameterAt(start, to - before) : 1;
        const auto piece = curveBetween(curve, t0, t1);
        if (!isStarted) {
            part.moveTo(piece.front());
            startsAtSubpath = isFirstStep && t0 == 0;
        }
        isStarted = true;
        emit(piece, t0 == 0 && t1 == 1);
    };
    for (const auto [verb, points] : path) {
        if (travelled >= to)
            break;
        switch (verb) {
        case PathVerb::move:
            current = subpathStart = points[0];
            isStarted = false;
            isFirstStep = true;
            continue;
        case PathVerb::line:
            measureStep(Curve<2>{current, points[0]}, [&](const Curve<2>& piece, bool) { part.lineTo(piece[1]); });
            break;
        case PathVerb::quad:
            measureStep(Curve<3>{current, points[0], points[1]},
                        [&](const Curve<3>& piece, bool) { appendCurve(part, piece); });
            break;
        case PathVerb::cubic:
            measureStep(Curve<4>{current, points[0], points[1], points[2]},
                        [&](const Curve<4>& piece, bool) { appendCurve(part, piece); });
            break;
        case PathVerb::close:
            measureStep(Curve<2>{current, subpathStart}, [&](const Curve<2>& piece, bool whole) {
                if (whole && startsAtSubpath)
                    part.close();
                else
                    part.lineTo(piece[1]);
            });
            current = subpathStart;
            break;
        }
        isFirstStep = false;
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
    const double total = totalLength(arcLengthPolylines(path));
    if (!(total > 0))
        return {};
    double travelled = 0;
    return partBetween(path, start * total, end * total, travelled);
}

double measuredLength(const Path& path) {
    return totalLength(arcLengthPolylines(path));
}

std::vector<Path> trimPaths(std::span<const Path> paths, double start, double end) {
    std::vector<Path> parts(paths.begin(), paths.end());
    if (start <= 0 && end >= 1)
        return parts;
    start = std::max(start, 0.0);
    end = std::min(end, 1.0);
    // Measured as `trimPath` measures the joined path: the same lengths, added up in the same order.
    double total = 0;
    for (const Path& path : paths)
        total = totalLength(arcLengthPolylines(path), total);
    double travelled = 0;
    for (std::size_t i = 0; i < paths.size(); ++i)
        parts[i] = start < end && total > 0 ? partBetween(paths[i], start * total, end * total, travelled) : Path{};
    return parts;
}

}  // namespace penloom
