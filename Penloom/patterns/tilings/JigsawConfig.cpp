/*
 * Describes a grid of jigsaw pieces in one table, builds engines from it and codes it, with the
 * piece selection coded by hand after the table. The two engine makers differ only in the closed
 * outlines: one follows the config's flag, the other always asks for them.
 */
#include "Penloom/patterns/tilings/JigsawConfig.h"

#include "Penloom/engines/tilings/JigsawEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// Coding order; the rows take their own order below. The split keys follow "seed" by hand.
const ParameterTable<JigsawParameters> kJigsawParameters{
    parameter("columns", &JigsawParameters::columns, "Inspector.Pattern.jigsawColumnsLabel", Range{2, 24}),
    parameter("rows", &JigsawParameters::rows, "Inspector.Pattern.jigsawRowsLabel", Range{2, 24}),
    parameter("tabSize", &JigsawParameters::tabSize, Decimals{2}, "Inspector.Pattern.jigsawTabSizeLabel",
              Range{0.04, 0.13}),
    parameter("jitter", &JigsawParameters::jitter, Decimals{2}, "Inspector.Pattern.jigsawJitterLabel", Range{0, 0.09}),
    parameter("density", &JigsawParameters::density, Decimals{2}, Fallback{1.0}, "Inspector.Pattern.jigsawDensityLabel",
              Range{0.1, 1}),
    parameter("seed", &JigsawParameters::seed, "Inspector.Pattern.truchetVariationLabel",
              Range{0, RandomSource::kMaxSeed}, DisplayValue{[](const JigsawParameters&) { return std::string(); }}),
};

}  // namespace

std::unique_ptr<PatternEngine> JigsawConfig::makeEngine() const {
    // The engine holds the grid to its own caps.
    auto engine = std::make_unique<JigsawEngine>(*this);
    // The flag is a member of the config and not of its JigsawParameters base, so it is handed
    // over separately.
    engine->emitClosedPieces = emitClosedPieces;
    return engine;
}

std::unique_ptr<PatternEngine> JigsawConfig::makeClosedRegionEngine() const {
    auto engine = std::make_unique<JigsawEngine>(*this);
    // Set on the engine alone; the config is const here and keeps its own flag.
    engine->emitClosedPieces = true;
    return engine;
}

// Stays inside the rows' ranges, for example 0.07 to 0.12 for a tab size that may be 0.04 to 0.13.
// The split fields are not touched, so a copy made by a split keeps its selection.
void JigsawConfig::randomize(RandomSource& random) {
    columns = random.integer(4, 16);
    rows = random.integer(4, 16);
    tabSize = random.real(0.07, 0.12);
    jitter = random.real(0.02, 0.08);
    density = random.real(0.7, 1);
    seed = random.seed();
}

ParameterSchema JigsawConfig::schema() const {
    // Rows are fetched by key, so each name must match one in the table. Density is coded fifth
    // but shown third.
    const ParameterDescriptors rows = {
        kJigsawParameters.row<JigsawConfig>("columns"), kJigsawParameters.row<JigsawConfig>("rows"),
        kJigsawParameters.row<JigsawConfig>("density"), kJigsawParameters.row<JigsawConfig>("tabSize"),
        kJigsawParameters.row<JigsawConfig>("jitter"),  kJigsawParameters.row<JigsawConfig>("seed")};
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

void JigsawConfig::codeFields(RecordCoder& coder) {
    kJigsawParameters.code(coder, *this);
    // The selection is written only with its class count; a random seed without one is dropped.
    if (coder.isReading()) {
        coder.fieldIfPresent("splitClassCount", splitClassCount);
        // A document without this key means residue 0, whatever the config held before reading.
        coder.fieldOr("splitResidue", splitResidue, std::int64_t{0});
        coder.fieldIfPresent("splitRandomSeed", splitRandomSeed);
        // Neither value is coded here, so reading sets both; otherwise a config that is read into
        // would keep its earlier mode and flag.
        parameterMode = ParameterMode::design;
        emitClosedPieces = false;
    } else if (splitClassCount) {
        // Once there is a class count, the residue is written even when it is 0.
        coder.fieldIfPresent("splitClassCount", splitClassCount);
        coder.field("splitResidue", splitResidue);
        coder.fieldIfPresent("splitRandomSeed", splitRandomSeed);
    }
}

}  // namespace penloom
