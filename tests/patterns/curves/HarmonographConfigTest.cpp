/*
 * Covers the harmonograph, whose curve is the sum of two damped oscillations per axis, optionally
 * turned by a third kind, the spin. The engine is compared with a direct evaluation of the
 * formula. The configuration tests follow the design knobs into engine values and into documents,
 * which hold the rounded formula set, and back to the knobs. The Lissajous variant shares the same
 * fields but must ignore damping, the second oscillations and the spin. Visible rows and
 * randomising depend on the variant too.
 */
#include "Penloom/patterns/curves/HarmonographConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/graphics/Angle.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using namespace test;
using platform::kPi;
using platform::Point;

HarmonographEngine sampleEngine() {
    HarmonographEngine engine;
    engine.x1 = {100, 2.01, 0.3, 0.004};
    engine.x2 = {40, 3, 1.5, 0.02};
    engine.y1 = {80, 3.02, 0.9, 0.001};
    engine.y2 = {25, 5, 4, 0};
    // 50.01 × 60 is 3000.6 steps. The engine drops the unfinished one, which is why the formula is
    // evaluated for 3000 segments.
    engine.totalTime = 50.01;
    engine.stepsPerSecond = 60;
    return engine;
}

/// The samples straight from the formula, fitted to a square of side 100 about the origin.
Points formulaPoints(const HarmonographEngine& engine, int segments) {
    Points points;
    double extent = 0;
    for (int i = 0; i <= segments; ++i) {
        const double t = static_cast<double>(i) / engine.stepsPerSecond;
        const auto value = [t](const Oscillation& wave) {
            return wave.amplitude * std::sin(wave.frequency * t + wave.phase) * std::exp(-wave.damping * t);
        };
        // The two axes are summed first and the sum is then rotated by the spin's value in
        // radians. A default spin has the value 0 and leaves the point alone.
        const Point p = platform::AffineTransform::rotation(value(engine.spin))
                            .apply({value(engine.x1) + value(engine.x2), value(engine.y1) + value(engine.y2)});
        // The extent is taken after the rotation, as the greatest coordinate on either axis, not
        // as a distance from the centre. Scaling has to wait until all samples are known.
        extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
        points.push_back(p);
    }
    for (Point& p : points)
        p = p * (50 / extent);
    return points;
}

// Leaves the shape at its default, the ratio 2:3, and sets the knobs to values that differ from
// the defaults, so a knob lost on the way shows up.
HarmonographConfig perfectFifth() {
    HarmonographConfig config;
    config.morph = 0.25;
    config.drift = 0.01;
    config.decay = 0.2;
    config.passes = 30;
    config.blend = 0.5;
    return config;
}

HarmonographConfig lissajous(ParameterMode mode) {
    HarmonographConfig config = perfectFifth();
    config.spin = 0.3;
    // Must run before the type changes: the formula set then holds the damping, the second
    // oscillations and other harmonograph values that a Lissajous figure has to ignore.
    config.syncFormulaFromDesign();
    config.harmonographType = HarmonographType::lissajous;
    config.parameterMode = mode;
    return config;
}

TEST(HarmonographConfigTest, EverySampleFollowsTheFormulaWithAndWithoutSpin) {
    HarmonographEngine engine = sampleEngine();
    for (const Oscillation spin : {Oscillation{}, Oscillation{1.2, 0.7, 0, 0.01}}) {
        engine.spin = spin;
        EXPECT_THAT(subpathVertices(draw(engine, {-150, -50, 300, 100})), polylinesNear({formulaPoints(engine, 3000)}));
    }
}

TEST(HarmonographConfigTest, ANegativeSpinAmplitudeMeansNoSpin) {
    HarmonographEngine engine = sampleEngine();
    engine.spin = {-1, 0.7, 0, 0};
    EXPECT_EQ(draw(engine), draw(sampleEngine()));
}

TEST(HarmonographConfigTest, DegenerateOrCancelledCurvesAreEmpty) {
    // Lambdas without captures convert to plain function pointers, so each row can hold its own
    // change to a fresh sample engine.
    const std::pair<const char*, void (*)(HarmonographEngine&)> cases[] = {
        {"no amplitude",
         [](HarmonographEngine& e) {
             e.x1 = e.x2 = e.y1 = e.y2 = {0, 2, 1, 0};
         }},
        {"under one step", [](HarmonographEngine& e) { e.totalTime = 0.016; }},
        {"endless", [](HarmonographEngine& e) { e.totalTime = kInfinity; }},
        {"growing past all bounds", [](HarmonographEngine& e) { e.y1.damping = -100; }},
    };
    for (const auto& [name, spoil] : cases) {
        HarmonographEngine engine = sampleEngine();
        spoil(engine);
        EXPECT_TRUE(draw(engine).isEmpty()) << name;
    }
    EXPECT_TRUE(sampleEngine().generatePath(kA4Drawable, cancelledToken()).isEmpty());
}

