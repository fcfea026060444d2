/*
 * Keeps one table that links pattern kinds to their concrete configuration types and answers
 * lookups in both directions. A row holds the kind, the type's run-time identity and two function
 * pointers, one making a default configuration and one decoding a configuration from JSON. Both
 * public lookups run the same linear search and differ only in the column that they compare. The
 * table is built on the first lookup and does not change afterwards, so the row pointers handed
 * out stay valid; they belong to the table and must not be deleted.
 */
#include "Penloom/patterns/registry/PatternConfigTypes.h"

#include "Penloom/patterns/curves/CycloidConfig.h"
#include "Penloom/patterns/curves/EpicyclesConfig.h"
#include "Penloom/patterns/curves/HarmonographConfig.h"
#include "Penloom/patterns/curves/KnotsConfig.h"
#include "Penloom/patterns/curves/RecamanConfig.h"
#include "Penloom/patterns/curves/RoseConfig.h"
#include "Penloom/patterns/curves/SonaConfig.h"
#include "Penloom/patterns/curves/SpiralConfig.h"
#include "Penloom/patterns/curves/SpirolateralConfig.h"
#include "Penloom/patterns/curves/StringArtConfig.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/curves/VortexConfig.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "Penloom/patterns/grids/FieldGridConfig.h"
#include "Penloom/patterns/grids/WarpedGridConfig.h"
#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "Penloom/patterns/lines/WavyLinesConfig.h"
#include "Penloom/patterns/maze/MazeConfig.h"
#include "Penloom/patterns/multiline/CurveStitchConfig.h"
#include "Penloom/patterns/multiline/MoireConfig.h"
#include "Penloom/patterns/multiline/MultiTwistedConfig.h"
#include "Penloom/patterns/multiline/QuasicrystalConfig.h"
#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/points/HaltonConfig.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/patterns/shapes/ConstantWidthConfig.h"
#include "Penloom/patterns/shapes/PolygonMandalaConfig.h"
#include "Penloom/patterns/shapes/SacredGeometryConfig.h"
#include "Penloom/patterns/shapes/SuperellipseConfig.h"
#include "Penloom/patterns/shapes/SuperformulaConfig.h"
#include "Penloom/patterns/shapes/WireframeConfig.h"
#include "Penloom/patterns/simulation/AttractorConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/simulation/CrackPatternConfig.h"
#include "Penloom/patterns/simulation/DifferentialGrowthConfig.h"
#include "Penloom/patterns/tilings/HitomezashiConfig.h"
#include "Penloom/patterns/tilings/HyperbolicTilingConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/SubdivisionConfig.h"
#include "Penloom/patterns/tilings/TessellationConfig.h"
#include "Penloom/patterns/tilings/TileWeaveConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "Penloom/patterns/writing/PrescriptionConfig.h"

#include <algorithm>

