#include "Penloom/inspector/model/WavyLinesSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/lines/WavyLinesConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

using Config = WavyLinesConfig;
const NumberFormat kTenths{1};

constexpr auto real = [](auto field) { return SectionFields<Config>::real(field); };
constexpr auto whole = [](auto field) { return SectionFields<Config>::whole(field); };

}  // namespace

ParameterDescriptors WavyLinesSectionRows::rows(const PatternConfig&) {
    return {
        rows::menuPicker("Inspector.Pattern.wavyLinesNoiseLabel", optionLabels<NoiseStyle>(),
                         FieldBinding<int>::of<Config>(&Config::noiseStyle)),
        rows::intSlider("Inspector.Pattern.wavyLinesLineCountLabel", whole(&Config::lineCount), {10, 400}),
        rows::intSlider("Inspector.Pattern.wavyLinesSampleCountLabel", whole(&Config::sampleCount), {20, 600}),
        rows::divider("noiseDivider"),
        // The amplitude stays in millimetres whatever the display unit: it is a noise depth, not a page length.
        rows::doubleSlider("Inspector.Pattern.wavyLinesAmplitudeLabel", real(&Config::amplitudeMM), {1, 80}, kTenths),
        rows::doubleSlider("Inspector.Pattern.wavyLinesFrequencyLabel", real(&Config::frequency), {0.2, 8}, kTenths),
        rows::doubleSlider("Inspector.Pattern.wavyLinesFlowLabel", real(&Config::flow), {0.5, 12}, kTenths),
        // Worley noise has no octaves; the value is kept for the other styles.
        rows::intSlider("Inspector.Pattern.wavyLinesOctavesLabel", whole(&Config::octaves), {1, 6})
            .visibleWhen(
                RecordFunction<bool>([](const Config& config) { return config.noiseStyle != NoiseStyle::worley; })),
        rows::variation(whole(&Config::seed)),
    };
}

}  // namespace penloom
