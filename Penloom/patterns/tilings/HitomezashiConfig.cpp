/*
 * Keeps the stitch grid's four parameters in one table, from which both the inspector rows and the
 * document fields are taken, so that a key, its label and its range stay together. The config is
 * itself a HitomezashiParameters, so the table codes it directly and the engine is built from it
 * without a copying step.
 */
#include "Penloom/patterns/tilings/HitomezashiConfig.h"

#include "Penloom/engines/tilings/HitomezashiEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

const ParameterTable<HitomezashiParameters> kHitomezashiParameters{
    parameter("type", &HitomezashiParameters::type, "Inspector.Pattern.hitomezashiTypeLabel", Menu{}),
    parameter("density", &HitomezashiParameters::density, "Inspector.Pattern.hitomezashiDensityLabel", Range{8, 200}),
    parameter(
        "period", &HitomezashiParameters::period, "Inspector.Pattern.hitomezashiPeriodLabel", Range{2, 8},
        VisibleWhen{[](const HitomezashiParameters& stitches) { return stitches.type == HitomezashiType::periodic; }}),
    parameter("seed", &HitomezashiParameters::seed, "Inspector.Pattern.truchetVariationLabel",
              Range{0, RandomSource::kMaxSeed},
              DisplayValue{[](const HitomezashiParameters&) { return std::string(); }}),
};

}  // namespace

std::unique_ptr<PatternEngine> HitomezashiConfig::makeEngine() const {
    // The engine holds the grid to its own caps.
    return std::make_unique<HitomezashiEngine>(*this);
}

// Draws from the narrower middle of what the rows allow: density 16 to 56 out of 8 to 200, period
// 2 to 6 out of 2 to 8. The type stays as chosen, and the period is drawn even while its row is
// hidden, so the seed is the third draw for each type.
void HitomezashiConfig::randomize(RandomSource& random) {
    density = random.integer(16, 56);
    period = random.integer(2, 6);
    seed = random.seed();
}

std::vector<std::string> HitomezashiConfig::optionSearchTerms() const {
    return optionLabels<HitomezashiType>();
}

ParameterSchema HitomezashiConfig::schema() const {
    const ParameterDescriptors rows = kHitomezashiParameters.rows<HitomezashiConfig>();
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

void HitomezashiConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kHitomezashiParameters.code(coder, *this);
}

void HitomezashiConfig::copyVariant(const HitomezashiConfig& other) {
    type = other.type;
}

}  // namespace penloom
