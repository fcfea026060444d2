/*
 * Checks knot curves all the way from settings to drawn points. The expected curve is worked out
 * separately: torusModel and lissajousModel sample the formulas, fitted scales the samples into
 * the frame, and expectPoints compares a few of them with the path drawn by an engine. The
 * remaining tests work on KnotsConfig, which holds design knobs and formula values side by side,
 * and follow both sets through engineOf, the two sync calls, randomising, JSON and the schema
 * rows. They start from knots(), whose two sets differ, so a result shows which set it came from.
 */
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/curves/KnotsConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using namespace test;
using platform::JsonValue;
using platform::Point;
using std::numbers::pi;

// fitted() repeats this frame as the literals 200 and 100 and the centre (100, 50), so a new size
// here has to be entered there as well.
constexpr platform::Rect kKnotsFrame{0, 0, 200, 100};
using Counts = std::pair<std::size_t, std::size_t>;

/// The model points fitted as the engine fits them: bounds of the points scaled by `fraction` into the frame.
std::vector<Point> fitted(const std::vector<Point>& model, double fraction) {
    // Opposite infinities let the first point set all four bounds.
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const Point p : model) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The tighter side decides, which keeps the aspect ratio: a model 4 wide and 4 high gets
    // min(50, 25) = 25 per unit. The model needs an extent in at least one direction; with none,
    // the scale is infinite and the points become NaN.
    const double s = std::min(200 / (maxX - minX), 100 / (maxY - minY)) * fraction;
    std::vector<Point> result;
    // The middle of the bounds lands on (100, 50). With bounds 0 to 4 in x and s = 25, x = 4
    // becomes 100 - 50 + 100 = 150.
    for (const Point p : model)
        result.push_back({100 - s * (minX + maxX) / 2 + s * p.x, 50 - s * (minY + maxY) / 2 + s * p.y});
    return result;
}

// Samples the flat projection of a torus knot whose major radius is 1. The loop includes i = n, so
// n steps give n + 1 points, and for whole p and q the last one falls back on the first. With tube
// 0.4 the first point is (1.4, 0).
std::vector<Point> torusModel(double p, double q, double tube, int n) {
    std::vector<Point> points;
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * pi * i / n;
        // The distance from the centre swings between 1 - tube and 1 + tube, q times while the
        // angle p * t goes round p times.
        const double rho = 1 + tube * std::cos(q * t);
        points.push_back({rho * std::cos(p * t), rho * std::sin(p * t)});
    }
    return points;
}

// Samples a Lissajous knot over one full turn of t, again with n + 1 points for n steps.
std::vector<Point> lissajousModel(int nx, int ny, int nz, double px, double py, double pz, double a, int n) {
    std::vector<Point> points;
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * pi * i / n;
        const double z = std::cos(nz * t + pz);
        // The depth z is added in equal parts to x and y, a slanted view of the knot. With a = 0
        // the depth drops out and the plain two-dimensional curve remains.
        points.push_back({std::cos(nx * t + px) + a * z * std::sqrt(0.5), std::cos(ny * t + py) + a * z * std::sqrt(0.5)});
    }
    return points;
}

// The step count keeps its default, which the tests take to be 3600 when they build their models.
KnotsEngine torus(int p, int q, double tube, double fraction = 1) {
    KnotsEngine engine;
    engine.type = KnotType::torusKnot;
    engine.torusP = p;
    engine.torusQ = q;
    engine.torusTubeRatio = tube;
    engine.torusMajorRadiusFraction = fraction;
    return engine;
}

// The phases are fixed here, and the tests repeat 0.3, 1.1 and 2.0 in their expected values, so
// the two must change together.
KnotsEngine lissajousEngine(int nx, int ny, int nz, double amplitude) {
    KnotsEngine engine;
    engine.type = KnotType::lissajousKnot;
    engine.lissajousNx = nx;
    engine.lissajousNy = ny;
    engine.lissajousNz = nz;
    engine.lissajousPhaseX = 0.3;
    engine.lissajousPhaseY = 1.1;
    engine.lissajousPhaseZ = 2.0;
    engine.lissajousProjectionAmplitude = amplitude;
    return engine;
}

