#include "Penloom/patterns/tilings/JigsawConfig.h"

#include "Penloom/engines/tilings/JigsawEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

using Parameters = JigsawParameters;
constexpr Decimals kHundredths{2};

// Coding order; the rows take their own order below. The split keys follow "seed" by hand.
const ParameterTable<Parameters> kParameters{
    parameter("columns", &Parameters::columns, "Inspector.Pattern.jigsawColumnsLabel", Range{2, 24}),
    parameter("rows", &Parameters::rows, "Inspector.Pattern.jigsawRowsLabel", Range{2, 24}),
    parameter("tabSize", &Parameters::tabSize, kHundredths, "Inspector.Pattern.jigsawTabSizeLabel", Range{0.04, 0.13}),
    parameter("jitter", &Parameters::jitter, kHundredths, "Inspector.Pattern.jigsawJitterLabel", Range{0, 0.09}),
    parameter("density", &Parameters::density, kHundredths, Fallback{1.0}, "Inspector.Pattern.jigsawDensityLabel",
              Range{0.1, 1}),
    parameter("seed", &Parameters::seed, "Inspector.Pattern.truchetVariationLabel", Range{0, RandomSource::kMaxSeed},
              DisplayValue{[](const Parameters&) { return std::string(); }}),
};

}  // namespace

std::unique_ptr<PatternEngine> JigsawConfig::makeEngine() const {
    // The engine holds the grid to its own caps.
    auto engine = std::make_unique<JigsawEngine>(*this);
    engine->emitClosedPieces = emitClosedPieces;
    return engine;
}

std::unique_ptr<PatternEngine> JigsawConfig::makeClosedRegionEngine() const {
    auto engine = std::make_unique<JigsawEngine>(*this);
    engine->emitClosedPieces = true;
    return engine;
}

void JigsawConfig::randomize(RandomSource& random) {
    columns = random.integer(4, 16);
    rows = random.integer(4, 16);
    tabSize = random.real(0.07, 0.12);
    jitter = random.real(0.02, 0.08);
    density = random.real(0.7, 1);
    seed = random.seed();
}

ParameterSchema JigsawConfig::schema() const {
    const ParameterDescriptors rows = {
        kParameters.row<JigsawConfig>("columns"), kParameters.row<JigsawConfig>("rows"),
        kParameters.row<JigsawConfig>("density"), kParameters.row<JigsawConfig>("tabSize"),
        kParameters.row<JigsawConfig>("jitter"),  kParameters.row<JigsawConfig>("seed")};
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

void JigsawConfig::codeFields(RecordCoder& coder) {
    kParameters.code(coder, *this);
    // The selection is written only with its class count; a random seed without one is dropped.
    if (coder.isReading()) {
        coder.fieldIfPresent("splitClassCount", splitClassCount);
        coder.fieldOr("splitResidue", splitResidue, std::int64_t{0});
        coder.fieldIfPresent("splitRandomSeed", splitRandomSeed);
        parameterMode = ParameterMode::design;
        emitClosedPieces = false;
    } else if (splitClassCount) {
        coder.fieldIfPresent("splitClassCount", splitClassCount);
        coder.field("splitResidue", splitResidue);
        coder.fieldIfPresent("splitRandomSeed", splitRandomSeed);
    }
}

}  // namespace penloom
