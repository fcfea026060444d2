/*
 * Checks random packing, container fitting, ring drawing and radius filtering through properties
 * of the results, not stored pictures. Most tests take an engine from a shared helper, change a
 * few public fields and inspect either the placed shapes or the drawn path. Fixed seeds make a
 * failing case repeat exactly. Placed shapes are judged against each other by a pairwise
 * comparison and against the container by the engine's own measure of room.
 */
#include "Penloom/engines/packing/GeometricPackingEngine.h"
#include "tests/engines/packing/PackingChecks.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"

namespace penloom {
namespace {

using platform::Point;
using platform::Rect;

// Wider than tall, so the half height of 150 is what limits a centred container.
constexpr Rect kPackingArea{0, 0, 400, 300};

// The radii must differ for a random packing to draw something; targetCount and maxAttempts bound
// the work of the many packings built from here.
GeometricPackingEngine packing(GeometricPackingType type, ElementShape shape, GeometricRotationMode rotation,
                               std::int64_t seed) {
    GeometricPackingEngine engine;
    engine.type = type;
    engine.shape = shape;
    engine.rotationMode = rotation;
    engine.seed = seed;
    engine.minRadius = 4;
    engine.maxRadius = 30;
    engine.targetCount = 150;
    engine.maxAttempts = 400;
    engine.gap = 3;
    return engine;
}

TEST(GeometricPackingEngineTest, NoTwoShapesOverlapForAnySeedShapeOrRotation) {
    const ElementShape shapes[] = {ElementShape::circle,   ElementShape::square,  ElementShape::triangle,
                                   ElementShape::star,     ElementShape::pentagon, ElementShape::hexagon,
                                   ElementShape::line};
    const GeometricRotationMode rotations[] = {GeometricRotationMode::off, GeometricRotationMode::random,
                                               GeometricRotationMode::optimized};
    for (const ElementShape shape : shapes)
        for (const GeometricRotationMode rotation : rotations)
            for (const std::int64_t seed : {1, 2, -7}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(shape) << " " << static_cast<int>(rotation) << " "
                                                << seed);
                const auto engine = packing(GeometricPackingType::random, shape, rotation, seed);
                const auto shapesPlaced = engine.placeRandomShapes(kPackingArea, platform::CancellationToken::never());
                // Without a minimum count, an engine that places nothing would pass the checks
                // below.
                EXPECT_GT(shapesPlaced.size(), 10u);
                test::expectNoOverlap(shapesPlaced, engine.gap);
                for (const PlacedShape& placed : shapesPlaced)
                    EXPECT_GE(engine.containerRoom(placed.center, kPackingArea), placed.radius - 1e-9);
            }
}

// A gap of the order of the largest diameter reaches past the neighbouring cells; the cells grow with it.
TEST(GeometricPackingEngineTest, AWideGapHoldsBetweenShapesTwoCellsApart) {
    for (const std::int64_t seed : {3, 4, 5}) {
        // Two circles of radius 6 need centres 6 + 6 + 20 = 32 apart, against 12 without a gap, so
        // a neighbour search sized by the diameter alone would miss conflicts.
        auto engine = packing(GeometricPackingType::random, ElementShape::circle, GeometricRotationMode::off, seed);
        engine.minRadius = 2;
        engine.maxRadius = 6;
        engine.gap = 20;
        test::expectNoOverlap(engine.placeRandomShapes(kPackingArea, platform::CancellationToken::never()), engine.gap);
    }
}

TEST(GeometricPackingEngineTest, ContainersKeepEveryCentreInside) {
    const std::pair<GeometricPackingContainer, int> containers[] = {
        {GeometricPackingContainer::circle, 0},   {GeometricPackingContainer::triangle, 3},
        {GeometricPackingContainer::square, 4},   {GeometricPackingContainer::pentagon, 5},
        {GeometricPackingContainer::hexagon, 6},  {GeometricPackingContainer::star, 10}};
    for (const auto& [container, vertices] : containers) {
        auto engine = packing(GeometricPackingType::random, ElementShape::circle, GeometricRotationMode::off, 9);
        engine.container = container;
        const auto placed = engine.placeRandomShapes(kPackingArea, platform::CancellationToken::never());
        ASSERT_FALSE(placed.empty()) << vertices;
        for (const PlacedShape& shape : placed) {
            // This bound uses no engine code: a circle of radius 30 may lie at most 120 from the
            // centre (200, 150). It suits each container because all of them must stay within the
            // circle of radius 150.
            EXPECT_LE(std::hypot(shape.center.x - 200, shape.center.y - 150), 150 - shape.radius + 1e-9);
            EXPECT_GE(engine.containerRoom(shape.center, kPackingArea), shape.radius - 1e-9);
        }
    }
}

TEST(GeometricPackingEngineTest, RingsStepInwardsByTheSmallerOfTheirSpacings) {
    GeometricPackingEngine engine;
    // Three rings plus the outline make four circles. Spread evenly they would be 10 / 4 = 2.5
    // apart, so a step of 4 is cut to 2.5, while a step of 1 is used as it stands.
    engine.concentricRings = 3;
    for (const auto& [step, radii] : {std::pair{4.0, std::vector{10.0, 7.5, 5.0, 2.5}},
                                      std::pair{1.0, std::vector{10.0, 9.0, 8.0, 7.0}}}) {
        engine.concentricStep = step;
        platform::Path path;
        engine.appendShapes({{{50, 50}, 10, 0, {}}}, path);
        const auto circles = test::subpathVertices(path);
        ASSERT_EQ(circles.size(), radii.size());
        for (std::size_t k = 0; k < radii.size(); ++k) {
            double farthest = 0;
            for (const Point point : circles[k])
                farthest = std::max(farthest, point.x - 50);
            EXPECT_NEAR(farthest, radii[k], 1e-9) << step << " " << k;
        }
    }
}

TEST(GeometricPackingEngineTest, TheRankFilterKeepsPlacementOrder) {
    GeometricPackingEngine engine;
    std::vector<PlacedShape> shapes;
    // Sorted, the radii 1, 3, 3, 5, 9 rank at 0, 0.25, 0.5, 0.75 and 1. The range 0 to 0.5
    // therefore keeps 1, 3 and 3, still in the order they were added.
    for (const double radius : {5.0, 1.0, 3.0, 3.0, 9.0})
        shapes.push_back({{radius, 0}, radius, 0, {}});
    engine.radiusRankRange = platform::ClosedRange<double>{0, 0.5};
    std::vector<double> kept;
    for (const PlacedShape& shape : engine.filterByRadiusRank(shapes))
        kept.push_back(shape.radius);
    EXPECT_EQ(kept, (std::vector{1.0, 3.0, 3.0}));
    // The shape ranked at the cut goes with the smaller ones, so that the two shares of a split hold it once.
    engine.radiusRankRange = platform::ClosedRange<double>{0.5, 1};
    kept.clear();
    for (const PlacedShape& shape : engine.filterByRadiusRank(shapes))
        kept.push_back(shape.radius);
    EXPECT_EQ(kept, (std::vector{5.0, 9.0}));

    // A lone shape ranks at 0: a lower bound above 0 drops it, while a range that starts at 0
    // includes its own start.
    const std::vector<PlacedShape> single{{{0, 0}, 2, 0, {}}};
    engine.radiusRankRange = platform::ClosedRange<double>{0.2, 1};
    EXPECT_TRUE(engine.filterByRadiusRank(single).empty());
    engine.radiusRankRange = platform::ClosedRange<double>{0, 1};
    EXPECT_EQ(engine.filterByRadiusRank(single).size(), 1u);
}

TEST(GeometricPackingEngineTest, RandomTurnsOfCirclesDrawNothingFromTheGenerator) {
    // If an angle were drawn per circle, later positions would shift and the two paths would
    // differ.
    const auto upright = packing(GeometricPackingType::random, ElementShape::circle, GeometricRotationMode::off, 4);
    const auto turned = packing(GeometricPackingType::random, ElementShape::circle, GeometricRotationMode::random, 4);
    EXPECT_EQ(test::draw(upright, kPackingArea), test::draw(turned, kPackingArea));
    EXPECT_EQ(test::draw(turned, kPackingArea), test::draw(turned, kPackingArea));
}

TEST(GeometricPackingEngineTest, DegenerateOrCancelledPackingsDrawNothing) {
    const auto base = packing(GeometricPackingType::random, ElementShape::square, GeometricRotationMode::off, 1);
    std::vector<GeometricPackingEngine> cases(5, base);
    // Each case spoils the settings of an engine that otherwise draws, so the empty path comes
    // from that change.
    cases[0].targetCount = 0;
    cases[1].minRadius = cases[1].maxRadius;
    cases[2].minRadius = 0;
    cases[3].maxAttempts = 0;
    cases[4].type = GeometricPackingType::organic;
    cases[4].minRadius = -1;
    for (const GeometricPackingEngine& engine : cases)
        EXPECT_TRUE(test::draw(engine, kPackingArea).isEmpty());
    // A strip 5 wide has room for a radius of 2.5 at most, below the minimum of 4.
    EXPECT_TRUE(test::draw(base, {0, 0, 5, 300}).isEmpty());
    EXPECT_TRUE(base.generatePath(kPackingArea, test::cancelledToken()).isEmpty());
}

}  // namespace
}  // namespace penloom
