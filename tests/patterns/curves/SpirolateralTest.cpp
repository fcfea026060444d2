/*
 * Checks spirolaterals against an independent turtle walk: segments of length 1 to order, a turn
 * after each, and some of the turns reversed. The seed picks the reversed segments through a
 * shuffle, which the helpers repeat with the same generator. The engine's closure then gives the
 * angle and number of cycles at which the walk returns to its start. The tests compare these
 * values, the points and the limits, and then the JSON form and random draws.
 */
#include "Penloom/engines/PathFitting.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/curves/SpirolateralEngine.h"
#include "Penloom/patterns/curves/SpirolateralConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>
#include <set>

namespace penloom {
namespace {

using platform::JsonValue;
// Deliberately not square, so that the engine and the helper walk must agree on how a figure is
// fitted into an uneven area.
constexpr platform::Rect kSpirolateralArea{0, 0, 300, 200};

SpirolateralConfig spirolateral(std::int64_t order, std::int64_t angle, std::int64_t reversals, std::int64_t seed = 0) {
    SpirolateralConfig config;
    config.order = order;
    config.angleDegrees = angle;
    config.reversalCount = reversals;
    config.seed = seed;
    return config;
}

/// The first `count` of 1 … order after the shuffle that the generator makes from the front.
std::set<std::int64_t> shuffledFront(std::int64_t order, std::int64_t count, std::int64_t seed) {
    std::vector<std::int64_t> list;
    for (std::int64_t s = 1; s <= order; ++s)
        list.push_back(s);
    // The generator must be drawn from in the same order and with the same shrinking bounds as in
    // the engine, or the sets differ. Step i settles position i for good, so the first `count`
    // entries are final after `count` steps. Order 1 draws nothing and leaves the list as {1}.
    SeededGenerator generator(seed);
    for (std::int64_t i = 0; i + 1 < order; ++i)
        std::swap(list[i], list[i + generator.nextInt(order - i)]);
    return {list.begin(), list.begin() + count};
}

/// The turtle walk, drawn with the given angle, cycles and reversed segments, fitted to the area.
platform::Path walk(std::int64_t order, double angle, std::int64_t cycles, const std::set<std::int64_t>& reversed) {
    platform::Path path;
    platform::Point at{0, 0};
    double heading = 0;
    path.moveTo(at);
    for (std::int64_t c = 0; c < cycles; ++c)
        for (std::int64_t s = 1; s <= order; ++s) {
            at = at + platform::Point{double(s) * std::cos(heading), double(s) * std::sin(heading)};
            path.lineTo(at);
            // The turn follows the segment, so reversing segment s changes the direction of the
            // segment after it. The heading carries over from one cycle to the next, which is what
            // rotates the repeated copies.
            heading += (reversed.contains(s) ? -1 : 1) * angle * std::numbers::pi / 180;
        }
    return fitPath(path, kSpirolateralArea);
}

TEST(SpirolateralTest, WalksTheCyclesUntilTheFigureCloses) {
    struct Case {
        const char* name;
        std::int64_t order, angle, reversals, seed;
        double usedAngle;
        std::int64_t cycles, reversedCount;
    };
    // A figure closes only if one cycle turns by something other than a whole number of turns.
    // Four sides at 90° make 360° and would drift away, so the angle becomes 91°: 364° leaves 4°,
    // and 360 / 4 = 90 cycles. With five of ten reversed the net turn is zero, so four are kept: 2
    // · 90° = 180° closes in 2 cycles.
    const Case cases[] = {
        {"square raised to 91°", 4, 90, 0, 0, 91, 90, 0},  {"half reversed keeps one fewer", 10, 90, 5, 3, 90, 2, 4},
        {"unit triangle", 1, 120, 0, 0, 120, 3, 0},        {"reversed triangle", 1, 120, 1, 0, 120, 3, 1},
        {"angle beyond a turn", 5, 490, 2, 9, 490, 36, 2}, {"negative angle", 3, -100, 0, 0, -100, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpirolateralConfig config = spirolateral(c.order, c.angle, c.reversals, c.seed);
        const auto engine = test::engineOf<SpirolateralEngine>(config);
        const auto reversed = engine.reversedSegments();
        EXPECT_EQ(std::set(reversed.begin(), reversed.end()), shuffledFront(c.order, c.reversedCount, c.seed));
        // A reversed turn removes one forward turn and adds one backward, so it counts twice. Ten
        // segments with four reversed leave a net 10 - 8 = 2 turns.
        const std::int64_t net = c.order - 2 * c.reversedCount;
        EXPECT_EQ(engine.closure(net), (SpirolateralEngine::Closure{c.usedAngle, c.cycles}));
        const platform::Path path = test::draw(config, kSpirolateralArea);
        // One starting point plus one point per segment in each cycle; the raised square has 1 +
        // 90 · 4 = 361.
        EXPECT_EQ(path.points().size(), std::size_t(1 + c.cycles * c.order));
        EXPECT_THAT(test::subpathVertices(path),
                    test::polylinesNear(test::subpathVertices(walk(c.order, c.usedAngle, c.cycles,
                                                                   shuffledFront(c.order, c.reversedCount, c.seed))),
                                        1e-6));
        EXPECT_THAT(path.points().back(), test::pointNear(path.points().front(), 1e-6));
    }
}

TEST(SpirolateralTest, TheSeedChoosesOnlyTheReversedSegments) {
    EXPECT_EQ(test::pathDigest(test::draw(spirolateral(9, 80, 3, 5))),
              test::pathDigest(test::draw(spirolateral(9, 80, 3, 5))));
    EXPECT_NE(test::pathDigest(test::draw(spirolateral(9, 80, 3, 5))),
              test::pathDigest(test::draw(spirolateral(9, 80, 3, 6))));
    // With no reversals the seed has nothing to choose, so different seeds must give the same
    // figure.
    EXPECT_EQ(test::pathDigest(test::draw(spirolateral(9, 80, 0, 5))),
              test::pathDigest(test::draw(spirolateral(9, 80, 0, 6))));
    // A negative seed is taken by its bit pattern.
    EXPECT_FALSE(test::draw(spirolateral(9, 80, 3, -1)).isEmpty());
}

TEST(SpirolateralTest, WalksAreCappedAndDegenerateOnesDrawNothing) {
    // A net turn of 37° shares no factor with 360, so closing takes 360 cycles, or 1 + 37 · 360 =
    // 13,321 points. The path stops at kMaxPoints.
    EXPECT_EQ(test::draw(spirolateral(37, 1, 0)).points().size(), SpirolateralEngine::kMaxPoints);
    // Neither the list of segments nor the shuffle can be made in full for such an order, so the
    // limit has to take effect before that work starts.
    EXPECT_EQ(test::draw(spirolateral(INT64_MAX, 170, INT64_MAX, 1)).points().size(), SpirolateralEngine::kMaxPoints);
    // INT64_MAX is 7 mod 360: a net turn of 49°, closing after 360 cycles, without the product overflowing.
    EXPECT_EQ(test::draw(spirolateral(7, INT64_MAX, 0)).points().size(), 1u + 7 * 360);
    // A negative number of reversals counts as none. The 72 in the expected size is the number of
    // cycles, not the angle: 5 · 72° is a full turn, so 73° is used, and the remaining 5° closes
    // after 360 / 5 = 72 cycles.
    EXPECT_EQ(test::draw(spirolateral(5, 72, -3)).points().size(), 1u + 5 * 72);
    // With order 360 the net turn is a multiple of 360° for every whole angle, so raising the
    // angle cannot make the figure close and nothing is drawn.
    for (const SpirolateralConfig& config : {spirolateral(0, 90, 0), spirolateral(-5, 90, 0), spirolateral(360, 7, 0)})
        EXPECT_TRUE(test::draw(config).isEmpty()) << config.toJson().dump();
    EXPECT_TRUE(test::draw(spirolateral(5, 72, 0), {0, 0, 0, 100}).isEmpty());
    EXPECT_TRUE(spirolateral(5, 72, 0).makeEngine()->generatePath(kSpirolateralArea, test::cancelledToken()).isEmpty());
}

TEST(SpirolateralTest, CodesFiveWholeNumbersInBothModes) {
    SpirolateralConfig config = spirolateral(13, 77, 20, -12);
    config.parameterMode = ParameterMode::formula;
    // Twenty reversals are more than the thirteen segments, and the document keeps the number as
    // entered.
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "formula", "order": 13, "angleDegrees": 77,
        "reversalCount": 20, "seed": -12})"));
    EXPECT_EQ(test::reloaded(config), config);
    // A fraction is rejected, not rounded to a whole angle.
    EXPECT_ANY_THROW(test::decoded<SpirolateralConfig>(test::jsonWith(config, {{"angleDegrees", 90.5}})));
    for (const char* key : {"parameterMode", "order", "angleDegrees", "reversalCount", "seed"}) {
        JsonValue json = config.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<SpirolateralConfig>(json)) << key;
    }
}

TEST(SpirolateralTest, ModesShareRowsAndEngineAndRandomisingKeepsTheMode) {
    SpirolateralConfig config = spirolateral(6, 72, 1, 311);
    const auto design = config.schema();
    config.parameterMode = ParameterMode::formula;
    EXPECT_EQ(test::pathDigest(test::draw(config)), test::pathDigest(test::draw(spirolateral(6, 72, 1, 311))));
    EXPECT_FALSE(design.showsModeSwitcher);
    ASSERT_EQ(design.designDescriptors.size(), 4u);
    EXPECT_EQ(design.formulaDescriptors.size(), 4u);
    EXPECT_EQ(design.designDescriptors[3].id, "seed");

    auto random = test::ScriptedRandomSource::at({0, 1, 0.5, 1});
    config.randomize(random);
    EXPECT_EQ(config, [] {
        // The shares 0, 1, 0.5 and 1 give order 3, angle 150, two reversals and seed 999,999. The
        // mode is set in the expected value too, because the draw must leave it on formula.
        SpirolateralConfig expected = spirolateral(3, 150, 2, 999'999);
        expected.parameterMode = ParameterMode::formula;
        return expected;
    }());
}

}  // namespace
}  // namespace penloom
