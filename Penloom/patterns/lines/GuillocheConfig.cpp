/*
 * Describes guilloche line patterns through two parameter sets, a short design set and a fuller
 * formula set, and resolves the active one into the engine's values. The two sync methods copy one
 * set into the other: design to formula keeps everything, while formula to design rounds and
 * averages. Documents store only the formula set and the values common to both. One table supplies
 * the stored names as well as the labelled rows that the schema shows for each mode.
 */
#include "Penloom/patterns/lines/GuillocheConfig.h"

#include "Penloom/engines/lines/GuillocheEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Conversion.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

constexpr double kOuterRadius = 100;
constexpr int kGuillocheSteps = 3600;
// Shared by the formula and design line count rows, so that the label doesn't change with the
// mode.
constexpr std::string_view kLinesLabel = "Inspector.Pattern.linesLabel";
const NumberFormat kGuillocheDegrees{1, "°"};

// The predicates are free functions over the config because the table passes them to VisibleWhen
// by name.
bool isRadial(const GuillocheConfig& config) {
    return config.isRadial();
}

bool isLattice(const GuillocheConfig& config) {
    return config.isLattice();
}

// With no lobes their depth changes nothing, so its row shows only once a radial pattern has at
// least one spine wave.
bool hasSpine(const GuillocheConfig& config) {
    return config.isRadial() && config.spineWaves > 0;
}

/// `value` rounded half away from zero, held to the range of `int`.
int roundedWhole(double value) {
    // Casting a double outside the range of int directly would be undefined behaviour, hence the
    // saturating cast after rounding.
    return platform::saturatingCast<int>(std::round(value));
}

// Documents hold the formula values under their names without the prefix; the knobs are derived from them.
const ParameterTable<GuillocheConfig> kGuillocheParameters{
    parameter("type", &GuillocheConfig::type, "Inspector.Pattern.guillocheTypeLabel"),
    parameter("crossAngle", &GuillocheConfig::crossAngle, Decimals{1}, "Inspector.Pattern.guillocheCrossAngleLabel",
              Range{10, 170}, kGuillocheDegrees, VisibleWhen{isLattice}),
    parameter("phaseOffset2", &GuillocheConfig::phaseOffset2, Decimals{1},
              "Inspector.Pattern.guillochePhaseOffset2Label", Range{0, 360}, kGuillocheDegrees, VisibleWhen{isLattice}),
    parameter("oscFreq", &GuillocheConfig::formulaOscFreq, Decimals{3}, "Inspector.Pattern.guillocheOscFreqLabel",
              Range{0.1, 100}, ParameterSet::formula),
    parameter("oscAmp", &GuillocheConfig::formulaOscAmp, Decimals{3}, "Inspector.Pattern.guillocheOscAmpLabel",
              Range{0.01, 1}, ParameterSet::formula),
    parameter("innerRadius", &GuillocheConfig::formulaInnerRadius, Decimals{3},
              "Inspector.Pattern.guillocheInnerRadiusLabel", Range{0.1, 0.95}, ParameterSet::formula),
    parameter("outerModFreq", &GuillocheConfig::formulaOuterModFreq, Decimals{3},
              "Inspector.Pattern.guillocheOuterModFreqLabel", Range{0, 30}, ParameterSet::formula,
              VisibleWhen{isRadial}),
    parameter("outerModAmp", &GuillocheConfig::formulaOuterModAmp, Decimals{3},
              "Inspector.Pattern.guillocheOuterModAmpLabel", Range{0, 0.5}, ParameterSet::formula,
              VisibleWhen{isRadial}),
    parameter("innerModFreq", &GuillocheConfig::formulaInnerModFreq, Decimals{3},
              "Inspector.Pattern.guillocheInnerModFreqLabel", Range{0, 30}, ParameterSet::formula,
              VisibleWhen{isRadial}),
    parameter("innerModAmp", &GuillocheConfig::formulaInnerModAmp, Decimals{3},
              "Inspector.Pattern.guillocheInnerModAmpLabel", Range{0, 0.5}, ParameterSet::formula,
              VisibleWhen{isRadial}),
    parameter("lineCount", &GuillocheConfig::formulaLineCount, kLinesLabel, Range{1, 80}, ParameterSet::formula),
    parameter("phaseAdvance", &GuillocheConfig::formulaPhaseAdvance, Decimals{1},
              "Inspector.Pattern.guillochePhaseAdvanceLabel", Range{0, 360}, kGuillocheDegrees, ParameterSet::formula),
    parameter("designLineCount", &GuillocheConfig::lineCount, NotStored{}, kLinesLabel, Range{1, 80},
              ParameterSet::design),
    parameter("waves", &GuillocheConfig::waves, NotStored{}, "Inspector.Pattern.guillocheWavesLabel", Range{1, 50},
              ParameterSet::design),
    parameter("depth", &GuillocheConfig::depth, NotStored{}, "Inspector.Pattern.guillocheDepthLabel", Range{0.01, 1},
              NumberFormat{2}, ParameterSet::design),
    parameter("phaseShift", &GuillocheConfig::phaseShift, NotStored{}, "Inspector.Pattern.guillochePhaseShiftLabel",
              Range{0, 360}, kGuillocheDegrees, ParameterSet::design),
    parameter("band", &GuillocheConfig::band, NotStored{}, "Inspector.Pattern.guillocheFillRatioLabel", Range{0.1, 1},
              NumberFormat{2}, ParameterSet::design),
    parameter("spineWaves", &GuillocheConfig::spineWaves, NotStored{}, "Inspector.Pattern.guillocheSpineWavesLabel",
              Range{0, 20}, ParameterSet::design, VisibleWhen{isRadial}),
    parameter("spineDepth", &GuillocheConfig::spineDepth, NotStored{}, "Inspector.Pattern.guillocheSpineDepthLabel",
              Range{0, 0.3}, NumberFormat{3}, ParameterSet::design, VisibleWhen{hasSpine}),
};

