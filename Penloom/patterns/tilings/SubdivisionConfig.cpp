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

using Parameters = SubdivisionParameters;
constexpr Decimals kTenths{1};
constexpr Decimals kHundredths{2};

// The kind's own section edits these; documents hold no parameter mode.
const ParameterTable<Parameters> kParameters{
    parameter("shape", &Parameters::shape),
    parameter("minSizeMM", &Parameters::minSizeMM, kTenths),
    parameter("maxSizeMM", &Parameters::maxSizeMM, kTenths),
    parameter("splitBalance", &Parameters::splitBalance, kHundredths),
    parameter("orientationBias", &Parameters::orientationBias, kHundredths),
    parameter("stopChance", &Parameters::stopChance, kHundredths),
    parameter("gapMM", &Parameters::gapMM, kTenths),
    parameter("motif", &Parameters::motif),
    parameter("seed", &Parameters::seed),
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
    minSizeMM = snapped(random.real(4, 20), kTenths);
    maxSizeMM = snapped(minSizeMM * random.real(2, 6), kTenths);
    splitBalance = snapped(random.real(0, 1), kHundredths);
    orientationBias = snapped(random.real(0.3, 1), kHundredths);
    stopChance = snapped(random.real(0, 0.4), kHundredths);
    // Cells near the smallest size all vanish under a gap of about 0.4 of that size in a cross, 0.6 cut diagonally.
    const double gapShare = motif == SubdivisionMotif::cross ? 0.25 : 0.5;
    gapMM = snapped(random.real(0.5, std::min(4.0, gapShare * minSizeMM)), kTenths);
    seed = random.seed();
}

std::vector<std::string> SubdivisionConfig::optionSearchTerms() const {
    return optionLabels<SubdivisionShape, SubdivisionMotif>();
}

ParameterSchema SubdivisionConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void SubdivisionConfig::codeFields(RecordCoder& coder) {
    kParameters.code(coder, *this);
    parameterMode = ParameterMode::design;
}

void SubdivisionConfig::copyVariant(const SubdivisionConfig& other) {
    shape = other.shape;
    motif = other.motif;
}

}  // namespace penloom
