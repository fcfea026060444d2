/*
 * Checks superellipse outlines against the curve's equation, and the config that feeds them.
 * Drawing tests build a config in formula mode with a helper, draw it into a 100 by 200 area and
 * compare points around the centre (50, 100). The config holds two views of one shape, a
 * proportion for design and two semi-axes for formula mode; the rest of the tests follow how each
 * is derived from the other, saved and left alone by randomising.
 */
#include "Penloom/engines/shapes/NestedCopies.h"
#include "Penloom/engines/shapes/SuperellipseEngine.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/shapes/SuperellipseConfig.h"
#include "platform/graphics/Angle.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>

namespace penloom {
namespace {

using platform::JsonValue;
constexpr platform::Rect kSuperellipseArea{0, 0, 100, 200};
using platform::kTwoPi;

// Sets the formula view and leaves the design fields at their defaults. A test that compares whole
// configs after a reload therefore calls syncDesignFromFormula() first.
SuperellipseConfig superellipseFormula(double exponent, double a, double b, std::int64_t iterations = 1,
                                       double decay = 1) {
    SuperellipseConfig config;
    config.parameterMode = ParameterMode::formula;
    config.formulaExponent = exponent;
    config.formulaSemiAxisA = a;
    config.formulaSemiAxisB = b;
    config.iterations = iterations;
    config.decay = decay;
    return config;
}

TEST(SuperellipseTest, PointsLieOnTheCurveScaledToHalfTheShorterSide) {
    struct Case {
        double exponent, a, b;
    };
    // The first entry names Case because the element type of the list is deduced from it; the
    // plain braces after it are converted to that type.
    for (const Case c : {Case{2, 100, 100}, {1, 100, 100}, {5, 100, 40}, {0.5, 60, 100}}) {
        SCOPED_TRACE(c.exponent);
        const platform::Path path = test::draw(superellipseFormula(c.exponent, c.a, c.b), kSuperellipseArea);
        // 3600 steps give 3601 points, as both the angle 0 and the full turn are stored.
        ASSERT_EQ(path.points().size(), 3601u);
        // 50 is half the shorter side of the area. With semi-axes 100 and 40 the scale is 0.5, so
        // the figure reaches 50 sideways and 20 up and down.
        const double scale = 50 / std::max(c.a, c.b);
        for (const int i : {0, 300, 450, 1234, 2700, 3600}) {
            const double phi = kTwoPi * i / 3600;
            const double cx = std::cos(phi), sy = std::sin(phi);
            // The power is taken of the absolute value and the sign put back afterwards, since a
            // negative base with a fractional exponent would give NaN.
            const double x = (cx < 0 ? -1 : 1) * std::pow(std::abs(cx), 2 / c.exponent);
            const double y = (sy < 0 ? -1 : 1) * std::pow(std::abs(sy), 2 / c.exponent);
            const platform::Point p = path.points()[i];
            EXPECT_THAT(p, test::pointNear({50 + scale * c.a * x, 100 + scale * c.b * y}, 1e-9));
            // The point satisfies |x/a|^n + |y/b|^n = 1 in the engine's units.
            EXPECT_NEAR(std::pow(std::abs((p.x - 50) / scale / c.a), c.exponent) +
                            std::pow(std::abs((p.y - 100) / scale / c.b), c.exponent),
                        1, 1e-9);
        }
    }
}

TEST(SuperellipseTest, CopiesShrinkByTheDecayAndTheirCountIsCapped) {
    struct Case {
        std::int64_t iterations;
        double decay;
        std::size_t copies;
    };
    // With decay 0 the second and third copies shrink onto the centre but still count as copies.
    // Counts of 0 and below draw none, and INT64_MAX stops at 100.
    for (const Case c : {Case{5, 0.8, 5}, {3, 0, 3}, {0, 0.8, 0}, {-1, 0.8, 0}, {INT64_MAX, 0.9, 100}}) {
        SCOPED_TRACE(c.iterations);
        const auto copies = test::subpathVertices(
            test::draw(superellipseFormula(2, 100, 100, c.iterations, c.decay), kSuperellipseArea));
        ASSERT_EQ(copies.size(), c.copies);
        // Ties the table to the shared constant: the expected 100 passes as long as
        // kMaxNestedCopies is not smaller.
        ASSERT_EQ(c.copies, std::min<std::size_t>(c.copies, kMaxNestedCopies));
        // Point 0 lies at angle 0, so its distance from x = 50 is the semi-axis of the copy. For
        // decay 0.8 and k = 2 that is 50 · 0.64 = 32. At decay 0 the first copy keeps its full
        // size, because pow(0, 0) is 1.
        for (std::size_t k = 0; k < std::min<std::size_t>(copies.size(), 5); ++k)
            EXPECT_NEAR(copies[k][0].x - 50, 50 * std::pow(c.decay, double(k)), 1e-9);
    }
}

TEST(SuperellipseTest, DegenerateOrCancelledDrawsNothing) {
    SuperellipseEngine zeroSteps;
    zeroSteps.totalSteps = 0;
    EXPECT_TRUE(test::draw(zeroSteps, kSuperellipseArea).isEmpty());
    // Without a positive semi-axis there is no extent to scale to the area, so both zero and
    // negative pairs draw nothing.
    EXPECT_TRUE(test::draw(superellipseFormula(2, 0, 0), kSuperellipseArea).isEmpty());
    EXPECT_TRUE(test::draw(superellipseFormula(2, -5, -1), kSuperellipseArea).isEmpty());
    EXPECT_TRUE(superellipseFormula(2, 100, 100)
                    .makeEngine()
                    ->generatePath(kSuperellipseArea, test::cancelledToken())
                    .isEmpty());
    // Exponent 0 squeezes the curve onto its axes; nothing that is not finite reaches the path.
    EXPECT_TRUE(test::isFinite(test::draw(superellipseFormula(-1, 100, 100), kSuperellipseArea)));
}

TEST(SuperellipseTest, ProportionSetsTheSemiAxes) {
    struct Case {
        double proportion, a, b;
    };
    // The longer semi-axis is always 100 and the ratio a / b is the proportion: 2 shortens b to
    // 50, 0.5 shortens a to 50.
    for (const Case c : {Case{2, 100, 50}, {0.5, 50, 100}, {1, 100, 100}}) {
        SCOPED_TRACE(c.proportion);
        SuperellipseConfig config;
        config.proportion = c.proportion;
        const auto engine = test::engineOf<SuperellipseEngine>(config);
        EXPECT_EQ(engine.semiAxisA, c.a);
        EXPECT_EQ(engine.semiAxisB, c.b);
        EXPECT_EQ(engine.totalSteps, 3600);
    }
}

TEST(SuperellipseTest, DesignModeWritesTheSemiAxesOfItsProportion) {
    SuperellipseConfig config;
    // The exponent is saved with three decimals and the semi-axes with one. Proportion 3 becomes
    // 100 and 33.3, so it reads back as 100 / 33.3, about 3.003, and not as 3.
    config.shape = 2.12345;
    config.proportion = 3;
    config.iterations = 4;
    config.decay = 0.875;
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "design", "exponent": 2.123,
        "semiAxisA": 100, "semiAxisB": 33.3, "iterations": 4, "decay": 0.88})"));
    const auto reopened = test::reloaded(config);
    EXPECT_EQ(reopened.shape, 2.123);
    EXPECT_EQ(reopened.formulaExponent, 2.123);
    EXPECT_NEAR(reopened.proportion, 100 / 33.3, 1e-12);
}

