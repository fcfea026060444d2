/*
 * Checks packings that grow outwards from one seed shape in the middle of the area. The tests
 * share one configuration, run the placement step directly and look at the list of shapes, whose
 * first entry is the seed. They cover spacing, the limits that stop growth, cancellation and
 * repeatability.
 */
#include "Penloom/engines/packing/GeometricPackingEngine.h"
#include "tests/engines/packing/PackingChecks.h"
#include "tests/support/PatternHelpers.h"

namespace penloom {
namespace {

constexpr platform::Rect kOrganicArea{0, 0, 400, 300};

GeometricPackingEngine organic(ElementShape shape, GeometricRotationMode rotation, std::int64_t seed) {
    GeometricPackingEngine engine;
    engine.type = GeometricPackingType::organic;
    engine.container = GeometricPackingContainer::circle;
    engine.shape = shape;
    engine.rotationMode = rotation;
    engine.seed = seed;
    engine.minRadius = 3;
    engine.maxRadius = 40;
    engine.targetCount = 200;
    engine.maxAttempts = 800;
    engine.gap = 2;
    engine.maxDepth = 8;
    engine.branchScale = 0.8;
    return engine;
}

std::vector<PlacedShape> grown(const GeometricPackingEngine& engine) {
    return engine.placeOrganicShapes(kOrganicArea, platform::CancellationToken::never());
}

TEST(OrganicPackingTest, GrowthFromTheCentreNeverOverlaps) {
    for (const ElementShape shape : {ElementShape::circle, ElementShape::hexagon, ElementShape::triangle})
        for (const GeometricRotationMode rotation : {GeometricRotationMode::off, GeometricRotationMode::random,
                                                     GeometricRotationMode::optimized})
            for (const std::int64_t seed : {1, 8}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(shape) << " " << static_cast<int>(rotation));
                const auto engine = organic(shape, rotation, seed);
                const auto shapes = grown(engine);
                // Has to end the test on failure, because the lines below read shapes[0].
                ASSERT_GT(shapes.size(), 5u);
                EXPECT_EQ(shapes[0].center, kOrganicArea.center());
                // The seed takes the full maxRadius, as the container leaves 150 of room at the
                // centre.
                EXPECT_EQ(shapes[0].radius, 40);
                if (rotation == GeometricRotationMode::optimized) {
                    EXPECT_EQ(shapes[0].rotation, 0);
                }
                test::expectNoOverlap(shapes, engine.gap);
                // Each later shape descends from the seed and shrinks by branchScale, so 0.8 * 40
                // = 32 is the upper bound at any depth.
                for (std::size_t i = 1; i < shapes.size(); ++i)
                    EXPECT_LE(shapes[i].radius, 0.8 * 40 + 1e-9);
            }
}

TEST(OrganicPackingTest, LimitsLeaveTheSeedShapeAlone) {
    auto engine = organic(ElementShape::circle, GeometricRotationMode::off, 2);
    std::vector<GeometricPackingEngine> cases(4, engine);
    // The seed counts towards targetCount but needs neither depth nor attempts, so one shape
    // remains in each case. A scale of 0.05 would give children of radius 40 * 0.05 = 2, below the
    // minimum of 3.
    cases[0].maxDepth = 0;
    cases[1].maxAttempts = 0;
    cases[2].targetCount = 1;
    cases[3].branchScale = 0.05;  // below minRadius / 40
    for (const GeometricPackingEngine& value : cases)
        EXPECT_EQ(grown(value).size(), 1u);
}

TEST(OrganicPackingTest, ASeedWithoutRoomOrACancelledGrowthPlacesNothing) {
    auto engine = organic(ElementShape::circle, GeometricRotationMode::off, 2);
    // The middle of the star has less room than the minimum radius of 100, so even the seed is
    // left out.
    engine.container = GeometricPackingContainer::star;
    engine.minRadius = 100;
    engine.maxRadius = 120;
    EXPECT_TRUE(grown(engine).empty());
    EXPECT_TRUE(organic(ElementShape::circle, GeometricRotationMode::off, 2)
                    .placeOrganicShapes(kOrganicArea, test::cancelledToken())
                    .empty());
    auto wide = organic(ElementShape::circle, GeometricRotationMode::off, 2);
    // An oversized maxRadius is cut to the room at the centre, half the height of 300, instead of
    // failing.
    wide.maxRadius = 1000;
    EXPECT_EQ(grown(wide)[0].radius, 150);
}

TEST(OrganicPackingTest, TheSameSeedGrowsTheSameCluster) {
    const auto engine = organic(ElementShape::pentagon, GeometricRotationMode::random, 5);
    EXPECT_EQ(grown(engine), grown(engine));
    EXPECT_NE(grown(engine), grown(organic(ElementShape::pentagon, GeometricRotationMode::random, 6)));
}

}  // namespace
}  // namespace penloom
