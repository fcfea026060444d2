#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"
#include "Penloom/geometry/PolygonOperations.h"
#include "Penloom/geometry/triangulation/Predicates.h"
#include "tests/geometry/triangulation/ExactPointSet.h"
#include "tests/support/PathHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <ranges>
#include <set>
#include <unordered_map>

namespace penloom {
namespace {

using platform::Point;
using Points = std::vector<Point>;

constexpr platform::Rect kArea{0, 0, 400, 300};

std::vector<DelaunayTriangle> triangulate(const Points& points, const platform::Rect& rect = kArea) {
    return DelaunayTriangulation::triangulate(points, rect, platform::CancellationToken::never());
}

double triangleArea(const Points& points, const DelaunayTriangle& t) {
    return std::abs(signedPolygonArea(
        Points{points[std::size_t(t.vertexA)], points[std::size_t(t.vertexB)], points[std::size_t(t.vertexC)]}));
}

/// No point lies inside a triangle's circumcircle (by more than rounding), the triangles do not overlap and cover
/// the convex hull, and every index is one of the points'.
void expectDelaunay(const Points& points, const std::vector<DelaunayTriangle>& triangles) {
    double area = 0;
    for (const DelaunayTriangle& t : triangles) {
        for (const std::int32_t vertex : {t.vertexA, t.vertexB, t.vertexC})
            ASSERT_THAT(vertex, testing::AllOf(testing::Ge(0), testing::Lt(std::int32_t(points.size()))));
        const Point a = points[std::size_t(t.vertexA)];
        const Point centre = circumcircleCenter(a, points[std::size_t(t.vertexB)], points[std::size_t(t.vertexC)]);
        const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
        for (const Point p : points)
            EXPECT_GE(std::hypot(p.x - centre.x, p.y - centre.y), radius * (1 - 1e-9));
        area += triangleArea(points, t);
    }
    EXPECT_NEAR(area, std::abs(signedPolygonArea(convexHull(points))), 1e-6 * kArea.width * kArea.height);
}

/// The number of distinct points on the boundary of their convex hull, those inside its edges included.
std::size_t hullBoundaryCount(Points points) {
    std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const auto chain = [](const auto& ordered) {
        Points hull;
        for (const Point p : ordered) {
            while (hull.size() >= 2 && orientation(hull[hull.size() - 2], hull.back(), p) < 0)
                hull.pop_back();
            hull.push_back(p);
        }
        return hull.size();
    };
    return chain(points) + chain(points | std::views::reverse) - 2;
}

/// Checks by exact predicates that the triangles are the Delaunay triangulation of the points with ties broken by
/// `perturbedInCircle`: each vertex list ascending and the list sorted; every distinct point (its first index) a
/// vertex; no two triangles on the same side of an edge, and as many triangles as a triangulation of the hull has,
/// so they tile the hull; every edge between two triangles locally Delaunay, which makes the whole triangulation
/// Delaunay. With `everyPoint`, also no point inside any circumcircle, tried point by point.
void expectExactDelaunay(const Points& points, const std::vector<DelaunayTriangle>& triangles,
                         bool everyPoint = false) {
    ASSERT_TRUE(std::ranges::is_sorted(triangles, {}, [](const DelaunayTriangle& t) {
        return std::tuple{t.vertexA, t.vertexB, t.vertexC};
    }));
    std::map<std::pair<double, double>, std::int32_t> firstIndex;
    for (std::size_t i = 0; i < points.size(); ++i)
        firstIndex.emplace(std::pair{points[i].x + 0.0, points[i].y + 0.0}, std::int32_t(i));
    const auto at = [&](std::int32_t i) { return points[std::size_t(i)]; };
    std::vector<char> used(points.size(), 0);
    // Directed edges of the triangles turned counter-clockwise, with the vertex opposite.
    const auto edge = [](std::int32_t from, std::int32_t to) {
        return std::uint64_t(std::uint32_t(from)) << 32 | std::uint32_t(to);
    };
    std::unordered_map<std::uint64_t, std::int32_t> edges;
    edges.reserve(3 * triangles.size());
    for (const DelaunayTriangle& t : triangles) {
        ASSERT_TRUE(t.vertexA >= 0 && t.vertexA < t.vertexB && t.vertexB < t.vertexC &&
                    t.vertexC < std::int32_t(points.size()));
        std::array v{t.vertexA, t.vertexB, t.vertexC};
        const int turn = orientation(at(v[0]), at(v[1]), at(v[2]));
        ASSERT_NE(turn, 0);
        if (turn < 0)
            std::swap(v[1], v[2]);
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(edges.emplace(edge(v[k], v[(k + 1) % 3]), v[(k + 2) % 3]).second);
            used[std::size_t(v[k])] = 1;
        }
        if (!everyPoint)
            continue;
        for (const auto& [place, index] : firstIndex) {
            if (index != v[0] && index != v[1] && index != v[2]) {
                ASSERT_LT(perturbedInCircle(at(v[0]), v[0], at(v[1]), v[1], at(v[2]), v[2], at(index), index), 0);
            }
        }
    }
    std::vector<char> distinct(points.size(), 0);
    for (const auto& [place, index] : firstIndex)
        distinct[std::size_t(index)] = 1;
    EXPECT_TRUE(used == distinct) << "the vertices are not the distinct points";
    EXPECT_EQ(triangles.size(), 2 * firstIndex.size() - hullBoundaryCount(points) - 2);
    for (const auto& [key, opposite] : edges) {
        const auto start = std::int32_t(key >> 32);
        const auto end = std::int32_t(key & 0xffffffff);
        const auto twin = edges.find(edge(end, start));
        if (twin == edges.end())
            continue;
        EXPECT_LT(perturbedInCircle(at(start), start, at(end), end, at(opposite), opposite, at(twin->second),
                                    twin->second),
                  0);
    }
}

TEST(DelaunayTriangulationTest, CircumcentresAreEquidistantAndFlatTrianglesGiveTheirCentroid) {
    EXPECT_EQ(circumcircleCenter({0, 0}, {4, 0}, {0, 2}), (Point{2, 1}));
    EXPECT_EQ(circumcircleCenter({0, 0}, {1, 1}, {3, 3}), (Point{4.0 / 3, 4.0 / 3}));
    EXPECT_EQ(circumcircleCenter({5, 5}, {5, 5}, {5, 5}), (Point{5, 5}));
}

TEST(DelaunayTriangulationTest, ThreePointsGiveOneTriangleInTheirOrder) {
    EXPECT_THAT(triangulate({{10, 10}, {200, 30}, {90, 250}}), testing::ElementsAre(DelaunayTriangle{0, 1, 2}));
    EXPECT_THAT(triangulate({{10, 10}, {200, 30}}), testing::IsEmpty());
    EXPECT_THAT(triangulate({{10, 10}, {200, 30}, {90, 250}}, {0, 0, 0, 0}), testing::IsEmpty());
}

TEST(DelaunayTriangulationTest, RandomPointsHaveEmptyCircumcirclesAndCoverTheirHull) {
    std::mt19937_64 words(5);
    for (const std::size_t count : {4u, 10u, 200u, 2000u}) {
        Points points;
        std::uniform_real_distribution<double> x(0, kArea.width);
        std::uniform_real_distribution<double> y(0, kArea.height);
        for (std::size_t i = 0; i < count; ++i)
            points.push_back({x(words), y(words)});
        SCOPED_TRACE(count);
        expectDelaunay(points, triangulate(points));
    }
}

TEST(DelaunayTriangulationTest, DegenerateInputsStayValid) {
    Points cocircular;
    for (int k = 0; k < 12; ++k)
        cocircular.push_back(
            {200 + 100 * std::cos(k * std::numbers::pi / 6), 150 + 100 * std::sin(k * std::numbers::pi / 6)});
    Points grid;
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 6; ++j)
            grid.push_back({i * 50.0, j * 50.0});  // squares: four points on every circle, and the border lines
    Points withRepeats = grid;
    withRepeats.insert(withRepeats.end(), grid.begin(), grid.begin() + 20);
    Points nearlyFlat{{0, 0}, {400, 0}, {200, 1e-7}, {100, 0}, {300, 0}, {200, 300}};
    const struct {
        const char* name;
        Points points;
    } cases[] = {{"cocircular", cocircular}, {"grid", grid}, {"repeats", withRepeats}, {"nearly flat", nearlyFlat}};
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        expectDelaunay(points, triangulate(points));
    }
    const Points collinear{{0, 0}, {100, 100}, {200, 200}, {300, 300}};
    EXPECT_THAT(triangulate(collinear), testing::IsEmpty());
}

