#include "Penloom/patterns/generative/LSystemConfig.h"

#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>
#include <bit>

namespace penloom {
namespace {

// The kind's own section edits these; the bracket range is set by a split and has no row.
const ParameterTable<LSystemConfig> kLSystemParameters{
    parameter("type", &LSystemConfig::type),
    parameter("iterations", &LSystemConfig::iterations),
    parameter("angle", &LSystemConfig::angle, Decimals{1}),
    parameter("skew", &LSystemConfig::skew, Decimals{1}),
    parameter("seed", &LSystemConfig::seed),
};

constexpr int kStoredDecimals = 1;

}  // namespace

LSystemEngine LSystemConfig::engine() const {
    LSystemEngine engine;
    engine.axiom = lSystemAxiom(type);
    engine.rules = lSystemRules(type);
    if (seed != 0)
        engine.stochasticRules = lSystemAlternatives(type);
    // The stored seed is signed; the generator starts from its bit pattern.
    engine.seed = std::bit_cast<std::uint64_t>(seed);
    engine.iterations = std::clamp<std::int64_t>(iterations, 0, lSystemIterationCap(type));
    engine.angle = angle;
    engine.skew = skew;
    engine.stepLength = 10;
    engine.bracketDepthRange = bracketDepthRange;
    return engine;
}

std::unique_ptr<PatternEngine> LSystemConfig::makeEngine() const {
    return std::make_unique<LSystemEngine>(engine());
}

void LSystemConfig::randomize(RandomSource& random) {
    iterations = lSystemDefaultIterations(type);
    // Snapped to the stored step, so that a saved drawing reopens as drawn.
    angle = platform::roundedToDecimals(lSystemDefaultAngle(type) + random.real(-5, 5), kStoredDecimals);
    skew = random.boolean() ? platform::roundedToDecimals(random.real(-10, 10), kStoredDecimals) : 0;
    seed = lSystemAlternatives(type).empty() ? 0 : random.integer(0, RandomSource::kMaxSeed);
}

ParameterSchema LSystemConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void LSystemConfig::codeFields(RecordCoder& coder) {
    kLSystemParameters.code(coder, *this);
    coder.rangeIfPresent("bracketDepthRange", bracketDepthRange);
}

void LSystemConfig::copyVariant(const LSystemConfig& other) {
    type = other.type;
    iterations = lSystemDefaultIterations(type);
    angle = lSystemDefaultAngle(type);
    skew = 0;
    seed = 0;
}

}  // namespace penloom
