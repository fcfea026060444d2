/*
 * Checks how the polygon mandala config is saved, read, shown as rows, edited and randomised. The
 * common thread is rounding: saving, slider setters and random draws must agree on the same steps,
 * so that a config edited or drawn in the program equals itself after a reload. Design and formula
 * mode differ in the rows they show, while the engine built from the same values is the same. Two
 * small helpers read the schema rows, one by order and one by id.
 */
#include "Penloom/engines/shapes/PolygonMandalaEngine.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/shapes/PolygonMandalaConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using platform::JsonValue;

// Keeps the order of the rows, so a comparison also checks their sequence. The ids are copied,
// which lets the result outlive a temporary list of rows.
std::vector<std::string> rowIds(const ParameterDescriptors& rows) {
    std::vector<std::string> ids;
    for (const ParameterDescriptor& row : rows)
        ids.push_back(row.id);
    return ids;
}

// A row with this id must exist, because the iterator from the search is dereferenced without a
// comparison to the end. The reference points into `rows`, which has to outlive it.
const ParameterDescriptor& rowNamed(const ParameterDescriptors& rows, std::string_view id) {
    return *std::ranges::find(rows, id, &ParameterDescriptor::id);
}

TEST(PolygonMandalaConfigTest, IsSavedRoundedHalvesAwayFromZero) {
    PolygonMandalaConfig config;
    // Ties move away from zero on both sides: 2.125 becomes 2.13 and -2.125 becomes -2.13. The
    // polygon radius and the rotation offset are saved as whole numbers, so 20.5 becomes 21 and
    // -44.5 becomes -45.
    config.subAngleStepDegrees = 2.125;
    config.subRotStepDegrees = -2.125;
    config.polygonRadius = 20.5;
    config.rotationOffsetDegrees = -44.5;
    config.subRadiusStep = 0.005;
    const JsonValue json = config.toJson();
    EXPECT_EQ(json, JsonValue::parse(R"({"parameterMode": "design", "mainCount": 8, "subCount": 12,
        "polygonSides": 6, "polygonRadius": 21, "mainRadius": 40, "subAngleStepDegrees": 2.13,
        "subRotStepDegrees": -2.13, "subRadiusStep": 0.01, "polygonRadiusStep": -1, "rotationOffsetDegrees": -45})"));
    // Reading the rounded values and saving them again must change nothing.
    EXPECT_EQ(test::decoded<PolygonMandalaConfig>(json).toJson(), json);
}

TEST(PolygonMandalaConfigTest, EveryKeyIsRequired) {
    for (const std::string_view key :
         {"parameterMode", "mainCount", "subCount", "polygonSides", "polygonRadius", "mainRadius",
          "subAngleStepDegrees", "subRotStepDegrees", "subRadiusStep", "polygonRadiusStep", "rotationOffsetDegrees"}) {
        JsonValue json = PolygonMandalaConfig{}.toJson();
        json.remove(key);
        EXPECT_ANY_THROW((void)test::decoded<PolygonMandalaConfig>(json)) << key;
    }
    // An unknown mode name is an error; it does not fall back to design.
    EXPECT_ANY_THROW((void)test::decoded<PolygonMandalaConfig>(test::jsonWith(PolygonMandalaConfig{}, {{"parameterMode", "both"}})));
}

TEST(PolygonMandalaConfigTest, RoundTripsWithItsModeAndValuesOnTheirSteps) {
    PolygonMandalaConfig config;
    config.parameterMode = ParameterMode::formula;
    // 500 lies far above 12, the highest count that randomising gives below, and still has to
    // survive the reload. The two angles already lie on their saved steps, otherwise rounding
    // would break the equality.
    config.mainCount = 500;
    config.subAngleStepDegrees = -7.25;
    config.rotationOffsetDegrees = 135;
    EXPECT_EQ(test::reloaded(config), config);
}