TEST(SuperellipseTest, ReadingFillsBothViewsAndRoundTrips) {
    // A semi-axis b of 0 would make the ratio a division by zero. The proportion falls back to 1
    // while the stored 0 stays in the formula view.
    const SuperellipseConfig zeroB =
        test::decoded<SuperellipseConfig>(test::jsonWith(superellipseFormula(2, 80, 0), {{"semiAxisB", 0}}));
    EXPECT_EQ(zeroB.proportion, 1.0);
    EXPECT_EQ(zeroB.formulaSemiAxisB, 0);

    SuperellipseConfig config = superellipseFormula(3.25, 120.5, 60, 7, 0.8);
    // Reading fills the design fields from the formula values, here the proportion 120.5 / 60. The
    // original needs the same step before the two can be equal.
    config.syncDesignFromFormula();
    EXPECT_EQ(test::reloaded(config), config);
    for (const char* key : {"parameterMode", "exponent", "semiAxisA", "semiAxisB", "iterations", "decay"}) {
        JsonValue json = config.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<SuperellipseConfig>(json)) << key;
    }
}

TEST(SuperellipseTest, RandomisingChangesTheDesignKnobsOnly) {
    SuperellipseConfig config = superellipseFormula(4, 100, 20);
    auto random = test::ScriptedRandomSource::at({0, 1, 0, 0.5, 1});
    config.randomize(random);
    EXPECT_EQ(config.shape, 0.3);
    EXPECT_EQ(config.proportion, 2);
    EXPECT_EQ(config.iterations, 3);
    EXPECT_EQ(config.decay, 0.95);
    // The config is still in formula mode, so its engine uses the untouched semi-axis 20 and not
    // the new proportion.
    EXPECT_EQ(test::engineOf<SuperellipseEngine>(config).semiAxisB, 20);
    // The row is copied, so it does not depend on the temporary schema. It is expected to be the
    // last shared one, and it shows for the 3 copies just drawn but not for a single one.
    const auto decay = config.schema().sharedDescriptors.back();
    EXPECT_TRUE(decay.isVisible(config));
    config.iterations = 1;
    EXPECT_FALSE(decay.isVisible(config));
}

}  // namespace
}  // namespace penloom