// Compares a sample of the points, not the whole path. The expected list needs at least 1801
// entries, because index 1800 is read without a check of its own.
void expectPoints(const platform::Path& path, const std::vector<Point>& expected) {
    // Equal sizes have to be settled before the loop indexes both lists. A failure here leaves
    // this helper, but the calling test carries on.
    ASSERT_EQ(path.points().size(), expected.size());
    EXPECT_EQ(path.verbs().front(), platform::PathVerb::move);
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{777}, std::size_t{1800}, expected.size() - 1})
        EXPECT_THAT(path.points()[i], pointNear(expected[i], 1e-6));
}

TEST(KnotsTest, TorusKnotsWindAndFit) {
    struct Case {
        int p, q;
        double tube, fraction;
        // What the engine should make of p, q and the fraction after limiting them; the tube ratio
        // is used as given.
        double modelP, modelQ, drawnFraction;
    };
    // The last two rows put the radius fraction outside its range: 0.01 is drawn as 0.05 and 7 as
    // 1. A fraction of 0.5 halves the fitted curve about the frame's centre.
    const Case cases[] = {
        {3, 2, 0.4, 1, 3, 2, 1},
        {2, 5, 0.7, 0.5, 2, 5, 0.5},
        {0, 0, 0.3, 1, 1, 1, 1},      // p below 2 and q below 1 count as 1
        {1, -4, 0.3, 1, 1, 1, 1},
        {2, 3, 0.4, 0.01, 2, 3, 0.05},
        {2, 3, 0.4, 7, 2, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << "," << c.q << " at " << c.fraction);
        expectPoints(draw(torus(c.p, c.q, c.tube, c.fraction), kKnotsFrame),
                     fitted(torusModel(c.modelP, c.modelQ, c.tube, 3600), c.drawnFraction));
    }
}

TEST(KnotsTest, LissajousKnotsProjectObliquely) {
    struct Case {
        double amplitude, drawn;
    };
    // The amplitude is held to 0 … 1: -1 is drawn as 0 and 5 as 1. NaN counts as 0, so the curve
    // is still drawn, without its depth.
    for (const Case c : {Case{0.4, 0.4}, Case{-1, 0}, Case{5, 1}, Case{NAN, 0}}) {
        SCOPED_TRACE(c.amplitude);
        expectPoints(draw(lissajousEngine(3, 4, 7, c.amplitude), kKnotsFrame),
                     fitted(lissajousModel(3, 4, 7, 0.3, 1.1, 2.0, c.drawn, 3600), 1));
    }
}

TEST(KnotsTest, FlatKnotsAndFramesAreLeftInModelUnits) {
    // No frequencies: every point is the first; nothing can be fitted.
    const platform::Path still = draw(lissajousEngine(0, 0, 0, 0.4), kKnotsFrame);
    // Coinciding points are kept: 3600 steps still give 3601 points.
    ASSERT_EQ(still.points().size(), 3601u);
    // With zero frequencies t has no effect, so the formula leaves just the cosines of the phases.
    // The result is neither scaled nor centred.
    EXPECT_THAT(still.points().back(),
                pointNear({std::cos(0.3) + 0.4 * std::cos(2.0) * std::sqrt(0.5),
                           std::cos(1.1) + 0.4 * std::cos(2.0) * std::sqrt(0.5)}));
    // A frame without width gives no usable scale, so the points are expected exactly as
    // torusModel computes them, without fitted().
    expectPoints(draw(torus(3, 2, 0.4), {0, 0, 0, 100}), torusModel(3, 2, 0.4, 3600));

    // Step counts outside 1 … kMaxStepCount are not limited like the other values: the path comes
    // back empty.
    KnotsEngine noSteps = torus(3, 2, 0.4);
    noSteps.stepCount = 0;
    EXPECT_TRUE(draw(noSteps, kKnotsFrame).isEmpty());
    noSteps.stepCount = KnotsEngine::kMaxStepCount + 1;
    EXPECT_TRUE(draw(noSteps, kKnotsFrame).isEmpty());
}

// The mode and knot type keep their defaults, design and torus knot. The numbers have at most two
// decimals, because a document rounds to two and the reload test expects an equal config back.
KnotsConfig knots() {
    KnotsConfig config;
    config.torusKnotStyle = TorusKnotStylePreset::granny;
    config.torusTubeRatio = 0.35;
    config.lissajousComplexityIndex = 4;
    config.lissajousPhaseOffset = 0.5;
    config.formulaTorusP = 5;
    config.formulaTorusQ = 8;
    config.formulaTorusTubeRatio = 1.25;
    config.formulaTorusMajorRadiusFraction = 0.6;
    config.formulaLissajousNx = 9;
    config.formulaLissajousNy = 10;
    config.formulaLissajousNz = 11;
    config.formulaLissajousPhaseX = 0.1;
    config.formulaLissajousPhaseY = 0.2;
    config.formulaLissajousPhaseZ = 0.3;
    config.formulaLissajousProjectionAmplitude = 0.7;
    return config;
}

