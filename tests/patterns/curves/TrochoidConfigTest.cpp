/*
 * Checks how trochoid curves are computed from their radii, and how a config moves between two
 * descriptions of one curve: the design knobs and the formula radii. One test rebuilds the curve
 * point by point and compares it with the drawn path; the others spoil an engine until it draws
 * nothing, or follow values from the config to the engine, to JSON and back.
 */
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "platform/graphics/Angle.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using namespace test;
using platform::JsonValue;
using testing::ElementsAre;

// 1.59 revolutions at 10 steps each come to 15.9 steps, of which 15 whole ones are drawn, giving
// 16 points. The formula test counts on that truncation.
TrochoidEngine sampleTrochoid(TrochoidType type = TrochoidType::hypotrochoid) {
    TrochoidEngine engine;
    engine.type = type;
    engine.fixedRadius = 5;
    engine.rollingRadius = 3;
    engine.penOffset = 4;
    engine.revolutions = 1.59;
    engine.stepsPerRevolution = 10;
    engine.startAngle = 30;
    return engine;
}

TEST(TrochoidConfigTest, FollowsTheFormulaScaledToTheShorterSide) {
    for (const auto& [type, a, penSign] :
         {std::tuple{TrochoidType::hypotrochoid, 2.0, 1}, {TrochoidType::epitrochoid, 8.0, -1}}) {
        // The centres of the two circles lie a apart (5 − 3 = 2 or 5 + 3 = 8) and the pen reaches
        // 4 further. Half the shorter side, 50, is divided by that reach, so the scales are 50 / 6
        // and 50 / 12 around the centre (160, 70).
        const double scale = 50 / (a + 4);
        Points expected;
        for (int i = 0; i <= 15; ++i) {
            const double t = platform::kPi / 6 + platform::kTwoPi * i / 10;
            expected.push_back({160 + scale * (a * std::cos(t) + penSign * 4 * std::cos(a / 3 * t)),
                                70 + scale * (a * std::sin(t) - 4 * std::sin(a / 3 * t))});
        }
        const platform::Path path = draw(sampleTrochoid(type), {10, 20, 300, 100});
        EXPECT_THAT(subpathVertices(path), polylinesNear({expected}));
        EXPECT_EQ(verbCount(path, platform::PathVerb::close), 0u);
    }
}

TEST(TrochoidConfigTest, DegenerateOrCancelledCurvesAreEmpty) {
    // Each case spoils one condition of a drawable curve. 0.09 revolutions make 0.9 of a step;
    // equal radii with no pen offset leave a reach of 0; and dividing about 5 by 1e-308 exceeds
    // the range of a double.
    const std::pair<const char*, void (*)(TrochoidEngine&)> cases[] = {
        {"no rolling radius", [](TrochoidEngine& e) { e.rollingRadius = 0; }},
        {"negative rolling radius", [](TrochoidEngine& e) { e.rollingRadius = -1; }},
        {"under one step", [](TrochoidEngine& e) { e.revolutions = 0.09; }},
        {"past the cap", [](TrochoidEngine& e) { e.revolutions = 1e18; }},
        {"not a number", [](TrochoidEngine& e) { e.revolutions = kNaN; }},
        {"no extent", [](TrochoidEngine& e) { e.fixedRadius = 3, e.penOffset = 0; }},
        {"overflowing ratio", [](TrochoidEngine& e) { e.rollingRadius = 1e-308; }},
    };
    for (const auto& [name, spoil] : cases) {
        TrochoidEngine engine = sampleTrochoid();
        spoil(engine);
        EXPECT_TRUE(draw(engine).isEmpty()) << name;
    }
    EXPECT_TRUE(sampleTrochoid().generatePath(kA4Drawable, cancelledToken()).isEmpty());
}

TEST(TrochoidConfigTest, TheEngineTakesTheActiveSet) {
    TrochoidConfig config;
    config.trochoidType = TrochoidType::epitrochoid;
    config.detailIndex = 1;
    config.petalShape = 0.5;
    config.completeness = 0.75;
    config.startAngle = 12;
    config.formulaFixedRadius = 220;
    config.formulaRollingRadius = 70;
    config.formulaPenOffset = 33;
    // Captures the config by reference, so the second call sees the changed parameter mode.
    const auto values = [&] {
        const auto e = engineOf<TrochoidEngine>(config);
        return std::tuple(e.type, e.fixedRadius, e.rollingRadius, e.penOffset, e.revolutions, e.stepsPerRevolution,
                          e.startAngle);
    };
    // The ratio 350:100 is 7:2, which closes after 2 turns, and 0.75 of that is 1.5 revolutions.
    // In formula mode 220:70 is 22:7, so 0.75 × 7 = 5.25. The pen offset is 0.5 × 350 × 350 / 100
    // = 612.5.
    EXPECT_EQ(values(), std::tuple(TrochoidType::epitrochoid, 350, 100, 612.5, 1.5, 500, 12));
    config.parameterMode = ParameterMode::formula;
    EXPECT_EQ(values(), std::tuple(TrochoidType::epitrochoid, 220, 70, 33, 5.25, 500, 12));
    EXPECT_THAT(config.cycleBoundaries(), ElementsAre(1 / 5.25, 2 / 5.25, 3 / 5.25, 4 / 5.25));
}

TEST(TrochoidConfigTest, DesignModeWritesTheRadiiOfItsKnobs) {
    TrochoidConfig config;
    config.petalShape = 0.5;
    config.completeness = 0.125;
    config.startAngle = 12.5;
    config.formulaFixedRadius = 1;
    // The formula radius of 1 must not leak into a design document. Halves round away from zero:
    // 0.125 becomes 0.13 and 12.5 becomes 13.
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "design", "trochoidType": "hypotrochoid",
        "fixedRadius": 300, "rollingRadius": 100, "penOffset": 450, "completeness": 0.13, "startAngle": 13})"));
}

TEST(TrochoidConfigTest, ReadingDerivesTheKnobsFromTheRadii) {
    const auto knobs = [](double fixed, double rolling, double pen) {
        const auto config = decoded<TrochoidConfig>(
            jsonWith(TrochoidConfig{}, {{"fixedRadius", fixed}, {"rollingRadius", rolling}, {"penOffset", pen}}));
        return std::tuple(config.base, config.selectedEntry().lobes, config.petalShape);
    };
    // 612.5 is half of 350 × 350 / 100, hence 0.5. Pen offsets outside the knob's range are held
    // at 1 or 0, and a rolling radius of 0 still yields usable knobs.
    EXPECT_EQ(knobs(350, 100, 612.5), std::tuple(3, 7, 0.5));
    EXPECT_EQ(knobs(700, 200, 9000), std::tuple(3, 7, 1));
    EXPECT_EQ(knobs(30, 40, -5), std::tuple(2, 5, 0));
    EXPECT_EQ(knobs(201, 100, 0), std::tuple(2, 100, 0));
    EXPECT_EQ(knobs(700, 0, 10), std::tuple(3, 3, 0.75));
}

TEST(TrochoidConfigTest, RandomisesTheKnobsInOrder) {
    TrochoidConfig config;
    // One share per knob, in the order compared below; 0 gives the low end of a range and 1 the
    // high end.
    auto random = ScriptedRandomSource::at({0, 1, 1, 0, 0.25});
    config.randomize(random);
    EXPECT_EQ(std::tuple(config.base, config.detailIndex, config.petalShape, config.completeness, config.startAngle),
              std::tuple(2, 28, 0.8, 0.5, 90));
}

}  // namespace
}  // namespace penloom
