/*
 * Describes a chain of up to five turning circles and builds the engine that draws it. Five design
 * knobs stand for three circles through designCircles, while the formula set states each circle's
 * radius, frequency and phase. syncFormulaFromDesign writes those three circles into the formula
 * set, and syncDesignFromFormula finds the knobs nearest to them. Records carry the circles and
 * not the knobs, so saving and loading run through the same conversions, and a change to
 * designCircles needs a matching one in syncDesignFromFormula.
 */
#include "Penloom/patterns/curves/EpicyclesConfig.h"

#include "Penloom/engines/curves/EpicyclesEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Conversion.h"
#include "platform/base/Rounding.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {
namespace {

using Circle = EpicyclesConfig::Circle;

constexpr int kDesignCircleCount = 3;
// Taken from the array, so its size also sets the count's range, the form's blocks and the clamp
// in makeEngine.
constexpr int kMaxCircleCount = std::tuple_size_v<decltype(EpicyclesConfig::formulaCircles)>;
constexpr double kFirstRadius = 100;
// Stands in when the first radius is zero or negative and no ratio can be formed.
constexpr double kDepthWithoutFirstRadius = 0.5;
constexpr int kEpicycleSteps = 3600;
constexpr Decimals kEpicycleRadiusDecimals{1};
constexpr Decimals kPhaseDecimals{1};
/// What a document's radii (millimetres) and phases (degrees) read as at most, far beyond any form row.
constexpr platform::ClosedRange<double> kStoredRadiusBounds{-1e6, 1e6};
constexpr platform::ClosedRange<double> kStoredPhaseBounds{-1e6, 1e6};

// Rounds a stated frequency to a whole knob value of at least 1: 2.6 becomes 3 and 0.2 becomes 1.
// The saturating cast keeps huge values within int.
int frequencyKnob(double frequency) {
    return std::max(platform::saturatingCast<int>(std::round(frequency)), 1);
}

/// One circle of the formula set, stored with its number after each key: "radius1".
const ParameterTable<Circle> kCircleParameters{
    parameter("radius", &Circle::radius, kEpicycleRadiusDecimals, "Inspector.Pattern.radiusLabel", Range{1, 200}),
    parameter("frequency", &Circle::frequency, Decimals{3}, "Inspector.Pattern.frequencyLabel", Range{-40, 40}),
    parameter("phase", &Circle::phase, kPhaseDecimals, "Inspector.Pattern.phaseLabel", Range{0, 360},
              NumberFormat{1, "°"}),
};

const ParameterTable<EpicyclesConfig> kEpicyclesParameters{
    parameter("circleCount", &EpicyclesConfig::circleCount, "Inspector.Pattern.epicyclesCircleCountLabel",
              Range{kDesignCircleCount, kMaxCircleCount}, ParameterSet::formula),
    parameter("base", &EpicyclesConfig::base, NotStored{}, "Inspector.Pattern.baseLabel", Range{1, 20},
              ParameterSet::design),
    parameter("complexity", &EpicyclesConfig::complexity, NotStored{}, "Inspector.Pattern.complexityLabel",
              Range{1, 30}, ParameterSet::design),
    parameter("detail", &EpicyclesConfig::detail, NotStored{}, "Inspector.Pattern.epicyclesDetailLabel", Range{1, 40},
              ParameterSet::design),
    parameter("depth", &EpicyclesConfig::depth, NotStored{}, "Inspector.Pattern.guillocheDepthLabel", Range{0.05, 1},
              NumberFormat{2}, ParameterSet::design),
    parameter("twist", &EpicyclesConfig::twist, NotStored{}, "Inspector.Pattern.epicyclesTwistLabel", Range{0, 360},
              NumberFormat{1, "°"}, ParameterSet::design),
};

/// The circles beyond the third may be missing from a document; they then keep their values.
void codeCircle(RecordCoder& coder, Circle& circle, int number) {
    RecordCoder lenient = coder.keepingMissingFields();
    kCircleParameters.code(number <= kDesignCircleCount ? coder : lenient, circle, std::to_string(number));
}

ParameterDescriptors circleRows(int number) {
    const std::string suffix = std::to_string(number);
    ParameterDescriptors block = {
        rows::divider("divider" + suffix),
        rows::sectionHeader("Inspector.Pattern.epicyclesCircle" + suffix + "Label"),
    };
    std::ranges::move(kCircleParameters.rowsOf<EpicyclesConfig>(
                          [index = static_cast<std::size_t>(number - 1)](auto& config) -> auto& {
                              return config.formulaCircles[index];
                          },
                          suffix),
                      std::back_inserter(block));
    // The first three circles show at every count; with a count of 4 the fourth block appears and
    // the fifth stays hidden. The condition runs after this function has returned, so it holds
    // number by value.
    if (number > kDesignCircleCount) {
        for (ParameterDescriptor& row : block)
            row.visibility = [number](const EpicyclesConfig& config) { return config.circleCount >= number; };
    }
    return block;
}

ParameterDescriptors epicycleFormulaRows() {
    ParameterDescriptors list = kEpicyclesParameters.rows(ParameterSet::formula);
    for (int number = 1; number <= kMaxCircleCount; ++number)
        std::ranges::move(circleRows(number), std::back_inserter(list));
    return list;
}

}  // namespace

