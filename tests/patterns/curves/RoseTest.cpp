/*
 * Checks rose curves and the Maurer polygons drawn over them, then the config behind them. The
 * drawing tests set an engine up with roseEngine and compare its path with rosePoint, which
 * evaluates the formula directly in kRoseFrame. The config tests deal with two ways of naming a
 * rose: a design knob that is an index into a sorted list, and a formula value that is the
 * frequency itself. They check how one is turned into the other on drawing, synchronising, saving
 * and loading.
 */
#include "Penloom/engines/curves/RoseEngine.h"
#include "Penloom/patterns/curves/RoseConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using namespace test;
using platform::JsonValue;
using std::numbers::pi;
using testing::ElementsAre;
using testing::IsEmpty;

// rosePoint has the centre and the half height of this frame built in, so the two must change
// together.
constexpr platform::Rect kRoseFrame{0, 0, 200, 100};
using FractionPair = std::pair<std::int64_t, std::int64_t>;

RoseEngine roseEngine(double petalCount, double maurerStep = 0, bool showRoseCurve = true) {
    RoseEngine engine;
    engine.petalCount = petalCount;
    engine.maurerStep = maurerStep;
    engine.showRoseCurve = showRoseCurve;
    return engine;
}

/// r = a·sin(kθ) in the frame above: centre (100, 50), a scaled to 50.
platform::Point rosePoint(double k, double theta) {
    // A negative r puts the point on the opposite side of the centre, which is how an even
    // frequency gets twice as many petals.
    const double r = 50 * std::sin(k * theta);
    return {100 + r * std::cos(theta), 50 + r * std::sin(theta)};
}

TEST(RoseTest, ThePeriodDrawsEachRoseOnce) {
    struct Case {
        double petalCount;
        double period;
    };
    // With the frequency as p/q in lowest terms, the curve closes after qπ if p and q are both odd
    // and after 2qπ otherwise: 2.5 = 5/2 needs 4π, 1/3 needs 3π. The sign does not matter, 0.001
    // is treated as 1/1, and 0 gets a full 2π.
    const Case cases[] = {
        {5, pi}, {4, 2 * pi}, {2.5, 4 * pi}, {1.0 / 3, 3 * pi}, {0.001, pi}, {0, 2 * pi}, {-3, pi}, {-2.5, 4 * pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.petalCount);
        EXPECT_DOUBLE_EQ(roseEngine(c.petalCount).period(), c.period);
    }
}

TEST(RoseTest, FractionsAndDivisors) {
    // The divisor is 1 even for two zeros, so dividing by it is defined for every pair, and its
    // sign is positive for negative input.
    EXPECT_EQ(greatestCommonDivisor(0, 0), 1);
    EXPECT_EQ(greatestCommonDivisor(-4, 6), 2);
    EXPECT_EQ(greatestCommonDivisor(7, 0), 7);
    EXPECT_EQ(greatestCommonDivisor(0, -9), 9);
    // A value too small for the limit of 50 gives 1/1 and not 0/1, and so does a negative one.
    EXPECT_EQ(RoseEngine::rationalApproximation(0.001, 50), FractionPair(1, 1));
    EXPECT_EQ(RoseEngine::rationalApproximation(2.5, 50), FractionPair(5, 2));
    EXPECT_EQ(RoseEngine::rationalApproximation(-2, 50), FractionPair(1, 1));
    EXPECT_EQ(RoseEngine::rationalApproximation(0.3333, 50), FractionPair(1, 3));
}

TEST(RoseTest, TheCurveFollowsTheSineOfTheAngle) {
    for (const double k : {3.0, 4.0, 2.5, -1.5}) {
        SCOPED_TRACE(k);
        const RoseEngine engine = roseEngine(k);
        // 1800 steps are spread over the whole period, whatever its length. For k = 2.5 the period
        // is 4π, so point 450 is at θ = π, where r is 50 and the point is (50, 50).
        const platform::Path path = draw(engine, kRoseFrame);
        ASSERT_EQ(path.points().size(), 1801u);
        EXPECT_EQ(path.verbs().front(), platform::PathVerb::move);
        for (const int i : {0, 1, 17, 450, 901, 1800})
            EXPECT_THAT(path.points()[i], pointNear(rosePoint(k, engine.period() * i / 1800)));
    }
}

TEST(RoseTest, TheMaurerPolygonJoinsWholeSteps) {
    const platform::Path polygonOnly = draw(roseEngine(6, 71, false), kRoseFrame);
    // 360 chords of 71 degrees each make 361 points. The last is at 71 full turns, so the polygon
    // ends where it began.
    ASSERT_EQ(polygonOnly.points().size(), 361u);
    for (const int i : {0, 1, 2, 100, 360})
        EXPECT_THAT(polygonOnly.points()[i], pointNear(rosePoint(6, 71.0 * i * pi / 180)));

    const platform::Path both = draw(roseEngine(6, 71, true), kRoseFrame);
    // The polygon comes first and the curve after it, so point i of the curve is at 361 + i.
    ASSERT_EQ(both.points().size(), 361u + 1801u);
    // The curve needs its own move, or a line would join it to the end of the polygon. Verb and
    // point indexes agree here because each verb so far has one point.
    EXPECT_EQ(both.verbs()[361], platform::PathVerb::move);
    EXPECT_THAT(both.points()[361 + 300], pointNear(rosePoint(6, 2 * pi * 300 / 1800)));

    // Without a polygon the curve is drawn whatever the toggle says.
    EXPECT_EQ(draw(roseEngine(6, 0, false), kRoseFrame).points().size(), 1801u);
    // A negative step counts as no polygon, like 0.
    EXPECT_EQ(draw(roseEngine(6, -5, false), kRoseFrame).points().size(), 1801u);
}

