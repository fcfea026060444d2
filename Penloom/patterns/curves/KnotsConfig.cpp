/*
 * Sets up torus and Lissajous knots for the engine, the form and the record. One flat
 * configuration holds the values of both knots in both sets, and knotType and parameterMode tell
 * which apply. From the knobs, a torus style stands for a pair of windings and a complexity index
 * for a triple of frequencies; going back, the nearest style and the nearest triple are sought, so
 * a formula that matches none is approximated. Records store both sets as they stand, so loading
 * needs no conversion between them.
 */
#include "Penloom/patterns/curves/KnotsConfig.h"

#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/graphics/Angle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace penloom {
namespace {

constexpr int kKnotSteps = 3600;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;
using platform::kTwoPi;
constexpr double kDesignMajorRadiusFraction = 1.0;
constexpr double kDesignProjectionAmplitude = 0.4;
constexpr int kLastComplexityIndex = static_cast<int>(KnotsConfig::kComplexities.size()) - 1;
constexpr Decimals kTwoDecimals{2};
constexpr std::string_view kTubeRatioLabel = "Inspector.Pattern.torusKnotTubeRatioLabel";
const NumberFormat kTwoDigits{2};

bool isTorus(const KnotsConfig& config) {
    return config.knotType == KnotType::torusKnot;
}

bool isLissajous(const KnotsConfig& config) {
    return config.knotType == KnotType::lissajousKnot;
}

// Documents list all seventeen keys in this order, both sets as they stand.
const ParameterTable<KnotsConfig> kKnotsParameters{
    parameter("knotType", &KnotsConfig::knotType, "Inspector.Pattern.knotTypeLabel"),
    parameter("torusKnotStyle", &KnotsConfig::torusKnotStyle, "Inspector.Pattern.styleMenuLabel", Menu{},
              VisibleWhen{[](const KnotsConfig& config) { return isTorus(config) && !config.isFormulaMode(); }}),
    parameter("torusTubeRatio", &KnotsConfig::torusTubeRatio, kTwoDecimals, kTubeRatioLabel, Range{0.05, 1.5},
              kTwoDigits, ParameterSet::design, VisibleWhen{isTorus}),
    parameter("lissajousComplexityIndex", &KnotsConfig::lissajousComplexityIndex,
              "Inspector.Pattern.lissajousComplexityLabel", Range{0, kLastComplexityIndex}, ParameterSet::design,
              VisibleWhen{isLissajous}, DisplayValue{[](const KnotsConfig& config) {
                  // The row shows the triple behind the index, read through complexity() so that
                  // an index out of range still has a text.
                  const LissajousTriple& triple = config.complexity();
                  return fmt::format("({}, {}, {})", triple.nx, triple.ny, triple.nz);
              }}),
    parameter("lissajousPhaseOffset", &KnotsConfig::lissajousPhaseOffset, kTwoDecimals,
              "Inspector.Pattern.lissajousPhaseOffsetLabel", Range{0, kTwoPi}, kTwoDigits, ParameterSet::design,
              VisibleWhen{isLissajous}),
    parameter("formulaTorusP", &KnotsConfig::formulaTorusP, "Inspector.Pattern.torusKnotPLabel", Range{1, 20},
              ParameterSet::formula, VisibleWhen{isTorus}),
    parameter("formulaTorusQ", &KnotsConfig::formulaTorusQ, "Inspector.Pattern.torusKnotQLabel", Range{1, 20},
              ParameterSet::formula, VisibleWhen{isTorus}),
    parameter("formulaTorusTubeRatio", &KnotsConfig::formulaTorusTubeRatio, kTwoDecimals, kTubeRatioLabel,
              Range{0.01, 3}, kTwoDigits, ParameterSet::formula, VisibleWhen{isTorus}),
    parameter("formulaTorusMajorRadiusFraction", &KnotsConfig::formulaTorusMajorRadiusFraction, kTwoDecimals,
              "Inspector.Pattern.knotMajorRadiusLabel", Range{0.2, 0.95}, kTwoDigits, ParameterSet::formula,
              VisibleWhen{isTorus}),
    parameter("formulaLissajousNx", &KnotsConfig::formulaLissajousNx, "Inspector.Pattern.lissajousNxLabel",
              Range{1, 20}, ParameterSet::formula, VisibleWhen{isLissajous}),
    parameter("formulaLissajousNy", &KnotsConfig::formulaLissajousNy, "Inspector.Pattern.lissajousNyLabel",
              Range{1, 20}, ParameterSet::formula, VisibleWhen{isLissajous}),
    parameter("formulaLissajousNz", &KnotsConfig::formulaLissajousNz, "Inspector.Pattern.lissajousNzLabel",
              Range{1, 20}, ParameterSet::formula, VisibleWhen{isLissajous}),
    parameter("formulaLissajousPhaseX", &KnotsConfig::formulaLissajousPhaseX, kTwoDecimals,
              "Inspector.Pattern.lissajousPhaseXLabel", Range{0, kTwoPi}, kTwoDigits, ParameterSet::formula,
              VisibleWhen{isLissajous}),
    parameter("formulaLissajousPhaseY", &KnotsConfig::formulaLissajousPhaseY, kTwoDecimals,
              "Inspector.Pattern.lissajousPhaseYLabel", Range{0, kTwoPi}, kTwoDigits, ParameterSet::formula,
              VisibleWhen{isLissajous}),
    parameter("formulaLissajousPhaseZ", &KnotsConfig::formulaLissajousPhaseZ, kTwoDecimals,
              "Inspector.Pattern.lissajousPhaseZLabel", Range{0, kTwoPi}, kTwoDigits, ParameterSet::formula,
              VisibleWhen{isLissajous}),
    parameter("formulaLissajousProjectionAmplitude", &KnotsConfig::formulaLissajousProjectionAmplitude, kTwoDecimals,
              "Inspector.Pattern.lissajousProjectionLabel", Range{0, 1}, kTwoDigits, ParameterSet::formula,
              VisibleWhen{isLissajous}),
};

/// |a − b| without overflow for any two ints.
std::int64_t distance(int a, int b) {
    // Widening one operand makes the subtraction 64-bit: INT_MAX and INT_MIN lie 4294967295 apart,
    // which an int could not hold.
    return std::abs(std::int64_t{a} - b);
}

}  // namespace