TEST(DelaunayTriangulationTest, TheTrianglesAreExactlyDelaunayWithTiesBrokenByIndex) {
    std::mt19937_64 words(11);
    std::uniform_real_distribution<double> x(0, kArea.width);
    std::uniform_real_distribution<double> y(0, kArea.height);
    Points random;
    for (int i = 0; i < 300; ++i)
        random.push_back({x(words), y(words)});
    Points lattice;  // small whole numbers: many points on one line or one circle, and repeats
    for (int i = 0; i < 300; ++i)
        lattice.push_back({double(words() % 9) * 7, double(words() % 9) * 5});
    Points clamped;  // as relaxation leaves them: on the border, in the corners
    for (int i = 0; i < 300; ++i)
        clamped.push_back({std::clamp(x(words) * 1.5 - 100, 0.0, kArea.width),
                           std::clamp(y(words) * 1.5 - 75, 0.0, kArea.height)});
    Points fineGrid;  // steps that are not whole, so that rounding decides which points are on one circle
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 12; ++j)
            fineGrid.push_back({i * 0.3 + 0.1, j * 0.7 / 3});
    std::ranges::shuffle(fineGrid, words);
    Points circle;
    for (int k = 0; k < 40; ++k)
        circle.push_back({200 + 100 * std::cos(k * std::numbers::pi / 20), 150 + 100 * std::sin(k * std::numbers::pi / 20)});
    const struct {
        const char* name;
        Points points;
    } cases[] = {{"random", random}, {"lattice", lattice}, {"clamped", clamped}, {"fine grid", fineGrid},
                 {"circle", circle}};
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        expectExactDelaunay(points, triangulate(points), true);
    }
}

