/*
 * Ties the tile weave parameters to the pattern framework: it builds the engine from them, draws
 * random designs and codes the fields through one table. The form has no rows here, since schema()
 * hands editing to a dedicated section. The style is the variant: randomize() leaves it alone and
 * copyVariant() takes over nothing else.
 */
#include "Penloom/patterns/tilings/TileWeaveConfig.h"

#include "Penloom/engines/tilings/TileWeaveEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// The kind's own section edits these; documents hold no parameter mode.
const ParameterTable<TileWeaveParameters> kTileWeaveParameters{
    parameter("style", &TileWeaveParameters::style), parameter("columns", &TileWeaveParameters::columns),
    parameter("rows", &TileWeaveParameters::rows),   parameter("lineCount", &TileWeaveParameters::lineCount),
    parameter("seed", &TileWeaveParameters::seed),
};

}  // namespace

std::unique_ptr<PatternEngine> TileWeaveConfig::makeEngine() const {
    // The engine holds the grid and the strokes to its own caps.
    return std::make_unique<TileWeaveEngine>(*this);
}

void TileWeaveConfig::randomize(RandomSource& random) {
    columns = random.integer(4, 16);
    rows = random.integer(4, 16);
    lineCount = random.integer(3, 10);
    seed = random.seed();
}

std::vector<std::string> TileWeaveConfig::optionSearchTerms() const {
    return optionLabels<TileWeaveStyle>();
}

ParameterSchema TileWeaveConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void TileWeaveConfig::codeFields(RecordCoder& coder) {
    kTileWeaveParameters.code(coder, *this);
    // Set after every coding, on writing as well as on reading, because the table has no entry for
    // the mode that could bring it back.
    parameterMode = ParameterMode::design;
}

void TileWeaveConfig::copyVariant(const TileWeaveConfig& other) {
    style = other.style;
}

}  // namespace penloom
