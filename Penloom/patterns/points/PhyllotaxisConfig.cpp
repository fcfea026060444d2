/*
 * Keeps a phyllotaxis pattern's numbers twice, as a design set and a formula set, and builds the
 * engine from the set of the current mode. The sync methods copy one set to the other. Only the
 * formula set is stored, so what the design set holds has to pass through it to survive saving.
 */
#include "Penloom/patterns/points/PhyllotaxisConfig.h"

#include "Penloom/engines/points/PhyllotaxisEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// Shared by the design control and the clamp in syncDesignFromFormula, so that both agree on the
// limits.
constexpr platform::ClosedRange<int> kDesignCounts{10, 2000};
constexpr std::string_view kCountLabel = "Inspector.Pattern.countLabel";
constexpr std::string_view kAngleLabel = "Inspector.Pattern.phyllotaxisAngleLabel";
const NumberFormat kAngleFormat{3, "°"};

// Documents hold the formula set, which the design knobs are derived from on reading.
const ParameterTable<PhyllotaxisConfig> kPhyllotaxisParameters{
    parameter("count", &PhyllotaxisConfig::formulaCount, kCountLabel, Range{1, 5000}, ParameterSet::formula),
    parameter("scaling", &PhyllotaxisConfig::formulaScaling, "Inspector.Pattern.phyllotaxisScalingLabel",
              Range{0.1, 50}, NumberFormat{3}, ParameterSet::formula),
    parameter("angle", &PhyllotaxisConfig::formulaAngle, kAngleLabel, Range{0, 360}, kAngleFormat,
              ParameterSet::formula),
    parameter("elementSize", &PhyllotaxisConfig::formulaElementSize),
    parameter("element", &PhyllotaxisConfig::element),
    parameter("sizeScale", &PhyllotaxisConfig::sizeScale),
    parameter("designCount", &PhyllotaxisConfig::count, NotStored{}, kCountLabel,
              Range{double(kDesignCounts.lower), double(kDesignCounts.upper)}, ParameterSet::design),
    parameter("spread", &PhyllotaxisConfig::spread, NotStored{}, "Inspector.Pattern.phyllotaxisSpreadLabel",
              Range{1, 20}, NumberFormat{1}, ParameterSet::design),
    parameter("designAngle", &PhyllotaxisConfig::angle, NotStored{}, kAngleLabel, Range{100, 180}, kAngleFormat,
              ParameterSet::design),
};

}  // namespace

std::unique_ptr<PatternEngine> PhyllotaxisConfig::makeEngine() const {
    // The arguments are matched by position and several are plain numbers, so a swapped pair could
    // compile unnoticed. The element and its size scale are common to both modes.
    if (isFormulaMode())
        return std::make_unique<PhyllotaxisEngine>(
            PhyllotaxisParameters{formulaCount, formulaScaling, formulaAngle, formulaElementSize, element, sizeScale});
    return std::make_unique<PhyllotaxisEngine>(
        PhyllotaxisParameters{count, spread, angle, elementSize, element, sizeScale});
}

// Changes the design set only, with angles kept around the default of 137.508 degrees.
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

// Only the count is clamped: a formula count of 5000 becomes 2000, and copying back then yields
// 2000. The other values pass unchanged, even an angle of 200 degrees that lies outside the design
// control's range.
void PhyllotaxisConfig::syncDesignFromFormula() {
    count = kDesignCounts.clamp(formulaCount);
    spread = formulaScaling;
    angle = formulaAngle;
    elementSize = formulaElementSize;
}

ParameterSchema PhyllotaxisConfig::schema() const {
    return {
        .showsModeSwitcher = true,
        .designDescriptors = kPhyllotaxisParameters.rows(ParameterSet::design),
        .formulaDescriptors = kPhyllotaxisParameters.rows(ParameterSet::formula),
    };
}

// Design entries are marked NotStored, so the shared element fields and the formula set are what
// the table codes.
void PhyllotaxisConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] { kPhyllotaxisParameters.code(coder, *this); });
}

}  // namespace penloom