TEST(DelaunayTriangulationTest, FourPointsOnACircleAreSplitAsInsertingThemInIndexOrder) {
    // The last point lies on the circle of the first three, so it counts as outside it: the triangle (0, 1, 2) stays.
    EXPECT_THAT(triangulate({{100, 100}, {200, 100}, {200, 200}, {100, 200}}),
                testing::ElementsAre(DelaunayTriangle{0, 1, 2}, DelaunayTriangle{0, 2, 3}));
    EXPECT_THAT(triangulate({{100, 200}, {100, 100}, {200, 100}, {200, 200}}),
                testing::ElementsAre(DelaunayTriangle{0, 1, 2}, DelaunayTriangle{0, 2, 3}));
    EXPECT_THAT(triangulate({{200, 200}, {100, 100}, {200, 100}, {100, 200}}),
                testing::ElementsAre(DelaunayTriangle{0, 1, 2}, DelaunayTriangle{0, 1, 3}));
}

TEST(DelaunayTriangulationTest, LargeDegenerateSetsAreTriangulated) {
    // Each would take minutes if an insertion looked at all triangles.
    constexpr int kCount = 10'000;
    Points collinear;
    for (int i = 0; i < kCount; ++i)
        collinear.push_back({i * 0.03125, i * 0.015625});  // exactly on one line
    EXPECT_THAT(triangulate(collinear), testing::IsEmpty());
    Points fan = collinear;
    fan.push_back({100, 250});
    const auto fanTriangles = triangulate(fan);
    EXPECT_EQ(fanTriangles.size(), std::size_t(kCount - 1));
    expectExactDelaunay(fan, fanTriangles);

    Points circle;
    for (int k = 0; k < kCount; ++k)
        circle.push_back({200 + 140 * std::cos(k * 2 * std::numbers::pi / kCount),
                          150 + 140 * std::sin(k * 2 * std::numbers::pi / kCount)});
    const auto circleTriangles = triangulate(circle);
    EXPECT_EQ(circleTriangles.size(), std::size_t(kCount - 2));
    expectExactDelaunay(circle, circleTriangles);

    Points rows;
    for (int row = 0; row < 200; ++row)
        for (int column = 0; column < 200; ++column)
            rows.push_back({column * 1.5, row * 1.5});
    Points shuffled = rows;
    std::ranges::shuffle(shuffled, std::mt19937_64(3));
    for (const Points& grid : {rows, shuffled}) {
        const auto triangles = triangulate(grid);
        EXPECT_EQ(triangles.size(), std::size_t(2 * 199 * 199));
        expectExactDelaunay(grid, triangles);
    }
}

