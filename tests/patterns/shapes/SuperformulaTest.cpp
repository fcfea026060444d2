/*
 * Checks superformula outlines against a direct evaluation of the formula, and the config behind
 * them. Drawing tests fill the formula set through a helper and compare points around the centre
 * (50, 100) of a 100 by 200 area, where the largest radius must come out as 50. The config also
 * carries four design knobs that stand for a simpler formula set. Converting between the two loses
 * detail, and the later tests pin down what is kept, rounded or replaced when syncing, saving and
 * randomising.
 */
#include "Penloom/engines/shapes/NestedCopies.h"
#include "Penloom/engines/shapes/SuperformulaEngine.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/shapes/SuperformulaConfig.h"
#include "platform/graphics/Angle.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>

namespace penloom {
namespace {

using platform::JsonValue;
constexpr platform::Rect kSuperformulaArea{0, 0, 100, 200};
using platform::kTwoPi;

// Fills the formula set and asks for a single copy, so a drawn path holds one outline. The design
// knobs keep their defaults until syncDesignFromFormula() is called.
SuperformulaConfig superformula(double m, double n1, double n2, double n3, double a = 1, double b = 1) {
    SuperformulaConfig config;
    config.parameterMode = ParameterMode::formula;
    config.formulaM = m;
    config.formulaN1 = n1;
    config.formulaN2 = n2;
    config.formulaN3 = n3;
    config.formulaA = a;
    config.formulaB = b;
    config.iterations = 1;
    return config;
}

/// r(φ) straight from the formula.
double radius(const SuperformulaConfig& c, double phi) {
    const double u = c.formulaM * phi / 4;
    const double sum = std::pow(std::abs(std::cos(u) / c.formulaA), c.formulaN2) +
                       std::pow(std::abs(std::sin(u) / c.formulaB), c.formulaN3);
    return std::pow(sum, -1 / c.formulaN1);
}

TEST(SuperformulaTest, PointsFollowTheFormulaScaledToHalfTheShorterSide) {
    const SuperformulaConfig cases[] = {superformula(4, 2, 2, 2), superformula(6, 1, 7, 8),
                                        superformula(5, 0.5, 1.5, 1.5, 1, 0.6)};
    for (const SuperformulaConfig& config : cases) {
        SCOPED_TRACE(config.toJson().dump());
        // The largest radius over the 3601 sampled angles sets the scale. The samples have to be
        // the same as the engine's, since a true peak between two of them would give a slightly
        // different factor.
        double extent = 0;
        for (int j = 0; j <= 3600; ++j)
            extent = std::max(extent, radius(config, kTwoPi * j / 3600));
        const platform::Path path = test::draw(config, kSuperformulaArea);
        ASSERT_EQ(path.points().size(), 3601u);
        // Both ends are checked because they need not coincide. In the third case the formula
        // gives radius 1 at index 0, but at index 3600 the inner angle is 2.5π and the radius 0.6³
        // = 0.216, both before scaling.
        for (const int i : {0, 137, 900, 1800, 2999, 3600}) {
            const double phi = kTwoPi * i / 3600;
            const double r = 50 * radius(config, phi) / extent;
            EXPECT_THAT(path.points()[i], test::pointNear({50 + r * std::cos(phi), 100 + r * std::sin(phi)}, 1e-9));
        }
    }
}

TEST(SuperformulaTest, ExponentsWhoseRadiusOverflowsStillDrawAFiniteFigure) {
    // At n1 0.1, n2 = n3 = 40 and a = b = 5 the radius S^(−10) exceeds the largest double at most angles.
    const SuperformulaConfig config = superformula(6, 0.1, 40, 40, 5, 5);
    // Confirms that the case really overflows. At 30 degrees the inner angle is π/4, the sum is
    // about 2.1e-34, and its power of -10 is near 6e336.
    ASSERT_TRUE(std::isinf(radius(config, kTwoPi / 12)));
    const platform::Path path = test::draw(config, kSuperformulaArea);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(test::isFinite(path));
    // A finite path could still have collapsed onto the centre, so the farthest point must also
    // reach the full 50.
    double farthest = 0;
    for (const platform::Point p : path.points())
        farthest = std::max(farthest, std::hypot(p.x - 50, p.y - 100));
    EXPECT_NEAR(farthest, 50, 1e-9);
}

TEST(SuperformulaTest, CopiesShrinkByTheDecayAndTheirCountIsCapped) {
    struct Case {
        std::int64_t iterations;
        std::size_t copies;
    };
    // Counts of 0 and below draw nothing, and a huge count stops at the shared limit.
    for (const Case c : {Case{5, 5}, {0, 0}, {-4, 0}, {1'000'000'000'000, std::size_t(kMaxNestedCopies)}}) {
        SCOPED_TRACE(c.iterations);
        SuperformulaConfig config = superformula(4, 2, 2, 2);
        config.iterations = c.iterations;
        config.decay = 0.8;
        const auto copies = test::subpathVertices(test::draw(config, kSuperformulaArea));
        ASSERT_EQ(copies.size(), c.copies);
        // These parameters give a circle, and point 0 lies at angle 0, so its distance from x = 50
        // is the radius of the copy. For k = 4 it is 50 · 0.4096 = 20.48.
        for (std::size_t k = 0; k < std::min<std::size_t>(copies.size(), 5); ++k)
            EXPECT_NEAR(copies[k][0].x - 50, 50 * std::pow(0.8, double(k)), 1e-9);
    }
}

TEST(SuperformulaTest, DegenerateOrCancelledDrawsNothing) {
    SuperformulaEngine zeroSteps;
    zeroSteps.totalSteps = 0;
    EXPECT_TRUE(test::draw(zeroSteps, kSuperformulaArea).isEmpty());
    // Both scales 0 put every sample on the centre, so there is no extent.
    EXPECT_TRUE(test::draw(superformula(4, 2, 2, 2, 0, 0), kSuperformulaArea).isEmpty());
    // A NaN exponent must lead to an empty path, not to NaN coordinates.
    EXPECT_TRUE(test::draw(superformula(4, test::kNaN, 2, 2), kSuperformulaArea).isEmpty());
    EXPECT_TRUE(
        superformula(4, 2, 2, 2).makeEngine()->generatePath(kSuperformulaArea, test::cancelledToken()).isEmpty());
}

TEST(SuperformulaTest, DesignKnobsComeFromTheFormulaSet) {
    struct Case {
        double m, n2, n3, a, b;
        std::int64_t symmetry;
        double roundness, stretch;
    };
    // Symmetry is m rounded to a whole number: 4.5 gives 5, 0.3 is lifted to 1, 1e300 stops at
    // INT64_MAX and NaN gives 1. Roundness is the mean of n2 and n3, so 3 and 5 give 4. Stretch is
    // a / b, with 1 in its place when either scale is 0.
    const Case cases[] = {
        {4.5, 3, 5, 2, 1, 5, 4, 2},
        {0.3, 1, 1, 0, 1, 1, 1, 1},
        {1e300, 1, 1, 1, 0, INT64_MAX, 1, 1},
        {test::kNaN, 1, 1, 1, 2, 1, 1, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        SuperformulaConfig config = superformula(c.m, 0.7, c.n2, c.n3, c.a, c.b);
        config.syncDesignFromFormula();
        EXPECT_EQ(config.symmetry, c.symmetry);
        EXPECT_EQ(config.pointiness, 0.7);
        EXPECT_EQ(config.roundness, c.roundness);
        EXPECT_EQ(config.stretch, c.stretch);
    }
    // Going to the knobs and back evens out the two exponents: 3 and 5 become one roundness of 4,
    // which is then written to both.
    SuperformulaConfig config = superformula(3, 1, 3, 5);
    config.syncDesignFromFormula();
    config.syncFormulaFromDesign();
    EXPECT_EQ(config.formulaN2, 4);
    EXPECT_EQ(config.formulaN3, 4);
}

TEST(SuperformulaTest, DesignModeWritesTheFormulaSetItStandsFor) {
    SuperformulaConfig config;
    config.symmetry = 7;
    config.pointiness = 0.25;
    config.roundness = 1.7;
    // Stretch is written as a = 1 and b = 1 / 1.5, rounded to 0.667. Reading divides again, so the
    // stretch returns as 1 / 0.667, about 1.4993, and is compared with that and not with 1.5.
    config.stretch = 1.5;
    config.iterations = 3;
    config.decay = 0.755;
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "design", "m": 7, "n1": 0.25, "n2": 1.7,
        "n3": 1.7, "a": 1, "b": 0.667, "iterations": 3, "decay": 0.76})"));
    const auto reopened = test::reloaded(config);
    EXPECT_EQ(reopened.symmetry, 7);
    EXPECT_NEAR(reopened.stretch, 1 / 0.667, 1e-12);
    EXPECT_EQ(reopened.formulaB, 0.667);
}

TEST(SuperformulaTest, FormulaModeRoundTripsAndMissingKeysFail) {
    SuperformulaConfig config = superformula(5.5, 0.3, 12.125, 2, 1.5, 0.75);
    config.iterations = 4;
    config.decay = 0.9;
    // The reloaded config has its knobs derived from the formula set, so the original needs the
    // same derivation before the comparison: n2 = 12.125 and n3 = 2, for instance, give a
    // roundness of 7.0625.
    config.syncDesignFromFormula();
    EXPECT_EQ(test::reloaded(config), config);
    for (const char* key : {"parameterMode", "m", "n1", "n2", "n3", "a", "b", "iterations", "decay"}) {
        JsonValue json = config.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<SuperformulaConfig>(json)) << key;
    }
}