TEST(HarmonographConfigTest, SamplingFollowsTheFastestOscillationUpToTheCap) {
    HarmonographConfig config = perfectFifth();
    // The rate is about 30 steps per unit of the highest frequency: 90 for 3.01, and 600 for the
    // 20 below.
    EXPECT_EQ(engineOf<HarmonographEngine>(config).stepsPerSecond, 90);
    // One pass lasts 6π here, so 30 passes take 180π, about 565.49.
    EXPECT_NEAR(engineOf<HarmonographEngine>(config).totalTime, 565.49, 0.005);

    config.parameterMode = ParameterMode::formula;
    config.formulaY2.frequency = 20;
    config.formulaDuration = 2000;
    EXPECT_EQ(engineOf<HarmonographEngine>(config).stepsPerSecond, 600);
    // 2000 × 600 would be 1.2 million steps. The cap of 200,000 segments gives one more path
    // element, the starting point.
    EXPECT_EQ(draw(config).elementCount(), 200'001u);

    // The step count for this frequency fits no integer type, so the cap has to apply before a
    // conversion.
    config.formulaY2.frequency = 1e300;
    EXPECT_LE(draw(config).elementCount(), 200'001u);
}

TEST(HarmonographConfigTest, DocumentsHoldTheRoundedFormulaSet) {
    EXPECT_EQ(perfectFifth().toJson(), platform::JsonValue::parse(R"({
        "parameterMode": "design", "harmonographType": "harmonograph", "duration": 565,
        "amplitudeX1": 100, "frequencyX1": 2.001, "phaseX1": 0, "dampingX1": 0.002,
        "amplitudeX2": 50, "frequencyX2": 2.01, "phaseX2": 1.571, "dampingX2": 0.002,
        "amplitudeY1": 100, "frequencyY1": 3, "phaseY1": 0.785, "dampingY1": 0.002,
        "amplitudeY2": 50, "frequencyY2": 3.01, "phaseY2": 1.571, "dampingY2": 0.002})"));

    const HarmonographConfig read = reloaded(perfectFifth());
    // The rounding shows in what is read back: the phase 0.785 / π gives the morph 0.24987, and
    // the duration 565 / 6π gives 29.97418 passes.
    EXPECT_THAT((std::vector{read.morph, read.drift, read.decay, read.passes, read.blend, read.offset, read.spin,
                             read.spinSpeed}),
                testing::Pointwise(testing::DoubleNear(1e-5), {0.24987, 0.01, 0.2, 29.97418, 0.5, 0.01, 0.0, 0.5}));
}

TEST(HarmonographConfigTest, TheSpinSurvivesSaving) {
    // Starting from a reloaded configuration takes the rounding of the other knobs out of the
    // comparison, so the drawings can match exactly. The spin values have four decimals and must
    // be stored without loss.
    HarmonographConfig config = reloaded(perfectFifth());
    config.spin = 0.3125;
    config.spinSpeed = 1.2345;
    EXPECT_EQ(engineOf<HarmonographEngine>(config).spin, (Oscillation{kPi * 0.3125, 1.2345, 0, 0.002}));
    EXPECT_EQ(draw(reloaded(config)), draw(config));

    config.parameterMode = ParameterMode::formula;
    // The formula set has no spin of its own, so the knob must not reach the engine in this mode.
    EXPECT_EQ(engineOf<HarmonographEngine>(config).spin.amplitude, 0);
}

// The drift moves the stored frequency off the shape's whole number, as 2.001 for 2 at a drift of
// 0.01. Full drift must still not make a neighbouring shape the nearest.
TEST(HarmonographConfigTest, EveryShapeSurvivesSavingAtFullDrift) {
    HarmonographConfig config;
    config.drift = 1;
    // The configuration's own field is the loop variable, so the body must not change it.
    for (config.shapeIndex = 0; config.shapeIndex < std::ssize(kHarmonographShapes); ++config.shapeIndex) {
        EXPECT_EQ(reloaded(config).shapeIndex, config.shapeIndex);
        EXPECT_NEAR(reloaded(config).drift, 1, 1e-9);
    }
}

TEST(HarmonographConfigTest, OtherFrequenciesSelectTheNearestShape) {
    const auto read = [](double x, double y) {
        return decoded<HarmonographConfig>(jsonWith(perfectFifth(), {{"frequencyX1", x}, {"frequencyY1", y}}));
    };
    EXPECT_EQ(read(6, 10).shape().label(), "Major Sixth (3:5)");
    // 0.55 is 0.021 away from 4/7 but 0.05 from 3/5. The ratio counts, not the frequencies
    // themselves.
    EXPECT_EQ(read(5.5, 10).shape().label(), "Minor Seventh (4:7)");
    EXPECT_EQ(read(9, 1).shape().label(), "Unison (1:1)");

    // A frequency of 0 on the y axis gives no ratio, so the knobs stay at their defaults, although
    // the document was made from other values.
    const HarmonographConfig still = read(3, 0);
    EXPECT_EQ(
        std::tuple(still.shapeIndex, still.morph, still.drift, still.decay, still.passes, still.blend, still.offset),
        std::tuple(2, 0.5, 0.02, 0.3, 50, 0, 0.01));
}

TEST(HarmonographConfigTest, ALissajousFigureIsOneSteadyOscillationPerAxis) {
    for (const ParameterMode mode : platform::allCases<ParameterMode>()) {
        const auto e = engineOf<HarmonographEngine>(lissajous(mode));
        EXPECT_THAT((std::vector{e.x1.damping, e.y1.damping, e.x2.amplitude, e.y2.amplitude, e.spin.amplitude}),
                    testing::Each(0));
        // A Lissajous figure has no formula mode, so a document saved with it reads back in design
        // mode.
        EXPECT_FALSE(reloaded(lissajous(mode)).isFormulaMode());
    }
    const auto design = engineOf<HarmonographEngine>(lissajous(ParameterMode::design));
    // Exactly 2, not the 2.001 of the harmonograph: the drift is left out, and the time is a
    // single pass of 6π instead of 30.
    EXPECT_EQ(design.x1.frequency, 2);
    EXPECT_DOUBLE_EQ(design.totalTime, 6 * kPi);
}

TEST(HarmonographConfigTest, RowsAppearWithWhatTheyAffect) {
    const auto shownRows = [](const HarmonographConfig& config) {
        return std::ranges::count_if(config.schema().descriptors(config.parameterMode),
                                     [&](const auto& row) { return row.isVisible(config); });
    };
    HarmonographConfig config;
    EXPECT_EQ(shownRows(config), 10);
    // A second oscillation with some amplitude brings in one more row, and so does a spin below.
    config.blend = 0.1;
    EXPECT_EQ(shownRows(config), 11);
    config.spin = 0.1;
    EXPECT_EQ(shownRows(config), 12);
    EXPECT_TRUE(config.schema().showsModeSwitcher);

    // The Lissajous variant hides these rows although blend and spin are still set.
    config.adoptVariant(lissajous(ParameterMode::design));
    EXPECT_EQ(shownRows(config), 3);
    EXPECT_FALSE(config.schema().showsModeSwitcher);
}

TEST(HarmonographConfigTest, RandomisesOneFlourishAtMost) {
    // Takes the configuration by value, so each script starts from the given knobs, and values
    // that randomize clears can be told from those it never had.
    const auto knobsAfter = [](HarmonographConfig c, std::initializer_list<double> shares) {
        auto random = ScriptedRandomSource::at(shares);
        c.randomize(random);
        return std::tuple(c.shapeIndex, c.morph, c.passes, c.drift, c.decay, c.blend, c.offset, c.spin, c.spinSpeed);
    };
    // The first share picks the group of shapes and the second a shape within it. With a second
    // share of 1, 0.69 ends at shape 5 and 0.71 at shape 9, so the border lies between them. This
    // script draws neither flourish, and the blend of 0.5 it started with is cleared.
    EXPECT_EQ(knobsAfter(perfectFifth(), {0.69, 1, 0.5, 1, 0, 1, 0}),
              std::tuple(5, 1, 24, 0.005, 0.5, 0, 0.01, 0, 0.5));
    // Here the blend is drawn, 0.6, so the spin must stay 0; the next script draws a spin of 0.35
    // and leaves the blend at 0.
    EXPECT_EQ(knobsAfter(perfectFifth(), {0.71, 1, 1, 1, 1, 0, 0.5, 1, 0}),
              std::tuple(9, 2, 20, 0.03, 0.15, 0.6, 0.005, 0, 0.5));
    EXPECT_EQ(knobsAfter(perfectFifth(), {0, 0, 0, 1, 0, 0, 1, 1, 0}),
              std::tuple(0, 0, 120, 0.005, 0.15, 0, 0.01, 0.35, 0.2));
    // Four shares are enough for a Lissajous figure. Its drift, decay, blend, offset and spin are
    // set to 0 instead of being drawn.
    EXPECT_EQ(knobsAfter(lissajous(ParameterMode::design), {0, 0, 0, 0}), std::tuple(0, 0, 20, 0, 0, 0, 0, 0, 0.5));
}

}  // namespace
}  // namespace penloom
