#include "Penloom/patterns/shapes/ConstantWidthConfig.h"

#include "Penloom/engines/shapes/ConstantWidthEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

#include <algorithm>

namespace penloom {
namespace {

// The dedicated section lays out its own rows.
const ParameterTable<ConstantWidthConfig> kConstantWidthParameters{
    parameter("type", &ConstantWidthConfig::type),
    parameter("sidesIndex", &ConstantWidthConfig::sidesIndex),
    parameter("rotation", &ConstantWidthConfig::rotation, Decimals{1}),
    parameter("smoothing", &ConstantWidthConfig::smoothing, Decimals{2}),
    parameter("iterations", &ConstantWidthConfig::iterations),
    parameter("decay", &ConstantWidthConfig::decay, Decimals{2}),
};

}  // namespace

std::unique_ptr<PatternEngine> ConstantWidthConfig::makeEngine() const {
    // A negative index gives fewer than 3 sides, which draws nothing; a large one is bounded so that arcs keep
    // their points.
    const std::int64_t index = std::clamp<std::int64_t>(sidesIndex, -1, kMaxSidesIndex);
    return std::make_unique<ConstantWidthEngine>(
        ConstantWidthParameters{type, 2 * index + 3, rotation, smoothing,
                                std::clamp<std::int64_t>(iterations, 0, kMaxIterations), decay, kTotalSteps});
}

void ConstantWidthConfig::randomize(RandomSource& random) {
    // Values are kept on the steps that documents hold, so that a reopened drawing is the one saved.
    sidesIndex = random.integer(0, 4);
    rotation = platform::roundedToDecimals(random.real(0, 360), 1);
    smoothing = platform::roundedToDecimals(random.real(0.2, 0.8), 2);
    iterations = random.boolean() ? random.integer(1, 5) : 1;
    decay = platform::roundedToDecimals(random.real(0.7, 0.95), 2);
}

ParameterSchema ConstantWidthConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> ConstantWidthConfig::optionSearchTerms() const {
    return optionLabels<ConstantWidthType>();
}

void ConstantWidthConfig::codeFields(RecordCoder& coder) {
    kConstantWidthParameters.code(coder, *this);
}

}  // namespace penloom
