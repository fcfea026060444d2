/*
 * Checks the rows that RidgelineSectionRows builds from a ridgeline configuration: which appear
 * for each data source, how the mode relabels them, and what its pickers write back. Rows are a
 * snapshot of the configuration at the time of the call, so the helpers build them anew after each
 * change. Edits go the other way, through a picker's selectedIndex field onto a record over the
 * same configuration. Rows are found by id, which for many of them is a localization key.
 */
#include "Penloom/inspector/model/RidgelineSectionRows.h"

#include "Penloom/patterns/multiline/RidgelineConfig.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

std::vector<std::string> ids(const ParameterDescriptors& rows) {
    std::vector<std::string> result;
    for (const ParameterDescriptor& row : rows)
        result.push_back(row.id);
    return result;
}

/// The rows below the type picker.
std::vector<std::string> sourceRowIds(const RidgelineConfig& config) {
    // Skips the mode, source and type pickers that head the list of a procedural source. A table
    // source has only the first two, so this helper must not be used with one.
    std::vector<std::string> all = ids(RidgelineSectionRows::sourceRows(config));
    return {all.begin() + 3, all.end()};
}

// The result refers into the given list, so the caller must keep that list in a variable while
// using it. An unknown id throws, which fails the test with the id in the message.
const ParameterDescriptor& row(const ParameterDescriptors& rows, std::string_view id) {
    for (const ParameterDescriptor& candidate : rows)
        if (candidate.id == id)
            return candidate;
    throw std::runtime_error("no row " + std::string(id));
}

// Acts as the user choosing an entry of a menu. The rows are rebuilt on every call because they
// depend on the source: the style picker, for one, exists only for noise, and picking it for
// another source throws. The mode row is a Picker and not a MenuPicker, so it cannot be reached
// through here.
void pick(RidgelineConfig& config, std::string_view id, int index) {
    const ParameterDescriptors rows = RidgelineSectionRows::sourceRows(config);
    const auto& picker = std::get<ParameterDescriptor::MenuPicker>(row(rows, id).control);
    picker.selectedIndex.set(RecordRef(config), index);
}

constexpr std::string_view kStyle = "Inspector.Pattern.ridgelineStyleLabel";
constexpr std::string_view kVariation = "Inspector.Pattern.ridgelineVariationLabel";
constexpr std::string_view kSource = "Inspector.Pattern.ridgelineSourceLabel";
constexpr std::string_view kType = "Inspector.Pattern.ridgelineProceduralTypeLabel";

// The noise styles differ in two rows: worley has neither octaves nor persistence, ridged has
// octaves only, perlin and billow have both. Waves are the one source here without a variation
// row.
TEST(RidgelineSectionRowsTest, EachSourceShowsItsOwnRows) {
    struct Case {
        RidgelineSource source;
        std::vector<std::string> rows;
    };
    const std::string pulseCount = "Inspector.Pattern.ridgelinePulseCountLabel";
    const std::string pulseWidth = "Inspector.Pattern.ridgelinePulseWidthLabel";
    const std::string frequency = "Inspector.Pattern.ridgelineWaveFrequencyLabel";
    const std::string harmonics = "Inspector.Pattern.ridgelineWaveHarmonicsLabel";
    const std::string step = "Inspector.Pattern.ridgelineWalkStepSizeLabel";
    const std::string style(kStyle), variation(kVariation);
    const std::vector<Case> cases = {
        {RidgelineSource::noise(NoiseStyle::worley), {style, "horizontalScale", "rowCorrelation", variation}},
        {RidgelineSource::noise(NoiseStyle::ridged), {style, "horizontalScale", "rowCorrelation", "octaves", variation}},
        {RidgelineSource::noise(NoiseStyle::perlin),
         {style, "horizontalScale", "rowCorrelation", "octaves", "persistence", variation}},
        {RidgelineSource::noise(NoiseStyle::billow),
         {style, "horizontalScale", "rowCorrelation", "octaves", "persistence", variation}},
        {{.kind = RidgelineSourceKind::pulses}, {pulseCount, pulseWidth, "rowCorrelation", variation}},
        {{.kind = RidgelineSourceKind::waves}, {frequency, harmonics, "rowCorrelation"}},
        {{.kind = RidgelineSourceKind::randomWalk}, {step, "rowCorrelation", variation}},
    };
    for (const Case& each : cases) {
        RidgelineConfig config;
        config.source = each.source;
        SCOPED_TRACE(std::string(platform::caseName(each.source.kind)));
        EXPECT_EQ(sourceRowIds(config), each.rows);
        EXPECT_FALSE(RidgelineSectionRows::showsTableBlock(config));
        // Seven geometry rows for each procedural source, against the five listed for a table in
        // the next test.
        EXPECT_EQ(ids(RidgelineSectionRows::geometryRows(config)).size(), 7u);
    }
}