TEST(RoseTest, DegenerateRosesAreEmptyOrAtTheCentre) {
    RoseEngine noSteps = roseEngine(5);
    noSteps.totalSteps = 0;
    EXPECT_TRUE(draw(noSteps, kRoseFrame).isEmpty());
    EXPECT_TRUE(draw(roseEngine(NAN), kRoseFrame).isEmpty());
    EXPECT_TRUE(draw(roseEngine(INFINITY), kRoseFrame).isEmpty());
    EXPECT_TRUE(draw(roseEngine(5, NAN), kRoseFrame).isEmpty());
    // Unlike the knots, a rose in a frame without width is not drawn at all.
    EXPECT_TRUE(draw(roseEngine(5), {0, 0, 0, 100}).isEmpty());

    // With k = 0 the radius is 0 everywhere. That is a valid curve, so all its points are kept, at
    // the centre.
    const platform::Path still = draw(roseEngine(0), kRoseFrame);
    ASSERT_EQ(still.points().size(), 1801u);
    EXPECT_THAT(still.boundingBox(), rectNear({100, 50, 0, 0}));
}

TEST(RoseTest, ThePetalEntriesAreSortedByVisiblePetals) {
    // An entry pairs the frequency with the petals seen: an odd k shows k, an even k shows 2k.
    // Sorting by the second number puts k = 2, with 4 petals, after k = 3, with 3.
    const auto& entries = RoseConfig::petalEntries();
    EXPECT_EQ(entries.front(), (RosePetalEntry{3, 3}));
    EXPECT_EQ(entries[1], (RosePetalEntry{2, 4}));
    EXPECT_EQ(entries[4], (RosePetalEntry{4, 8}));
    EXPECT_EQ(entries[13], (RosePetalEntry{10, 20}));
    EXPECT_EQ(entries.back(), (RosePetalEntry{20, 40}));
}

TEST(RoseTest, DesignModeDrawsAndWritesTheChosenEntry) {
    RoseConfig config;
    config.petalIndex = 1;
    config.weave = 0;
    const auto engine = engineOf<RoseEngine>(config);
    EXPECT_EQ(std::tuple(engine.petalCount, engine.amplitude, engine.maurerStep, engine.totalSteps),
              std::tuple(2.0, 100.0, 0.0, 1800));
    // Entry 1 shows four petals, which leaves three boundaries between them; the start and end of
    // the curve are not listed.
    EXPECT_THAT(config.cycleBoundaries(), ElementsAre(0.25, 0.5, 0.75));
    // The document holds the frequency of the entry, 2, and not its index.
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "design", "petalCount": 2, "maurerStep": 0,
        "showRoseCurve": true})"));

    // An index outside the list draws the nearest end: 20 for the last entry and 3 for the first.
    config.petalIndex = 25;
    EXPECT_EQ(engineOf<RoseEngine>(config).petalCount, 20);
    config.petalIndex = -3;
    EXPECT_EQ(engineOf<RoseEngine>(config).petalCount, 3);
    config.weave = 45;
    // With a weave the drawing is no longer a run of petals, so it has no cycles.
    EXPECT_THAT(config.cycleBoundaries(), IsEmpty());
    EXPECT_EQ(engineOf<RoseEngine>(config).maurerStep, 45);
}

TEST(RoseTest, TheDesignKnobsFollowTheFormula) {
    struct Case {
        double formulaPetalCount;
        int petalIndex;
    };
    // 2.5 goes to k = 3, and values below 2 go to k = 2, the smallest in the list. Values without
    // an entry, such as 27 or NaN, leave the knob at 9, where it was set beforehand.
    const Case cases[] = {{2.5, 0}, {0.3, 1}, {1.4, 1}, {7, 3}, {20, 18}, {27, 9}, {1e300, 9}, {NAN, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formulaPetalCount);
        RoseConfig config;
        config.petalIndex = 9;
        config.formulaPetalCount = c.formulaPetalCount;
        config.formulaMaurerStep = 33;
        config.syncDesignFromFormula();
        EXPECT_EQ(config.petalIndex, c.petalIndex);
        // The weave is taken over even when the petal knob stays put.
        EXPECT_EQ(config.weave, 33);
    }
}

