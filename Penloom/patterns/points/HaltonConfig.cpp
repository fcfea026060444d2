/*
 * Stores, randomizes and hands to the engine the settings of a Halton point pattern. The values
 * live in the inherited HaltonParameters, which the table codes and makeEngine passes on as a
 * whole.
 */
#include "Penloom/patterns/points/HaltonConfig.h"

#include "Penloom/engines/points/HaltonEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

// The bases are chosen among primes by the kind's own section, so they have no generic rows.
const ParameterTable<HaltonParameters> kHaltonParameters{
    parameter("count", &HaltonParameters::count),
    parameter("baseX", &HaltonParameters::baseX),
    parameter("baseY", &HaltonParameters::baseY),
    parameter("element", &HaltonParameters::element),
    parameter("elementSize", &HaltonParameters::elementSize, Decimals{1}),
    parameter("sizeScale", &HaltonParameters::sizeScale, Decimals{2}),
};

}  // namespace

int HaltonConfig::nearestPrimeBase(std::int64_t value) {
    // Clamping first keeps the subtraction below from overflowing for extreme values: 100 becomes
    // 29 and −5 becomes 2.
    const auto target = std::clamp<std::int64_t>(value, kPrimeBases.front(), kPrimeBases.back());
    // The first of equal distances wins and the bases ascend, so 4 gives 3 rather than 5.
    return std::ranges::min(kPrimeBases, {}, [target](int prime) { return std::abs(prime - target); });
}

std::unique_ptr<PatternEngine> HaltonConfig::makeEngine() const {
    return std::make_unique<HaltonEngine>(*this);
}

void HaltonConfig::randomize(RandomSource& random) {
    count = random.integer(100, 1000);
    // Equal bases would put every point on the diagonal.
    auto bases = kPrimeBases;
    // Taking the first two entries of a shuffled copy gives two different bases without redrawing.
    random.shuffle(bases);
    baseX = bases[0];
    baseY = bases[1];
    elementSize = random.real(0.5, 4);
}

// The table's entries carry no labels or ranges, so the controls come from the dedicated section.
ParameterSchema HaltonConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void HaltonConfig::codeFields(RecordCoder& coder) {
    kHaltonParameters.code(coder, *this);
}

}  // namespace penloom