TEST(PolygonMandalaConfigTest, DesignModeShowsTheSharedRowsAndFormulaModeTheStepsFirst) {
    const std::vector<std::string> shared = {"mainCount", "subCount", "polygonSides", "polygonRadius", "mainRadius"};
    const std::vector<std::string> steps = {"subAngleStepDegrees", "subRotStepDegrees", "subRadiusStep",
                                            "polygonRadiusStep", "rotationOffsetDegrees"};
    const ParameterSchema schema = PolygonMandalaConfig{}.schema();
    EXPECT_TRUE(schema.showsModeSwitcher);
    EXPECT_EQ(rowIds(schema.descriptors(ParameterMode::design)), shared);
    // Formula mode puts its own five rows in front of the five that design mode shows.
    std::vector<std::string> formula = steps;
    formula.insert(formula.end(), shared.begin(), shared.end());
    EXPECT_EQ(rowIds(schema.descriptors(ParameterMode::formula)), formula);
}

TEST(PolygonMandalaConfigTest, BothModesBuildTheSameEngine) {
    PolygonMandalaConfig design;
    PolygonMandalaConfig formula = design;
    formula.parameterMode = ParameterMode::formula;
    // The casts compare the engines through their parameter base. The configs differ in their mode
    // alone, so equality shows that the mode leaves no trace in those values.
    EXPECT_EQ(static_cast<const PolygonMandalaParameters&>(test::engineOf<PolygonMandalaEngine>(design)),
              static_cast<const PolygonMandalaParameters&>(test::engineOf<PolygonMandalaEngine>(formula)));
}

TEST(PolygonMandalaConfigTest, SlidersSetValuesOnTheStepsThatADocumentKeeps) {
    const ParameterSchema schema = PolygonMandalaConfig{}.schema();
    const ParameterDescriptors rows = schema.descriptors(ParameterMode::formula);
    // The two tables are paired by index, so an entry added to one needs its partner at the same
    // place in the other.
    const std::pair<std::string_view, double> cases[] = {
        {"polygonRadius", 20.5}, {"mainRadius", 33.4}, {"subAngleStepDegrees", 2.125}, {"rotationOffsetDegrees", -44.5}};
    const std::pair<std::string_view, double> expected[] = {
        {"polygonRadius", 21}, {"mainRadius", 33}, {"subAngleStepDegrees", 2.13}, {"rotationOffsetDegrees", -45}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        PolygonMandalaConfig config;
        // The row must hold a DoubleSlider, as std::get throws for another kind of control.
        const auto& slider = std::get<ParameterDescriptor::DoubleSlider>(rowNamed(rows, cases[i].first).control);
        // The setter does the rounding itself: 33.4 is held as 33 at once. If it kept the raw
        // number, saving would round it and the reloaded config would differ.
        slider.field.set(config, cases[i].second);
        EXPECT_DOUBLE_EQ(slider.field.get(config), expected[i].second) << cases[i].first;
        EXPECT_EQ(test::reloaded(config), config) << cases[i].first;
    }
}

TEST(PolygonMandalaConfigTest, RandomisingDrawsWithinItsRangesOnTheStoredSteps) {
    PolygonMandalaConfig config;
    config.parameterMode = ParameterMode::formula;
    // Ten values for ten numbers. The results follow the order of the saved keys: 0.2 leads to a
    // polygon radius of 24 and 0.3 to a main radius of 38, while the zeros give the low ends.
    auto lowest = test::ScriptedRandomSource::at({0, 0, 0, 0.2, 0.3, 0, 0, 0, 0, 0});
    config.randomize(lowest);
    EXPECT_EQ(config.parameterMode, ParameterMode::formula);
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "formula", "mainCount": 4, "subCount": 4,
        "polygonSides": 3, "polygonRadius": 24, "mainRadius": 38, "subAngleStepDegrees": -10,
        "subRotStepDegrees": -10, "subRadiusStep": -2, "polygonRadiusStep": -1.5, "rotationOffsetDegrees": -180})"));
    EXPECT_EQ(test::reloaded(config), config);
    // The same config is drawn again, so the high ends have to replace the earlier results:
    // mainCount goes from 4 to 12 and the rotation offset from -180 to 180.
    auto highest = test::ScriptedRandomSource::at({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    config.randomize(highest);
    EXPECT_EQ(config.mainCount, 12);
    EXPECT_EQ(config.subCount, 20);
    EXPECT_EQ(config.polygonSides, 12);
    EXPECT_EQ(config.subAngleStepDegrees, 10);
    EXPECT_EQ(config.rotationOffsetDegrees, 180);
}

}  // namespace
}  // namespace penloom
