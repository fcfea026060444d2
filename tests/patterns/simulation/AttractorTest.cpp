/*
 * Holds the attractor engine to an independent integration of the same equations, and the
 * attractor configuration to its documents, modes and random draws. The reference trajectory is
 * stepped, projected and fitted by code in the test, then compared with the engine's vertices. The
 * configuration carries two sets of numbers: detail and variation for design mode, iterations and
 * the coefficients a to d for formula mode. In design mode the second set is derived from the
 * first; switching back from formula mode, or syncing, turns coefficients into the nearest
 * variation.
 */
#include "Penloom/engines/simulation/AttractorEngine.h"
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/simulation/AttractorConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <functional>

namespace penloom {
namespace {

using platform::Point;

struct Vector3 {
    double x, y, z;
};

/// Euler steps of the textbook equations, projected and fitted as the engine's fitting says.
test::Points referenceDrawing(Vector3 s, double dt, int steps, const std::function<Vector3(Vector3)>& rate,
                              const std::function<Point(Vector3)>& project, const platform::Rect& rect) {
    test::Points points;
    for (int i = 0; i < steps; ++i) {
        // The rate is taken from the whole old state before any coordinate moves, as an explicit
        // Euler step needs. The starting state is not recorded, so there are as many points as
        // steps.
        const Vector3 r = rate(s);
        s = {s.x + r.x * dt, s.y + r.y * dt, s.z + r.z * dt};
        points.push_back(project(s));
    }
    double minU = 1e300, maxU = -1e300, minV = 1e300, maxV = -1e300;
    for (const Point p : points) {
        minU = std::min(minU, p.x), maxU = std::max(maxU, p.x);
        minV = std::min(minV, p.y), maxV = std::max(maxV, p.y);
    }
    // One scale for both axes keeps the proportions, and the smaller ratio keeps the drawing
    // inside. Extents of 40 by 50 in a 300 by 400 area give ratios of 7.5 and 8, so 7.5 is used.
    // The floor of 0.001 avoids dividing by zero when the points share a coordinate.
    const double scale =
        std::min(rect.width / std::max(maxU - minU, 0.001), rect.height / std::max(maxV - minV, 0.001));
    for (Point& p : points)
        p = {rect.midX() + scale * (p.x - (minU + maxU) / 2), rect.midY() + scale * (p.y - (minV + maxV) / 2)};
    return points;
}

TEST(AttractorTest, DrawsTheEulerTrajectoryOfEachSystemFittedIntoTheRectangle) {
    constexpr platform::Rect kArea{10, 20, 300, 400};
    struct Case {
        const char* name;
        AttractorParameters engine;
        Vector3 start;
        double dt;
        std::function<Vector3(Vector3)> rate;
        std::function<Point(Vector3)> project;
    };
    const auto xz = [](Vector3 s) { return Point{s.x, s.z}; };
    const Case cases[] = {
        {"lorenz",
         {AttractorType::lorenz, AttractorProjection::xz, 10, 28, 8.0 / 3, 0, 40},
         {0.1, 0.1, 0.1},
         0.005,
         [](Vector3 s) {
             // At the start (0.1, 0.1, 0.1) the rate is about (0, 2.69, −0.2567), so the first
             // step of 0.005 leads to about (0.1, 0.11345, 0.09872).
             return Vector3{10 * (s.y - s.x), s.x * (28 - s.z) - s.y, s.x * s.y - 8.0 / 3 * s.z};
         },
         xz},
        {"thomas",
         {AttractorType::thomas, AttractorProjection::isometric, 0.2, 0, 0, 0, 60},
         {1.1, 1.1, -0.1},
         0.05,
         [](Vector3 s) {
             return Vector3{std::sin(s.y) - 0.2 * s.x, std::sin(s.z) - 0.2 * s.y, std::sin(s.x) - 0.2 * s.z};
         },
         [](Vector3 s) {
             return Point{(s.x - s.z) * std::sqrt(3.0) / 2, s.y + (s.x + s.z) / 2};
         }},
        {"halvorsen",
         {AttractorType::halvorsen, AttractorProjection::yz, 1.89, 0, 0, 0, 50},
         {-1.48, -1.51, 2.04},
         0.005,
         [](Vector3 s) {
             return Vector3{-1.89 * s.x - 4 * s.y - 4 * s.z - s.y * s.y, -1.89 * s.y - 4 * s.z - 4 * s.x - s.z * s.z,
                            -1.89 * s.z - 4 * s.x - 4 * s.y - s.x * s.x};
         },
         [](Vector3 s) {
             return Point{s.y, s.z};
         }},
        {"chen",
         {AttractorType::chen, AttractorProjection::xy, 35, 3, 28, 0, 30},
         {-0.1, 0.5, -0.6},
         0.002,
         [](Vector3 s) {
             // The factor −7 is c − a, here 28 − 35, so it has to change along with either
             // coefficient.
             return Vector3{35 * (s.y - s.x), -7 * s.x - s.x * s.z + 28 * s.y, s.x * s.y - 3 * s.z};
         },
         [](Vector3 s) {
             return Point{s.x, s.y};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Path path = test::draw(AttractorEngine(c.engine), kArea);
        const test::Points expected =
            referenceDrawing(c.start, c.dt, static_cast<int>(c.engine.iterations), c.rate, c.project, kArea);
        // Chaotic systems magnify rounding differences as they run, so the cases stay at 30 to 60
        // steps, where a tolerance of 1e-6 is still meaningful.
        EXPECT_THAT(test::subpathVertices(path), test::polylinesNear({expected}, 1e-6));
        EXPECT_NEAR(path.boundingBox().midX(), kArea.midX(), 1e-9);
        EXPECT_NEAR(path.boundingBox().midY(), kArea.midY(), 1e-9);
    }
}

TEST(AttractorTest, DegenerateDivergingOrCancelledTrajectoriesDrawNothing) {
    AttractorParameters one;
    one.iterations = 1;
    EXPECT_EQ(test::draw(AttractorEngine(one)).elementCount(), 1u);
    AttractorParameters none;
    none.iterations = 0;
    EXPECT_TRUE(test::draw(AttractorEngine(none)).isEmpty());
    AttractorParameters diverging;
    diverging.type = AttractorType::noseHoover;
    diverging.a = 1e300;
    // A coefficient of 1e300 drives the state out of range within a few steps. A short leading
    // piece may remain, so the test bounds the element count and does not ask for an empty path.
    EXPECT_LT(test::draw(AttractorEngine(diverging)).elementCount(), 10u);
    EXPECT_TRUE(AttractorEngine().generatePath(test::kA4Drawable, test::cancelledToken()).isEmpty());
}

TEST(AttractorTest, StepCountsFromADocumentAreClampedWhereTheEngineIsBuilt) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {-5, 0}, {0, 0}, {800, 800}, {1'000'000'000'000, AttractorConfig::kStepCounts.upper}};
    for (const ParameterMode mode : {ParameterMode::design, ParameterMode::formula}) {
        for (const auto& [stored, drawn] : cases) {
            AttractorConfig config;
            config.parameterMode = mode;
            // Design mode draws detail and formula mode draws iterations. Giving both the same
            // stored count lets one table serve the two modes.
            config.detail = stored;
            config.iterations = stored;
            EXPECT_EQ(test::engineOf<AttractorEngine>(config).iterations, drawn) << stored;
            EXPECT_EQ(test::reloaded(config).toJson(), config.toJson()) << "the stored count stays";
        }
    }
}

TEST(AttractorTest, DesignModeMovesTheCoefficientsAlongTheSpansAndSyncingBackGivesTheKnob) {
    struct Case {
        AttractorType type;
        double variation;
        std::array<double, 4> coefficients;
        double knobTolerance = 0;  ///< thomas's canonical a lies off the four-decimal step of its coefficients
    };
    // Variation is a percentage along each coefficient's span. For lorenz at 50 that gives 10 +
    // 0.5 × 2 = 11, 28 + 0.5 × 5 = 30.5 and 2.667 + 0.5 × 0.5 = 2.917; d has no span and stays 0.
    const Case cases[] = {
        {AttractorType::halvorsen, 50, {2.04, 0, 0, 0}},        {AttractorType::lorenz, 50, {11, 30.5, 2.917, 0}},
        {AttractorType::aizawa, 0, {0.95, 0.7, 0.6, 3.5}},      {AttractorType::dadras, 100, {3.5, 3, 1.9, 2.3}},
        {AttractorType::thomas, 12.34, {0.2144, 0, 0, 0}, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variation);
        AttractorConfig config;
        config.type = c.type;
        config.variation = c.variation;
        config.detail = 9000;
        const auto engine = test::engineOf<AttractorEngine>(config);
        EXPECT_EQ((std::array{engine.a, engine.b, engine.c, engine.d}), c.coefficients);
        EXPECT_EQ(engine.iterations, 9000);
        // The trip to formula mode and back recomputes the knob from the coefficients, so their
        // rounding can shift it. That is why the comparison takes a tolerance per case, which is
        // zero except for thomas.
        const auto formula = switchedToMode(config, ParameterMode::formula);
        const auto back = switchedToMode(*formula, ParameterMode::design);
        const auto& knobs = dynamic_cast<const AttractorConfig&>(*back);
        EXPECT_NEAR(knobs.variation, c.variation, c.knobTolerance) << "the knob comes back, not the distance over 0.6";
        EXPECT_EQ(knobs.detail, 9000);
        EXPECT_EQ(test::draw(*formula).points().size(), test::draw(config).points().size());
    }
}

TEST(AttractorTest, FormulaSetsOffTheDesignLineSyncToTheNearestKnobWithinRange) {
    const std::pair<double, double> lorenzOffsets[] = {{-1, 0}, {0.5, 50}, {0.02, 2}, {3, 100}};
    for (const auto& [share, variation] : lorenzOffsets) {
        AttractorConfig config;
        config.parameterMode = ParameterMode::formula;
        config.a = 10 + 2 * share;
        config.b = 28 + 5 * share;
        config.c = 2.667 + 0.5 * share;
        config.d = 7;  // lorenz has no span for d, so it does not move the knob
        config.syncDesignFromFormula();
        EXPECT_DOUBLE_EQ(config.variation, variation) << share;
    }
}

TEST(AttractorTest, RandomisingDrawsOnlyTheActiveSetAndTheEditorKeepsTheFormulaDraws) {
    AttractorConfig design;
    design.type = AttractorType::chen;
    // The first share sets detail and the second variation, so swapping the draws would break both
    // expectations.
    auto designRandom = test::ScriptedRandomSource::at({1, 0.5});
    design.randomize(designRandom);
    EXPECT_EQ(design.detail, 15000 + 2000);
    EXPECT_EQ(design.variation, 30);
    EXPECT_EQ(design.a, AttractorConfig{}.a) << "the formula set stays";

    AttractorConfig formula;
    formula.parameterMode = ParameterMode::formula;
    formula.type = AttractorType::thomas;
    // The shares go to a, b, c, d and then iterations. A share of 0, 0.5 or 1 moves a coefficient
    // by −0.3, 0 or 0.3: b, c and d end at −0.3, 0 and 0.3, and a lands 0.3 above 0.2082. The last
    // share, 0, gives 9000 steps.
    auto formulaRandom = test::ScriptedRandomSource::at({1, 0, 0.5, 1, 0});
    const auto result = randomized(formula, formulaRandom);
    const auto& drawn = dynamic_cast<const AttractorConfig&>(*result);
    EXPECT_EQ((std::array{drawn.a, drawn.b, drawn.c, drawn.d}), (std::array{0.5082, -0.3, 0.0, 0.3}));
    EXPECT_EQ(drawn.iterations, 9000);
    EXPECT_EQ(drawn.detail, formula.detail);
    EXPECT_EQ(drawn.variation, formula.variation);
}

TEST(AttractorTest, AReopenedDrawingIsTheSavedOne) {
    AttractorConfig config;
    config.parameterMode = ParameterMode::formula;
    config.type = AttractorType::thomas;
    config.projection = AttractorProjection::isometric;
    config.iterations = 20000;
    config.variation = 12.345;
    auto json = config.toJson();
    json.set("a", 0.208186);  // more digits than documents keep, as a hand-edited file may hold
    const auto opened = test::decoded<AttractorConfig>(json);
    // Rounding to four decimals happens on reading, not just on writing. Otherwise the opened
    // drawing would use 0.208186 and differ from the one reopened after a save.
    EXPECT_EQ(opened.a, 0.2082);
    EXPECT_EQ(opened.toJson(), test::jsonWith(config, {{"a", 0.2082}, {"variation", 12.35}}));
    const auto reopened = test::reloaded(opened);
    EXPECT_EQ(reopened, opened);
    EXPECT_EQ(test::draw(reopened), test::draw(opened));
}

TEST(AttractorTest, ADesignDocumentHoldsTheDerivedFormulaSetAndIgnoresItOnReading) {
    AttractorConfig config;
    config.type = AttractorType::lorenz;
    config.variation = 50;
    config.detail = 7000;
    const auto json = config.toJson();
    EXPECT_EQ(json, platform::JsonValue::parse(R"({"parameterMode": "design", "type": "lorenz", "projection": "xz",
        "detail": 7000, "variation": 50, "iterations": 7000, "a": 11, "b": 30.5, "c": 2.917, "d": 0})"));
    // The altered a and iterations contradict the design knobs, and the knobs win: variation 50
    // gives 11 again and detail gives 7000.
    const auto opened = test::decoded<AttractorConfig>(test::jsonWith(config, {{"a", 99}, {"iterations", 5}}));
    EXPECT_EQ(opened.a, 11);
    EXPECT_EQ(opened.iterations, 7000);
    // Though its value is recomputed in design mode, d must still be present; ignoring a value
    // does not make its key optional.
    for (const char* key : {"d", "detail", "parameterMode"}) {
        auto missing = json;
        missing.remove(key);
        EXPECT_ANY_THROW(test::decoded<AttractorConfig>(missing)) << key;
    }
}

}  // namespace
}  // namespace penloom
