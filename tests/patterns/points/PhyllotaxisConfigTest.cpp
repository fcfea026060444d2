/*
 * Checks a spiral of elements from stored JSON to drawn path. Most configurations come from
 * default JSON with a few members replaced and decoded again, so the limits applied on opening are
 * part of what is tested. Expected coordinates follow from fitting the spiral into a 100 by 200
 * area around its centre (50, 100).
 */
#include "Penloom/patterns/points/PhyllotaxisConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

constexpr platform::Rect kPhyllotaxisArea{0, 0, 100, 200};

PhyllotaxisConfig openedPhyllotaxis(std::initializer_list<std::pair<std::string_view, platform::JsonValue>> members) {
    return test::decoded<PhyllotaxisConfig>(test::jsonWith(PhyllotaxisConfig{}, members));
}

// The expected distances 0, 20 and 40 for elements 0, 1 and 4 fit scaling · √n at 10 units each.
// The half-lengths 2, 4 and 10 grow as (n + 1) / 5, so the last element ends at 2 · √4 + 1 = 5
// units, which is the 50 from the centre to the right edge.
TEST(PhyllotaxisConfigTest, ElementsSpiralOutwardsUntilTheLastTouchesTheShorterSide) {
    const PhyllotaxisConfig config = openedPhyllotaxis({{"parameterMode", "formula"},
                                                        {"count", 5},
                                                        {"scaling", 2},
                                                        {"angle", 90},
                                                        {"elementSize", 1},
                                                        {"element", "line"},
                                                        {"sizeScale", 1}});
    const auto lines = test::subpathVertices(test::draw(config, kPhyllotaxisArea));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_THAT(lines[0], test::polylineNear({{48, 100}, {52, 100}}));
    EXPECT_THAT(lines[1], test::polylineNear({{50, 116}, {50, 124}}));
    EXPECT_THAT(lines[4], test::polylineNear({{80, 100}, {100, 100}}));
}

TEST(PhyllotaxisConfigTest, ASingleElementSitsAtTheCentre) {
    const PhyllotaxisConfig config =
        openedPhyllotaxis({{"parameterMode", "formula"}, {"count", 1}, {"scaling", 4}, {"elementSize", 1}});
    // A lone element is not enlarged to fill the area: its half-size of 10 is 50 / (4 + 1), with
    // the scaling still counted in the fit.
    EXPECT_THAT(test::draw(config, kPhyllotaxisArea).boundingBox(), test::rectNear({40, 90, 20, 20}));
}

TEST(PhyllotaxisConfigTest, DegenerateOversizedOrCancelledHeadsDrawNothing) {
    // The bad counts need formula mode, because opening moves a design count into its limits
    // before it can reach the engine.
    for (const PhyllotaxisConfig& config :
         {openedPhyllotaxis({{"scaling", 0}}), openedPhyllotaxis({{"scaling", 1e308}}),
          openedPhyllotaxis({{"parameterMode", "formula"}, {"count", 0}}),
          openedPhyllotaxis({{"parameterMode", "formula"}, {"count", kMaxElementCount + 1}})})
        EXPECT_TRUE(test::draw(config).isEmpty()) << config.toJson().dump();
    EXPECT_TRUE(PhyllotaxisConfig{}.makeEngine()->generatePath(kPhyllotaxisArea, test::cancelledToken()).isEmpty());
}

TEST(PhyllotaxisConfigTest, OpeningLimitsOnlyTheDesignCount) {
    for (const auto& [stored, design] : {std::pair{5, 10}, {3000, 2000}}) {
        // One stored count fills both sets: the formula set keeps 5 or 3000 as it is, while the
        // design set, drawn by default, gets 10 or 2000.
        const PhyllotaxisConfig config = openedPhyllotaxis({{"count", stored}});
        EXPECT_EQ(config.formulaCount, stored);
        EXPECT_EQ(test::draw(config).subpathCount(), static_cast<std::size_t>(design));
    }
}

TEST(PhyllotaxisConfigTest, RandomisingChangesTheDesignSetAndOnlyTheActiveSetIsSaved) {
    PhyllotaxisConfig config;
    auto random = test::ScriptedRandomSource::at({0, 1, 1, 1});
    config.randomize(random);
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({"parameterMode": "design", "count": 100, "scaling": 15,
        "angle": 145, "elementSize": 4, "element": "circle", "sizeScale": 0})"));
    // Switching the mode makes the other set the saved one; it must still equal an untouched
    // configuration's.
    config.parameterMode = ParameterMode::formula;
    EXPECT_EQ(config.toJson(), test::jsonWith(PhyllotaxisConfig{}, {{"parameterMode", "formula"}}));
}

}  // namespace
}  // namespace penloom
