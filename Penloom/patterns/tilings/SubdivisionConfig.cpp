#include "Penloom/patterns/tilings/SubdivisionConfig.h"

#include "Penloom/engines/tilings/SubdivisionEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

#include <algorithm>

namespace penloom {
namespace {

// The kind's own section edits these; documents hold no parameter mode.
const ParameterTable<SubdivisionParameters> kSubdivisionParameters{
    parameter("shape", &SubdivisionParameters::shape),
    parameter("minSizeMM", &SubdivisionParameters::minSizeMM, Decimals{1}),
    parameter("maxSizeMM", &SubdivisionParameters::maxSizeMM, Decimals{1}),
    parameter("splitBalance", &SubdivisionParameters::splitBalance, Decimals{2}),
    parameter("orientationBias", &SubdivisionParameters::orientationBias, Decimals{2}),
    parameter("stopChance", &SubdivisionParameters::stopChance, Decimals{2}),
    parameter("gapMM", &SubdivisionParameters::gapMM, Decimals{1}),
    parameter("motif", &SubdivisionParameters::motif),
    parameter("seed", &SubdivisionParameters::seed),
};

}  // namespace

std::unique_ptr<PatternEngine> SubdivisionConfig::makeEngine() const {
    // The engine bounds the sizes from below and the number of cells.
    return std::make_unique<SubdivisionEngine>(*this);
}

void SubdivisionConfig::randomize(RandomSource& random) {
    // Each value is snapped to the step that a document keeps, so that a randomised drawing reopens unchanged.
    const auto snapped = [](double value, Decimals decimals) {
        return platform::roundedToDecimals(value, decimals.count);
    };
    minSizeMM = snapped(random.real(4, 20), Decimals{1});
    maxSizeMM = snapped(minSizeMM * random.real(2, 6), Decimals{1});
    splitBalance = snapped(random.real(0, 1), Decimals{2});
    orientationBias = snapped(random.real(0.3, 1), Decimals{2});
    stopChance = snapped(random.real(0, 0.4), Decimals{2});
    // Cells near the smallest size all vanish under a gap of about 0.4 of that size in a cross, 0.6 cut diagonally.
    const double gapShare = motif == SubdivisionMotif::cross ? 0.25 : 0.5;
    gapMM = snapped(random.real(0.5, std::min(4.0, gapShare * minSizeMM)), Decimals{1});
    seed = random.seed();
}

std::vector<std::string> SubdivisionConfig::optionSearchTerms() const {
    return optionLabels<SubdivisionShape, SubdivisionMotif>();
}

ParameterSchema SubdivisionConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void SubdivisionConfig::codeFields(RecordCoder& coder) {
    kSubdivisionParameters.code(coder, *this);
    parameterMode = ParameterMode::design;
}

void SubdivisionConfig::copyVariant(const SubdivisionConfig& other) {
    shape = other.shape;
    motif = other.motif;
}

}  // namespace penloom
