/*
 * Holds a superformula curve in two forms, four design knobs and the six values of the formula,
 * and translates between them. Going to the formula loses nothing, while coming back folds six
 * values into four and so drops detail. The engine receives the six values in either mode, taken
 * directly or worked out from the knobs. Documents store the formula form, so a design drawing
 * passes through both translations between saving and reopening.
 */
#include "Penloom/patterns/shapes/SuperformulaConfig.h"

#include "Penloom/engines/shapes/SuperformulaEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/shapes/NestedShapeDraws.h"
#include "platform/base/Conversion.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

// Shared by the rows for m and for the whole-number symmetry, which are the same quantity in the
// two modes.
constexpr std::string_view kSymmetryLabel = "Inspector.Pattern.symmetryLabel";

// Documents hold the formula set; the design knobs are derived from it on reading.
const ParameterTable<SuperformulaConfig> kSuperformulaParameters{
    parameter("m", &SuperformulaConfig::formulaM, Decimals{3}, kSymmetryLabel, Range{0.1, 20}, ParameterSet::formula),
    parameter("n1", &SuperformulaConfig::formulaN1, Decimals{3}, "Inspector.Pattern.n1Label", Range{0.1, 40},
              ParameterSet::formula),
    parameter("n2", &SuperformulaConfig::formulaN2, Decimals{3}, "Inspector.Pattern.n2Label", Range{0.1, 40},
              ParameterSet::formula),
    parameter("n3", &SuperformulaConfig::formulaN3, Decimals{3}, "Inspector.Pattern.n3Label", Range{0.1, 40},
              ParameterSet::formula),
    parameter("a", &SuperformulaConfig::formulaA, Decimals{3}, "Inspector.Pattern.aLabel", Range{0.1, 5},
              ParameterSet::formula),
    parameter("b", &SuperformulaConfig::formulaB, Decimals{3}, "Inspector.Pattern.bLabel", Range{0.1, 5},
              ParameterSet::formula),
    parameter("iterations", &SuperformulaConfig::iterations, "Inspector.Pattern.iterationsLabel", Range{1, 20}),
    parameter("decay", &SuperformulaConfig::decay, Decimals{2}, "Inspector.Pattern.decayLabel", Range{0.5, 1},
              VisibleWhen{[](const SuperformulaConfig& config) { return config.iterations > 1; }}),
    parameter("symmetry", &SuperformulaConfig::symmetry, NotStored{}, kSymmetryLabel, Range{1, 20},
              ParameterSet::design),
    parameter("pointiness", &SuperformulaConfig::pointiness, NotStored{}, "Inspector.Pattern.pointinessLabel",
              Range{0.1, 40}, NumberFormat{2}, ParameterSet::design),
    parameter("roundness", &SuperformulaConfig::roundness, NotStored{}, "Inspector.Pattern.roundnessLabel",
              Range{0.1, 40}, NumberFormat{2}, ParameterSet::design),
    parameter("stretch", &SuperformulaConfig::stretch, NotStored{}, "Inspector.Pattern.stretchLabel", Range{0.1, 5},
              NumberFormat{2}, ParameterSet::design),
};

}  // namespace

std::pair<double, double> SuperformulaConfig::axesFromStretch(double stretch) {
    // The larger axis is pinned to 1 and the divisor is never below 1: a stretch of 2 gives 1 and
    // 0.5, and 0.5 gives 0.5 and 1.
    if (stretch >= 1)
        return {1, 1 / stretch};
    return {stretch, 1};
}

std::unique_ptr<PatternEngine> SuperformulaConfig::makeEngine() const {
    SuperformulaParameters parameters{.iterations = iterations, .decay = decay, .totalSteps = 3600};
    if (isFormulaMode()) {
        parameters.m = formulaM;
        parameters.n1 = formulaN1;
        parameters.n2 = formulaN2;
        parameters.n3 = formulaN3;
        parameters.a = formulaA;
        parameters.b = formulaB;
    } else {
        // The same mapping as in syncFormulaFromDesign. The two must change together, or a design
        // drawing would differ from the one rebuilt from its stored formula values.
        parameters.m = static_cast<double>(symmetry);
        parameters.n1 = pointiness;
        parameters.n2 = parameters.n3 = roundness;
        std::tie(parameters.a, parameters.b) = axesFromStretch(stretch);
    }
    return std::make_unique<SuperformulaEngine>(parameters);
}

void SuperformulaConfig::randomize(RandomSource& random) {
    // The draw of 0 to 10 is shifted by 2, giving a symmetry of 2 to 12.
    symmetry = 2 + static_cast<std::int64_t>(random.below(11));
    pointiness = random.real(0.1, 10);
    roundness = random.real(0.1, 10);
    stretch = random.real(0.5, 2);
    // The copies come before the decay in the draw order, and this helper takes one or two draws,
    // so the decay drawn from a given random state depends on which way it went.
    iterations = randomNestedCopies(random);
    decay = random.real(0.7, 0.95);
}

void SuperformulaConfig::syncFormulaFromDesign() {
    formulaM = static_cast<double>(symmetry);
    formulaN1 = pointiness;
    formulaN2 = formulaN3 = roundness;
    std::tie(formulaA, formulaB) = axesFromStretch(stretch);
}

// The way back is lossy. An m of 4.6 becomes a symmetry of 5, and 0.3 rounds to 0 and is raised to
// 1. Unequal n2 and n3 of 2 and 4 meet at a roundness of 3, which syncFormulaFromDesign then
// writes to both. Axes 4 and 2 keep only their ratio, 2, and return as 1 and 0.5.
void SuperformulaConfig::syncDesignFromFormula() {
    // A stored m that is not finite or too large for a whole number saturates; the symmetry is at least 1.
    symmetry = std::max<std::int64_t>(1, platform::saturatingCast<std::int64_t>(std::round(formulaM)));
    pointiness = formulaN1;
    roundness = (formulaN2 + formulaN3) * 0.5;
    // Held to the knob's range: the axes of a far larger ratio round to zero on saving and read back as another.
    stretch = formulaA > 0 && formulaB > 0 ? std::clamp(formulaA / formulaB, 0.1, 5.0) : 1.0;
}

ParameterSchema SuperformulaConfig::schema() const {
    return {
        .showsModeSwitcher = true,
        .designDescriptors = kSuperformulaParameters.rows(ParameterSet::design),
        .formulaDescriptors = kSuperformulaParameters.rows(ParameterSet::formula),
        .sharedDescriptors = kSuperformulaParameters.rows(ParameterSet::shared),
    };
}

void SuperformulaConfig::codeFields(RecordCoder& coder) {
    // The design rows are NotStored, so the knobs survive only as formula values with three
    // decimals: a stretch of 3 is kept as 1 and 0.333 and reads back as about 3.003.
    codeThroughFormula(coder, [&] { kSuperformulaParameters.code(coder, *this); });
}

}  // namespace penloom
