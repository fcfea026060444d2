/*
 * Checks string art, in which each of n points on a circle is joined to the point at its index
 * times a multiplier. A configuration holds one pair of values for the design view and one for the
 * formula view, and the mode decides which pair reaches the engine. The helper below fills the
 * formula pair, which can take counts under the design minimum. Loading, syncing and randomising
 * are checked for what they do to each pair.
 */
#include "Penloom/engines/curves/StringArtEngine.h"
#include "Penloom/patterns/curves/StringArtConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::JsonValue;
// The width is the shorter side, so the circle has radius 50 and its centre at (50, 100).
constexpr platform::Rect kStringArtArea{0, 0, 100, 200};

// The design pair keeps its defaults, so a drawing that used the wrong pair would show up in the
// chord counts.
StringArtConfig stringArtFormula(std::int64_t points, double multiplier) {
    StringArtConfig config;
    config.parameterMode = ParameterMode::formula;
    config.formulaPoints = points;
    config.formulaMultiplier = multiplier;
    return config;
}

/// Position `position` of `count` on the circle of radius 50 about the area's centre.
platform::Point onCircle(double position, double count) {
    // Positions may be fractional, negative or beyond the count. Sine and cosine repeat after a
    // full turn, so position -3 of 7 is the same place as 4.
    const double angle = 2 * std::numbers::pi * position / count;
    return {50 + 50 * std::cos(angle), 100 + 50 * std::sin(angle)};
}

TEST(StringArtTest, EachPointIsJoinedToItsMultiple) {
    struct Case {
        std::int64_t points;
        double multiplier;
        std::vector<double> targets;  // of points 0, 1, 2, …
    };
    // The targets are index times multiplier with whole turns removed and the sign kept. For 7
    // points and -3, index 3 gives -9, which becomes -2. With 2.5 a chord may end between two
    // points, as at 7.5 of 10.
    const Case cases[] = {
        {10, 2, {0, 2, 4, 6, 8, 0, 2, 4, 6, 8}},
        {10, 2.5, {0, 2.5, 5, 7.5, 0, 2.5, 5, 7.5, 0, 2.5}},
        {7, -3, {0, -3, -6, -2, -5, -1, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        const auto chords = test::subpathVertices(test::draw(stringArtFormula(c.points, c.multiplier), kStringArtArea));
        // Chords of zero length still count: point 0 is joined to itself and keeps its subpath, so
        // the number of chords equals the number of points.
        ASSERT_EQ(chords.size(), c.targets.size());
        for (std::size_t i = 0; i < chords.size(); ++i)
            EXPECT_THAT(chords[i],
                        test::polylineNear(
                            {onCircle(double(i), double(c.points)), onCircle(c.targets[i], double(c.points))}, 1e-9))
                << i;
    }
}

TEST(StringArtTest, ChordCountIsCappedAndDegenerateCountsDrawNothing) {
    EXPECT_EQ(test::draw(stringArtFormula(INT64_MAX, 2)).subpathCount(), std::size_t(StringArtEngine::kMaxPoints));
    // The only point is joined to itself, which leaves one chord without length.
    EXPECT_EQ(test::draw(stringArtFormula(1, 2)).subpathCount(), 1u);
    for (const std::int64_t points : {0, -4})
        EXPECT_TRUE(test::draw(stringArtFormula(points, 2)).isEmpty());
    EXPECT_TRUE(test::draw(stringArtFormula(10, test::kInfinity)).isEmpty());
    EXPECT_TRUE(stringArtFormula(10, 2).makeEngine()->generatePath(kStringArtArea, test::cancelledToken()).isEmpty());
}

TEST(StringArtTest, DesignPointsKeepTheSliderFloor) {
    // Stored 12 reads as 12 in both views; only a count below the design slider's 10 is raised.
    struct Case {
        std::int64_t stored, design;
    };
    for (const Case c : {Case{12, 12}, {10, 10}, {3, 10}, {500, 500}}) {
        SCOPED_TRACE(c.stored);
        const auto config = test::decoded<StringArtConfig>(
            JsonValue::parse(R"({"parameterMode": "design", "multiplier": 2})").set("points", c.stored));
        // Loading fills both pairs from the single stored count. For a stored 3 the formula side
        // keeps 3, while the design side and the engine in design mode use 10.
        EXPECT_EQ(config.formulaPoints, c.stored);
        EXPECT_EQ(config.points, c.design);
        EXPECT_EQ(test::engineOf<StringArtEngine>(config).points, c.design);
    }
    StringArtConfig config;
    config.points = 10;
    // Going to the formula view and back must leave the count where it was, also at the lowest
    // design value.
    config.syncFormulaFromDesign();
    config.syncDesignFromFormula();
    EXPECT_EQ(config.points, 10);
    EXPECT_EQ(test::reloaded(config).points, 10);
}

TEST(StringArtTest, CodingRoundsTheMultiplierOnlyInTheDocument) {
    StringArtConfig config;
    config.points = 77;
    config.shape = 3.14159;
    // The multiplier is written with three decimals, so 3.14159 becomes 3.142, while `shape` in
    // memory keeps all its digits.
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "design", "points": 77, "multiplier": 3.142})"));
    EXPECT_EQ(config.shape, 3.14159);
    const StringArtConfig exact = stringArtFormula(12, 0.5);
    const StringArtConfig reopened = test::reloaded(exact);
    EXPECT_EQ(reopened.formulaPoints, 12);
    EXPECT_EQ(reopened.shape, 0.5);  // below the design slider, and not clamped
    EXPECT_EQ(test::engineOf<StringArtEngine>(reopened).points, 12);
    for (const char* key : {"parameterMode", "points", "multiplier"}) {
        JsonValue json = exact.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<StringArtConfig>(json)) << key;
    }
}

TEST(StringArtTest, RandomisingChangesTheDesignPairOnly) {
    StringArtConfig config = stringArtFormula(33, 4);
    auto random = test::ScriptedRandomSource::at({1, 0});
    config.randomize(random);
    EXPECT_EQ(config.points, 300);
    EXPECT_EQ(config.shape, 1.5);
    // The mode is still formula, so the engine keeps the untouched pair 33 and 4 although the
    // design pair is now 300 and 1.5.
    EXPECT_EQ(test::engineOf<StringArtEngine>(config), (StringArtEngine{StringArtParameters{33, 4}}));
    EXPECT_TRUE(config.schema().sharedDescriptors.empty());
}

}  // namespace
}  // namespace penloom