TEST(DelaunayTriangulationTest, CoordinatesWhoseProductsOverflowEndTheWork) {
    // Nothing is promised of the triangles, but the work ends and each index is one of the points'.
    std::mt19937_64 words(4);
    constexpr std::array kHuge{1e300, -1e300, 1e154, -1e154, std::numeric_limits<double>::max(), 1e-300};
    for (int round = 0; round < 20; ++round) {
        Points points;
        for (int i = 0; i < 300; ++i)
            points.push_back(words() % 10 ? Point{double(words() % 400), double(words() % 300)}
                                          : Point{kHuge[words() % kHuge.size()], kHuge[words() % kHuge.size()]});
        for (const DelaunayTriangle& t : triangulate(points))
            EXPECT_TRUE(t.vertexA >= 0 && t.vertexA < t.vertexB && t.vertexB < t.vertexC && t.vertexC < 300);
    }
}

TEST(DelaunayTriangulationTest, ARepeatedPointIsAVertexOfNoTriangle) {
    const Points points{{10, 10}, {200, 30}, {90, 250}, {200, 30}, {300, 200}};
    for (const DelaunayTriangle& t : triangulate(points))
        EXPECT_THAT((std::vector{t.vertexA, t.vertexB, t.vertexC}), testing::Not(testing::Contains(3)));
}

TEST(DelaunayTriangulationTest, ThinHullTrianglesAreKept) {
    // Points on the border with one just inside: its circle reaches far beyond the enclosing triangle's vertices.
    Points points{{0, 0}, {400, 0}, {0, 300}, {400, 300}, {200, 0}, {100, 0}, {300, 0}, {150, 0.01}, {200, 150}};
    expectDelaunay(points, triangulate(points));
}

TEST(DelaunayTriangulationTest, CancellingGivesNoTriangles) {
    Points points;
    for (int i = 0; i < 3000; ++i)
        points.push_back({std::fmod(i * 37.1, 400), std::fmod(i * 13.7, 300)});
    EXPECT_THAT(DelaunayTriangulation::triangulate(points, kArea, test::cancelledToken()), testing::IsEmpty());
}

Points scaledBy(Points points, int exponent) {
    for (Point& p : points)
        p = {std::ldexp(p.x, exponent), std::ldexp(p.y, exponent)};
    return points;
}

/// Points from a 32-bit linear congruential generator in 0…1000 (as the benchmarks draw them).
Points uniformPoints(std::size_t count, std::uint32_t seed) {
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed) / 4294967296.0 * 1000;
    };
    Points points(count);
    for (Point& p : points)
        p = {next(), next()};
    return points;
}

/// Sets where rounding decides which points lie on one line or one circle: none of them whole numbers.
Points nearlyDegeneratePoints() {
    std::mt19937_64 words(23);
    Points points;
    for (int i = 0; i < 14; ++i)  // a grid of fractional steps: four points on nearly every circle
        for (int j = 0; j < 11; ++j)
            points.push_back({i * 0.1 + 0.3, j * 0.7 / 3});
    for (int k = 0; k < 48; ++k)  // a circle through cosines and sines, and points a unit in the last place off it
        points.push_back({3 + 0.9 * std::cos(k * std::numbers::pi / 24), 1.2 + 0.9 * std::sin(k * std::numbers::pi / 24)});
    for (int k = 0; k < 16; ++k) {
        const Point p = points[points.size() - 48 + std::size_t(k) * 3];
        points.push_back({std::nextafter(p.x, 10.0), p.y});
    }
    for (int k = 0; k < 40; ++k)  // a line of slope 0.1 and points just beside it
        points.push_back({-1 + k * 0.0625, -0.5 + k * 0.00625 + (k % 3 == 0 ? 1e-17 * k : 0)});
    std::ranges::shuffle(points, words);
    return points;
}

TEST(DelaunayTriangulationTest, PointsInsideTheCircleOfFarLargerOnesAreDecided) {
    // The first point lies inside the circle through the others, just above the line of the second and third.
    const Points points{{0x1p-360, 0x1p-360}, {0x1p-320, 0}, {-0x1p-320, 0}, {0, -0x1p-320}};
    const auto triangles = triangulate(points);
    EXPECT_THAT(triangles, testing::ElementsAre(DelaunayTriangle{0, 1, 3}, DelaunayTriangle{0, 2, 3}));
    test::expectExactlyDelaunay(points, triangles);
}

