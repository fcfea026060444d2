/*
 * Declares one overload set that gives user-facing names for the options of all the pattern
 * engines. The static type of the argument selects the overload, so callers write the same call
 * for a maze type as for a noise style. Each result is a new string that belongs to the caller.
 * The header includes the headers of all these enumerations, so a change in one of them rebuilds
 * every file that includes this one. A new enumeration needs its include and declaration here and
 * a definition with a key prefix in OptionNames.cpp; without the definition, a call compiles but
 * does not link.
 */
#pragma once

#include "Penloom/engines/SeedDistribution.h"
#include "Penloom/engines/curves/CycloidEngine.h"
#include "Penloom/engines/curves/KnotsEngine.h"
#include "Penloom/engines/curves/RecamanParameters.h"
#include "Penloom/engines/curves/SonaParameters.h"
#include "Penloom/engines/curves/SpiralEngine.h"
#include "Penloom/engines/curves/TrochoidEngine.h"
#include "Penloom/engines/elements/ElementShape.h"
#include "Penloom/engines/fields/Falloff.h"
#include "Penloom/engines/fields/FlowFieldParameters.h"
#include "Penloom/engines/fields/Noise.h"
#include "Penloom/engines/generative/LSystemType.h"
#include "Penloom/engines/grids/CellularFieldParameters.h"
#include "Penloom/engines/grids/WarpedGridParameters.h"
#include "Penloom/engines/lines/GuillocheParameters.h"
#include "Penloom/engines/maze/MazeParameters.h"
#include "Penloom/engines/multiline/CurveStitchParameters.h"
#include "Penloom/engines/multiline/MoireParameters.h"
#include "Penloom/engines/packing/GeometricPackingParameters.h"
#include "Penloom/engines/shapes/CityscapeParameters.h"
#include "Penloom/engines/shapes/ConstantWidthParameters.h"
#include "Penloom/engines/shapes/SacredGeometryParameters.h"
#include "Penloom/engines/shapes/WireframeParameters.h"
#include "Penloom/engines/simulation/AttractorParameters.h"
#include "Penloom/engines/simulation/ContourFieldParameters.h"
#include "Penloom/engines/simulation/CrackPatternParameters.h"
#include "Penloom/engines/simulation/DifferentialGrowthParameters.h"
#include "Penloom/engines/tilings/HitomezashiParameters.h"
#include "Penloom/engines/tilings/HyperbolicTilingParameters.h"
#include "Penloom/engines/tilings/SubdivisionParameters.h"
#include "Penloom/engines/tilings/TessellationParameters.h"
#include "Penloom/engines/tilings/TileWeaveParameters.h"
#include "Penloom/engines/tilings/TruchetParameters.h"
#include "Penloom/engines/writing/PrescriptionParameters.h"
#include "Penloom/patterns/tilings/HyperbolicTilingType.h"

#include <string>

