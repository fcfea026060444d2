/*
 * Tests the rows that connect inspector controls to configuration fields. A row holds a control
 * variant, and the control holds bindings that read or write a configuration passed in at call
 * time; no row is tied to one instance. The tests therefore build a row, take out its control with
 * std::get and apply it to a local configuration. The last test checks how a schema joins its row
 * groups for a mode.
 */
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "tests/patterns/SampleConfig.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using Row = ParameterDescriptor;
using test::SampleConfig;
using testing::ElementsAre;

constexpr const char* kLabelKey = "Inspector.Pattern.baseLabel";

TEST(ParameterDescriptorTest, RowsEditStoredNestedAndComputedFields) {
    SampleConfig config;
    // A computed binding: setting 25 stores 0.25 in the gap, and reading multiplies back to 25.
    const FieldBinding<double> percentage([](const SampleConfig& sample) { return sample.gap * 100; },
                                          [](SampleConfig& sample, double value) { sample.gap = value / 100; });
    const Row nested = rows::doubleSlider(kLabelKey, {&SampleConfig::hatching, &SampleConfig::Hatching::angle}, {0, 90},
                                          NumberFormat{0, "°"});
    const Row minMax = rows::intMinMax(kLabelKey, "no.such.key", &SampleConfig::count, &SampleConfig::seed, {0, 9});
    // A reference is fine here because the row is a named variable. Where a test takes the control
    // out of a temporary row, it copies it, since a reference would dangle.
    const auto& pair = std::get<Row::IntMinMax>(minMax.control);

    percentage.set(config, 25);
    std::get<Row::DoubleSlider>(nested.control).field.set(config, 60);
    std::get<Row::Toggle>(rows::toggle(kLabelKey, &SampleConfig::closed).control).field.set(config, true);
    pair.minField.set(config, 4);
    pair.maxField.set(config, 8);

    EXPECT_EQ(std::tuple(config.gap, config.hatching.angle, config.closed, config.count, config.seed),
              std::tuple(0.25, 60, true, 4, 8));
    EXPECT_EQ(percentage.get(config), 25);
    EXPECT_EQ(pair.minLabel, "Base");
    // A label key without a translation is shown as it stands.
    EXPECT_EQ(pair.maxLabel, "no.such.key");
}

TEST(ParameterDescriptorTest, AnIntegerSliderWritesTheNearestWholeNumberInItsRange) {
    const auto slider = std::get<Row::IntSlider>(rows::intSlider(kLabelKey, &SampleConfig::count, {-5, 5}).control);
    // Halves round away from zero, so 2.5 gives 3 and −2.5 gives −3. The range has to be applied
    // before the conversion to int, because converting 1e300 directly is undefined; NaN ends at 0.
    const std::pair<double, int> cases[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {1e300, 5}, {-6, -5}, {test::kNaN, 0}};
    for (const auto& [position, expected] : cases) {
        SampleConfig config;
        slider.setNearest(config, position);
        EXPECT_EQ(config.count, expected) << position;
    }
    // A plain slider has no text function, which differs from the variation row, whose function
    // exists and returns an empty string.
    EXPECT_FALSE(slider.displayValue);
}

TEST(ParameterDescriptorTest, TheVariationRowHidesItsNumber) {
    const auto slider = std::get<Row::IntSlider>(rows::variation(&SampleConfig::seed).control);
    EXPECT_EQ(slider.range, (platform::ClosedRange<int>{0, 999'999}));
    EXPECT_EQ(slider.displayValue(SampleConfig{}), "");
}

TEST(ParameterDescriptorTest, APickerOffersTheCasesOfAnEnumeration) {
    const auto menu = std::get<Row::MenuPicker>(rows::menuPicker(kLabelKey, &TrochoidConfig::trochoidType).control);
    TrochoidConfig config;
    // The index follows the order of the enumeration's cases, so reordering them changes what a
    // menu position selects.
    menu.selectedIndex.set(config, 1);
    EXPECT_THAT(menu.optionLabels, ElementsAre("Hypotrochoid", "Epitrochoid"));
    EXPECT_EQ(config.trochoidType, TrochoidType::epitrochoid);
    EXPECT_EQ(menu.selectedIndex.get(config), 1);
}

TEST(ParameterDescriptorTest, VisibilityFollowsTheConfiguration) {
    const Row row = rows::divider().visibleWhen(&SampleConfig::closed);
    SampleConfig config;
    EXPECT_TRUE(rows::divider().isVisible(config));
    // The condition is evaluated against the configuration at each call, so the same row appears
    // once the field changes.
    EXPECT_FALSE(row.isVisible(config));
    config.closed = true;
    EXPECT_TRUE(row.isVisible(config));
}

TEST(ParameterDescriptorTest, ARowRefusesAConfigurationOfAnotherType) {
    TrochoidConfig other;
    // Bindings accept configurations of any type and check the type when used, so a mismatch
    // throws instead of writing into the wrong object.
    EXPECT_THROW(FieldBinding<double>(&SampleConfig::gap).set(other, 1), std::bad_cast);
}

TEST(ParameterSchemaTest, ShowsVariantThenActiveThenSharedRows) {
    const ParameterSchema schema{
        .variantDescriptors = {rows::sectionHeader("variant")},
        .designDescriptors = {rows::sectionHeader("design")},
        .formulaDescriptors = {rows::sectionHeader("formula")},
        .sharedDescriptors = {rows::sectionHeader("shared")},
    };
    const auto titles = [&](ParameterMode mode) {
        std::vector<std::string> list;
        for (const Row& row : schema.descriptors(mode))
            list.push_back(std::get<Row::SectionHeader>(row.control).title);
        return list;
    };
    EXPECT_THAT(titles(ParameterMode::design), ElementsAre("variant", "design", "shared"));
    EXPECT_THAT(titles(ParameterMode::formula), ElementsAre("variant", "formula", "shared"));
    EXPECT_TRUE(SampleConfig{}.schema().descriptors(ParameterMode::design).empty());
}

}  // namespace
}  // namespace penloom
