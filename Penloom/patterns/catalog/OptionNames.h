#pragma once

#include "Penloom/engines/SeedDistribution.h"
#include "Penloom/engines/curves/CycloidEngine.h"
#include "Penloom/engines/curves/TrochoidEngine.h"
#include "Penloom/engines/elements/ElementShape.h"
#include "Penloom/engines/fields/Falloff.h"
#include "Penloom/engines/fields/FlowFieldParameters.h"
#include "Penloom/engines/fields/Noise.h"
#include "Penloom/engines/lines/GuillocheParameters.h"
#include "Penloom/engines/maze/MazeParameters.h"
#include "Penloom/engines/packing/GeometricPackingParameters.h"

#include <string>

namespace penloom {

// The names that forms and the pattern browser show for the cases of the engines' option enumerations.
[[nodiscard]] std::string displayName(ElementShape value);
[[nodiscard]] std::string displayName(SeedDistribution value);
[[nodiscard]] std::string displayName(TrochoidType value);
[[nodiscard]] std::string displayName(CycloidType value);
[[nodiscard]] std::string displayName(MazeType value);
[[nodiscard]] std::string displayName(MazeAlgorithm value);
[[nodiscard]] std::string displayName(MazeRenderMode value);
[[nodiscard]] std::string displayName(FalloffType value);
[[nodiscard]] std::string displayName(NoiseStyle value);
[[nodiscard]] std::string displayName(GuillocheType value);
[[nodiscard]] std::string displayName(FlowFieldType value);
[[nodiscard]] std::string displayName(GeometricPackingType value);
[[nodiscard]] std::string displayName(GeometricPackingContainer value);
[[nodiscard]] std::string displayName(GeometricRotationMode value);
[[nodiscard]] std::string displayName(ApollonianStart value);

}  // namespace penloom