TEST(DelaunayTriangulationTest, TheTriangulationIsExactlyDelaunayAtEveryMagnitude) {
    const Points uniform = uniformPoints(600, 12345);
    const Points degenerate = nearlyDegeneratePoints();
    Points mixed;  // magnitudes far apart in one set: only whole numbers of any size carry their signs
    for (int i = 0; i < 60; ++i)
        mixed.push_back(scaledBy({uniform[std::size_t(i)]}, i % 3 == 0 ? -1000 : (i % 3 == 1 ? 0 : 900))[0]);
    const struct {
        const char* name;
        Points points;
    } sets[] = {{"uniform", uniform}, {"nearly degenerate", degenerate}, {"mixed magnitudes", mixed}};
    for (const auto& [name, points] : sets) {
        for (int exponent = -1000; exponent <= 1000; exponent += 50) {
            SCOPED_TRACE(testing::Message() << name << " times 2^" << exponent);
            const Points scaled = scaledBy(points, exponent == 0 || name[0] != 'm' ? exponent : 0);
            test::expectExactlyDelaunay(scaled, triangulate(scaled));
            if (name[0] == 'm')
                break;
        }
    }
}

TEST(DelaunayTriangulationTest, LargeSetsAreExactlyDelaunayFarFromTheUnitScale) {
    const Points points = uniformPoints(10'000, 777);
    for (const int exponent : {-700, -300, 250, 500, 700}) {
        SCOPED_TRACE(exponent);
        const Points scaled = scaledBy(points, exponent);
        test::expectExactlyDelaunay(scaled, triangulate(scaled));
    }
}

TEST(DelaunayTriangulationTest, CoordinatesUpToTheLargestDoubleAreTriangulatedExactly) {
    std::mt19937_64 words(4);
    constexpr std::array kHuge{1e300, -1e300, 1e154, -1e154, std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(), 1e-300, 0.0};
    Points points;
    for (int i = 0; i < 300; ++i)
        points.push_back(words() % 4 ? Point{double(words() % 400), double(words() % 300)}
                                     : Point{kHuge[words() % kHuge.size()], kHuge[words() % kHuge.size()]});
    test::expectExactlyDelaunay(points, triangulate(points));
}

TEST(DelaunayTriangulationTest, ASetFarFromTheUnitScaleHasTheTrianglesOfTheSameSetNearIt) {
    // The points times 2^-1040 are subnormal, a little over 40 bits each; times 2^1040 again, the same points. Each
    // scaling below keeps every bit, so every sign, and the triangles must be the same, index for index.
    const Points unit = scaledBy(scaledBy(uniformPoints(3000, 99), -1040), 1040);
    const auto triangles = triangulate(unit);
    test::expectExactlyDelaunay(unit, triangles);
    for (const int exponent : {-1040, -1000, -600, -70, 66, 600, 1000}) {
        SCOPED_TRACE(exponent);
        const Points scaled = scaledBy(unit, exponent);
        ASSERT_EQ(scaledBy(scaled, -exponent), unit);
        EXPECT_EQ(triangulate(scaled), triangles);
    }
    // Nearly degenerate points, whose triangles a unit in the last place changes, and a grid of fractions.
    Points degenerate = nearlyDegeneratePoints();
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 15; ++j)
            degenerate.push_back({i * 0.3 + 0.1, j * 0.7 / 3});
    const Points degenerateUnit = scaledBy(scaledBy(degenerate, -1040), 1040);
    const auto degenerateTriangles = triangulate(degenerateUnit);
    test::expectExactlyDelaunay(degenerateUnit, degenerateTriangles);
    const auto ownTriangles = triangulate(degenerate);
    for (const int exponent : {-1040, -600, 600, 1000}) {
        SCOPED_TRACE(exponent);
        EXPECT_EQ(triangulate(scaledBy(degenerateUnit, exponent)), degenerateTriangles);
        if (exponent != -1040) {  // which would round the points themselves
            EXPECT_EQ(triangulate(scaledBy(degenerate, exponent)), ownTriangles);
        }
    }
    // Large coordinates with one of the smallest subnormals beside them: no scaling keeps both, and the signs are
    // decided as they are.
    Points far = scaledBy(Points(unit.begin(), unit.begin() + 500), 990);
    far.push_back({0x1p-1074, 0x1p-1073});
    far.push_back({-0x1p-1074, 0});
    test::expectExactlyDelaunay(far, triangulate(far));
}

