/*
 * Turns the stored spiral settings into a configured engine and describes them to the editor and
 * the document. The spiral type steers the rest: it decides which rows are visible and how turns
 * and arms are limited. Those limits go into the engine alone, so the config keeps the user's
 * values when the type changes. A table entry gives a value its stored key, but the value appears
 * in the editor only if schema lists its row as well.
 */
#include "Penloom/patterns/curves/SpiralConfig.h"

#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/CycleBoundaries.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

constexpr int kSpiralSteps = 3600;

// Serves both the row visibility and makeEngine, so the arms row is hidden in exactly the case
// where the engine is given one arm.
bool isRectangular(const SpiralConfig& config) {
    return config.spiralType == SpiralType::rectangular;
}

// In the order in which documents list the keys; the type has its own picker above the rows.
const ParameterTable<SpiralConfig> kSpiralParameters{
    parameter("spiralType", &SpiralConfig::spiralType, "Inspector.Pattern.spiralTypeLabel", Menu{}),
    parameter("scale", &SpiralConfig::scale),
    parameter("turns", &SpiralConfig::turns, Decimals{2}, "Inspector.Pattern.spiralTurnsLabel", Range{0.5, 100}),
    parameter("arms", &SpiralConfig::arms, "Inspector.Pattern.spiralArmsLabel", Range{1, 20},
              VisibleWhen{[](const SpiralConfig& config) { return !isRectangular(config); }}),
    parameter("growthRate", &SpiralConfig::growthRate, Decimals{4}, "Inspector.Pattern.spiralGrowthRateLabel",
              Range{0.01, 1},
              VisibleWhen{[](const SpiralConfig& config) { return config.spiralType == SpiralType::logarithmic; }}),
    parameter("widthRatio", &SpiralConfig::widthRatio, Decimals{2}, "Inspector.Pattern.spiralWidthLabel",
              Range{0.05, 1}, VisibleWhen{isRectangular}),
    parameter("heightRatio", &SpiralConfig::heightRatio, Decimals{2}, "Inspector.Pattern.spiralHeightLabel",
              Range{0.05, 1}, VisibleWhen{isRectangular}),
};

}  // namespace

std::unique_ptr<PatternEngine> SpiralConfig::makeEngine() const {
    auto engine = std::make_unique<SpiralEngine>();
    engine->spiralType = spiralType;
    engine->scale = scale;
    engine->turns = isRectangular(*this) ? std::min(turns, SpiralEngine::kMaxRectangularTurns) : turns;
    // With arms at 6 a rectangular spiral is drawn with 1, and going back to a polar type restores
    // the 6, up to kMaxArms, because the field itself is not written.
    engine->arms = isRectangular(*this) ? 1 : std::min(arms, SpiralEngine::kMaxArms);
    engine->growthRate = growthRate;
    engine->widthRatio = widthRatio;
    engine->heightRatio = heightRatio;
    engine->totalSteps = kSpiralSteps;
    return engine;
}

// Type, scale, growth rate and the two frame ratios keep their values.
void SpiralConfig::randomize(RandomSource& random) {
    turns = random.real(3, 15);
    arms = random.integer(1, 6);
}

std::vector<double> SpiralConfig::cycleBoundaries() const {
    // With several arms the list is empty; a single arm is divided according to its number of
    // turns.
    return arms == 1 ? cycleBoundaryFractions(turns) : std::vector<double>{};
}

ParameterSchema SpiralConfig::schema() const {
    // Rows are picked by name to leave out scale, which is stored but not edited, and spiralType,
    // which goes into the variant list below.
    const auto rows = [] {
        const auto& table = kSpiralParameters;
        return ParameterDescriptors{table.row("turns"), table.row("arms"), table.row("growthRate"),
                                    table.row("widthRatio"), table.row("heightRatio")};
    };
    return {
        .variantDescriptors = {kSpiralParameters.row("spiralType")},
        .designDescriptors = rows(),
        .formulaDescriptors = rows(),
    };
}

std::vector<std::string> SpiralConfig::optionSearchTerms() const {
    return optionLabels<SpiralType>();
}

void SpiralConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kSpiralParameters.code(coder, *this);
}

}  // namespace penloom
