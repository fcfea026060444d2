/*
 * Holds the maze pattern's behaviour around a single parameter set that the config inherits. One
 * table pairs each stored key with its field, and codeFields hands that table to the coder.
 * makeEngine copies the same parameters into a new engine and may swap the algorithm there, so the
 * engine can differ from what the config holds.
 */
#include "Penloom/patterns/maze/MazeConfig.h"

#include "Penloom/engines/maze/MazeEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

const ParameterTable<MazeParameters> kMazeParameters{
    parameter("type", &MazeParameters::type),
    parameter("algorithm", &MazeParameters::algorithm),
    parameter("renderMode", &MazeParameters::renderMode),
    parameter("smoothLines", &MazeParameters::smoothLines),
    parameter("seed", &MazeParameters::seed),
    parameter("startX", &MazeParameters::startX),
    parameter("startY", &MazeParameters::startY),
    parameter("endX", &MazeParameters::endX),
    parameter("endY", &MazeParameters::endY),
    parameter("cellCount", &MazeParameters::cellCount),
    parameter("rings", &MazeParameters::rings),
    parameter("spokes", &MazeParameters::spokes),
};

}  // namespace

std::unique_ptr<PatternEngine> MazeConfig::makeEngine() const {
    auto engine = std::make_unique<MazeEngine>();
    // The cast picks the MazeParameters part of the engine, so the assignment copies those fields
    // and leaves the rest of the engine as constructed.
    static_cast<MazeParameters&>(*engine) = *this;
    // Only the engine changes, so that the choice is still there on returning to the straight grid.
    if (type != MazeType::straight && algorithm == MazeAlgorithm::recursiveDivision)
        engine->algorithm = MazeAlgorithm::recursiveBacktracker;
    return engine;
}

// Type, algorithm, render mode, smoothing and the start and end coordinates keep their values.
// Rings and spokes are drawn whatever the type is.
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
    kMazeParameters.code(coder, *this);
}

void MazeConfig::copyVariant(const MazeConfig& other) {
    type = other.type;
    algorithm = other.algorithm;
}

}  // namespace penloom
