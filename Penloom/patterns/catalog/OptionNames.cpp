/*
 * Turns a case of an option enumeration into the text shown to the user. Every overload takes the
 * same path: it hands localizedCaseName a fixed key prefix, which ends in a dot, together with the
 * value. The overloads differ only in that prefix, and none of them keeps state or depends on
 * another. Prefixes are plain strings that the compiler cannot check against the localized texts,
 * so a renamed prefix has to be changed in both places.
 */
#include "Penloom/patterns/catalog/OptionNames.h"

#include "Penloom/foundation/LocalizedCaseName.h"

namespace penloom {

// The prefix is shorter than the type name: Pattern.Element rather than Pattern.ElementShape. Most
// overloads repeat the type name in full, so the few that do not must be looked up here and cannot
// be derived from the enumeration.
std::string displayName(ElementShape value) {
    return localizedCaseName("Pattern.Element.", value);
}

std::string displayName(SeedDistribution value) {
    return localizedCaseName("Pattern.SeedDistribution.", value);
}

std::string displayName(TrochoidType value) {
    return localizedCaseName("Pattern.TrochoidType.", value);
}

std::string displayName(CycloidType value) {
    return localizedCaseName("Pattern.CycloidType.", value);
}

std::string displayName(SpiralType value) {
    return localizedCaseName("Pattern.SpiralType.", value);
}

std::string displayName(KnotType value) {
    return localizedCaseName("Pattern.KnotType.", value);
}

// The maze has three separate enumerations with a prefix each, so a case name that occurs in two
// of them can still have two different texts.
std::string displayName(MazeType value) {
    return localizedCaseName("Pattern.MazeType.", value);
}

std::string displayName(MazeAlgorithm value) {
    return localizedCaseName("Pattern.MazeAlgorithm.", value);
}

std::string displayName(MazeRenderMode value) {
    return localizedCaseName("Pattern.MazeRenderMode.", value);
}

// The prefix names the warped grid although the type comes from the general field engines. Another
// pattern that shows falloff names through this overload gets the warped grid's texts, so their
// wording should suit both.
std::string displayName(FalloffType value) {
    return localizedCaseName("Pattern.WarpedGridFalloff.", value);
}

// The prefix names no pattern because several sections share the styles: both the wavy lines and
// the warped grid work with NoiseStyle. A changed text therefore appears in each of them.
std::string displayName(NoiseStyle value) {
    return localizedCaseName("Pattern.Noise.", value);
}

std::string displayName(RecamanStepRule value) {
    return localizedCaseName("Pattern.RecamanStepRule.", value);
}

std::string displayName(RecamanLayout value) {
    return localizedCaseName("Pattern.RecamanLayout.", value);
}

std::string displayName(AttractorType value) {
    return localizedCaseName("Pattern.AttractorType.", value);
}

std::string displayName(AttractorProjection value) {
    return localizedCaseName("Pattern.AttractorProjection.", value);
}

std::string displayName(ConstantWidthType value) {
    return localizedCaseName("Pattern.ConstantWidthType.", value);
}

std::string displayName(CurveStitchType value) {
    return localizedCaseName("Pattern.CurveStitchType.", value);
}

std::string displayName(DifferentialGrowthType value) {
    return localizedCaseName("Pattern.DifferentialGrowthType.", value);
}

// The word Pattern from the type name is left out of the last part of the prefix, which is
// MoireType.
std::string displayName(MoirePatternType value) {
    return localizedCaseName("Pattern.MoireType.", value);
}

std::string displayName(SacredGeometryConnection value) {
    return localizedCaseName("Pattern.SacredGeometryConnection.", value);
}

// The prefix ends in PrescriptionJoin, without the Style of the type name.
std::string displayName(PrescriptionJoinStyle value) {
    return localizedCaseName("Pattern.PrescriptionJoin.", value);
}

std::string displayName(WarpedGridType value) {
    return localizedCaseName("Pattern.WarpedGridType.", value);
}

// The prefix drops the Kind of the type name. It also differs from the WarpedGridType prefix
// above, which keeps cases of the grid type and of the weave apart.
std::string displayName(WarpedGridWeaveKind value) {
    return localizedCaseName("Pattern.WarpedGridWeave.", value);
}

std::string displayName(GuillocheType value) {
    return localizedCaseName("Pattern.GuillocheType.", value);
}

std::string displayName(FlowFieldType value) {
    return localizedCaseName("Pattern.FlowFieldType.", value);
}

std::string displayName(GeometricPackingType value) {
    return localizedCaseName("Pattern.GeometricPackingType.", value);
}

std::string displayName(GeometricPackingContainer value) {
    return localizedCaseName("Pattern.GeometricPackingContainer.", value);
}

std::string displayName(GeometricRotationMode value) {
    return localizedCaseName("Pattern.GeometricRotationMode.", value);
}

std::string displayName(ApollonianStart value) {
    return localizedCaseName("Pattern.ApollonianStart.", value);
}

std::string displayName(WireframeForm value) {
    return localizedCaseName("Pattern.WireframeForm.", value);
}

std::string displayName(WireframeProjection value) {
    return localizedCaseName("Pattern.WireframeProjection.", value);
}

std::string displayName(PolyhedronShape value) {
    return localizedCaseName("Pattern.PolyhedronShape.", value);
}

std::string displayName(HyperbolicTilingType value) {
    return localizedCaseName("Pattern.HyperbolicTilingType.", value);
}

std::string displayName(HyperbolicModel value) {
    return localizedCaseName("Pattern.HyperbolicModel.", value);
}

std::string displayName(HyperbolicCentering value) {
    return localizedCaseName("Pattern.HyperbolicCentering.", value);
}

std::string displayName(HyperbolicDecoration value) {
    return localizedCaseName("Pattern.HyperbolicDecoration.", value);
}

std::string displayName(TessellationType value) {
    return localizedCaseName("Pattern.TessellationType.", value);
}

// Family and type of a tessellation are named independently: this overload sees only the family
// and cannot adapt its text to the type chosen within it.
std::string displayName(TessellationFamily value) {
    return localizedCaseName("Pattern.TessellationFamily.", value);
}

std::string displayName(StarPointCount value) {
    return localizedCaseName("Pattern.StarPointCount.", value);
}

std::string displayName(CompoundSubtype value) {
    return localizedCaseName("Pattern.CompoundSubtype.", value);
}

std::string displayName(StellationBase value) {
    return localizedCaseName("Pattern.StellationBase.", value);
}

std::string displayName(LSystemType value) {
    return localizedCaseName("Pattern.LSystemType.", value);
}

std::string displayName(HitomezashiType value) {
    return localizedCaseName("Pattern.HitomezashiType.", value);
}

std::string displayName(TruchetTileType value) {
    return localizedCaseName("Pattern.TruchetTileType.", value);
}

// Tile weaves have their own prefix, apart from the weave of the warped grid, so the two sets of
// texts can be worded differently.
std::string displayName(TileWeaveStyle value) {
    return localizedCaseName("Pattern.TileWeaveStyle.", value);
}

std::string displayName(SubdivisionShape value) {
    return localizedCaseName("Pattern.SubdivisionShape.", value);
}

std::string displayName(SubdivisionMotif value) {
    return localizedCaseName("Pattern.SubdivisionMotif.", value);
}

std::string displayName(SonaStyle value) {
    return localizedCaseName("Pattern.SonaStyle.", value);
}

std::string displayName(SonaSymmetry value) {
    return localizedCaseName("Pattern.SonaSymmetry.", value);
}

std::string displayName(CityscapeZoomMode value) {
    return localizedCaseName("Pattern.CityscapeZoomMode.", value);
}

std::string displayName(CityscapeElement value) {
    return localizedCaseName("Pattern.CityscapeElement.", value);
}

std::string displayName(CityscapeRoofStyle value) {
    return localizedCaseName("Pattern.CityscapeRoofStyle.", value);
}

std::string displayName(CityscapeHatchingSide value) {
    return localizedCaseName("Pattern.CityscapeHatchingSide.", value);
}

std::string displayName(CityscapeHatchingStyle value) {
    return localizedCaseName("Pattern.CityscapeHatchingStyle.", value);
}

// The source of the contour field and the distribution of its levels are two enumerations, hence
// two prefixes that both begin with ContourField or ContourLevel and are easily confused.
std::string displayName(ContourFieldSource value) {
    return localizedCaseName("Pattern.ContourFieldSource.", value);
}

std::string displayName(ContourLevelDistribution value) {
    return localizedCaseName("Pattern.ContourLevelDistribution.", value);
}

std::string displayName(CrackPatternType value) {
    return localizedCaseName("Pattern.CrackPatternType.", value);
}

std::string displayName(CellularFieldType value) {
    return localizedCaseName("Pattern.CellularFieldType.", value);
}

}  // namespace penloom
