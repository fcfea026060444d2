#include "Penloom/patterns/registry/PatternConfigTypes.h"

#include "Penloom/patterns/curves/CycloidConfig.h"
#include "Penloom/patterns/curves/EpicyclesConfig.h"
#include "Penloom/patterns/curves/HarmonographConfig.h"
#include "Penloom/patterns/curves/KnotsConfig.h"
#include "Penloom/patterns/curves/RecamanConfig.h"
#include "Penloom/patterns/curves/RoseConfig.h"
#include "Penloom/patterns/curves/SpiralConfig.h"
#include "Penloom/patterns/curves/SpirolateralConfig.h"
#include "Penloom/patterns/curves/StringArtConfig.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/curves/VortexConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "Penloom/patterns/maze/MazeConfig.h"
#include "Penloom/patterns/multiline/CurveStitchConfig.h"
#include "Penloom/patterns/multiline/MultiTwistedConfig.h"
#include "Penloom/patterns/points/HaltonConfig.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"
#include "Penloom/patterns/shapes/ConstantWidthConfig.h"
#include "Penloom/patterns/shapes/SuperellipseConfig.h"
#include "Penloom/patterns/shapes/SuperformulaConfig.h"
#include "Penloom/patterns/simulation/AttractorConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/simulation/CrackPatternConfig.h"
#include "Penloom/patterns/simulation/DifferentialGrowthConfig.h"

#include <algorithm>

namespace penloom {
namespace {

template <typename Config>
PatternConfigType row(PatternKind kind) {
    return {kind, typeid(Config), []() -> PatternConfigPtr { return std::make_shared<Config>(); },
            [](const platform::JsonReader& json) -> PatternConfigPtr {
                return std::make_shared<Config>(Config::fromJson(json));
            }};
}

/// The one table that ties kinds to types, in the order of `PatternKind`.
const std::vector<PatternConfigType>& table() {
    static const std::vector<PatternConfigType> rows = {
        row<TrochoidConfig>(PatternKind::trochoid),
        row<CycloidConfig>(PatternKind::cycloid),
        row<RoseConfig>(PatternKind::roseCurve),
        row<HarmonographConfig>(PatternKind::harmonograph),
        row<EpicyclesConfig>(PatternKind::epicycles),
        row<SpiralConfig>(PatternKind::spiral),
        row<VortexConfig>(PatternKind::vortex),
        row<KnotsConfig>(PatternKind::knots),
        row<StringArtConfig>(PatternKind::modularMultiplication),
        row<RecamanConfig>(PatternKind::recaman),
        row<CurveStitchConfig>(PatternKind::curveStitching),
        row<SpirolateralConfig>(PatternKind::spirolateral),
        row<SuperformulaConfig>(PatternKind::superformula),
        row<SuperellipseConfig>(PatternKind::superellipse),
        row<ConstantWidthConfig>(PatternKind::constantWidth),
        row<PhyllotaxisConfig>(PatternKind::phyllotaxis),
        row<HaltonConfig>(PatternKind::halton),
        row<MultiTwistedConfig>(PatternKind::multiTwisted),
        row<CellularFieldConfig>(PatternKind::cellularField),
        row<MazeConfig>(PatternKind::maze),
        row<DisorderedGridConfig>(PatternKind::disorderedGrid),
        row<AttractorConfig>(PatternKind::attractor),
        row<CrackPatternConfig>(PatternKind::crackPattern),
        row<ContourFieldConfig>(PatternKind::contourField),
        row<DifferentialGrowthConfig>(PatternKind::differentialGrowth),
    };
    return rows;
}

template <typename Key>
const PatternConfigType* findRow(Key PatternConfigType::*column, const Key& key) {
    const auto found = std::ranges::find(table(), key, column);
    return found == table().end() ? nullptr : &*found;
}

}  // namespace

const PatternConfigType* findPatternConfigType(PatternKind kind) {
    return findRow(&PatternConfigType::kind, kind);
}

const PatternConfigType* findPatternConfigType(const PatternConfig& config) {
    return findRow(&PatternConfigType::identity, std::type_index(typeid(config)));
}

}  // namespace penloom
