#include "Penloom/patterns/maze/MazeConfig.h"

#include "Penloom/engines/maze/MazeEngine.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/OptionLabels.h"

namespace penloom {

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

void MazeConfig::codeFields(RecordCoder& coder) {
    coder.field("type", type);
    coder.field("algorithm", algorithm);
    coder.field("renderMode", renderMode);
    coder.field("smoothLines", smoothLines);
    coder.field("seed", seed);
    coder.field("startX", startX);
    coder.field("startY", startY);
    coder.field("endX", endX);
    coder.field("endY", endY);
    coder.field("cellCount", cellCount);
    coder.field("rings", rings);
    coder.field("spokes", spokes);
}

void MazeConfig::copyVariant(const MazeConfig& other) {
    type = other.type;
    algorithm = other.algorithm;
}

}  // namespace penloom
