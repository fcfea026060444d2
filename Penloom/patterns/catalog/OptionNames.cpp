#include "Penloom/patterns/catalog/OptionNames.h"

#include "Penloom/foundation/LocalizedCaseName.h"

namespace penloom {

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

std::string displayName(MazeType value) {
    return localizedCaseName("Pattern.MazeType.", value);
}

std::string displayName(MazeAlgorithm value) {
    return localizedCaseName("Pattern.MazeAlgorithm.", value);
}

std::string displayName(MazeRenderMode value) {
    return localizedCaseName("Pattern.MazeRenderMode.", value);
}

std::string displayName(FalloffType value) {
    return localizedCaseName("Pattern.WarpedGridFalloff.", value);
}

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