namespace penloom {
namespace {

// Makes the row of one type. `Config` needs a default constructor and a static `fromJson` whose
// result can construct a `Config`; a type that lacks either stops the build.
template <typename Config>
PatternConfigType row(PatternKind kind) {
    // Neither lambda captures anything, which is what lets it convert to the plain function
    // pointer that the row stores. The identity is that of the very type that `make_shared`
    // creates, so a configuration made by a row is found again under that row.
    return {kind, typeid(Config), []() -> PatternConfigPtr { return std::make_shared<Config>(); },
            [](const platform::JsonReader& json) -> PatternConfigPtr {
                return std::make_shared<Config>(Config::fromJson(json));
            }};
}

/// The one table that ties kinds to types, in the order of `PatternKind`.
const std::vector<PatternConfigType>& table() {
    // A local static is initialised once, on the first call, even when several threads arrive
    // together. A new kind needs its row here; until then its lookup gives null. Enumerator and
    // type need not share a name, as `StringArtConfig` under `modularMultiplication` shows.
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
        row<SonaConfig>(PatternKind::sona),
        row<CurveStitchConfig>(PatternKind::curveStitching),
        row<SpirolateralConfig>(PatternKind::spirolateral),
        row<SuperformulaConfig>(PatternKind::superformula),
        row<SuperellipseConfig>(PatternKind::superellipse),
        row<ConstantWidthConfig>(PatternKind::constantWidth),
        row<SacredGeometryConfig>(PatternKind::sacredGeometry),
        row<PolygonMandalaConfig>(PatternKind::polygonMandala),
        row<WireframeConfig>(PatternKind::wireframe),
        row<PhyllotaxisConfig>(PatternKind::phyllotaxis),
        row<HaltonConfig>(PatternKind::halton),
        row<SparkleConfig>(PatternKind::sparkle),
        row<GuillocheConfig>(PatternKind::guilloche),
        row<MoireConfig>(PatternKind::moire),
        row<RidgelineConfig>(PatternKind::ridgeline),
        row<WavyLinesConfig>(PatternKind::wavyLines),
        row<MultiTwistedConfig>(PatternKind::multiTwisted),
        row<TruchetConfig>(PatternKind::truchet),
        row<HitomezashiConfig>(PatternKind::hitomezashi),
        row<LSystemConfig>(PatternKind::lSystem),
        row<CellularFieldConfig>(PatternKind::cellularField),
        row<GeometricPackingConfig>(PatternKind::geometricPacking),
        row<WarpedGridConfig>(PatternKind::warpedGrid),
        row<MazeConfig>(PatternKind::maze),
        row<TessellationConfig>(PatternKind::tessellation),
        row<HyperbolicTilingConfig>(PatternKind::hyperbolicTiling),
        row<DisorderedGridConfig>(PatternKind::disorderedGrid),
        row<TileWeaveConfig>(PatternKind::tileWeave),
        row<DoodlesConfig>(PatternKind::doodles),
        row<FieldGridConfig>(PatternKind::fieldGrid),
        row<SubdivisionConfig>(PatternKind::subdivision),
        row<JigsawConfig>(PatternKind::jigsaw),
        row<PrescriptionConfig>(PatternKind::prescription),
        row<AttractorConfig>(PatternKind::attractor),
        row<CrackPatternConfig>(PatternKind::crackPattern),
        row<FlowFieldConfig>(PatternKind::flowField),
        row<ContourFieldConfig>(PatternKind::contourField),
        row<QuasicrystalConfig>(PatternKind::quasicrystal),
        row<DifferentialGrowthConfig>(PatternKind::differentialGrowth),
        row<CityscapeConfig>(PatternKind::cityscape),
    };
    return rows;
}

// Finds the first row whose `column` equals `key`. `Key` is deduced from both arguments, so their
// types must agree exactly. A type listed under two kinds would be found as the earlier one, so
// each type should appear once.
template <typename Key>
const PatternConfigType* findRow(Key PatternConfigType::*column, const Key& key) {
    // The member pointer serves as the projection: with the `kind` column and
    // `PatternKind::roseCurve`, the search compares each row's `kind` and stops at the third row.
    const auto found = std::ranges::find(table(), key, column);
    // `&*found` turns the iterator into the address of the row in the static vector, not of a
    // copy.
    return found == table().end() ? nullptr : &*found;
}

}  // namespace

const PatternConfigType* findPatternConfigType(PatternKind kind) {
    return findRow(&PatternConfigType::kind, kind);
}

const PatternConfigType* findPatternConfigType(const PatternConfig& config) {
    // `typeid` of a reference to a polymorphic object gives its dynamic type, so a `RoseConfig`
    // passed as `PatternConfig` finds its own row. The match is exact: a class derived from a
    // listed type is not found. Wrapping in `type_index` gives the key the column's type.
    return findRow(&PatternConfigType::identity, std::type_index(typeid(config)));
}

}  // namespace penloom