// The asset has no file name and no rows, so the table block must show for a placeholder too,
// before anything is imported.
TEST(RidgelineSectionRowsTest, ATableSourceHasNoProceduralRowsAndNoCounts) {
    RidgelineConfig config;
    config.source = RidgelineSource::custom(RidgelineDataAsset(platform::Uuid::random(), {}));
    EXPECT_EQ(ids(RidgelineSectionRows::sourceRows(config)),
              (std::vector<std::string>{"Inspector.Pattern.modeLabel", std::string(kSource)}));
    EXPECT_TRUE(RidgelineSectionRows::showsTableBlock(config));
    EXPECT_EQ(ids(RidgelineSectionRows::geometryRows(config)),
              (std::vector<std::string>{"divider", "Inspector.Pattern.ridgelineAmplitudeLabel",
                                        "Inspector.Pattern.ridgelineRowSpacingLabel",
                                        "Inspector.Pattern.ridgelineWidthFractionLabel",
                                        "Inspector.Pattern.ridgelineOcclusionLabel"}));
}

TEST(RidgelineSectionRowsTest, TheModeRelabelsRowsInPlaceAndConvertsNothing) {
    RidgelineConfig config;
    config.source = RidgelineSource::noise(NoiseStyle::perlin);
    config.horizontalScale = 3.25;
    // Builds the rows from the configuration as it is at each call, so the second call sees the
    // mode set in between. The label is returned by value because the rows end with the lambda.
    const auto label = [&config] {
        const ParameterDescriptors rows = RidgelineSectionRows::sourceRows(config);
        return std::get<ParameterDescriptor::DoubleSlider>(row(rows, "horizontalScale").control).label;
    };
    const std::string designLabel = label();
    const ParameterDescriptors rows = RidgelineSectionRows::sourceRows(config);
    // Index 1 is the formula mode. The record wraps the configuration itself, so the write lands
    // there, while the rows built before it keep their old labels.
    std::get<ParameterDescriptor::Picker>(row(rows, "Inspector.Pattern.modeLabel").control)
        .selectedIndex.set(RecordRef(config), 1);
    EXPECT_EQ(config.parameterMode, ParameterMode::formula);
    // The row is still found under the same id; only its label has changed, and the value 3.25
    // stays as it was.
    EXPECT_NE(label(), designLabel);
    EXPECT_DOUBLE_EQ(config.horizontalScale, 3.25);
}

// Runs as one chain in which each pick starts from the result of the one before, so the steps
// cannot be reordered. In the type menu 0 is noise, 1 waves and 2 pulses; in the source menu 0 is
// procedural and 1 a table.
TEST(RidgelineSectionRowsTest, PickersChangeTheSourceAsTheUserExpects) {
    RidgelineConfig config;
    config.source = RidgelineSource::noise(NoiseStyle::billow);
    config.pulseCount = 7;

    // Choosing noise again keeps its style; another type keeps every parameter.
    pick(config, kType, 0);
    // Billow is used because a new choice of noise gives perlin; a pick that reset the style would
    // show here.
    EXPECT_EQ(config.source, RidgelineSource::noise(NoiseStyle::billow));
    pick(config, kType, 2);
    EXPECT_EQ(config.source.kind, RidgelineSourceKind::pulses);
    EXPECT_EQ(config.pulseCount, 7);
    pick(config, kType, 1);
    EXPECT_EQ(config.source.kind, RidgelineSourceKind::waves);
    pick(config, kType, 0);
    // Coming from waves, noise starts with perlin: the billow style from before the change of type
    // is not remembered.
    EXPECT_EQ(config.source, RidgelineSource::noise(NoiseStyle::perlin));
    pick(config, kStyle, 2);
    EXPECT_EQ(config.source, RidgelineSource::noise(NoiseStyle::ridged));

    // A table source starts as a placeholder; choosing it again keeps the import.
    pick(config, kSource, 1);
    ASSERT_EQ(config.source.kind, RidgelineSourceKind::custom);
    EXPECT_TRUE(config.source.asset.originalFilename.empty());
    const RidgelineSource table = RidgelineSource::custom(RidgelineDataAsset::imported("hills.csv", "1,2\n3,4\n"));
    config.source = table;
    pick(config, kSource, 1);
    // A pick that built a new placeholder would lose the two imported rows.
    EXPECT_TRUE(config.source.asset.hasSameContent(table.asset));
    pick(config, kSource, 0);
    // Leaving the table gives perlin noise, although the style before it was ridged.
    EXPECT_EQ(config.source, RidgelineSource::noise(NoiseStyle::perlin));
}

}  // namespace
}  // namespace penloom
