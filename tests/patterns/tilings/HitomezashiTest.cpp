/*
 * Tests the stitch pattern from its 0/1 sequences up to the drawn path, then its configuration.
 * Each grid line has one sequence value, which says whether its stitches start at cell 0 or cell 1
 * and then take every second cell. The expected drawings are built from the engine's own
 * sequences, so the sequence tests at the top carry the later ones. The rest covers caps and
 * degenerate input, seeds, JSON, random values, the parameter rows and adopting a variant.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/tilings/HitomezashiEngine.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/tilings/HitomezashiConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>
#include <cmath>
#include <set>
#include <tuple>

namespace penloom {
namespace {

using platform::JsonValue;
using Sequence = std::vector<int>;
using Stitch = std::tuple<long, long, long, long>;  // Both ends in whole cells, the lower end first.

// Values are stored as given, even out of range; the tests of the limits rely on that.
HitomezashiConfig stitches(HitomezashiType type, std::int64_t density, std::int64_t period = 3, std::int64_t seed = 0) {
    HitomezashiConfig config;
    config.type = type;
    config.density = density;
    config.period = period;
    config.seed = seed;
    return config;
}

// With seed 0 the horizontal axis (0) has no offset, so the Thue–Morse and Fibonacci rows begin at
// the start of their words. The random rows pin the generator's coins and differ between the axes.
TEST(HitomezashiTest, SequencesStartAsTheRulesSay) {
    using enum HitomezashiType;
    struct Case {
        HitomezashiType type;
        int axis;
        Sequence starts;
    };
    const Case cases[] = {
        {random, 0, {0, 0, 0, 1, 0, 1, 1, 0}},
        {random, 1, {0, 0, 1, 0, 1, 1, 0, 1}},
        {thueMorse, 0, {0, 1, 1, 0, 1, 0, 0, 1}},
        {fibonacci, 0, {0, 1, 0, 0, 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(HitomezashiEngine::sequence(8, c.axis, c.type, 3, 0), c.starts);
    }
    EXPECT_EQ(HitomezashiEngine::fibonacciWord(13), (Sequence{0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1}));
    EXPECT_TRUE(HitomezashiEngine::sequence(0, 0, random, 3, 0).empty());
}

TEST(HitomezashiTest, TheVerticalOffsetOfSeedZeroIsSeventy) {
    // Thue–Morse parity of i + 70, from the bits directly.
    Sequence expected;
    // The Thue–Morse value at n is the parity of the one bits of n. 70 is 1000110 in binary, three
    // ones, so the sequence starts with 1; 71 has four, so 0 follows.
    for (unsigned i = 0; i < 12; ++i)
        expected.push_back(__builtin_popcount(i + 70) % 2);
    EXPECT_EQ(HitomezashiEngine::sequence(12, 1, HitomezashiType::thueMorse, 3, 0), expected);
    // 90 letters are enough for the twelve from index 70 to 81.
    const Sequence word = HitomezashiEngine::fibonacciWord(90);
    EXPECT_EQ(HitomezashiEngine::sequence(12, 1, HitomezashiType::fibonacci, 3, 0),
              Sequence(word.begin() + 70, word.begin() + 82));
}

TEST(HitomezashiTest, PeriodicRepeatsItsFirstCoins) {
    // Period 1 is period 2; a period beyond the count draws only the coins it reads.
    const Sequence two = HitomezashiEngine::sequence(9, 0, HitomezashiType::periodic, 2, 11);
    EXPECT_EQ(HitomezashiEngine::sequence(9, 0, HitomezashiType::periodic, 1, 11), two);
    // The coins for axis 0 come from a generator seeded with the seed times 1,000,003. Reading two
    // of them here fixes both the seeding and the order of the draws.
    SeededGenerator coins(std::uint64_t{11} * 1'000'003);
    const int c0 = coins.nextBool() ? 1 : 0;
    const int c1 = coins.nextBool() ? 1 : 0;
    for (std::size_t i = 0; i < two.size(); ++i)
        EXPECT_EQ(two[i], i % 2 == 0 ? c0 : c1) << i;
    // A period longer than the count never repeats, so the result equals the random type's for the
    // same seed. Drawing the whole period first would not finish.
    EXPECT_EQ(HitomezashiEngine::sequence(9, 0, HitomezashiType::periodic, INT64_MAX, 11),
              HitomezashiEngine::sequence(9, 0, HitomezashiType::random, 3, 11));
}

TEST(HitomezashiTest, TheLowestMixedValueTakesItsMagnitude) {
    // Seed −2^63 makes the horizontal mix −2^63, whose magnitude 2^63 leaves 2^63 mod 97 as the offset.
    const std::uint64_t offset = (std::uint64_t{1} << 63) % 97;
    Sequence expected;
    for (std::uint64_t i = 0; i < 6; ++i)
        expected.push_back(__builtin_popcountll(i + offset) % 2);
    EXPECT_EQ(HitomezashiEngine::sequence(6, 0, HitomezashiType::thueMorse, 3, INT64_MIN), expected);
    // Runs the same seed through a whole drawing, where the offset is an index into the Fibonacci
    // word on both axes.
    EXPECT_FALSE(test::draw(stitches(HitomezashiType::fibonacci, 20, 3, INT64_MIN)).isEmpty());
}

/// The stitches of a grid written out from the rule, in whole cells.
std::set<Stitch> expectedStitches(const HitomezashiConfig& config, long columns, long rows) {
    // There is one more line than there are cells, as both borders carry stitches.
    const Sequence rowStarts = HitomezashiEngine::sequence(rows + 1, 0, config.type, config.period, config.seed);
    const Sequence columnStarts = HitomezashiEngine::sequence(columns + 1, 1, config.type, config.period, config.seed);
    std::set<Stitch> result;
    // On a row 7 cells wide, start 0 gives the four stitches at 0, 2, 4 and 6, and start 1 the
    // three at 1, 3 and 5.
    for (long i = 0; i <= rows; ++i)
        for (long j = rowStarts[i]; j < columns; j += 2)
            result.insert({j, i, j + 1, i});
    for (long i = 0; i <= columns; ++i)
        for (long j = columnStarts[i]; j < rows; j += 2)
            result.insert({i, j, i, j + 1});
    return result;
}

TEST(HitomezashiTest, EveryStitchIsDrawnOnceOnTheCentredGrid) {
    struct Case {
        HitomezashiConfig config;
        platform::Rect rect;
        long columns;
        long rows;
    };
    using enum HitomezashiType;
    // The cell size comes from the width alone: 70 / 7 = 10 makes 14 rows of a height of 140.
    // Density 0 is raised to 2 columns, so the last cells are 50 wide.
    const Case cases[] = {
        {stitches(random, 10), {0, 0, 100, 100}, 10, 10},
        {stitches(periodic, 7, 4, 3), {20, 10, 70, 140}, 7, 14},
        {stitches(thueMorse, 12, 3, 99), {0, 0, 120, 35}, 12, 4},  // 3.5 rounds away from zero
        {stitches(fibonacci, 0), {0, 0, 100, 5}, 2, 2},            // 2 columns; 0.1 rows rounds up to 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config.toJson().dump());
        const double s = c.rect.width / static_cast<double>(c.columns);
        // The grid is centred and may reach past the rectangle: four rows of 10 in a height of 35
        // start at 17.5 − 20 = −2.5.
        const double originX = c.rect.center().x - s * static_cast<double>(c.columns) / 2;
        const double originY = c.rect.center().y - s * static_cast<double>(c.rows) / 2;
        // A multiset keeps a stitch that is drawn twice, which the size check then shows; the set
        // comparison alone would not.
        std::multiset<Stitch> drawn;
        for (const auto& polyline : test::subpathVertices(test::draw(c.config, c.rect))) {
            for (std::size_t k = 1; k < polyline.size(); ++k) {
                const auto cell = [&](platform::Point p) {
                    const double x = (p.x - originX) / s;
                    const double y = (p.y - originY) / s;
                    EXPECT_NEAR(x, std::round(x), 1e-9);
                    EXPECT_NEAR(y, std::round(y), 1e-9);
                    return std::pair{std::lround(x), std::lround(y)};
                };
                const auto a = cell(polyline[k - 1]);
                const auto b = cell(polyline[k]);
                // Puts the lower end first, whichever way the chain was walked. minmax returns
                // references, so its arguments must be named values and not temporaries.
                const auto [lo, hi] = std::minmax(a, b);
                drawn.insert({lo.first, lo.second, hi.first, hi.second});
            }
        }
        const std::set<Stitch> expected = expectedStitches(c.config, c.columns, c.rows);
        EXPECT_EQ(drawn.size(), expected.size());
        EXPECT_EQ(std::set<Stitch>(drawn.begin(), drawn.end()), expected);
    }
}

// At a grid point inside the border, the row line has a stitch on exactly one side and so has the
// column line. Two stitches therefore meet there, and a chain can end only on the border.
TEST(HitomezashiTest, ChainsEndOnTheBorderAndLoopsCloseOnTheirFirstVertex) {
    const platform::Rect area{0, 0, 100, 100};
    const auto polylines = test::subpathVertices(test::draw(stitches(HitomezashiType::thueMorse, 10), area));
    // Ten cells of 10 fill the area exactly, so the border of the grid is the border of the area.
    const auto onBorder = [&](platform::Point p) {
        return std::abs(p.x) < 1e-9 || std::abs(p.x - 100) < 1e-9 || std::abs(p.y) < 1e-9 || std::abs(p.y - 100) < 1e-9;
    };
    bool sawLoop = false;
    bool sawLoopAfterChains = true;
    bool chainsDone = false;
    for (const auto& polyline : polylines) {
        ASSERT_GE(polyline.size(), 2u);
        const bool loop = polyline.front() == polyline.back();
        if (loop) {
            sawLoop = true;
            chainsDone = true;
        } else {
            // Turns false, and stays so, once an open chain comes after a loop.
            sawLoopAfterChains = sawLoopAfterChains && !chainsDone;
            EXPECT_TRUE(onBorder(polyline.front()) && onBorder(polyline.back()));
            // Walked from the lower-index end: row first, then column.
            EXPECT_LE(std::pair(polyline.front().y, polyline.front().x),
                      std::pair(polyline.back().y, polyline.back().x));
        }
    }
    // Without a loop in the drawing, the check of the order would pass with nothing tested.
    EXPECT_TRUE(sawLoop);
    EXPECT_TRUE(sawLoopAfterChains);
}

TEST(HitomezashiTest, GridsAreCappedAndDegenerateOrCancelledDrawsNothing) {
    const platform::Rect area{0, 0, 100, 100};
    const HitomezashiEngine huge =
        test::engineOf<HitomezashiEngine>(stitches(HitomezashiType::random, 1'000'000'000'000));
    EXPECT_EQ(huge.density, 1'000'000'000'000);  // the stored value stays; the engine holds the grid
    // A flat band keeps the rows few while the columns reach their cap.
    const platform::Rect band{0, 0, 1000, 3};
    EXPECT_EQ(test::pathDigest(test::draw(huge, band)),
              test::pathDigest(test::draw(stitches(HitomezashiType::random, HitomezashiEngine::kMaxColumns), band)));
    // Were the cap 999 or less, these two drawings would be the same.
    EXPECT_NE(test::pathDigest(test::draw(huge, band)),
              test::pathDigest(test::draw(stitches(HitomezashiType::random, 999), band)));
    // A strip 1e6 times as tall as wide would have a million rows.
    const platform::Path strip = test::draw(stitches(HitomezashiType::random, 2), {0, 0, 1, 1e6});
    // Two columns give 3 · (kMaxRows + 1) grid points; the factor 4 leaves room, as only the order
    // of size matters.
    EXPECT_LE(strip.points().size(), std::size_t(4 * (HitomezashiEngine::kMaxRows + 1) * 3));
    for (const platform::Rect rect :
         {platform::Rect{0, 0, 0, 100}, platform::Rect{0, 0, 100, -1}, platform::Rect{0, 0, test::kNaN, 100},
          platform::Rect{0, 0, 100, test::kInfinity}})
        EXPECT_TRUE(test::draw(stitches(HitomezashiType::random, 10), rect).isEmpty());
    EXPECT_TRUE(
        stitches(HitomezashiType::random, 10).makeEngine()->generatePath(area, test::cancelledToken()).isEmpty());
    // Density −5 and period −9 are both drawn as 2.
    EXPECT_EQ(test::pathDigest(test::draw(stitches(HitomezashiType::periodic, -5, -9, 7))),
              test::pathDigest(test::draw(stitches(HitomezashiType::periodic, 2, 2, 7))));
}

TEST(HitomezashiTest, SameSeedSameDrawingOtherSeedOther) {
    const auto digest = [](std::int64_t seed) {
        return test::pathDigest(test::draw(stitches(HitomezashiType::random, 30, 3, seed)));
    };
    EXPECT_EQ(digest(12), digest(12));
    EXPECT_NE(digest(12), digest(13));
}

TEST(HitomezashiTest, CodingWritesFiveKeysAsStoredAndRequiresEach) {
    HitomezashiConfig config = stitches(HitomezashiType::thueMorse, 33, 5, -8);
    config.parameterMode = ParameterMode::formula;
    const JsonValue json = config.toJson();
    // The expected text is parsed and dumped again so that its spacing and line break don't count.
    EXPECT_EQ(json.dump(), JsonValue::parse(R"({"parameterMode": "formula", "type": "thueMorse", "density": 33,
        "period": 5, "seed": -8})")
                               .dump());
    EXPECT_EQ(test::reloaded(config), config);
    // Each key is taken from a fresh copy, so exactly one is absent at a time and no default may
    // stand in for it.
    for (const char* key : {"parameterMode", "type", "density", "period", "seed"}) {
        JsonValue missing = json;
        missing.remove(key);
        EXPECT_ANY_THROW(test::decoded<HitomezashiConfig>(missing)) << key;
    }
    // An unknown type name and a fractional density are refused, not replaced or rounded.
    EXPECT_ANY_THROW(test::decoded<HitomezashiConfig>(test::jsonWith(config, {{"type", JsonValue("spiral")}})));
    EXPECT_ANY_THROW(test::decoded<HitomezashiConfig>(test::jsonWith(config, {{"density", JsonValue(2.5)}})));
}

TEST(HitomezashiTest, RandomisingKeepsTheTypeAndStaysInItsRanges) {
    HitomezashiConfig config = stitches(HitomezashiType::fibonacci, 100, 8, 5);
    // The script gives one number each for density, period and seed: 0 picks the low end of a
    // range and 1 the high end. That makes the ranges 16 to 56, 2 to 6 and 0 to 999,999. The
    // starting density 100 and period 8 lie outside them, so a value left alone would show.
    auto low = test::ScriptedRandomSource::at({0, 0, 0});
    config.randomize(low);
    EXPECT_EQ(std::tuple(config.density, config.period, config.seed), std::tuple(16, 2, 0));
    auto high = test::ScriptedRandomSource::at({1, 1, 1});
    config.randomize(high);
    EXPECT_EQ(std::tuple(config.density, config.period, config.seed), std::tuple(56, 6, 999'999));
    EXPECT_EQ(config.type, HitomezashiType::fibonacci);
    EXPECT_EQ(config.parameterMode, ParameterMode::design);
}

TEST(HitomezashiTest, OneRowListServesBothModesAndPeriodShowsOnlyWhenPeriodic) {
    HitomezashiConfig config = stitches(HitomezashiType::random, 20);
    const ParameterSchema schema = config.schema();
    EXPECT_FALSE(schema.showsModeSwitcher);
    // The sizes are asserted because the rows are indexed below; the order of the ids then shows
    // that index 2 is the period and index 1 the density.
    ASSERT_EQ(schema.designDescriptors.size(), 4u);
    ASSERT_EQ(schema.formulaDescriptors.size(), 4u);
    std::vector<std::string> ids;
    for (const auto& row : schema.designDescriptors)
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"type", "density", "period", "seed"}));
    EXPECT_FALSE(schema.designDescriptors[2].isVisible(config));
    // Visibility is asked of the configuration passed in, so the schema made before the change
    // answers for the new type.
    config.type = HitomezashiType::periodic;
    EXPECT_TRUE(schema.designDescriptors[2].isVisible(config));
    EXPECT_TRUE(schema.designDescriptors[1].isVisible(config));
}

TEST(HitomezashiTest, AdoptingAVariantTakesOnlyTheType) {
    HitomezashiConfig config = stitches(HitomezashiType::random, 20, 3, 1);
    // Differs from the first in density, period and seed as well, so any of these taken over would
    // break the equality.
    const HitomezashiConfig other = stitches(HitomezashiType::periodic, 50, 6, 9);
    config.adoptVariant(other);
    EXPECT_EQ(config, stitches(HitomezashiType::periodic, 20, 3, 1));
}

}  // namespace
}  // namespace penloom
