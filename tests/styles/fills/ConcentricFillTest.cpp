/*
 * Checks the ring and spiral fills on outlines simple enough to work out by hand. Most tests go
 * through a helper that takes the spacing in points, then read the strokes back as vertex lists
 * and compare sizes, corners or counts. Others call the ring builder or the spiral drawer
 * directly, to look at rings before they become strokes or to feed in rings no real outline would
 * give.
 */
#include "Penloom/styles/fills/ConcentricFill.h"

#include "Penloom/geometry/Polyline.h"
#include "Penloom/styles/fills/RingDrawing.h"
#include "tests/styles/StyleFixtures.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using test::Points;

Path fill(const Path& path, bool spiral, double spacingInPoints, double inset = 0) {
    return concentricFill(path, spiral, {.spacing = test::asMillimeters(spacingInPoints), .boundaryInset = inset});
}

Polygon squareAround(Point center, double halfSide) {
    return {center + Point{-halfSide, -halfSide}, center + Point{halfSide, -halfSide},
            center + Point{halfSide, halfSide}, center + Point{-halfSide, halfSide}};
}

Path square() {
    return test::rectangles({{-50, -50, 100, 100}});
}

TEST(ConcentricFillTest, RingsStepInwardsToACenterMark) {
    struct Case {
        double spacing;
        double inset;
        std::vector<double> sides;
    };
    const double markSide = 1 / std::numbers::sqrt2;  // Its corners lie half a spacing from the centre.
    // The inset is a share of the way from edge to centre: 0.2 of 50 takes 10 off each side,
    // leaving 80. It stops at 0.45, so 0.9 gives 55, not 10. At spacing 200 the mark would be 141
    // wide but is held to the square's own 100.
    const Case cases[] = {
        {15, 0, {100, 70, 40, 15 * markSide}},  // A side of 10 would enclose less than 15².
        {12, 0.2, {80, 56, 32, 12 * markSide}},
        {20, 0.9, {55, 20 * markSide}},
        {200, 0, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        const Path strokes = fill(square(), false, c.spacing, c.inset);
        const auto rings = test::subpathVertices(strokes);
        ASSERT_EQ(rings.size(), c.sides.size());
        EXPECT_EQ(test::verbCount(strokes, platform::PathVerb::close), rings.size());
        for (std::size_t i = 0; i < rings.size(); ++i)
            EXPECT_THAT(boundingBox(rings[i]),
                        test::rectNear(platform::Rect::centeredAt({}, {c.sides[i], c.sides[i]})));
    }
}

// The rings are 200 by 30 and 180 by 10; another step would need a height of -10.
TEST(ConcentricFillTest, ALongInnermostRingGetsNoCenterMark) {
    EXPECT_EQ(fill(test::rectangles({{0, 0, 200, 30}}), false, 10).subpathCount(), 2u);
}

TEST(ConcentricFillTest, RingsOfAConcaveShapeKeepTheirDistance) {
    const Polygon outline = test::subpathVertices(test::star({}, 200, 100, 10)).at(0);
    // With no inset the first ring is the outline itself, so each later ring can be measured
    // against the one before it.
    const std::vector<Polygon> rings = concentricRings(outline, 6, 0);
    ASSERT_GT(rings.size(), 5u);
    for (std::size_t i = 1; i < rings.size(); ++i) {
        for (const Point vertex : rings[i]) {
            EXPECT_TRUE(polygonContains(rings[i - 1], vertex));
            EXPECT_GE(distanceToPolygonBoundary(rings[i - 1], vertex), 6 - 1e-6);
        }
    }
}

TEST(ConcentricFillTest, TheWorkIsBounded) {
    EXPECT_EQ(fill(square(), false, 0.49), Path());
    // The outline plus 1000 insets, far short of the centre. A cancelled call still returns the
    // outline.
    EXPECT_EQ(concentricRings(squareAround({}, 1e6), 1, 0).size(), 1001u);
    EXPECT_EQ(concentricRings(squareAround({}, 50), 1, 0, test::cancelledToken()).size(), 1u);

    Path manyShapes;
    for (int i = 0; i < 200; ++i)
        manyShapes.addRect({0, 0, 1e6, 1e6});
    // 150 shapes make 600,600 points and 149 make 596,596: the limit on the total falls between,
    // and the last shape is drawn whole.
    EXPECT_EQ(fill(manyShapes, false, 1).subpathCount(), 150u * 1001);  // 4004 points each.
}

TEST(SpiralFillTest, ACircleIsOneStrokeThatLosesASpacingPerTurn) {
    Path circle;
    circle.addEllipse({-100, -100, 200, 200});
    const auto strokes = test::subpathVertices(fill(circle, true, 10));
    ASSERT_EQ(strokes.size(), 1u);
    ASSERT_EQ(strokes[0].size(), 10u * 60 + 1);
    // Sixty points a turn: point 300 is five turns in, at radius 50.
    for (std::size_t i = 0; i < strokes[0].size(); ++i) {
        const double turns = static_cast<double>(i) / 60;
        EXPECT_THAT(strokes[0][i],
                    test::pointNear(-(100 - 10 * turns) * platform::unitVector(platform::kTwoPi * turns), 0.15));
    }
}

// Each corner moves in by a quarter of the step to the next ring: 28 / 4 = 7 from 50 down to 22,
// then 22 / 4 = 5.5 down to the centre.
TEST(SpiralFillTest, ASimpleShapeKeepsItsCorners) {
    EXPECT_THAT(
        test::subpathVertices(fill(square(), true, 28)),
        test::polylinesNear(
            {{{-50, -50}, {43, -43}, {36, 36}, {-29, 29}, {-22, -22}, {16.5, -16.5}, {11, 11}, {-5.5, 5.5}, {0, 0}}}));
}

TEST(SpiralFillTest, ASingleLongRingIsOneLoop) {
    EXPECT_THAT(test::subpathVertices(fill(test::rectangles({{0, 0, 200, 15}}), true, 10)),
                test::polylinesNear({{{0, 0}, {200, 0}, {200, 15}, {0, 15}, {0, 0}}}));
}

TEST(SpiralFillTest, ItEndsAtTheLastRingAroundTheCenter) {
    // The third ring spans x from 10 to 30 and misses the centre, so the spiral ends on the
    // second, although the fourth surrounds the centre again.
    const std::vector<Polygon> rings{squareAround({}, 50), squareAround({}, 40), squareAround({20, 0}, 10),
                                     squareAround({}, 5)};
    Path strokes;
    drawSpiral(rings, strokes, 10);
    EXPECT_THAT(test::subpathVertices(strokes),
                test::polylinesNear({{{-50, -50}, {47.5, -47.5}, {45, 45}, {-42.5, 42.5}, {-40, -40}}}));
}

}  // namespace
}  // namespace penloom