// Rows are looked up by table name, and the design line count is "designLineCount" because
// "lineCount" already names the stored formula value. The cross angle and second phase belong to
// neither set, so they appear in both modes' lists, visible for a lattice only.
ParameterDescriptors guillocheDesignRows() {
    const auto& table = kGuillocheParameters;
    return {table.row("designLineCount"), table.row("waves"),        table.row("depth"),
            table.row("phaseShift"),      table.row("band"),         table.row("crossAngle"),
            table.row("phaseOffset2"),    rows::divider(),           table.row("spineWaves"),
            table.row("spineDepth")};
}

// Every type reads the line count, the oscillation and the inner radius (a linear band's width); only the edge
// modulation is radial. A lattice also shows its second family's angle and phase here.
ParameterDescriptors guillocheFormulaRows() {
    const auto& table = kGuillocheParameters;
    return {table.row("lineCount"),    table.row("oscFreq"),      table.row("oscAmp"),
            table.row("phaseAdvance"), table.row("crossAngle"),   table.row("phaseOffset2"),
            rows::divider(),           table.row("innerRadius"),  table.row("outerModFreq"),
            table.row("outerModAmp"),  table.row("innerModFreq"), table.row("innerModAmp")};
}

}  // namespace

// Type, radius, lattice values and step count are the same in both modes; only the remaining nine
// values depend on the active set. The inactive set is not read, so a change to it has no effect
// on the drawing until it is synced.
GuillocheParameters GuillocheConfig::resolvedEngineParameters() const {
    GuillocheParameters values;
    values.type = type;
    values.outerRadius = kOuterRadius;
    values.crossAngle = crossAngle;
    values.phaseOffset2 = phaseOffset2;
    values.totalSteps = kGuillocheSteps;
    if (isFormulaMode()) {
        values.innerRadiusRatio = formulaInnerRadius;
        values.outerModFreq = formulaOuterModFreq;
        values.outerModAmp = formulaOuterModAmp;
        values.innerModFreq = formulaInnerModFreq;
        values.innerModAmp = formulaInnerModAmp;
        values.oscFreq = formulaOscFreq;
        values.oscAmp = formulaOscAmp;
        values.lineCount = formulaLineCount;
        values.phaseAdvance = formulaPhaseAdvance;
    } else {
        values.innerRadiusRatio = band;
        // The design set has a single spine, so both edges get the same lobes and the band keeps
        // its shape along them.
        values.outerModFreq = values.innerModFreq = spineWaves;
        values.outerModAmp = values.innerModAmp = spineDepth;
        values.oscFreq = waves;
        values.oscAmp = depth;
        values.lineCount = lineCount;
        values.phaseAdvance = phaseShift;
    }
    return values;
}

