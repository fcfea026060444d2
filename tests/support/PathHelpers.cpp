#include "tests/support/PathHelpers.h"

#include "platform/base/Conversion.h"
#include "platform/graphics/CubicBezier.h"

#include <algorithm>
#include <cmath>

namespace platform {

void PrintTo(const Path& path, std::ostream* out) {
    constexpr std::size_t kMaxElements = 24;
    *out << path.elementCount() << " elements:";
    std::size_t printed = 0;
    for (const PathElement element : path) {
        if (++printed > kMaxElements)
            break;
        *out << ' ' << "MLQCZ"[static_cast<std::size_t>(element.verb)];
        for (const Point point : element.points)
            PrintTo(point, out);
    }
}

}  // namespace platform

namespace test {

using platform::CubicBezier;
using platform::Path;
using platform::PathElement;
using platform::PathVerb;
using platform::Point;

namespace {

double curveLength(const CubicBezier& curve) {
    constexpr int kSteps = 64;
    double total = 0;
    for (int step = 0; step < kSteps; ++step)
        total += distance(curve.at(1.0 * step / kSteps), curve.at((step + 1.0) / kSteps));
    return total;
}

}  // namespace

Path pathThrough(const std::vector<Points>& subpaths) {
    Path path;
    for (const Points& points : subpaths)
        path.addLines(points);
    return path;
}

std::vector<Points> subpathVertices(const Path& path) {
    std::vector<Points> subpaths;
    for (const PathElement element : path) {
        if (element.verb == PathVerb::move)
            subpaths.emplace_back();
        if (element.verb != PathVerb::close)
            subpaths.back().push_back(element.end());
    }
    return subpaths;
}

std::size_t verbCount(const Path& path, PathVerb verb) {
    return static_cast<std::size_t>(std::ranges::count(path.verbs(), verb));
}

double inkLength(const Path& path) {
    double total = 0;
    Point start;
    Point last;
    for (const PathElement element : path) {
        const Point end = element.verb == PathVerb::close ? start : element.end();
        if (element.verb == PathVerb::move)
            start = end;
        else if (element.verb == PathVerb::quad)
            total += curveLength(CubicBezier::fromQuadratic(last, element.points[0], end));
        else if (element.verb == PathVerb::cubic)
            total += curveLength({last, element.points[0], element.points[1], end});
        else
            total += distance(last, end);
        last = end;
    }
    return total;
}

bool isFinite(const Path& path) {
    return std::ranges::all_of(path.points(), &Point::isFinite);
}

std::uint64_t pathDigest(const Path& path, double grain) {
    std::uint64_t digest = 0xCBF29CE484222325;  // FNV-1a over whole words.
    const auto mix = [&](std::int64_t word) { digest = (digest ^ static_cast<std::uint64_t>(word)) * 0x100000001B3; };
    for (const PathElement element : path) {
        mix(static_cast<std::int64_t>(element.verb));
        for (const Point point : element.points)
            for (const double coordinate : {point.x, point.y})
                mix(platform::saturatingCast<std::int64_t>(std::round(coordinate / grain)));
    }
    return digest;
}

platform::CancellationToken cancelledToken() {
    platform::CancellationToken token;
    token.cancel();
    return token;
}

testing::AssertionResult sameDrawing(const platform::Path& actual, const platform::Path& expected, double tolerance) {
    if (!std::ranges::equal(actual.verbs(), expected.verbs()))
        return testing::AssertionFailure() << "the elements differ: " << actual.elementCount() << " drawn, "
                                           << expected.elementCount() << " expected";
    const auto points = actual.points();
    const auto expectedPoints = expected.points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!(std::abs(points[i].x - expectedPoints[i].x) <= tolerance &&
              std::abs(points[i].y - expectedPoints[i].y) <= tolerance))
            return testing::AssertionFailure() << "point " << i << " is (" << points[i].x << ", " << points[i].y
                                               << "), expected (" << expectedPoints[i].x << ", "
                                               << expectedPoints[i].y << ")";
    }
    return testing::AssertionSuccess();
}

testing::Matcher<const Points&> polylineNear(const Points& expected, double tolerance) {
    std::vector<testing::Matcher<Point>> points;
    for (const Point point : expected)
        points.push_back(pointNear(point, tolerance));
    return testing::ElementsAreArray(points);
}

testing::Matcher<const std::vector<Points>&> polylinesNear(const std::vector<Points>& expected, double tolerance) {
    std::vector<testing::Matcher<const Points&>> lines;
    for (const Points& points : expected)
        lines.push_back(polylineNear(points, tolerance));
    return testing::ElementsAreArray(lines);
}

}  // namespace test
