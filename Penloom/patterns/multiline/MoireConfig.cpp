/*
 * Ties the moiré parameters to their engine, their stored keys and the random draw. The parameters
 * are inherited as one set, so makeEngine can pass the config itself, and codeFields runs the
 * table over the same fields. The schema asks for a dedicated section instead of listing rows.
 */
#include "Penloom/patterns/multiline/MoireConfig.h"

#include "Penloom/engines/multiline/MoireEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// The kind's own section edits these, so they have no generic rows.
const ParameterTable<MoireParameters> kMoireParameters{
    parameter("patternType", &MoireParameters::patternType),
    parameter("lineCount", &MoireParameters::lineCount),
    parameter("spacing", &MoireParameters::spacing, Decimals{1}),
    parameter("rotation", &MoireParameters::rotation, Decimals{2}),
    parameter("offset", &MoireParameters::offset, Decimals{1}),
};

}  // namespace

std::unique_ptr<PatternEngine> MoireConfig::makeEngine() const {
    return std::make_unique<MoireEngine>(*this);
}

// The pattern type is left alone, so a new draw varies the lines within the chosen kind.
void MoireConfig::randomize(RandomSource& random) {
    lineCount = random.integer(20, 100);
    spacing = random.real(3, 20);
    rotation = random.real(0.5, 8);
    offset = random.real(0, 20);
}

ParameterSchema MoireConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> MoireConfig::optionSearchTerms() const {
    return optionLabels<MoirePatternType>();
}

void MoireConfig::codeFields(RecordCoder& coder) {
    kMoireParameters.code(coder, *this);
}

// Takes over the pattern type alone; count, spacing, rotation and offset stay.
void MoireConfig::copyVariant(const MoireConfig& other) {
    patternType = other.patternType;
}

}  // namespace penloom