namespace penloom {

// The names that forms and the pattern browser show for the cases of the engines' option enumerations.
[[nodiscard]] std::string displayName(ElementShape value);
// PatternKind and MathFamily are not in this set: the catalog names them with localizedName, so
// code that calls displayName for any option cannot be given those two.
[[nodiscard]] std::string displayName(SeedDistribution value);
[[nodiscard]] std::string displayName(TrochoidType value);
[[nodiscard]] std::string displayName(CycloidType value);
[[nodiscard]] std::string displayName(SpiralType value);
[[nodiscard]] std::string displayName(KnotType value);
[[nodiscard]] std::string displayName(MazeType value);
[[nodiscard]] std::string displayName(MazeAlgorithm value);
[[nodiscard]] std::string displayName(MazeRenderMode value);
// The falloff type comes from the engines' fields folder, not from a single pattern, although its
// texts are filed under the warped grid.
[[nodiscard]] std::string displayName(FalloffType value);
// Names a style whether or not the current pattern offers it. The warped grid, for example, does
// not offer Worley for contour lines; that choice is made by WarpedGridSectionRows, not here.
[[nodiscard]] std::string displayName(NoiseStyle value);
[[nodiscard]] std::string displayName(RecamanStepRule value);
[[nodiscard]] std::string displayName(RecamanLayout value);
[[nodiscard]] std::string displayName(AttractorType value);
[[nodiscard]] std::string displayName(AttractorProjection value);
[[nodiscard]] std::string displayName(ConstantWidthType value);
[[nodiscard]] std::string displayName(CurveStitchType value);
[[nodiscard]] std::string displayName(DifferentialGrowthType value);
[[nodiscard]] std::string displayName(MoirePatternType value);
[[nodiscard]] std::string displayName(SacredGeometryConnection value);
[[nodiscard]] std::string displayName(PrescriptionJoinStyle value);
// The grid type also decides which rows the warped-grid section shows, so its names appear beside
// controls that change with it.
[[nodiscard]] std::string displayName(WarpedGridType value);
[[nodiscard]] std::string displayName(WarpedGridWeaveKind value);
[[nodiscard]] std::string displayName(GuillocheType value);
[[nodiscard]] std::string displayName(FlowFieldType value);
[[nodiscard]] std::string displayName(GeometricPackingType value);
[[nodiscard]] std::string displayName(GeometricPackingContainer value);
[[nodiscard]] std::string displayName(GeometricRotationMode value);
[[nodiscard]] std::string displayName(ApollonianStart value);
[[nodiscard]] std::string displayName(WireframeForm value);
[[nodiscard]] std::string displayName(WireframeProjection value);
[[nodiscard]] std::string displayName(PolyhedronShape value);
// This enumeration has its own header under patterns/tilings, whereas the other includes of the
// project come from the engines folders. Moving that header affects this one.
[[nodiscard]] std::string displayName(HyperbolicTilingType value);
[[nodiscard]] std::string displayName(HyperbolicModel value);
[[nodiscard]] std::string displayName(HyperbolicCentering value);
[[nodiscard]] std::string displayName(HyperbolicDecoration value);
// The type is a separate argument type from TessellationFamily below, so passing a family where a
// type is meant still compiles and gives the family's name.
[[nodiscard]] std::string displayName(TessellationType value);
[[nodiscard]] std::string displayName(TessellationFamily value);
[[nodiscard]] std::string displayName(StarPointCount value);
[[nodiscard]] std::string displayName(CompoundSubtype value);
[[nodiscard]] std::string displayName(StellationBase value);
[[nodiscard]] std::string displayName(LSystemType value);
[[nodiscard]] std::string displayName(HitomezashiType value);
[[nodiscard]] std::string displayName(TruchetTileType value);
// Not to be confused with WarpedGridWeaveKind above: each has its own overload and its own texts.
[[nodiscard]] std::string displayName(TileWeaveStyle value);
[[nodiscard]] std::string displayName(SubdivisionShape value);
[[nodiscard]] std::string displayName(SubdivisionMotif value);
[[nodiscard]] std::string displayName(SonaStyle value);
[[nodiscard]] std::string displayName(SonaSymmetry value);
[[nodiscard]] std::string displayName(CityscapeZoomMode value);
[[nodiscard]] std::string displayName(CityscapeElement value);
[[nodiscard]] std::string displayName(CityscapeRoofStyle value);
[[nodiscard]] std::string displayName(CityscapeHatchingSide value);
[[nodiscard]] std::string displayName(CityscapeHatchingStyle value);
[[nodiscard]] std::string displayName(ContourFieldSource value);
[[nodiscard]] std::string displayName(ContourLevelDistribution value);
[[nodiscard]] std::string displayName(CrackPatternType value);
// The last overload follows the same contract as the first: a case goes in and its localized name
// comes out, with nothing stored in between.
[[nodiscard]] std::string displayName(CellularFieldType value);

}  // namespace penloom
