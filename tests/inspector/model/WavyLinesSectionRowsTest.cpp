/*
 * Compares the complete ordered list of visible wavy lines rows for each noise style, so a row
 * that is missing, added or moved fails the test.
 */
#include "Penloom/inspector/model/WavyLinesSectionRows.h"

#include "Penloom/patterns/lines/WavyLinesConfig.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

// Keeps section order and drops hidden rows; the ids include the divider, which is a row like the
// others.
std::vector<std::string> wavyLinesShownRows(const WavyLinesConfig& config) {
    std::vector<std::string> ids;
    for (const ParameterDescriptor& row : WavyLinesSectionRows::rows(config))
        if (row.isVisible(config))
            ids.push_back(row.id);
    return ids;
}

TEST(WavyLinesSectionRowsTest, TheOctavesRowStandsBeforeTheVariationForEveryStyleButWorley) {
    const std::vector<std::string> withoutOctaves = {
        "Inspector.Pattern.wavyLinesNoiseLabel",       "Inspector.Pattern.wavyLinesLineCountLabel",
        "Inspector.Pattern.wavyLinesSampleCountLabel", "noiseDivider",
        "Inspector.Pattern.wavyLinesAmplitudeLabel",   "Inspector.Pattern.wavyLinesFrequencyLabel",
        "Inspector.Pattern.wavyLinesFlowLabel",        "Inspector.Pattern.truchetVariationLabel"};
    for (const NoiseStyle style : platform::allCases<NoiseStyle>()) {
        SCOPED_TRACE(static_cast<int>(style));
        WavyLinesConfig config;
        config.noiseStyle = style;
        std::vector<std::string> expected = withoutOctaves;
        // Inserting at end() - 1 puts the octaves row between the flow row and the closing
        // variation row, making nine ids instead of eight; worley keeps the eight.
        if (style != NoiseStyle::worley)
            expected.insert(expected.end() - 1, "Inspector.Pattern.wavyLinesOctavesLabel");
        EXPECT_EQ(wavyLinesShownRows(config), expected);
    }
}

}  // namespace
}  // namespace penloom
