#include "Penloom/patterns/curves/EpicyclesConfig.h"

#include "Penloom/engines/curves/EpicyclesEngine.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/Rows.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {
namespace {

using Circle = EpicyclesConfig::Circle;

constexpr int kDesignCircleCount = 3;
constexpr int kMaxCircleCount = std::tuple_size_v<decltype(EpicyclesConfig::formulaCircles)>;
constexpr double kFirstRadius = 100;
constexpr double kDepthWithoutFirstRadius = 0.5;
constexpr int kTotalSteps = 3600;

int frequencyKnob(double frequency) {
    return std::max(platform::saturatingCast<int>(std::round(frequency)), 1);
}

void codeCircle(RecordCoder& coder, Circle& circle, int number) {
    const auto code = [&](const char* name, double& value, Decimals decimals) {
        const std::string key = name + std::to_string(number);
        if (number <= kDesignCircleCount)
            coder.field(key, value, decimals);
        else
            coder.fieldOr(key, value, value, decimals);
    };
    code("radius", circle.radius, Decimals{1});
    code("frequency", circle.frequency, Decimals{3});
    code("phase", circle.phase, Decimals{1});
}

ParameterDescriptors circleRows(int number) {
    const auto field = [index = static_cast<std::size_t>(number - 1)](double Circle::*member) {
        return FieldBinding<double>(
            [=](const EpicyclesConfig& config) { return config.formulaCircles[index].*member; },
            [=](EpicyclesConfig& config, double value) { config.formulaCircles[index].*member = value; });
    };
    ParameterDescriptors block = {
        rows::divider(),
        rows::sectionHeader("Inspector.Pattern.epicyclesCircle" + std::to_string(number) + "Label"),
        rows::doubleSlider("Inspector.Pattern.radiusLabel", field(&Circle::radius), {1, 200}, "%.1f"),
        rows::doubleSlider("Inspector.Pattern.frequencyLabel", field(&Circle::frequency), {-40, 40}, "%.3f"),
        rows::doubleSlider("Inspector.Pattern.phaseLabel", field(&Circle::phase), {0, 360}, "%.1f°"),
    };
    if (number > kDesignCircleCount) {
        for (ParameterDescriptor& row : block)
            row.visibility = [number](const EpicyclesConfig& config) { return config.circleCount >= number; };
    }
    return block;
}

ParameterDescriptors formulaRows() {
    ParameterDescriptors list = {rows::intSlider("Inspector.Pattern.epicyclesCircleCountLabel",
                                                 &EpicyclesConfig::circleCount, {kDesignCircleCount, kMaxCircleCount})};
    for (int number = 1; number <= kMaxCircleCount; ++number)
        std::ranges::move(circleRows(number), std::back_inserter(list));
    return list;
}

ParameterDescriptors designRows() {
    return {
        rows::intSlider("Inspector.Pattern.baseLabel", &EpicyclesConfig::base, {1, 20}),
        rows::intSlider("Inspector.Pattern.complexityLabel", &EpicyclesConfig::complexity, {1, 30}),
        rows::intSlider("Inspector.Pattern.epicyclesDetailLabel", &EpicyclesConfig::detail, {1, 40}),
        rows::doubleSlider("Inspector.Pattern.guillocheDepthLabel", &EpicyclesConfig::depth, {0.05, 1}, "%.2f"),
        rows::doubleSlider("Inspector.Pattern.epicyclesTwistLabel", &EpicyclesConfig::twist, {0, 360}, "%.1f°"),
    };
}

}  // namespace

std::unique_ptr<PatternEngine> EpicyclesConfig::makeEngine() const {
    const auto formulaEnd = formulaCircles.begin() + std::clamp(circleCount, 0, kMaxCircleCount);
    auto engine = std::make_unique<EpicyclesEngine>();
    engine->totalSteps = kTotalSteps;
    for (const Circle& circle : isFormulaMode() ? std::vector(formulaCircles.begin(), formulaEnd) : designCircles())
        engine->circles.push_back({circle.radius, circle.frequency, platform::toRadians(circle.phase)});
    return engine;
}

void EpicyclesConfig::randomize(RandomSource& random) {
    base = random.integer(2, 10);
    complexity = random.integer(3, 20);
    detail = random.integer(5, 30);
    depth = random.real(0.2, 0.8);
    twist = random.real(0, 360);
}

void EpicyclesConfig::syncFormulaFromDesign() {
    circleCount = kDesignCircleCount;
    std::ranges::copy(designCircles(), formulaCircles.begin());
}

void EpicyclesConfig::syncDesignFromFormula() {
    const Circle& first = formulaCircles[0];
    const Circle& second = formulaCircles[1];
    base = frequencyKnob(first.frequency);
    complexity = frequencyKnob(std::abs(second.frequency));
    detail = frequencyKnob(std::abs(formulaCircles[2].frequency));
    depth = first.radius > 0 ? std::min(second.radius / first.radius, 1.0) : kDepthWithoutFirstRadius;
    twist = second.phase;
}

ParameterSchema EpicyclesConfig::schema() const {
    return {.showsModeSwitcher = true, .designDescriptors = designRows(), .formulaDescriptors = formulaRows()};
}

void EpicyclesConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] {
        coder.field("circleCount", circleCount);
        int number = 1;
        for (Circle& circle : formulaCircles) {
            if (coder.isReading() || number <= std::max(circleCount, kDesignCircleCount))
                codeCircle(coder, circle, number);
            ++number;
        }
    });
}

std::vector<Circle> EpicyclesConfig::designCircles() const {
    return {
        {kFirstRadius, static_cast<double>(base), 0},
        {kFirstRadius * depth, static_cast<double>(complexity), twist},
        {kFirstRadius * depth * depth, static_cast<double>(detail), 2 * twist},
    };
}

}  // namespace penloom
