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

using Config = DifferentialGrowthConfig;
using Type = DifferentialGrowthType;

const VisibleWhen kSeveralSeeds{
    [](const Config& config) { return config.type == Type::multipleSeeds || config.type == Type::concentricRings; }};
const NumberFormat kMillimetres{2, "mm"};

const ParameterTable<Config> kParameters{
    parameter("type", &Config::type, "Inspector.Pattern.differentialGrowthTypeLabel", Menu{}),
    parameter("iterations", &Config::iterations, "Inspector.Pattern.differentialGrowthIterationsLabel",
              Range{50, double(Config::kMaxIterations)}),
    parameter("seed", &Config::seed),
    parameter("seedNodeCount", &Config::seedNodeCount, "Inspector.Pattern.differentialGrowthSeedNodesLabel",
              Range{6, 40}),
    parameter("seedCount", &Config::seedCount, "Inspector.Pattern.differentialGrowthSeedCountLabel", Range{2, 8},
              kSeveralSeeds),
    parameter("seedSize", &Config::seedSize, Decimals{2}, "Inspector.Pattern.differentialGrowthSeedSizeLabel",
              Range{0.05, 0.5}),
    parameter("complexity", &Config::complexity, Decimals{2}, "Inspector.Pattern.differentialGrowthComplexityLabel",
              Range{0, 1}, ParameterSet::design),
    parameter("branching", &Config::branching, Decimals{2}, "Inspector.Pattern.differentialGrowthBranchingLabel",
              Range{0, 1}, ParameterSet::design),
    parameter("formulaMaxEdgeLengthMM", &Config::formulaMaxEdgeLengthMM, Decimals{2},
              "Inspector.Pattern.differentialGrowthMaxEdgeLabel", Range{0.5, 10}, kMillimetres, ParameterSet::formula),
    parameter("formulaRepulsionRadiusMM", &Config::formulaRepulsionRadiusMM, Decimals{2},
              "Inspector.Pattern.differentialGrowthRepulsionRadiusLabel", Range{1, 20}, kMillimetres,
              ParameterSet::formula),
    parameter("formulaAttractionWeight", &Config::formulaAttractionWeight, Decimals{3},
              "Inspector.Pattern.differentialGrowthAttractionLabel", Range{0, 1}, ParameterSet::formula),
    parameter("formulaRepulsionWeight", &Config::formulaRepulsionWeight, Decimals{3},
              "Inspector.Pattern.differentialGrowthRepulsionLabel", Range{0, 2}, ParameterSet::formula),
    parameter("formulaMaxStepMM", &Config::formulaMaxStepMM, Decimals{2},
              "Inspector.Pattern.differentialGrowthMaxStepLabel", Range{0.05, 2}, kMillimetres, ParameterSet::formula),
};

double unit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// The growth forces that the design knobs stand for.
struct DesignForces {
    double maxEdgeLengthMM, repulsionRadiusMM, attractionWeight, repulsionWeight, maxStepMM;
};

DesignForces designForces(double complexity, double branching) {
    const double c = unit(complexity);
    const double b = unit(branching);
    const double edge = 5 - 4.5 * c;
    return {edge, (1.5 + 2.5 * b) * edge, 0.35 - 0.3 * c, 0.4 + 0.5 * c, 0.7};
}

}  // namespace

double DifferentialGrowthConfig::compactness() const noexcept {
    return unit(1 - 4 * (seedSize - 0.05));
}

void DifferentialGrowthConfig::setCompactness(double value) noexcept {
    seedSize = platform::roundedToDecimals(0.05 + 0.25 * (1 - unit(value)), 2);
}

std::unique_ptr<PatternEngine> DifferentialGrowthConfig::makeEngine() const {
    const DesignForces forces = isFormulaMode()
                                    ? DesignForces{formulaMaxEdgeLengthMM, formulaRepulsionRadiusMM,
                                                   formulaAttractionWeight, formulaRepulsionWeight, formulaMaxStepMM}
                                    : designForces(complexity, branching);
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

void DifferentialGrowthConfig::randomize(RandomSource& random) {
    seed = random.seed();
    complexity = platform::roundedToDecimals(random.real(0.15, 0.9), 2);
    branching = platform::roundedToDecimals(random.real(0.1, 0.85), 2);
    seedSize = platform::roundedToDecimals(random.real(0.08, 0.25), 2);
    seedNodeCount = random.integer(14, 22);
    if (type == Type::multipleSeeds || type == Type::concentricRings)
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

void DifferentialGrowthConfig::syncDesignFromFormula() {
    const double edge = formulaMaxEdgeLengthMM > 0.1 ? formulaMaxEdgeLengthMM : 0.1;
    complexity = platform::roundedToDecimals(unit((5 - formulaMaxEdgeLengthMM) / 4.5), 2);
    branching = platform::roundedToDecimals(unit((formulaRepulsionRadiusMM / edge - 1.5) / 2.5), 2);
}

ParameterSchema DifferentialGrowthConfig::schema() const {
    ParameterDescriptor compactnessRow =
        rows::doubleSlider("Inspector.Pattern.differentialGrowthCompactnessLabel",
                           FieldBinding<double>([](const Config& config) { return config.compactness(); },
                                                [](Config& config, double value) { config.setCompactness(value); }),
                           {0, 1}, NumberFormat{2});
    compactnessRow.id = "compactness";
    return {
        .showsModeSwitcher = true,
        .variantDescriptors = {kParameters.row("type")},
        .designDescriptors = {kParameters.row("iterations"), kParameters.row("complexity"),
                              kParameters.row("branching"), std::move(compactnessRow), kParameters.row("seedCount")},
        .formulaDescriptors = rows::joined(
            {{kParameters.row("iterations")},
             kParameters.rows(ParameterSet::formula),
             {kParameters.row("seedSize"), kParameters.row("seedNodeCount"), kParameters.row("seedCount")}}),
    };
}

std::vector<std::string> DifferentialGrowthConfig::optionSearchTerms() const {
    return optionLabels<DifferentialGrowthType>();
}

void DifferentialGrowthConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kParameters.code(coder, *this);
}

}  // namespace penloom
