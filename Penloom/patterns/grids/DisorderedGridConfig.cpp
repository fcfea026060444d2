#include "Penloom/patterns/grids/DisorderedGridConfig.h"

#include "Penloom/engines/grids/DisorderedGridEngine.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/OptionLabels.h"

namespace penloom {

std::unique_ptr<PatternEngine> DisorderedGridConfig::makeEngine() const {
    return std::make_unique<DisorderedGridEngine>(*this);
}

void DisorderedGridConfig::randomize(RandomSource& random) {
    columns = random.integer(8, 40);
    rows = random.integer(8, 40);
    positionDisorder = random.real(0, 1);
    rotationDisorder = random.real(0, 1);
    scaleDisorder = random.real(0, 0.6);
    falloffCenterX = random.real(0.3, 0.7);
    falloffCenterY = random.real(0.3, 0.7);
    falloffInnerRadius = random.real(0.1, 0.3);
    falloffOuterRadius = random.real(0.5, 0.95);
    falloffAngle = random.realBelow(0, 360);
    falloffBand = random.real(0.2, 0.8);
    concentricRings = random.boolean() ? random.integer(1, 3) : 0;
    gap = random.real(0.1, 0.4);
    seed = random.seed();
}

std::vector<std::string> DisorderedGridConfig::optionSearchTerms() const {
    return optionLabels<ElementShape>();
}

void DisorderedGridConfig::codeFields(RecordCoder& coder) {
    constexpr Decimals kHundredths{2};
    coder.field("columns", columns);
    coder.field("rows", rows);
    coder.field("positionDisorder", positionDisorder, kHundredths);
    coder.field("rotationDisorder", rotationDisorder, kHundredths);
    coder.field("scaleDisorder", scaleDisorder, kHundredths);
    coder.field("falloff", falloff);
    coder.field("falloffCenterX", falloffCenterX, kHundredths);
    coder.field("falloffCenterY", falloffCenterY, kHundredths);
    coder.field("falloffInnerRadius", falloffInnerRadius, kHundredths);
    coder.field("falloffOuterRadius", falloffOuterRadius, kHundredths);
    coder.field("falloffAngle", falloffAngle, kHundredths);
    coder.field("falloffBand", falloffBand, kHundredths);
    coder.field("shape", shape);
    coder.field("concentricRings", concentricRings);
    coder.field("gap", gap, kHundredths);
    coder.field("seed", seed);
}

void DisorderedGridConfig::copyVariant(const DisorderedGridConfig& other) {
    falloff = other.falloff;
    shape = other.shape;
}

}  // namespace penloom
