#include "Penloom/patterns/multiline/QuasicrystalConfig.h"

#include "Penloom/engines/multiline/QuasicrystalEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

// The grid, the two lengths and the level range have no rows: presets and documents carry them.
const ParameterTable<QuasicrystalConfig> kQuasicrystalParameters{
    parameter("symmetry", &QuasicrystalParameters::symmetry, "Inspector.Pattern.quasicrystalSymmetryLabel",
              Range{2, 12}),
    parameter("frequency", &QuasicrystalParameters::frequency, Decimals{1},
              "Inspector.Pattern.quasicrystalFrequencyLabel", Range{4, 40}),
    parameter("contourLevels", &QuasicrystalParameters::contourLevels, "Inspector.Pattern.quasicrystalContoursLabel",
              Range{1, 24}),
    // A variation slider: only its position shows.
    parameter("seed", &QuasicrystalConfig::seed, "Inspector.Pattern.quasicrystalVariationLabel", Range{0, 999},
              DisplayValue{[](const QuasicrystalConfig&) { return std::string(); }}),
    parameter("gridResolution", &QuasicrystalParameters::gridResolution),
    parameter("minPolylineLengthMM", &QuasicrystalParameters::minPolylineLengthMM, Decimals{1}),
    parameter("simplifyToleranceMM", &QuasicrystalParameters::simplifyToleranceMM, Decimals{1}),
};

}  // namespace

std::unique_ptr<PatternEngine> QuasicrystalConfig::makeEngine() const {
    return std::make_unique<QuasicrystalEngine>(*this, static_cast<double>(seed) * kPhasePerSeed);
}

void QuasicrystalConfig::randomize(RandomSource& random) {
    symmetry = random.integer(3, 9);
    frequency = random.real(8, 30);
    // A split keeps a range of level indices; enough levels are drawn for it to hold one at least.
    const int fewest = levelIndexRange ? std::clamp(levelIndexRange->lower + 1, 1, 24) : 1;
    contourLevels = random.integer(fewest, std::max(fewest, 18));
    seed = random.integer(0, 999);
}

ParameterSchema QuasicrystalConfig::schema() const {
    ParameterDescriptors rows = kQuasicrystalParameters.rows(ParameterSet::shared);
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

void QuasicrystalConfig::codeFields(RecordCoder& coder) {
    kQuasicrystalParameters.code(coder, *this);
    coder.rangeIfPresent("levelIndexRange", levelIndexRange);
}

}  // namespace penloom