const LissajousTriple& KnotsConfig::complexity() const {
    // An index from a record may lie outside the table; it then picks the first or the last
    // triple.
    return kComplexities[static_cast<std::size_t>(std::clamp(lissajousComplexityIndex, 0, kLastComplexityIndex))];
}

// Adds up the differences of the two windings: a style of 2 and 5 is 1 + 2 = 3 away from 3 and 7.
// Each winding is compared in its own place, so a swapped pair is not a match.
TorusKnotStylePreset KnotsConfig::nearestStyle(int p, int q) {
    TorusKnotStylePreset best = TorusKnotStylePreset::trefoil;
    std::int64_t bestDistance = INT64_MAX;
    for (const TorusKnotStylePreset style : platform::allCases<TorusKnotStylePreset>()) {
        const TorusWindings windings = windingsOf(style);
        // The strict comparison keeps the earlier style on a tie, so the order of the cases
        // decides.
        if (const std::int64_t d = distance(windings.p, p) + distance(windings.q, q); d < bestDistance) {
            best = style;
            bestDistance = d;
        }
    }
    return best;
}

int KnotsConfig::nearestComplexityIndex(LissajousTriple triple) {
    int best = 0;
    std::int64_t bestDistance = INT64_MAX;
    for (int i = 0; i <= kLastComplexityIndex; ++i) {
        const LissajousTriple& entry = kComplexities[static_cast<std::size_t>(i)];
        // Three distances of at most 4294967295 each, so the sum cannot overflow.
        const std::int64_t d = distance(entry.nx, triple.nx) + distance(entry.ny, triple.ny) +
                               distance(entry.nz, triple.nz);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Fills in the values of both knots whatever the type is, so a new engine field needs a value in
// both the formula branch and the design part.
std::unique_ptr<PatternEngine> KnotsConfig::makeEngine() const {
    auto engine = std::make_unique<KnotsEngine>();
    engine->type = knotType;
    engine->stepCount = kKnotSteps;
    if (isFormulaMode()) {
        engine->torusP = formulaTorusP;
        engine->torusQ = formulaTorusQ;
        engine->torusTubeRatio = formulaTorusTubeRatio;
        engine->torusMajorRadiusFraction = formulaTorusMajorRadiusFraction;
        engine->lissajousNx = formulaLissajousNx;
        engine->lissajousNy = formulaLissajousNy;
        engine->lissajousNz = formulaLissajousNz;
        engine->lissajousPhaseX = formulaLissajousPhaseX;
        engine->lissajousPhaseY = formulaLissajousPhaseY;
        engine->lissajousPhaseZ = formulaLissajousPhaseZ;
        engine->lissajousProjectionAmplitude = formulaLissajousProjectionAmplitude;
        return engine;
    }
    const TorusWindings windings = windingsOf(torusKnotStyle);
    const LissajousTriple& triple = complexity();
    engine->torusP = windings.p;
    engine->torusQ = windings.q;
    engine->torusTubeRatio = torusTubeRatio;
    engine->torusMajorRadiusFraction = kDesignMajorRadiusFraction;
    engine->lissajousNx = triple.nx;
    engine->lissajousNy = triple.ny;
    engine->lissajousNz = triple.nz;
    engine->lissajousPhaseX = lissajousPhaseOffset;
    // An offset of 1 gives phases of 1, 2.571 and 1.785. syncLissajousFormula adds the same steps,
    // and the two must stay alike or the phases would jump when the mode is switched.
    engine->lissajousPhaseY = lissajousPhaseOffset + kHalfPi;
    engine->lissajousPhaseZ = lissajousPhaseOffset + kQuarterPi;
    engine->lissajousProjectionAmplitude = kDesignProjectionAmplitude;
    return engine;
}

void KnotsConfig::randomize(RandomSource& random) {
    // Draws for the current type alone. Any type other than the torus knot is taken for a
    // Lissajous knot here and in syncFormulaFromRandomizedDesign, so a third type needs its own
    // branch in both.
    if (isTorus(*this)) {
        torusKnotStyle = random.element(platform::allCases<TorusKnotStylePreset>());
        torusTubeRatio = random.real(0.2, 0.7);
    } else {
        lissajousComplexityIndex = random.integer(0, kLastComplexityIndex);
        lissajousPhaseOffset = random.real(0, kTwoPi);
    }
}

void KnotsConfig::syncTorusFormula() {
    const TorusWindings windings = windingsOf(torusKnotStyle);
    formulaTorusP = windings.p;
    formulaTorusQ = windings.q;
    formulaTorusTubeRatio = torusTubeRatio;
}

void KnotsConfig::syncLissajousFormula() {
    const LissajousTriple& triple = complexity();
    formulaLissajousNx = triple.nx;
    formulaLissajousNy = triple.ny;
    formulaLissajousNz = triple.nz;
    formulaLissajousPhaseX = lissajousPhaseOffset;
    formulaLissajousPhaseY = lissajousPhaseOffset + kHalfPi;
    formulaLissajousPhaseZ = lissajousPhaseOffset + kQuarterPi;
}

void KnotsConfig::syncFormulaFromDesign() {
    // Both knots are synced whatever the type, so changing the type afterwards finds matching
    // formula values.
    syncTorusFormula();
    syncLissajousFormula();
}

void KnotsConfig::syncFormulaFromRandomizedDesign() {
    // The draw changed the knobs of the current type only; the other knot keeps its formula values.
    isTorus(*this) ? syncTorusFormula() : syncLissajousFormula();
}

void KnotsConfig::syncDesignFromFormula() {
    // Undoes the syncs above, but with losses: windings that no style has become those of the
    // nearest style.
    torusKnotStyle = nearestStyle(formulaTorusP, formulaTorusQ);
    // Formula ratios run from 0.01 to 3 in the form, the knob from 0.05 to 1.5: 2 becomes 1.5 and
    // 0.02 becomes 0.05. The bounds repeat those in the table and must follow them.
    torusTubeRatio = std::min(std::max(formulaTorusTubeRatio, 0.05), 1.5);
    lissajousComplexityIndex = nearestComplexityIndex({formulaLissajousNx, formulaLissajousNy, formulaLissajousNz});
    // Phase X equals the offset in the design set; phases Y and Z are not consulted, as the knob
    // fixes them relative to X.
    lissajousPhaseOffset = formulaLissajousPhaseX;
}

ParameterSchema KnotsConfig::schema() const {
    // The style row stands next to the type though it is a design knob; its own condition hides it
    // in formula mode and for a Lissajous knot.
    return {
        .showsModeSwitcher = true,
        .variantDescriptors = {kKnotsParameters.row("knotType"), kKnotsParameters.row("torusKnotStyle")},
        .designDescriptors = kKnotsParameters.rows(ParameterSet::design),
        .formulaDescriptors = kKnotsParameters.rows(ParameterSet::formula),
    };
}

std::vector<std::string> KnotsConfig::optionSearchTerms() const {
    return optionLabels<KnotType>();
}

void KnotsConfig::codeFields(RecordCoder& coder) {
    // Coded by hand ahead of the table because no row describes it, and without
    // codeThroughFormula, since both sets have keys of their own.
    coder.field("parameterMode", parameterMode);
    kKnotsParameters.code(coder, *this);
}

}  // namespace penloom
