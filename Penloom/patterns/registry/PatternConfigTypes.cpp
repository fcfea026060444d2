#include "Penloom/patterns/registry/PatternConfigTypes.h"

#include "Penloom/patterns/curves/CycloidConfig.h"
#include "Penloom/patterns/curves/EpicyclesConfig.h"
#include "Penloom/patterns/curves/HarmonographConfig.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "Penloom/patterns/maze/MazeConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/points/HaltonConfig.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"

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
        row<HarmonographConfig>(PatternKind::harmonograph),
        row<EpicyclesConfig>(PatternKind::epicycles),
        row<PhyllotaxisConfig>(PatternKind::phyllotaxis),
        row<HaltonConfig>(PatternKind::halton),
        row<GuillocheConfig>(PatternKind::guilloche),
        row<GeometricPackingConfig>(PatternKind::geometricPacking),
        row<MazeConfig>(PatternKind::maze),
        row<DisorderedGridConfig>(PatternKind::disorderedGrid),
        row<FlowFieldConfig>(PatternKind::flowField),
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
