#pragma once

#include "Penloom/engines/SeedDistribution.h"
#include "Penloom/engines/curves/CycloidEngine.h"
#include "Penloom/engines/curves/KnotsEngine.h"
#include "Penloom/engines/curves/RecamanParameters.h"
#include "Penloom/engines/curves/SpiralEngine.h"
#include "Penloom/engines/curves/TrochoidEngine.h"
#include "Penloom/engines/elements/ElementShape.h"
#include "Penloom/engines/fields/Falloff.h"
#include "Penloom/engines/fields/Noise.h"
#include "Penloom/engines/grids/CellularFieldParameters.h"
#include "Penloom/engines/maze/MazeParameters.h"
#include "Penloom/engines/multiline/CurveStitchParameters.h"
#include "Penloom/engines/shapes/ConstantWidthParameters.h"
#include "Penloom/engines/simulation/AttractorParameters.h"
#include "Penloom/engines/simulation/ContourFieldParameters.h"
#include "Penloom/engines/simulation/CrackPatternParameters.h"
#include "Penloom/engines/simulation/DifferentialGrowthParameters.h"

#include <string>

namespace penloom {

// The names that forms and the pattern browser show for the cases of the engines' option enumerations.
[[nodiscard]] std::string displayName(ElementShape value);
[[nodiscard]] std::string displayName(SeedDistribution value);
[[nodiscard]] std::string displayName(TrochoidType value);
[[nodiscard]] std::string displayName(CycloidType value);
[[nodiscard]] std::string displayName(SpiralType value);
[[nodiscard]] std::string displayName(KnotType value);
[[nodiscard]] std::string displayName(MazeType value);
[[nodiscard]] std::string displayName(MazeAlgorithm value);
[[nodiscard]] std::string displayName(MazeRenderMode value);
[[nodiscard]] std::string displayName(FalloffType value);
[[nodiscard]] std::string displayName(NoiseStyle value);
[[nodiscard]] std::string displayName(RecamanStepRule value);
[[nodiscard]] std::string displayName(RecamanLayout value);
[[nodiscard]] std::string displayName(AttractorType value);
[[nodiscard]] std::string displayName(AttractorProjection value);
[[nodiscard]] std::string displayName(ConstantWidthType value);
[[nodiscard]] std::string displayName(CurveStitchType value);
[[nodiscard]] std::string displayName(DifferentialGrowthType value);
[[nodiscard]] std::string displayName(ContourFieldSource value);
[[nodiscard]] std::string displayName(ContourLevelDistribution value);
[[nodiscard]] std::string displayName(CrackPatternType value);
[[nodiscard]] std::string displayName(CellularFieldType value);

}  // namespace penloom
