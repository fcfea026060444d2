/*
 * Maps two design knobs, complexity and branching, to the five growth forces of the engine, and
 * back. In design mode makeEngine derives the forces directly from the knobs; in formula mode it
 * takes the formula fields as they stand. Iterations, seed and the seed shape settings are shared
 * by both modes. Randomising draws the knobs and then refreshes the formula fields, while
 * documents hold both sets without deriving either when read or written.
 */
#include "Penloom/patterns/simulation/DifferentialGrowthConfig.h"

#include "Penloom/engines/simulation/DifferentialGrowthEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

#include <algorithm>

namespace penloom {
namespace {

// randomize tests the same two types before it draws seedCount, so a new type with several seeds
// has to be added in both places.
const VisibleWhen kSeveralSeeds{[](const DifferentialGrowthConfig& config) {
    return config.type == DifferentialGrowthType::multipleSeeds ||
           config.type == DifferentialGrowthType::concentricRings;
}};
const NumberFormat kGrowthMillimetres{2, "mm"};

// The decimals here match the rounding in randomize and the sync methods, so a value set there is
// already on its stored step. Rows without a ParameterSet belong to both modes or have no slider,
// and schema places them by name.
const ParameterTable<DifferentialGrowthConfig> kDifferentialGrowthParameters{
    parameter("type", &DifferentialGrowthConfig::type, "Inspector.Pattern.differentialGrowthTypeLabel", Menu{}),
    parameter("iterations", &DifferentialGrowthConfig::iterations,
              "Inspector.Pattern.differentialGrowthIterationsLabel",
              Range{50, double(DifferentialGrowthConfig::kMaxIterations)}),
    parameter("seed", &DifferentialGrowthConfig::seed),
    parameter("seedNodeCount", &DifferentialGrowthConfig::seedNodeCount,
              "Inspector.Pattern.differentialGrowthSeedNodesLabel", Range{6, 40}),
    parameter("seedCount", &DifferentialGrowthConfig::seedCount, "Inspector.Pattern.differentialGrowthSeedCountLabel",
              Range{2, 8}, kSeveralSeeds),
    parameter("seedSize", &DifferentialGrowthConfig::seedSize, Decimals{2},
              "Inspector.Pattern.differentialGrowthSeedSizeLabel", Range{0.05, 0.5}),
    parameter("complexity", &DifferentialGrowthConfig::complexity, Decimals{2},
              "Inspector.Pattern.differentialGrowthComplexityLabel", Range{0, 1}, ParameterSet::design),
    parameter("branching", &DifferentialGrowthConfig::branching, Decimals{2},
              "Inspector.Pattern.differentialGrowthBranchingLabel", Range{0, 1}, ParameterSet::design),
    parameter("formulaMaxEdgeLengthMM", &DifferentialGrowthConfig::formulaMaxEdgeLengthMM, Decimals{2},
              "Inspector.Pattern.differentialGrowthMaxEdgeLabel", Range{0.5, 10}, kGrowthMillimetres,
              ParameterSet::formula),
    parameter("formulaRepulsionRadiusMM", &DifferentialGrowthConfig::formulaRepulsionRadiusMM, Decimals{2},
              "Inspector.Pattern.differentialGrowthRepulsionRadiusLabel", Range{1, 20}, kGrowthMillimetres,
              ParameterSet::formula),
    parameter("formulaAttractionWeight", &DifferentialGrowthConfig::formulaAttractionWeight, Decimals{3},
              "Inspector.Pattern.differentialGrowthAttractionLabel", Range{0, 1}, ParameterSet::formula),
    parameter("formulaRepulsionWeight", &DifferentialGrowthConfig::formulaRepulsionWeight, Decimals{3},
              "Inspector.Pattern.differentialGrowthRepulsionLabel", Range{0, 2}, ParameterSet::formula),
    parameter("formulaMaxStepMM", &DifferentialGrowthConfig::formulaMaxStepMM, Decimals{2},
              "Inspector.Pattern.differentialGrowthMaxStepLabel", Range{0.05, 2}, kGrowthMillimetres,
              ParameterSet::formula),
};

double clampedToUnit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// The growth forces that the design knobs stand for.
struct DesignForces {
    // Both places that build this list the values by position, and all are doubles, so a changed
    // order would swap forces without a compile error.
    double maxEdgeLengthMM, repulsionRadiusMM, attractionWeight, repulsionWeight, maxStepMM;
};

// More complexity shortens the edges from 5 to 0.5 mm, weakens attraction from 0.35 to 0.05 and
// strengthens repulsion from 0.4 to 0.9. Branching sets the repulsion radius as 1.5 to 4 times the
// edge, so the radius shrinks with the edge. With both knobs at 0.5 the edge is 2.75 mm, the
// radius 2.75 * 2.75 = 7.5625 mm, attraction 0.2 and repulsion 0.65.
DesignForces designForces(double complexity, double branching) {
    const double c = clampedToUnit(complexity);
    const double b = clampedToUnit(branching);
    const double edge = 5 - 4.5 * c;
    return {edge, (1.5 + 2.5 * b) * edge, 0.35 - 0.3 * c, 0.4 + 0.5 * c, 0.7};
}

}  // namespace

// A reversed view of seedSize, with no field of its own: size 0.05 reads as 1 and 0.3 as 0. Larger
// sizes, which the formula slider allows up to 0.5, also read as 0.
double DifferentialGrowthConfig::compactness() const noexcept {
    return clampedToUnit(1 - 4 * (seedSize - 0.05));
}

// The inverse of compactness: 0.6 gives 0.05 + 0.25 * 0.4 = 0.15, which reads back as 0.6. Since
// seedSize keeps two decimals, compactness moves in steps of 0.04 and other values land on a
// neighbouring step.
void DifferentialGrowthConfig::setCompactness(double value) noexcept {
    seedSize = platform::roundedToDecimals(0.05 + 0.25 * (1 - clampedToUnit(value)), 2);
}

std::unique_ptr<PatternEngine> DifferentialGrowthConfig::makeEngine() const {
    const DesignForces forces = isFormulaMode()
                                    ? DesignForces{formulaMaxEdgeLengthMM, formulaRepulsionRadiusMM,
                                                   formulaAttractionWeight, formulaRepulsionWeight, formulaMaxStepMM}
                                    : designForces(complexity, branching);
    // The limits apply only to the engine's copy; the config keeps the values it was given. The
    // designated initialisers have to follow the declaration order of
    // DifferentialGrowthParameters.
    return std::make_unique<DifferentialGrowthEngine>(DifferentialGrowthParameters{
        .type = type,
        .iterations = std::min(iterations, kMaxIterations),
        .maxEdgeLengthMM = forces.maxEdgeLengthMM,
        .repulsionRadiusMM = forces.repulsionRadiusMM,
        .attractionWeight = forces.attractionWeight,
        .repulsionWeight = forces.repulsionWeight,
        .maxStepMM = forces.maxStepMM,
        .seedNodeCount = std::min(seedNodeCount, kMaxSeedNodeCount),
        .seedCount = std::min(seedCount, kMaxSeedCount),
        .seedSize = std::max(seedSize, 0.0),
        .seed = seed,
        .maxNodes = kMaxNodes,
    });
}

// Draws the design knobs in either mode, and the final sync carries them into the formula fields,
// so formula mode shows the new drawing too. The type and the iterations stay as they are.
void DifferentialGrowthConfig::randomize(RandomSource& random) {
    seed = random.seed();
    complexity = platform::roundedToDecimals(random.real(0.15, 0.9), 2);
    branching = platform::roundedToDecimals(random.real(0.1, 0.85), 2);
    seedSize = platform::roundedToDecimals(random.real(0.08, 0.25), 2);
    seedNodeCount = random.integer(14, 22);
    if (type == DifferentialGrowthType::multipleSeeds || type == DifferentialGrowthType::concentricRings)
        seedCount = random.integer(3, 6);
    syncFormulaFromDesign();
}

void DifferentialGrowthConfig::syncFormulaFromDesign() {
    const DesignForces forces = designForces(complexity, branching);
    formulaMaxEdgeLengthMM = platform::roundedToDecimals(forces.maxEdgeLengthMM, 2);
    formulaRepulsionRadiusMM = platform::roundedToDecimals(forces.repulsionRadiusMM, 2);
    formulaAttractionWeight = platform::roundedToDecimals(forces.attractionWeight, 3);
    formulaRepulsionWeight = platform::roundedToDecimals(forces.repulsionWeight, 3);
    formulaMaxStepMM = platform::roundedToDecimals(forces.maxStepMM, 2);
}

// Only edge length and repulsion radius are read back; the two weights and the step limit have no
// influence, so hand-edited ones are lost at the next sync from design. An edge of 2.75 and a
// radius of 7.56 give complexity 2.25 / 4.5 = 0.5 and branching (2.749 - 1.5) / 2.5, rounded to
// 0.5.
void DifferentialGrowthConfig::syncDesignFromFormula() {
    // Keeps the divisor of the radius ratio positive when the edge length is zero, negative or
    // NaN.
    const double edge = formulaMaxEdgeLengthMM > 0.1 ? formulaMaxEdgeLengthMM : 0.1;
    complexity = platform::roundedToDecimals(clampedToUnit((5 - formulaMaxEdgeLengthMM) / 4.5), 2);
    branching = platform::roundedToDecimals(clampedToUnit((formulaRepulsionRadiusMM / edge - 1.5) / 2.5), 2);
}

ParameterSchema DifferentialGrowthConfig::schema() const {
    // Built by hand because the table binds stored fields, while this slider reads and writes
    // seedSize through the compactness pair. Formula mode shows seedSize itself instead.
    ParameterDescriptor compactnessRow = rows::doubleSlider(
        "Inspector.Pattern.differentialGrowthCompactnessLabel",
        FieldBinding<double>([](const DifferentialGrowthConfig& config) { return config.compactness(); },
                             [](DifferentialGrowthConfig& config, double value) { config.setCompactness(value); }),
        {0, 1}, NumberFormat{2});
    compactnessRow.id = "compactness";
    return {
        .showsModeSwitcher = true,
        .variantDescriptors = {kDifferentialGrowthParameters.row("type")},
        .designDescriptors = {kDifferentialGrowthParameters.row("iterations"),
                              kDifferentialGrowthParameters.row("complexity"),
                              kDifferentialGrowthParameters.row("branching"), std::move(compactnessRow),
                              kDifferentialGrowthParameters.row("seedCount")},
        .formulaDescriptors = rows::joined(
            {{kDifferentialGrowthParameters.row("iterations")},
             kDifferentialGrowthParameters.rows(ParameterSet::formula),
             {kDifferentialGrowthParameters.row("seedSize"), kDifferentialGrowthParameters.row("seedNodeCount"),
              kDifferentialGrowthParameters.row("seedCount")}}),
    };
}

std::vector<std::string> DifferentialGrowthConfig::optionSearchTerms() const {
    return optionLabels<DifferentialGrowthType>();
}

void DifferentialGrowthConfig::codeFields(RecordCoder& coder) {
    // Each set is stored as it stands, so formula values edited by hand survive in a design
    // document.
    coder.field("parameterMode", parameterMode);
    kDifferentialGrowthParameters.code(coder, *this);
}

}  // namespace penloom
