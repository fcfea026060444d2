#include "Penloom/patterns/simulation/CrackPatternConfig.h"

#include "Penloom/engines/simulation/CrackPatternEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace penloom {
namespace {

const NumberFormat kWholeDegrees{0, "°"};

// The knobs have no key of their own in the table: they are written after the formula set, as optional keys.
const ParameterTable<CrackPatternConfig> kCrackPatternParameters{
    parameter("type", &CrackPatternConfig::type),
    parameter("density", &CrackPatternConfig::density, NotStored{}, "Inspector.Pattern.crackPatternDensityLabel",
              Range{1, 100}, ParameterSet::design),
    parameter("straightness", &CrackPatternConfig::straightness, NotStored{},
              "Inspector.Pattern.crackPatternStraightnessLabel", Range{0, 100}, NumberFormat{0}, ParameterSet::design),
    parameter("branching", &CrackPatternConfig::branching, NotStored{}, "Inspector.Pattern.crackPatternBranchingLabel",
              Range{0, 100}, NumberFormat{0}, ParameterSet::design),
    parameter("forkAngle", &CrackPatternConfig::forkAngle, NotStored{}, "Inspector.Pattern.crackPatternForkAngleLabel",
              Range{0, 100}, NumberFormat{0}, ParameterSet::design),
    parameter("sourceDensity", &CrackPatternConfig::sourceDensity, "Inspector.Pattern.crackPatternSourceDensityLabel",
              Range{200, 5000}, ParameterSet::formula),
    parameter("seedCount", &CrackPatternConfig::seedCount, "Inspector.Pattern.crackPatternSeedCountLabel", Range{1, 50},
              ParameterSet::formula),
    parameter("fovDegrees", &CrackPatternConfig::fovDegrees, Decimals{1}, "Inspector.Pattern.crackPatternFovLabel",
              Range{30, 180}, kWholeDegrees, ParameterSet::formula),
    parameter("maxTurnDegrees", &CrackPatternConfig::maxTurnDegrees, Decimals{1},
              "Inspector.Pattern.crackPatternMaxTurnLabel", Range{1, 45}, NumberFormat{1, "°"}, ParameterSet::formula),
    parameter("branchProbability", &CrackPatternConfig::branchProbability, Decimals{3},
              "Inspector.Pattern.crackPatternBranchProbabilityLabel", Range{0, 0.5}, NumberFormat{3},
              ParameterSet::formula),
    parameter("branchDecay", &CrackPatternConfig::branchDecay, Decimals{2},
              "Inspector.Pattern.crackPatternBranchDecayLabel", Range{0.5, 1}, NumberFormat{2}, ParameterSet::formula),
    parameter("branchAngleDegrees", &CrackPatternConfig::branchAngleDegrees, Decimals{1},
              "Inspector.Pattern.crackPatternBranchAngleLabel", Range{5, 90}, kWholeDegrees, ParameterSet::formula),
    parameter("seed", &CrackPatternConfig::seed),
};

/// 0 below 0, 1 from 1 up and for NaN.
double boundedToUnit(double value) {
    return value < 0 ? 0 : (value < 1 ? value : 1);
}

/// A whole number of the formula set from its mapped value; knobs far outside their range cannot overflow it.
int wholeNumber(double value) {
    return int(std::clamp(std::round(value), -1e9, 1e9));
}

double snapped(double value, int decimals) {
    return platform::roundedToDecimals(value, decimals);
}

/// A knob as an optional key: written in both modes, and taken over when a document holds it.
template <typename T>
void codeKnob(RecordCoder& coder, std::string_view key, T& knob) {
    std::optional<T> stored = knob;
    coder.fieldIfPresent(key, stored);
    if (coder.isReading() && stored)
        knob = *stored;
}

}  // namespace

CrackPatternConfig::CrackPatternConfig() {
    syncFormulaFromDesign();
}

std::unique_ptr<PatternEngine> CrackPatternConfig::makeEngine() const {
    CrackPatternConfig values = *this;
    if (!isFormulaMode())
        values.syncFormulaFromDesign();
    // The engine caps the sources, the seeds and the steps; a negative turn counts by its magnitude.
    return std::make_unique<CrackPatternEngine>(static_cast<const CrackPatternParameters&>(values));
}

void CrackPatternConfig::randomize(RandomSource& random) {
    seed = random.seed();
    if (!isFormulaMode()) {
        density = random.integer(10, 90);
        straightness = random.real(0, 100);
        branching = random.real(0, 80);
        forkAngle = random.real(0, 100);
        return;
    }
    // Snapped to the steps the document keeps, so that a reopened drawing is the one randomised.
    sourceDensity = random.integer(200, 5000);
    // Watershed cracks start on a ring wider than a portrait page; one or two of them all start beside it.
    seedCount = random.integer(type == CrackPatternType::watershed ? 3 : 1, 50);
    fovDegrees = snapped(random.real(30, 180), 1);
    maxTurnDegrees = snapped(random.real(2, 30), 1);
    branchProbability = snapped(random.real(0, 0.3), 3);
    branchDecay = snapped(random.real(0.85, 0.98), 2);
    branchAngleDegrees = snapped(random.real(15, 90), 1);
}

void CrackPatternConfig::syncFormulaFromDesign() {
    const double t = (double(density) - 1) / 99;
    sourceDensity = wholeNumber(200 + std::round(4800 * t));
    seedCount = std::max(wholeNumber(1 + std::round(49 * t)), 1);
    const double s = straightness / 100;
    fovDegrees = 180 - 150 * s;
    maxTurnDegrees = 30 - 28 * s;
    const double b = branching / 100;
    branchProbability = 0.3 * b;
    branchDecay = 0.85 + 0.1 * b;
    branchAngleDegrees = 15 + 75 * (forkAngle / 100);
}

void CrackPatternConfig::syncDesignFromFormula() {
    const double u = boundedToUnit((double(sourceDensity) - 200) / 4800);
    const double v = boundedToUnit((double(seedCount) - 1) / 49);
    density = std::clamp(int(std::round((u + v) / 2 * 99 + 1)), 1, 100);
    straightness = (boundedToUnit((180 - fovDegrees) / 150) + boundedToUnit((30 - maxTurnDegrees) / 28)) / 2 * 100;
    branching = 100 * boundedToUnit(branchProbability / 0.3);
    forkAngle = 100 * boundedToUnit((branchAngleDegrees - 15) / 75);
}

ParameterSchema CrackPatternConfig::schema() const {
    ParameterSchema schema = ParameterSchema::dedicatedSection();
    schema.showsModeSwitcher = true;
    schema.designDescriptors = kCrackPatternParameters.rows(ParameterSet::design);
    schema.formulaDescriptors = kCrackPatternParameters.rows(ParameterSet::formula);
    return schema;
}

std::vector<std::string> CrackPatternConfig::optionSearchTerms() const {
    return optionLabels<CrackPatternType>();
}

void CrackPatternConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] { kCrackPatternParameters.code(coder, *this); });
    // Documents from before the knobs were kept derive them from the formula set.
    codeKnob(coder, "density", density);
    codeKnob(coder, "straightness", straightness);
    codeKnob(coder, "branching", branching);
    codeKnob(coder, "forkAngle", forkAngle);
}

}  // namespace penloom