TEST(KnotsTest, TheEngineTakesTheActiveSet) {
    KnotsConfig config = knots();
    auto engine = engineOf<KnotsEngine>(config);
    // Design mode: granny stands for (3, 4), and the radius fraction is 1 although the formula set
    // holds 0.6.
    EXPECT_EQ(std::tuple(engine.stepCount, engine.torusP, engine.torusQ, engine.torusTubeRatio,
                         engine.torusMajorRadiusFraction),
              std::tuple(3600, 3, 4, 0.35, 1.0));
    // The Lissajous values are filled in even while a torus knot is chosen. Index 4 is (5, 4, 9),
    // and the single phase offset gives x as it is, y plus a quarter turn and z plus an eighth.
    // The amplitude is a fixed 0.4 in this mode.
    EXPECT_EQ(std::tuple(engine.lissajousNx, engine.lissajousNy, engine.lissajousNz, engine.lissajousPhaseX,
                         engine.lissajousPhaseY, engine.lissajousPhaseZ, engine.lissajousProjectionAmplitude),
              std::tuple(5, 4, 9, 0.5, 0.5 + 1.5707963267948966, 0.5 + 0.7853981633974483, 0.4));

    config.parameterMode = ParameterMode::formula;
    config.knotType = KnotType::lissajousKnot;
    engine = engineOf<KnotsEngine>(config);
    EXPECT_EQ(engine.type, KnotType::lissajousKnot);
    // In formula mode the values arrive unchanged, again for both knots whichever type is chosen.
    EXPECT_EQ(std::tuple(engine.torusP, engine.torusQ, engine.torusTubeRatio, engine.torusMajorRadiusFraction),
              std::tuple(5, 8, 1.25, 0.6));
    EXPECT_EQ(std::tuple(engine.lissajousNx, engine.lissajousNy, engine.lissajousNz, engine.lissajousPhaseX,
                         engine.lissajousPhaseY, engine.lissajousPhaseZ, engine.lissajousProjectionAmplitude),
              std::tuple(9, 10, 11, 0.1, 0.2, 0.3, 0.7));

    // An index outside the list draws its nearest end, 12 as entry 7 and -3 as entry 0.
    for (const auto& [index, drawn] : {std::pair(12, 7), std::pair(-3, 0)}) {
        config = knots();
        config.lissajousComplexityIndex = index;
        EXPECT_EQ(engineOf<KnotsEngine>(config).lissajousNz, KnotsConfig::kComplexities[drawn].nz);
        config.syncFormulaFromDesign();
        EXPECT_EQ(config.formulaLissajousNx, KnotsConfig::kComplexities[drawn].nx);
        // The limit applies on reading; the stored index stays as it was set.
        EXPECT_EQ(config.lissajousComplexityIndex, index);
    }
}

TEST(KnotsTest, NearestStylesAndTriplesTakeTheFirstTie) {
    struct StyleCase {
        int p, q;
        TorusKnotStylePreset style;
    };
    // (2, 4) is one step from both trefoil (2, 3) and granny (3, 4), and trefoil wins. The last
    // row needs distances wider than int, since INT_MIN minus a positive p does not fit one.
    const StyleCase styles[] = {
        {2, 4, TorusKnotStylePreset::trefoil},  {3, 5, TorusKnotStylePreset::cinquefoil},
        {3, 6, TorusKnotStylePreset::solomon},  {4, 4, TorusKnotStylePreset::granny},
        {20, 20, TorusKnotStylePreset::solomon}, {INT_MIN, INT_MAX, TorusKnotStylePreset::septafoil},
    };
    for (const StyleCase& c : styles)
        EXPECT_EQ(KnotsConfig::nearestStyle(c.p, c.q), c.style) << c.p << "," << c.q;

    struct TripleCase {
        LissajousTriple triple;
        int index;
    };
    // (3, 3, 7) is one step from entry 0, (3, 2, 7). In the last row two differences already add
    // up to more than an int holds.
    const TripleCase triples[] = {
        {{3, 3, 7}, 0}, {{4, 4, 8}, 2}, {{5, 5, 10}, 4}, {{20, 20, 20}, 7}, {{INT_MAX, INT_MAX, INT_MAX}, 7},
    };
    for (const TripleCase& c : triples)
        EXPECT_EQ(KnotsConfig::nearestComplexityIndex(c.triple), c.index);
}

