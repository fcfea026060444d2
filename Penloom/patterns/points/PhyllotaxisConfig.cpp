#include "Penloom/patterns/points/PhyllotaxisConfig.h"

#include "Penloom/engines/points/PhyllotaxisEngine.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/Rows.h"

namespace penloom {
namespace {

constexpr platform::ClosedRange<int> kDesignCounts{10, 2000};

}  // namespace

std::unique_ptr<PatternEngine> PhyllotaxisConfig::makeEngine() const {
    auto engine = std::make_unique<PhyllotaxisEngine>();
    engine->count = isFormulaMode() ? formulaCount : count;
    engine->scaling = isFormulaMode() ? formulaScaling : spread;
    engine->divergenceAngle = isFormulaMode() ? formulaAngle : angle;
    engine->dotRadius = isFormulaMode() ? formulaElementSize : elementSize;
    engine->element = element;
    engine->sizeScale = sizeScale;
    return engine;
}

void PhyllotaxisConfig::randomize(RandomSource& random) {
    count = random.integer(100, 1000);
    spread = random.real(2, 15);
    angle = random.real(130, 145);
    elementSize = random.real(0.5, 4);
}

void PhyllotaxisConfig::syncFormulaFromDesign() {
    formulaCount = count;
    formulaScaling = spread;
    formulaAngle = angle;
    formulaElementSize = elementSize;
}

void PhyllotaxisConfig::syncDesignFromFormula() {
    count = kDesignCounts.clamp(formulaCount);
    spread = formulaScaling;
    angle = formulaAngle;
    elementSize = formulaElementSize;
}

ParameterSchema PhyllotaxisConfig::schema() const {
    using Config = PhyllotaxisConfig;
    constexpr std::string_view kCountLabel = "Inspector.Pattern.countLabel";
    constexpr std::string_view kAngleLabel = "Inspector.Pattern.phyllotaxisAngleLabel";
    ParameterSchema schema;
    schema.showsModeSwitcher = true;
    schema.designDescriptors = {
        rows::intSlider(kCountLabel, &Config::count, kDesignCounts),
        rows::doubleSlider("Inspector.Pattern.phyllotaxisSpreadLabel", &Config::spread, {1, 20}, "%.1f"),
        rows::doubleSlider(kAngleLabel, &Config::angle, {100, 180}, "%.3f°"),
    };
    schema.formulaDescriptors = {
        rows::intSlider(kCountLabel, &Config::formulaCount, {1, 5000}),
        rows::doubleSlider("Inspector.Pattern.phyllotaxisScalingLabel", &Config::formulaScaling, {0.1, 50}, "%.3f"),
        rows::doubleSlider(kAngleLabel, &Config::formulaAngle, {0, 360}, "%.3f°"),
    };
    return schema;
}

void PhyllotaxisConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] {
        coder.field("count", formulaCount);
        coder.field("scaling", formulaScaling);
        coder.field("angle", formulaAngle);
        coder.field("elementSize", formulaElementSize);
        coder.field("element", element);
        coder.field("sizeScale", sizeScale);
    });
}

}  // namespace penloom