TEST(RoseTest, ADocumentReopensAsItWasSaved) {
    const RoseConfig read = decoded<RoseConfig>(JsonValue::parse(
        R"({"parameterMode": "design", "petalCount": 7, "maurerStep": 71, "showRoseCurve": true})"));
    // One number in the document fills both sets: 7 becomes entry 3 and also the formula value.
    EXPECT_EQ(std::tuple(read.petalIndex, read.weave, read.formulaPetalCount, read.formulaMaurerStep),
              std::tuple(3, 71.0, 7.0, 71.0));
    // A count above the list leaves the knob at the first entry.
    EXPECT_EQ(decoded<RoseConfig>(jsonWith(read, {{"petalCount", 27}})).petalIndex, 0);

    RoseConfig formula;
    formula.parameterMode = ParameterMode::formula;
    formula.formulaPetalCount = 1.23456;
    formula.formulaMaurerStep = 12.34;
    formula.showRoseCurve = false;
    const JsonValue json = formula.toJson();
    // Saving rounds the frequency to three decimals and the step to one.
    EXPECT_EQ(json, JsonValue::parse(R"({"parameterMode": "formula", "petalCount": 1.235, "maurerStep": 12.3,
        "showRoseCurve": false})"));
    const RoseConfig reopened = decoded<RoseConfig>(json);
    EXPECT_EQ(reopened.toJson(), json);
    // Rounding moves the points slightly, so just their number is compared.
    EXPECT_EQ(draw(reopened).points().size(), draw(formula).points().size());

    // Goes through all 19 entries. The index can be found again because no frequency occurs twice
    // in the list.
    for (int index = 0; index < 19; ++index) {
        RoseConfig design;
        design.petalIndex = index;
        design.weave = 29;
        const RoseConfig reopened = reloaded(design);
        EXPECT_EQ(std::tuple(reopened.petalIndex, reopened.weave), std::tuple(index, 29.0));
    }
    EXPECT_ANY_THROW((void)decoded<RoseConfig>(JsonValue::parse(R"({"parameterMode": "design", "petalCount": 7,
        "maurerStep": 71})")));
}

TEST(RoseTest, FormulaCyclesComeFromTheFrequencyItself) {
    struct Case {
        double formulaPetalCount;
        std::size_t boundaries;
    };
    // The design knob stays at entry 0 (3 petals) throughout: it must not decide.
    const Case cases[] = {{4, 7}, {7, 6}, {2.5, 0}, {1, 0}, {0, 0}, {-4, 0}, {1e300, 0}};
    // Whole frequencies have one boundary fewer than petals: 4 shows 8 petals and gets 7. One
    // petal has nothing to divide, and fractional, zero, negative or huge values give none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formulaPetalCount);
        RoseConfig config;
        config.parameterMode = ParameterMode::formula;
        config.petalIndex = 0;
        config.formulaPetalCount = c.formulaPetalCount;
        EXPECT_EQ(config.cycleBoundaries().size(), c.boundaries);
    }
    RoseConfig woven;
    woven.parameterMode = ParameterMode::formula;
    woven.formulaPetalCount = 4;
    woven.formulaMaurerStep = 10;
    EXPECT_THAT(woven.cycleBoundaries(), IsEmpty());
}

TEST(RoseTest, RandomizeDrawsTheKnobsOnly) {
    RoseConfig config;
    config.parameterMode = ParameterMode::formula;
    config.showRoseCurve = false;
    config.formulaPetalCount = 2.5;
    config.formulaMaurerStep = 8;
    {
        // The second draw decides whether there is a weave at all, and a third is taken only if
        // there is.
        auto random = ScriptedRandomSource::at({0.5, 0, 1});  // index 9, weave on, weave 360
        config.randomize(random);
    }
    EXPECT_EQ(std::tuple(config.petalIndex, config.weave), std::tuple(9, 360.0));
    {
        auto random = ScriptedRandomSource::at({0, 1});  // index 0, weave off: no further draw
        config.randomize(random);
    }
    EXPECT_EQ(std::tuple(config.petalIndex, config.weave), std::tuple(0, 0.0));
    // randomize() by itself leaves the formula values alone, even in formula mode.
    EXPECT_EQ(std::tuple(config.parameterMode, config.showRoseCurve, config.formulaPetalCount, config.formulaMaurerStep),
              std::tuple(ParameterMode::formula, false, 2.5, 8.0));
}

TEST(RoseTest, TheToggleShowsOnlyUnderAWeave) {
    RoseConfig config;
    const ParameterSchema schema = config.schema();
    ASSERT_EQ(schema.designDescriptors.size(), 3u);
    ASSERT_EQ(schema.formulaDescriptors.size(), 3u);
    config.weave = 0;
    config.formulaMaurerStep = 10;
    // Each mode looks at its own step: the design row is hidden by weave 0 while the formula row
    // is shown for 10.
    EXPECT_FALSE(schema.designDescriptors[2].isVisible(config));
    EXPECT_TRUE(schema.formulaDescriptors[2].isVisible(config));
    config.petalIndex = 4;
    const auto petals = std::get<ParameterDescriptor::IntSlider>(schema.designDescriptors[0].control);
    // Entry 4 has k = 4, and the label gives the 8 petals that are seen.
    EXPECT_EQ(petals.displayValue(config), "8");
}

}  // namespace
}  // namespace penloom
