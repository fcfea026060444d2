/*
 * Checks the outlines that addElement appends to a path, measured from the centre of the element.
 * Corners are compared within a small tolerance, while the circle's two paths must be equal. With
 * y pointing down, a first corner at (0, -10) is the top one.
 */
#include "Penloom/engines/elements/ElementShape.h"

#include "tests/support/PathHelpers.h"

#include <numbers>

namespace penloom {
namespace {

using platform::Path;
using platform::PathVerb;
using platform::Point;

constexpr Point kCenter{10, 20};

Path element(ElementShape shape, double radius, double rotation = 0) {
    Path path;
    addElement(path, shape, kCenter, radius, rotation);
    return path;
}

TEST(ElementShapeTest, PolygonsAreClosedAndStartAtTheirFirstCorner) {
    struct Case {
        ElementShape shape;
        std::size_t corners;
        Point first;
        Point second;
    };
    // The square starts at 45 degrees, 10 * 0.7071 = 7.071 each way. The star's ten corners
    // alternate between radius 10 and an inner radius of about 3.82.
    const Case cases[] = {
        {ElementShape::square, 4, {7.071, -7.071}, {7.071, 7.071}},
        {ElementShape::triangle, 3, {0, -10}, {8.660, 5}},
        {ElementShape::star, 10, {0, -10}, {2.245, -3.090}},
        {ElementShape::pentagon, 5, {0, -10}, {9.511, -3.090}},
        {ElementShape::hexagon, 6, {0, -10}, {8.660, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::caseName(c.shape));
        const Path path = element(c.shape, 10);
        // The count also shows that closing does not repeat the first corner as a point.
        ASSERT_EQ(path.points().size(), c.corners);
        EXPECT_EQ(path.verbs().back(), PathVerb::close);
        EXPECT_THAT(path.points()[0] - kCenter, test::pointNear(c.first, 1e-3));
        EXPECT_THAT(path.points()[1] - kCenter, test::pointNear(c.second, 1e-3));
        // A quarter turn takes (x, y) to (-y, x), so a top corner (0, -10) moves to (10, 0).
        EXPECT_THAT(element(c.shape, 10, std::numbers::pi / 2).points()[0] - kCenter,
                    test::pointNear({-c.first.y, c.first.x}, 1e-3));
    }
}

TEST(ElementShapeTest, LinesAreAppendedOpenAlongTheirRotation) {
    Path path = element(ElementShape::line, 5);
    // The second line joins the same path around the origin, and must leave the first as it was.
    addElement(path, ElementShape::line, {}, 2, std::numbers::pi / 2);
    EXPECT_THAT(test::subpathVertices(path), test::polylinesNear({{{5, 20}, {15, 20}}, {{0, -2}, {0, 2}}}));
    EXPECT_EQ(test::verbCount(path, PathVerb::close), 0u);
}

TEST(ElementShapeTest, ACircleIgnoresItsRotation) {
    const Path circle = element(ElementShape::circle, 5);
    EXPECT_THAT(circle.boundingBox(), test::rectNear({5, 15, 10, 10}));
    // The bounding box would hide a turned start point; equal paths rule that out.
    EXPECT_EQ(circle, element(ElementShape::circle, 5, 1));
}

}  // namespace
}  // namespace penloom
