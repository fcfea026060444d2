#include "Penloom/patterns/maze/MazeConfig.h"

#include "Penloom/engines/maze/MazeEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

using Parameters = MazeParameters;

const ParameterTable<Parameters> kParameters{
    parameter("type", &Parameters::type),
    parameter("algorithm", &Parameters::algorithm),
    parameter("renderMode", &Parameters::renderMode),
    parameter("smoothLines", &Parameters::smoothLines),
    parameter("seed", &Parameters::seed),
    parameter("startX", &Parameters::startX),
    parameter("startY", &Parameters::startY),
    parameter("endX", &Parameters::endX),
    parameter("endY", &Parameters::endY),
    parameter("cellCount", &Parameters::cellCount),
    parameter("rings", &Parameters::rings),
    parameter("spokes", &Parameters::spokes),
};

}  // namespace

std::unique_ptr<PatternEngine> MazeConfig::makeEngine() const {
    auto engine = std::make_unique<MazeEngine>();
    static_cast<MazeParameters&>(*engine) = *this;
    // Only the engine changes, so that the choice is still there on returning to the straight grid.
    if (type != MazeType::straight && algorithm == MazeAlgorithm::recursiveDivision)
        engine->algorithm = MazeAlgorithm::recursiveBacktracker;
    return engine;
}

void MazeConfig::randomize(RandomSource& random) {
    seed = random.seed();
    cellCount = random.integer(10, 40);
    rings = random.integer(6, 20);
    spokes = random.integer(16, 48);
}

std::vector<std::string> MazeConfig::optionSearchTerms() const {
    return optionLabels<MazeType, MazeAlgorithm, MazeRenderMode>();
}

ParameterSchema MazeConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void MazeConfig::codeFields(RecordCoder& coder) {
    kParameters.code(coder, *this);
}

void MazeConfig::copyVariant(const MazeConfig& other) {
    type = other.type;
    algorithm = other.algorithm;
}

}  // namespace penloom