TEST(SuperformulaTest, DecayRowShowsOnlyForSeveralCopies) {
    SuperformulaConfig config;
    // Fetches the schema anew on each call and returns the row by value, as the schema is a
    // temporary. A missing row throws, which fails the test instead of passing unnoticed.
    const auto decayRow = [&] {
        for (const auto& row : config.schema().sharedDescriptors)
            if (row.id == "decay")
                return row;
        throw std::logic_error("no decay row");
    };
    config.iterations = 1;
    EXPECT_FALSE(decayRow().isVisible(config));
    config.iterations = 2;
    EXPECT_TRUE(decayRow().isVisible(config));
}

TEST(SuperformulaTest, RandomisingDrawsTheKnobsInOrderAndKeepsTheFormulaSet) {
    SuperformulaConfig config = superformula(3, 1, 1, 1);
    // The first four values go to the knobs in their order: 0 gives symmetry 2, 1 gives pointiness
    // 10, 0 gives roundness 0.1 and 1 gives stretch 2. The fifth decides for a single copy, and
    // the last gives the decay.
    auto random = test::ScriptedRandomSource::at({0, 1, 0, 1, 1, 0});
    config.randomize(random);
    EXPECT_EQ(config.symmetry, 2);
    EXPECT_EQ(config.pointiness, 10);
    EXPECT_EQ(config.roundness, 0.1);
    EXPECT_EQ(config.stretch, 2);
    EXPECT_EQ(config.iterations, 1);  // bit 17 of an all-ones word
    EXPECT_EQ(config.decay, 0.7);
    // Even in formula mode the draw goes to the knobs. The formula set is not synced from them, so
    // m is still 3.
    EXPECT_EQ(config.formulaM, 3);
    EXPECT_EQ(config.parameterMode, ParameterMode::formula);

    // With 0 in fifth place the choice falls on several copies. That takes one more value than
    // before: the sixth sets the count, here to 5, and the seventh the decay.
    auto several = test::ScriptedRandomSource::at({0, 0, 0, 0, 0, 1, 0});
    config.randomize(several);
    EXPECT_EQ(config.iterations, 5);
}

}  // namespace
}  // namespace penloom
