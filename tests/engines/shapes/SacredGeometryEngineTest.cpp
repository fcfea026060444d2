/*
 * Draws figures of overlapping circles on a ring lattice and checks their circles, connecting
 * lines and bounds. Most tests start from seedOfLife, one ring of six circles around a centre
 * circle, and change a few fields. The path is then taken apart by two helpers: closed subpaths
 * are counted as circles, and subpaths of two points are taken as lines. The last tests cover
 * bounded counts, extreme overlaps and input for which the path must be empty.
 */
#include "Penloom/engines/shapes/SacredGeometryEngine.h"
#include "tests/support/PatternHelpers.h"

#include <numbers>

namespace penloom {
namespace {

using platform::PathVerb;
using platform::Point;
using std::numbers::pi;

constexpr platform::Rect kSacredArea{0, 0, 300, 200};  // Rb = 100, centre (150, 100)

SacredGeometryEngine seedOfLife(SacredGeometryConnection rule) {
    SacredGeometryEngine engine;
    engine.rings = 1;
    engine.symmetryOrder = 6;
    engine.overlap = 1;
    engine.centerCircle = true;
    engine.connectionRule = rule;
    return engine;
}

// Whole circles end in a close verb; clipped arcs and connecting lines stay open and are not
// counted.
std::size_t circleCount(const platform::Path& path) {
    return test::verbCount(path, PathVerb::close);
}

/// The segments of the path after its circles, as pairs of points.
std::vector<test::Points> segments(const platform::Path& path) {
    std::vector<test::Points> result;
    for (const test::Points& subpath : test::subpathVertices(path))
        if (subpath.size() == 2)
            result.push_back(subpath);
    return result;
}

TEST(SacredGeometryEngineTest, TheSeedOfLifeHasSevenCirclesOfHalfTheBoundingRadius) {
    const platform::Path path = test::draw(seedOfLife(SacredGeometryConnection::none), kSacredArea);
    EXPECT_EQ(circleCount(path), 7u);
    // Ring centres at 0°, 60°, …: across the x axis the figure reaches 2 Rb, across y 2 (50 + 50 sin 60°).
    const double halfHeight = 50 + 50 * std::sqrt(3.0) / 2;
    EXPECT_THAT(path.boundingBox(), test::rectNear({50, 100 - halfHeight, 200, 2 * halfHeight}, 1e-9));
}

TEST(SacredGeometryEngineTest, NearestNeighboursJoinTheCentreToTheRingAndTheRingAround) {
    const auto lines = segments(test::draw(seedOfLife(SacredGeometryConnection::nearestNeighbors), kSacredArea));
    // Six lines from the centre and six around the ring. The count is asserted first because the
    // lines are indexed below.
    ASSERT_EQ(lines.size(), 12u);
    const auto ring = [](int v) { return Point{150 + 50 * std::cos(pi * v / 3), 100 + 50 * std::sin(pi * v / 3)}; };
    for (int v = 0; v < 6; ++v)
        EXPECT_THAT(lines[v], test::polylineNear({{150, 100}, ring(v)}, 1e-9)) << v;
    // Each pair is drawn once, and the lines of the centre come first. ring(0) is then joined to
    // ring(1) and ring(5), both 50 away like the centre.
    EXPECT_THAT(lines[6], test::polylineNear({ring(0), ring(1)}, 1e-9));
    EXPECT_THAT(lines[7], test::polylineNear({ring(0), ring(5)}, 1e-9));
}

TEST(SacredGeometryEngineTest, RingCentresWalkTheSidesOfTheLatticePolygon) {
    SacredGeometryEngine engine = seedOfLife(SacredGeometryConnection::toCenter);
    engine.rings = 2;
    engine.symmetryOrder = 4;
    engine.centerCircle = false;
    // r = 100 / 3; ring 2 has 8 centres, two to a side of the square of circumradius 2r.
    const double r = 100.0 / 3;
    const auto lines = segments(test::draw(engine, kSacredArea));
    // Four centres in ring 1 and eight in ring 2. The lines start from the middle even though the
    // centre's circle is switched off.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_THAT(lines[4], test::polylineNear({{150, 100}, {150 + 2 * r, 100}}, 1e-9));
    // The midpoint of the side from (2r, 0) to (0, 2r). Were the centres spread on a circle of
    // radius 2r, this one would be at about (1.41r, 1.41r).
    EXPECT_THAT(lines[5], test::polylineNear({{150, 100}, {150 + r, 100 + r}}, 1e-9));
    EXPECT_THAT(lines[6], test::polylineNear({{150, 100}, {150, 100 + 2 * r}}, 1e-9));
}

TEST(SacredGeometryEngineTest, ClippingCutsTheOuterRingJustBeyondItsCentres) {
    SacredGeometryEngine engine = seedOfLife(SacredGeometryConnection::none);
    engine.clipToBoundingCircle = true;
    const platform::Path path = test::draw(engine, kSacredArea);
    EXPECT_EQ(circleCount(path), 1u);  // only the centre's circle is whole
    // The ring centres are 50 out and their circles reach 100, so all six are cut into open arcs
    // at 55. The centre's circle, of radius 50, fits inside.
    const double clip = 50 * 1.1;
    for (const test::Points& arc : test::subpathVertices(path))
        for (const Point p : arc)
            EXPECT_LE(platform::distance(p, {150, 100}), std::max(clip, 50.0) + 1e-9);
}

TEST(SacredGeometryEngineTest, NoRingsLeaveTheCentreAndTheConstructionLines) {
    SacredGeometryEngine engine = seedOfLife(SacredGeometryConnection::toCenter);
    engine.rings = 0;
    engine.overlap = 0.5;  // spacing as for 1, radius half a step
    engine.showConstructionLines = true;
    const platform::Path path = test::draw(engine, kSacredArea);
    // The centre's circle and the bounding circle of radius 100, which sets the box below.
    EXPECT_EQ(circleCount(path), 2u);
    EXPECT_EQ(segments(path).size(), 6u);  // the diameters; the centre gets no line to itself
    EXPECT_THAT(path.boundingBox(), test::rectNear({50, 0, 200, 200}, 1e-9));
}

TEST(SacredGeometryEngineTest, CountsFromADocumentAreBounded) {
    SacredGeometryEngine engine = seedOfLife(SacredGeometryConnection::none);
    engine.rings = 1'000'000;
    engine.symmetryOrder = 1'000'000;
    engine.centerCircle = false;
    // Ring k has symmetryOrder · k centres, so the rings add up to order · R(R + 1) / 2; for order
    // 6 and 3 rings that is 6 + 12 + 18 = 36.
    const long centres = SacredGeometryEngine::kMaxSymmetryOrder * SacredGeometryEngine::kMaxRings *
                         (SacredGeometryEngine::kMaxRings + 1) / 2;
    EXPECT_EQ(circleCount(test::draw(engine, kSacredArea)), static_cast<std::size_t>(centres));
    engine.connectionRule = SacredGeometryConnection::allPairs;
    // The number of pairs grows with the square of the number of centres. At this size the whole
    // figure is dropped, circles included.
    EXPECT_TRUE(test::draw(engine, kSacredArea).isEmpty());
}

// A huge overlap shrinks the lattice step towards nothing; the neighbour grid once divided by it into integers.
TEST(SacredGeometryEngineTest, AHugeOverlapDrawsTheLargestCircles) {
    SacredGeometryEngine large = seedOfLife(SacredGeometryConnection::nearestNeighbors);
    large.rings = 3;
    large.overlap = 1e4;
    for (const double overlap : {1e12, 1e300, test::kInfinity}) {
        SacredGeometryEngine huge = large;
        huge.overlap = overlap;
        const platform::Path path = test::draw(huge, kSacredArea);
        EXPECT_TRUE(test::isFinite(path)) << overlap;
        // The paths must be equal, not just near: each of these overlaps, infinity included, has
        // to give the very figure of 1e4.
        EXPECT_TRUE(path == test::draw(large, kSacredArea)) << overlap;
    }
}

TEST(SacredGeometryEngineTest, DegenerateOrCancelledFiguresDrawNothing) {
    SacredGeometryEngine negative = seedOfLife(SacredGeometryConnection::none);
    negative.rings = -3;
    negative.overlap = -1;
    SacredGeometryEngine notANumber = seedOfLife(SacredGeometryConnection::none);
    notANumber.overlap = test::kNaN;
    // The centre circle is switched on in all these figures, so an empty path means that it is
    // left out as well. Zero rings alone would still draw it.
    EXPECT_TRUE(test::draw(negative, kSacredArea).isEmpty());
    EXPECT_TRUE(test::draw(notANumber, kSacredArea).isEmpty());
    EXPECT_TRUE(test::draw(seedOfLife(SacredGeometryConnection::none), {}).isEmpty());
    // Calls generatePath directly in order to pass a cancelled token; the figure and the area are
    // otherwise valid.
    EXPECT_TRUE(
        seedOfLife(SacredGeometryConnection::allPairs).generatePath(kSacredArea, test::cancelledToken()).isEmpty());
}

}  // namespace
}  // namespace penloom
