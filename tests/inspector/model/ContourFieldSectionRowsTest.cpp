/*
 * Checks which rows the contour field section offers for each source and parameter mode, and under
 * which labels. The row builder lists rows for a configuration, and the form model then picks the
 * visible ones, so the tests look at both the full list and the filtered one. Labels and menu
 * options may change with the mode or the source, while the row identities stay the same from one
 * mode to the other.
 */
#include "Penloom/inspector/model/ContourFieldSectionRows.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/inspector/model/SchemaFormModel.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace penloom {
namespace {

using Source = ContourFieldSource;

// Gives the ids of the visible rows in the order of the form. The visibility test returns indices
// into the full row list, which therefore has to be the same list that the ids are read from.
std::vector<std::string> shownIds(const ContourFieldConfig& config) {
    const ParameterDescriptors rows = ContourFieldSectionRows::rows(config);
    std::vector<std::string> ids;
    for (const std::size_t index : SchemaFormModel::visibleRows(rows, RecordView(config)))
        ids.push_back(rows[index].id);
    return ids;
}

// Returns a copy, so callers may pass a temporary row list. A missing id throws, which fails the
// test with the id in its message instead of dereferencing the end of the list.
ParameterDescriptor rowWithId(const ParameterDescriptors& rows, std::string_view id) {
    const auto found = std::ranges::find(rows, id, &ParameterDescriptor::id);
    if (found == rows.end())
        throw std::runtime_error("no row " + std::string(id));
    return *found;
}

TEST(ContourFieldSectionRowsTest, EachSourceAndModeShowsItsRows) {
    // The expected ids are put together from parts in display order: these two rows open the form
    // for every source, then come the rows of the source, the levels and, last, the variation.
    const std::vector<std::string> head = {"Inspector.Pattern.modeLabel", "Inspector.Pattern.contourFieldSourceLabel"};
    const std::vector<std::string> levels = {"Inspector.Pattern.contourFieldLevelCountLabel",
                                             "Inspector.Pattern.contourFieldLevelDistributionLabel"};
    // These three rows appear in formula mode alone, between the levels and the variation row.
    const std::vector<std::string> formula = {"Inspector.Pattern.contourFieldGridResolutionLabel",
                                              "Inspector.Pattern.contourFieldMinLengthLabel",
                                              "Inspector.Pattern.contourFieldSimplifyLabel"};
    // Only the three Perlin sources differ between the modes here: formula mode adds the
    // persistence row.
    const struct {
        Source source;
        std::vector<std::string> design;
        std::vector<std::string> formula;
    } cases[] = {
        {Source::perlin,
         {"perlinFrequency", "perlinOctaves"},
         {"perlinFrequency", "perlinOctaves", "perlinPersistence"}},
        {Source::ridgedPerlin,
         {"perlinFrequency", "perlinOctaves"},
         {"perlinFrequency", "perlinOctaves", "perlinPersistence"}},
        {Source::warpedPerlin,
         {"perlinFrequency", "perlinOctaves"},
         {"perlinFrequency", "perlinOctaves", "perlinPersistence"}},
        {Source::waves, {"waveFrequency"}, {"waveFrequency"}},
        {Source::metaballs, {"pointCount"}, {"pointCount"}},
        {Source::distancePoints, {"pointCount"}, {"pointCount"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(platform::caseName(entry.source));
        // A new configuration starts in design mode, which the first expectation relies on. For
        // waves that makes 2 + 1 + 2 + 1 = 6 rows.
        ContourFieldConfig config;
        config.source = entry.source;
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), entry.design.begin(), entry.design.end());
        expected.insert(expected.end(), levels.begin(), levels.end());
        expected.push_back("Inspector.Pattern.truchetVariationLabel");
        // Comparing whole vectors checks the order as well as the presence of the rows.
        EXPECT_EQ(shownIds(config), expected);

        // The same configuration now changes mode alone. For waves the count grows by the three
        // formula rows to 9.
        config.parameterMode = ParameterMode::formula;
        expected = head;
        expected.insert(expected.end(), entry.formula.begin(), entry.formula.end());
        expected.insert(expected.end(), levels.begin(), levels.end());
        expected.insert(expected.end(), formula.begin(), formula.end());
        expected.push_back("Inspector.Pattern.truchetVariationLabel");
        EXPECT_EQ(shownIds(config), expected);
    }
}

TEST(ContourFieldSectionRowsTest, LabelsFollowTheModeAndTheSourceUnderStableIdentities) {
    // Looks the row up in the full list, so it also finds rows that the current source hides.
    // std::get throws if the row is not an integer slider.
    const auto labelOf = [](const ContourFieldConfig& config, std::string_view id) {
        const ParameterDescriptor row = rowWithId(ContourFieldSectionRows::rows(config), id);
        return std::get<ParameterDescriptor::IntSlider>(row.control).label;
    };
    const auto optionsOf = [](const ContourFieldConfig& config) {
        const ParameterDescriptor row =
            rowWithId(ContourFieldSectionRows::rows(config), "Inspector.Pattern.contourFieldLevelDistributionLabel");
        return std::get<ParameterDescriptor::MenuPicker>(row.control).optionLabels;
    };
    ContourFieldConfig config;
    EXPECT_EQ(labelOf(config, "perlinOctaves"), localizedString("Inspector.Pattern.contourFieldDetailLabel"));
    EXPECT_EQ(optionsOf(config), (std::vector{localizedString("Pattern.ContourLevelDistribution.linear"),
                                              localizedString("Pattern.ContourLevelDistribution.adaptive")}));
    // The two sources share the row pointCount and only its label tells them apart.
    config.source = Source::metaballs;
    EXPECT_EQ(labelOf(config, "pointCount"), localizedString("Inspector.Pattern.contourFieldMetaballCountLabel"));
    config.source = Source::distancePoints;
    EXPECT_EQ(labelOf(config, "pointCount"), localizedString("Inspector.Pattern.contourFieldPointCountLabel"));

    // Taken in design mode, to be compared with the ids in formula mode for the same source.
    const std::vector<std::string> designIds = SchemaFormModel::rowIds(ContourFieldSectionRows::rows(config));
    config.parameterMode = ParameterMode::formula;
    // The source is still distancePoints, which does not show this row, yet its label follows the
    // mode.
    EXPECT_EQ(labelOf(config, "perlinOctaves"), localizedString("Inspector.Pattern.contourFieldPerlinOctavesLabel"));
    // Only the second option changes its name with the mode, from adaptive to quantile; the number
    // and order of the options hold.
    EXPECT_EQ(optionsOf(config), (std::vector{localizedString("Pattern.ContourLevelDistribution.linear"),
                                              localizedString("Pattern.ContourLevelDistribution.quantile")}));
    // The form updates its rows in place across a change of mode or source.
    EXPECT_EQ(SchemaFormModel::rowIds(ContourFieldSectionRows::rows(config)), designIds);
}

}  // namespace
}  // namespace penloom
