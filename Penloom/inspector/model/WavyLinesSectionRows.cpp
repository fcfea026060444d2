/*
 * Builds the inspector's list of controls for the wavy-lines pattern. Each row pairs a label key
 * with a binding to one WavyLinesConfig field, so the rows hold no pattern settings of their own.
 * Only the octaves row carries a condition, which reads the noise style that the first row edits.
 */
#include "Penloom/inspector/model/WavyLinesSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/lines/WavyLinesConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {

// The configuration goes unread, so the same list comes back for every configuration. The octaves
// row is in it even for Worley noise; its own condition decides whether it shows.
ParameterDescriptors WavyLinesSectionRows::rows(const PatternConfig&) {
    // The auto parameter lets one short helper take a pointer to any suitable member of
    // WavyLinesConfig.
    constexpr auto real = [](auto field) { return SectionFields<WavyLinesConfig>::real(field); };
    constexpr auto whole = [](auto field) { return SectionFields<WavyLinesConfig>::whole(field); };

    // The braces after a binding give the slider's range, such as 10 to 400 lines.
    return {
        rows::menuPicker("Inspector.Pattern.wavyLinesNoiseLabel", optionLabels<NoiseStyle>(),
                         FieldBinding<int>::of<WavyLinesConfig>(&WavyLinesConfig::noiseStyle)),
        rows::intSlider("Inspector.Pattern.wavyLinesLineCountLabel", whole(&WavyLinesConfig::lineCount), {10, 400}),
        rows::intSlider("Inspector.Pattern.wavyLinesSampleCountLabel", whole(&WavyLinesConfig::sampleCount), {20, 600}),
        rows::divider("noiseDivider"),
        // The amplitude stays in millimetres whatever the display unit: it is a noise depth, not a page length.
        rows::doubleSlider("Inspector.Pattern.wavyLinesAmplitudeLabel", real(&WavyLinesConfig::amplitudeMM), {1, 80},
                           NumberFormat{1}),
        rows::doubleSlider("Inspector.Pattern.wavyLinesFrequencyLabel", real(&WavyLinesConfig::frequency), {0.2, 8},
                           NumberFormat{1}),
        rows::doubleSlider("Inspector.Pattern.wavyLinesFlowLabel", real(&WavyLinesConfig::flow), {0.5, 12},
                           NumberFormat{1}),
        // Worley noise has no octaves; the value is kept for the other styles.
        rows::intSlider("Inspector.Pattern.wavyLinesOctavesLabel", whole(&WavyLinesConfig::octaves), {1, 6})
            .visibleWhen(RecordFunction<bool>(
                [](const WavyLinesConfig& config) { return config.noiseStyle != NoiseStyle::worley; })),
        rows::variation(whole(&WavyLinesConfig::seed)),
    };
}

}  // namespace penloom