TEST(DelaunayTriangulationTest, CirclesAndLinesOfPointsAreTriangulatedExactly) {
    std::mt19937_64 words(41);
    std::uniform_real_distribution<double> unit(0, 1);
    Points circle;  // rounded onto one circle, in a shuffled order
    for (int k = 0; k < 3000; ++k)
        circle.push_back({200 + 140 * std::cos(k * 2 * std::numbers::pi / 3000),
                          150 + 140 * std::sin(k * 2 * std::numbers::pi / 3000)});
    std::ranges::shuffle(circle, words);
    Points rings;  // two circles about one centre, and the centre
    for (int k = 0; k < 800; ++k) {
        const double angle = k * 2 * std::numbers::pi / 800;
        rings.push_back({std::cos(angle) * 100, std::sin(angle) * 100});
        rings.push_back({std::cos(angle + 0.001) * 50, std::sin(angle + 0.001) * 50});
    }
    rings.push_back({0, 0});
    Points whole;  // every whole point of x² + y² = r² for r = 5 × 13 × 17 × 29: on the circle exactly
    const std::int64_t radius = 5 * 13 * 17 * 29;
    for (std::int64_t x = -radius; x <= radius; ++x) {
        const std::int64_t rest = radius * radius - x * x;
        const auto y = std::int64_t(std::llround(std::sqrt(double(rest))));
        if (y * y == rest) {
            whole.push_back({double(x) + 0.5, double(y) + 0.25});  // moved off the whole numbers, exactly
            if (y != 0)
                whole.push_back({double(x) + 0.5, 0.25 - double(y)});
        }
    }
    Points square;  // dense runs along every side of the hull, and points inside
    for (int i = 0; i < 500; ++i) {
        const double t = i * 0.75;
        square.insert(square.end(), {{t, 0}, {375, t}, {375 - t, 375}, {0, 375 - t}});
        square.push_back({1 + 373 * unit(words), 1 + 373 * unit(words)});
    }
    std::ranges::shuffle(square, words);
    Points lines;  // three long parallel runs, and a run with a point on each side
    for (int i = 0; i < 1000; ++i)
        for (const double offset : {0.0, 1.0, 2.5})
            lines.push_back({i * 0.375, i * 0.125 + offset});
    Points run;
    for (int i = 0; i < 3000; ++i)
        run.push_back({i * 0.1, 20 + i * 0.05});
    run.push_back({100, 200});
    run.push_back({200, -100});
    const struct {
        const char* name;
        Points points;
    } cases[] = {{"circle", circle}, {"rings", rings}, {"whole circle", whole}, {"square", square},
                 {"lines", lines},   {"run", run}};
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        test::expectExactlyDelaunay(points, triangulate(points));
    }
    EXPECT_GT(whole.size(), 300u);
}

TEST(DelaunayTriangulationTest, CrowdedSpotsKeepEveryPointAndTheFirstOfEachRepeat) {
    // Far more points in a cell of the curve's grid than it orders by coordinates alone: at 40 magnitudes about one
    // place, and in a cluster a billionth wide; with repeats, which must stay out of the triangles.
    std::mt19937_64 words(43);
    std::uniform_real_distribution<double> unit(-0.5, 0.5);
    Points magnitudes;
    for (int i = 0; i < 2000; ++i) {
        const double scale = std::ldexp(1000.0, -int(words() % 40));
        magnitudes.push_back({unit(words) * scale, unit(words) * scale});
    }
    Points cluster;
    for (int i = 0; i < 1500; ++i)
        cluster.push_back({200 + unit(words) * 1e-9, 150 + unit(words) * 1e-9});
    for (int i = 0; i < 500; ++i)
        cluster.push_back({200 + unit(words) * 400, 150 + unit(words) * 300});
    for (Points* points : {&magnitudes, &cluster})
        for (std::size_t i = 0; i < 2000; i += 7)
            points->push_back((*points)[i]);
    for (const Points& points : {magnitudes, cluster})
        test::expectExactlyDelaunay(points, triangulate(points));
}

}  // namespace
}  // namespace penloom
