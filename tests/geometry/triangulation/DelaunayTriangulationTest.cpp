#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"
#include "Penloom/geometry/PolygonOperations.h"
#include "Penloom/geometry/triangulation/TriangleIndex.h"
#include "tests/support/PathHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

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

TEST(DelaunayTriangulationTest, TheIndexFindsTrianglesByTheirCircles) {
    const Points points{{100, 100}, {300, 100}, {200, 250}};
    TriangleIndex index(kArea, 3);
    const std::size_t slot = index.insert(index.cached({0, 1, 2}, points));
    std::vector<std::size_t> found;
    index.slotsWithCircumcircleContaining(200, 150, found);
    EXPECT_THAT(found, testing::ElementsAre(slot));
    index.slotsWithCircumcircleContaining(100, 100, found);  // on the circle: not inside
    EXPECT_THAT(found, testing::IsEmpty());
    index.remove(slot);
    index.slotsWithCircumcircleContaining(200, 150, found);
    EXPECT_THAT(found, testing::IsEmpty());
    EXPECT_EQ(index.insert(index.cached({0, 1, 2}, points)), slot);  // the freed slot is reused
}

}  // namespace
}  // namespace penloom
