/*
 * Covers curves traced by a chain of rotating circles, from the engine to the stored document. The
 * engine tests compare drawn points with the sum of the circles' vectors, scaled to the rectangle.
 * The configuration has two sets of values: five knobs that stand for three circles, and a formula
 * set of up to five explicit circles. Documents hold circles in both modes, so reading has to
 * derive the knobs from the first three.
 */
#include "Penloom/engines/curves/EpicyclesEngine.h"
#include "Penloom/patterns/curves/EpicyclesConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/graphics/Angle.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using namespace test;
using platform::kPi;
using platform::unitVector;
using testing::ElementsAre;
using testing::FieldsAre;

EpicyclesEngine engineWith(std::vector<EpicyclesEngine::Circle> circles, int totalSteps) {
    EpicyclesEngine engine;
    engine.circles = std::move(circles);
    engine.totalSteps = totalSteps;
    return engine;
}

// Uses formula mode because design mode ignores the count and works with three circles.
EpicyclesConfig withCircleCount(int count) {
    EpicyclesConfig config;
    config.parameterMode = ParameterMode::formula;
    config.circleCount = count;
    return config;
}

TEST(EpicyclesConfigTest, RunsOneTurnForWholeFrequenciesAndLongerOtherwise) {
    // A frequency within about 0.001 of a whole number counts as whole, so -3.0009 needs one turn
    // but 3.002 does not. Otherwise the turns are the magnitude rounded up: 2.25 gives 3 and 3.002
    // gives 4.
    for (const auto& [frequency, turns] : {std::pair{3.0, 1}, {-3.0009, 1}, {0, 1}, {1.5, 2}, {-2.25, 3}, {3.002, 4}}) {
        SCOPED_TRACE(frequency);
        Points expected;
        for (int i = 0; i <= 7; ++i) {
            // The seven steps are spread over all turns, so a longer run gets coarser, not more,
            // segments.
            const double t = 2 * kPi * turns * i / 7;
            // The point (60, 170) is the centre of the rectangle. Both circles point the same way
            // at t = 0, so the extent is 2 + 1 = 3, fitted to half the shorter side, 50.
            expected.push_back(platform::Point{60, 170} + 50.0 / 3 * (2 * unitVector(t) + unitVector(frequency * t)));
        }
        EXPECT_THAT(subpathVertices(draw(engineWith({{2, 1, 0}, {1, frequency, 0}}, 7), {10, 20, 100, 300})),
                    polylinesNear({expected}));
    }
}

TEST(EpicyclesConfigTest, TheExtentIsMeasuredBetweenCoarseSamples) {
    // The tip is 1 from the centre at both samples and 3 half way between them.
    const platform::Path path = draw(engineWith({{2, 1, 0}, {1, 2, kPi}}, 1), {-30, -30, 60, 60});
    // An extent of 3 on a half side of 30 scales by 10, so the tip at distance 1 lands on 10.
    // Measuring just the two samples would put it on 30.
    EXPECT_THAT(subpathVertices(path), polylinesNear({{{10, 0}, {10, 0}}}));
}

TEST(EpicyclesConfigTest, DegenerateOrCancelledCurvesAreEmpty) {
    EXPECT_TRUE(draw(engineWith({}, 100)).isEmpty());
    EXPECT_TRUE(draw(engineWith({{1, 1, 0}}, 0)).isEmpty());
    EXPECT_TRUE(draw(engineWith({{0, 1, 0}, {0, 2, 0}}, 100)).isEmpty());
    // 2π times this frequency exceeds the largest double, so the angle is no longer finite.
    EXPECT_TRUE(draw(engineWith({{1, 1e308, 0}}, 100)).isEmpty());
    EXPECT_TRUE(engineWith({{1, 1, 0}}, 100).generatePath(kA4Drawable, cancelledToken()).isEmpty());
}

TEST(EpicyclesConfigTest, FiveKnobsStandForThreeCircles) {
    EpicyclesConfig config;
    config.twist = 90;
    // This count must have no effect in design mode: three circles are still drawn and stored.
    config.circleCount = 5;

    const auto engine = engineOf<EpicyclesEngine>(config);
    EXPECT_EQ(engine.totalSteps, 3600);
    // The radii shrink by the depth, 100, 50, 25, and the phases grow by the twist, 0, 90 and 180
    // degrees. The engine takes them in radians, the document in degrees.
    EXPECT_THAT(engine.circles, ElementsAre(FieldsAre(100, 3, 0), FieldsAre(50, 7, kPi / 2), FieldsAre(25, 13, kPi)));
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({"parameterMode": "design", "circleCount": 3,
        "radius1": 100, "frequency1": 3, "phase1": 0, "radius2": 50, "frequency2": 7, "phase2": 90,
        "radius3": 25, "frequency3": 13, "phase3": 180})"));
}