TEST(KnotsTest, SynchronisingMapsToTheNearestKnobs) {
    KnotsConfig config = knots();
    config.formulaTorusP = 3;
    config.formulaTorusQ = 6;
    config.formulaTorusTubeRatio = 0.01;
    config.syncDesignFromFormula();
    // The knobs can hold less than the formula: q = 6 becomes solomon, the tube ratio 0.01 is
    // raised to 0.05, and the offset is taken from the x phase alone. For the triple, (5, 7, 11)
    // differs by 4, 3 and 0, while (7, 5, 13) differs by 2, 5 and 2.
    EXPECT_EQ(std::tuple(config.torusKnotStyle, config.torusTubeRatio, config.lissajousComplexityIndex,
                         config.lissajousPhaseOffset),
              std::tuple(TorusKnotStylePreset::solomon, 0.05, 6, 0.1));  // (9, 10, 11) is nearest (5, 7, 11)
    config.syncFormulaFromDesign();
    // The way back does not restore the input: solomon writes (3, 7), not (3, 6). The radius
    // fraction and the amplitude have no knob, so synchronising leaves them alone.
    EXPECT_EQ(std::tuple(config.formulaTorusP, config.formulaTorusQ, config.formulaTorusMajorRadiusFraction,
                         config.formulaLissajousProjectionAmplitude),
              std::tuple(3, 7, 0.6, 0.7));
    config.formulaTorusTubeRatio = 2;
    config.syncDesignFromFormula();
    // The upper end of the tube knob, as 0.05 is the lower one.
    EXPECT_EQ(config.torusTubeRatio, 1.5);
}

TEST(KnotsTest, RandomizeDrawsTheCurrentKnotsKnobsOnly) {
    const KnotsConfig before = knots();
    KnotsConfig torusDrawn = before;
    {
        // The order of the draws matters: style first, then tube ratio.
        auto random = ScriptedRandomSource::at({1, 0});  // solomon, tube 0.2
        torusDrawn.randomize(random);
    }
    KnotsConfig expected = before;
    expected.torusKnotStyle = TorusKnotStylePreset::solomon;
    expected.torusTubeRatio = 0.2;
    // Comparing whole configs also proves that the Lissajous knobs and the formula set were left
    // untouched.
    EXPECT_EQ(torusDrawn, expected);

    KnotsConfig lissajousDrawn = before;
    lissajousDrawn.knotType = KnotType::lissajousKnot;
    {
        auto random = ScriptedRandomSource::at({0, 1});  // index 0, phase 2π
        lissajousDrawn.randomize(random);
    }
    expected = before;
    expected.knotType = KnotType::lissajousKnot;
    expected.lissajousComplexityIndex = 0;
    expected.lissajousPhaseOffset = 6.283185307179586;
    EXPECT_EQ(lissajousDrawn, expected);
}

TEST(KnotsTest, RandomizingInFormulaModeKeepsTheOtherKnotsFormula) {
    KnotsConfig config = knots();
    config.parameterMode = ParameterMode::formula;
    auto random = ScriptedRandomSource::at({0, 0.5});  // trefoil, tube 0.45
    // Unlike randomize() alone, randomized() also carries the new knobs into the formula values
    // when the config is in formula mode.
    const auto result = randomized(config, random);
    // A result of another config type would throw std::bad_cast here and fail the test.
    const auto& drawn = dynamic_cast<const KnotsConfig&>(*result);
    EXPECT_EQ(std::tuple(drawn.formulaTorusP, drawn.formulaTorusQ, drawn.formulaTorusTubeRatio),
              std::tuple(2, 3, drawn.torusTubeRatio));
    EXPECT_NEAR(drawn.torusTubeRatio, 0.45, 1e-9);
    // The hidden Lissajous knot is the one the user set, not one derived from its knobs.
    EXPECT_EQ(std::tuple(drawn.formulaLissajousNx, drawn.formulaLissajousNy, drawn.formulaLissajousNz,
                         drawn.formulaLissajousPhaseX, drawn.formulaLissajousPhaseY, drawn.formulaLissajousPhaseZ),
              std::tuple(9, 10, 11, 0.1, 0.2, 0.3));
    EXPECT_EQ(drawn.formulaTorusMajorRadiusFraction, 0.6);
}