std::unique_ptr<PatternEngine> GuillocheConfig::makeEngine() const {
    auto engine = std::make_unique<GuillocheEngine>(resolvedEngineParameters());
    // The cap applies to the engine's copy only: a stored count of 1000 draws 400 lines per
    // family, and the config still holds 1000.
    engine->lineCount = std::min(engine->lineCount, kMaxLineCount);
    return engine;
}

// Only design values are drawn, and the formula set keeps its old ones until syncFormulaFromDesign
// runs. The type is read, not chosen, so it must be set beforehand.
void GuillocheConfig::randomize(RandomSource& random) {
    lineCount = random.integer(4, 30);
    waves = random.integer(2, 20);
    depth = random.real(0.3, 1);
    // Spreads the lines evenly over one full turn: 24 lines give 15 degrees each, 30 give 12. The
    // floating-point 360.0 matters, since integer division would turn the 51.43 degrees of 7 lines
    // into 51.
    phaseShift = 360.0 / lineCount;
    band = random.real(0.2, 1);
    if (isRadial()) {
        if (random.boolean()) {
            spineWaves = random.integer(2, 10);
            spineDepth = random.real(0.02, 0.15);
        } else {
            spineWaves = 0;
            spineDepth = 0;
        }
        // A radial pattern has no second family, so its cross angle and second phase are left
        // untouched.
        return;
    }
    // Spine rows are hidden for the other types, yet resolvedEngineParameters passes the values on
    // regardless, so leftovers from a radial pattern are cleared.
    spineWaves = 0;
    spineDepth = 0;
    if (isLattice()) {
        crossAngle = random.real(60, 120);
        phaseOffset2 = random.realBelow(0, 360);
    }
}

// Each design value has a formula counterpart, so nothing is lost here, and syncing straight back
// returns the same knobs.
void GuillocheConfig::syncFormulaFromDesign() {
    formulaOscFreq = waves;
    formulaOscAmp = depth;
    formulaInnerRadius = band;
    formulaOuterModFreq = formulaInnerModFreq = spineWaves;
    formulaOuterModAmp = formulaInnerModAmp = spineDepth;
    formulaLineCount = lineCount;
    formulaPhaseAdvance = phaseShift;
}

void GuillocheConfig::syncDesignFromFormula() {
    // Formula frequencies may be fractional and go down to 0.1, which rounds to 0; the design knob
    // starts at 1, so the result is raised to that. A frequency of 2.5 becomes 3.
    waves = std::max(roundedWhole(formulaOscFreq), 1);
    depth = formulaOscAmp;
    band = formulaInnerRadius;
    // Two edge modulations are folded into one by taking their mean. Outer 4 and inner 7 give 5.5,
    // rounded to 6 waves; depths of 0.1 and 0.2 give 0.15. Edges that differed before can't be
    // recovered from the knobs.
    spineWaves = roundedWhole((formulaOuterModFreq + formulaInnerModFreq) / 2);
    spineDepth = (formulaOuterModAmp + formulaInnerModAmp) / 2;
    lineCount = formulaLineCount;
    phaseShift = formulaPhaseAdvance;
}

ParameterSchema GuillocheConfig::schema() const {
    return {
        .showsModeSwitcher = true,
        .variantDescriptors = {kGuillocheParameters.row("type")},
        .designDescriptors = guillocheDesignRows(),
        .formulaDescriptors = guillocheFormulaRows(),
    };
}

std::vector<std::string> GuillocheConfig::optionSearchTerms() const {
    return optionLabels<GuillocheType>();
}

// The table's design entries are marked NotStored, so a design value reaches a document only
// through its formula counterpart. That is why the coding is wrapped in codeThroughFormula instead
// of running the table directly.
void GuillocheConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] { kGuillocheParameters.code(coder, *this); });
}

}  // namespace penloom