TEST(EpicyclesConfigTest, TheCircleCountDecidesWhatIsDrawnStoredAndShown) {
    struct Case {
        int count;
        std::size_t drawn, storedKeys;
        int shownRows;
    };
    // A document has two keys plus three per circle, and holds three to five circles: 11, 14 or 17
    // keys. A count of -1 draws nothing but still stores three circles, and 7 draws five. The
    // count itself is stored unclamped, while each further circle adds five rows.
    for (const Case& c : {Case{-1, 0, 11, 16}, Case{3, 3, 11, 16}, Case{4, 4, 14, 21}, Case{7, 5, 17, 26}}) {
        SCOPED_TRACE(c.count);
        const EpicyclesConfig config = withCircleCount(c.count);
        const platform::JsonValue json = config.toJson();
        EXPECT_EQ(engineOf<EpicyclesEngine>(config).circles.size(), c.drawn);
        EXPECT_EQ(platform::JsonReader(json).members().size(), c.storedKeys);
        EXPECT_EQ(reloaded(config).circleCount, c.count);
        EXPECT_EQ(std::ranges::count_if(config.schema().formulaDescriptors,
                                        [&](const auto& row) { return row.isVisible(config); }),
                  c.shownRows);
    }
}

TEST(EpicyclesConfigTest, OnlyTheLastTwoCirclesMayBeMissing) {
    const auto config = decoded<EpicyclesConfig>(jsonWith(withCircleCount(3), {{"radius4", 8}}));
    // Missing keys are filled in one by one: the given radius 8 is kept beside the default
    // frequency 17 and phase 0.
    EXPECT_THAT(config.formulaCircles[3], FieldsAre(8, 17, 0));
    EXPECT_THAT(config.formulaCircles[4], FieldsAre(10, 23, 0));
    EXPECT_THROW(decoded<EpicyclesConfig>(config.toJson().remove("phase3")), platform::JsonError);
}

TEST(EpicyclesConfigTest, CirclesAreRoundedInDocuments) {
    EpicyclesConfig config = withCircleCount(3);
    // These values lie exactly between two decimals in binary, so the result shows halves rounding
    // away from zero. Radius and phase keep one decimal, the frequency three.
    config.formulaCircles[1] = {33.25, 2.0625, 12.25};
    EXPECT_THAT(reloaded(config).formulaCircles[1], FieldsAre(33.3, 2.063, 12.3));
}

// The third circle of the design set is written from the depth and twist that the second circle reads back as.
TEST(EpicyclesConfigTest, TheDesignSetIsWrittenAsItWillBeReadBack) {
    EpicyclesConfig config;
    config.depth = 0.6435;
    config.twist = 12.26;
    const platform::JsonValue first = config.toJson();
    const platform::JsonValue second = reloaded(config).toJson();
    EXPECT_EQ(first.dump(), second.dump());
    // The twist 12.26 is stored as 12.3 and doubled to 24.6. Doubling the unrounded twist would
    // give 24.5, and the second save would differ from the first.
    EXPECT_EQ(platform::JsonReader(first).required<double>("phase3"), 24.6);
}

TEST(EpicyclesConfigTest, KnobsAreDerivedFromTheFirstThreeCircles) {
    const auto knobs = [](EpicyclesConfig::Circle first, EpicyclesConfig::Circle second,
                          EpicyclesConfig::Circle third) {
        EpicyclesConfig config = withCircleCount(3);
        config.formulaCircles = {first, second, third};
        const EpicyclesConfig read = reloaded(config);
        return std::tuple(read.base, read.complexity, read.detail, read.depth, read.twist);
    };
    // The frequencies are rounded, 4.5 to 5, and the third loses its sign. The depth is 20 / 80 =
    // 0.25, and the twist is the second phase itself, not its distance from the first.
    EXPECT_EQ(knobs({80, 4.5, 10}, {20, 9, 30}, {5, -11, 50}), std::tuple(5, 9, 11, 0.25, 30));
    // The first frequency keeps its sign and is raised to 1, while -6.5 becomes 7. The radius
    // ratio of 2.5 is limited to 1.
    EXPECT_EQ(knobs({100, -3.4, 0}, {250, -6.5, 0}, {5, 0.2, 0}), std::tuple(1, 7, 1, 1, 0));
    // A first radius of 0 gives no ratio, so the depth keeps its default of 0.5.
    EXPECT_EQ(knobs({0, 2, 0}, {20, 3, 0}, {5, 4, 0}), std::tuple(2, 3, 4, 0.5, 0));
}

TEST(EpicyclesConfigTest, RandomisesTheKnobsInOrder) {
    EpicyclesConfig config;
    auto random = ScriptedRandomSource::at({0, 1, 0, 1, 0.5});
    config.randomize(random);
    EXPECT_EQ(std::tuple(config.base, config.complexity, config.detail, config.depth, config.twist),
              std::tuple(2, 20, 5, 0.8, 180));
}

}  // namespace
}  // namespace penloom