TEST(KnotsTest, ADocumentHoldsBothSetsAsTheyAre) {
    KnotsConfig config = knots();
    // Both this value and the phase below have more decimals than a document keeps, so they come
    // back as 0.13 and 6.28.
    config.torusTubeRatio = 0.125;
    config.lissajousPhaseOffset = 6.283185307179586;
    const JsonValue json = config.toJson();
    // Both sets are written whatever the mode, so switching modes after reopening finds the other
    // set intact.
    EXPECT_EQ(json, JsonValue::parse(R"({"parameterMode": "design", "knotType": "torusKnot",
        "torusKnotStyle": "granny", "torusTubeRatio": 0.13, "lissajousComplexityIndex": 4,
        "lissajousPhaseOffset": 6.28, "formulaTorusP": 5, "formulaTorusQ": 8, "formulaTorusTubeRatio": 1.25,
        "formulaTorusMajorRadiusFraction": 0.6, "formulaLissajousNx": 9, "formulaLissajousNy": 10,
        "formulaLissajousNz": 11, "formulaLissajousPhaseX": 0.1, "formulaLissajousPhaseY": 0.2,
        "formulaLissajousPhaseZ": 0.3, "formulaLissajousProjectionAmplitude": 0.7})"));
    KnotsConfig rounded = config;
    rounded.torusTubeRatio = 0.13;
    rounded.lissajousPhaseOffset = 6.28;
    EXPECT_EQ(decoded<KnotsConfig>(json), rounded);
    EXPECT_EQ(reloaded(knots()), knots());

    for (const char* key : {"parameterMode", "knotType", "torusKnotStyle", "lissajousComplexityIndex",
                            "formulaTorusMajorRadiusFraction", "formulaLissajousProjectionAmplitude"}) {
        SCOPED_TRACE(key);
        // A fresh copy for each key, so that exactly one is missing at a time.
        JsonValue missing = json;
        missing.remove(key);
        EXPECT_ANY_THROW((void)decoded<KnotsConfig>(missing));
    }
    EXPECT_ANY_THROW((void)decoded<KnotsConfig>(jsonWith(config, {{"torusKnotStyle", "bowline"}})));
}

TEST(KnotsTest, RowsFollowTheKnotType) {
    KnotsConfig config = knots();
    // The schema is taken once; its rows are then asked about the config as it stands at each
    // call.
    const ParameterSchema schema = config.schema();
    ASSERT_EQ(schema.designDescriptors.size(), 3u);
    ASSERT_EQ(schema.formulaDescriptors.size(), 11u);
    // Captures the config by reference, so a later change of knot type shows up in the count.
    const auto shown = [&](const ParameterDescriptors& rows) {
        std::size_t count = 0;
        for (const ParameterDescriptor& row : rows)
            count += row.isVisible(config) ? 1 : 0;
        return count;
    };
    // The visible counts for the two knot types add up to the totals: 1 + 2 design rows and 4 + 7
    // formula rows.
    EXPECT_EQ(std::pair(shown(schema.designDescriptors), shown(schema.formulaDescriptors)), Counts(1, 4));
    config.knotType = KnotType::lissajousKnot;
    EXPECT_EQ(std::pair(shown(schema.designDescriptors), shown(schema.formulaDescriptors)), Counts(2, 7));
    const auto complexity = std::get<ParameterDescriptor::IntSlider>(schema.designDescriptors[1].control);
    config.lissajousComplexityIndex = 0;
    EXPECT_EQ(complexity.displayValue(config), "(3, 2, 7)");
    config.lissajousComplexityIndex = 40;
    // The label is limited like the drawing, so index 40 shows the last triple.
    EXPECT_EQ(complexity.displayValue(config), "(7, 5, 13)");

    KnotsConfig preset;
    // The knot type counts as the variant, so a preset takes it over from the current config.
    preset.adoptVariant(config);
    EXPECT_EQ(preset.knotType, KnotType::lissajousKnot);
}

}  // namespace
}  // namespace penloom