std::unique_ptr<PatternEngine> EpicyclesConfig::makeEngine() const {
    // A count from a document may lie outside the array: 9 draws all five circles and -2 draws
    // none, and the iterator stays within bounds.
    const auto formulaEnd = formulaCircles.begin() + std::clamp(circleCount, 0, kMaxCircleCount);
    auto engine = std::make_unique<EpicyclesEngine>();
    engine->totalSteps = kEpicycleSteps;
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
    // The fourth and fifth circles keep their values, and the count of 3 leaves them out of the
    // drawing.
    circleCount = kDesignCircleCount;
    std::ranges::copy(designCircles(), formulaCircles.begin());
}

// Reads three circles and ignores the rest. Circles of radius 100 and 50 give a depth of 0.5, from
// which the design set makes a third radius of 25 whatever was stated.
void EpicyclesConfig::syncDesignFromFormula() {
    const Circle& first = formulaCircles[0];
    const Circle& second = formulaCircles[1];
    base = frequencyKnob(first.frequency);
    // The knobs count turns without direction, so a frequency of -7 becomes 7.
    complexity = frequencyKnob(std::abs(second.frequency));
    detail = frequencyKnob(std::abs(formulaCircles[2].frequency));
    // The design set squares a radius over the first and doubles a phase: taken within bounds, both stay finite.
    const double firstRadius = kStoredRadiusBounds.clamp(first.radius);
    depth = firstRadius > 0 ? std::min(kStoredRadiusBounds.clamp(second.radius) / firstRadius, 1.0)
                            : kDepthWithoutFirstRadius;
    twist = kStoredPhaseBounds.clamp(second.phase);
}

ParameterSchema EpicyclesConfig::schema() const {
    return {.showsModeSwitcher = true,
            .designDescriptors = kEpicyclesParameters.rows(ParameterSet::design),
            .formulaDescriptors = epicycleFormulaRows()};
}

void EpicyclesConfig::codeFields(RecordCoder& coder) {
    // Reading derives the depth and twist from the second circle as stored, so the third circle is written from
    // those: the same drawing then saves the same way every time. Writing runs on a copy.
    if (!coder.isReading() && !isFormulaMode()) {
        // Example: a depth of 0.9054 is stored as radius 90.5 and read back as 0.905, whose third
        // radius is 81.9; taken from the unrounded depth it would be 82.0, and the next save would
        // differ. Likewise a twist of 10.04 must become 10.0 before it is doubled.
        depth = platform::roundedToDecimals(kFirstRadius * depth, kEpicycleRadiusDecimals.count) / kFirstRadius;
        twist = platform::roundedToDecimals(twist, kPhaseDecimals.count);
    }
    codeThroughFormula(coder, [&] {
        kEpicyclesParameters.code(coder, *this);
        int number = 1;
        for (Circle& circle : formulaCircles) {
            // Reading offers every circle to the record. Writing stops at the count but not before
            // the third, since the first three may not be missing.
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
