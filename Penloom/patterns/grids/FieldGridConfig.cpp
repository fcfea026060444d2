/*
 * Stores a noise-driven grid of elements and builds its engine with the two sizes put in order.
 * Randomizing changes the numbers but keeps the noise style and the element, which copyVariant
 * takes from another config. The table serves codeFields alone, since the schema points to a
 * dedicated section.
 */
#include "Penloom/patterns/grids/FieldGridConfig.h"

#include "Penloom/engines/grids/FieldGridEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

const ParameterTable<FieldGridParameters> kFieldGridParameters{
    parameter("columns", &FieldGridParameters::columns),
    parameter("rows", &FieldGridParameters::rows),
    parameter("noiseStyle", &FieldGridParameters::noiseStyle),
    parameter("frequency", &FieldGridParameters::frequency, Decimals{1}),
    parameter("octaves", &FieldGridParameters::octaves),
    parameter("minSize", &FieldGridParameters::minSize, Decimals{2}),
    parameter("maxSize", &FieldGridParameters::maxSize, Decimals{2}),
    parameter("element", &FieldGridParameters::element),
    parameter("rotate", &FieldGridParameters::rotate),
    parameter("seed", &FieldGridParameters::seed),
};

}  // namespace

std::unique_ptr<PatternEngine> FieldGridConfig::makeEngine() const {
    auto engine = std::make_unique<FieldGridEngine>(*this);
    // minmax returns references to this config's fields, not the engine's, so writing the first
    // engine size can't disturb the second. Stored sizes of 0.8 and 0.3 reach the engine as 0.3
    // and 0.8, while the config keeps them as they were.
    std::tie(engine->minSize, engine->maxSize) = std::minmax(minSize, maxSize);
    return engine;
}

void FieldGridConfig::randomize(RandomSource& random) {
    columns = random.integer(12, 60);
    rows = random.integer(12, 60);
    frequency = random.real(1, 5);
    octaves = random.integer(1, 4);
    minSize = random.real(0, 0.3);
    maxSize = random.real(0.6, 1.0);
    // A circle looks the same when turned, so it gets no rotation. The element must therefore be
    // set before this runs, and for a circle no boolean is drawn ahead of the seed.
    rotate = element != ElementShape::circle && random.boolean();
    seed = random.seed();
}

ParameterSchema FieldGridConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> FieldGridConfig::optionSearchTerms() const {
    return optionLabels<NoiseStyle>();
}

void FieldGridConfig::codeFields(RecordCoder& coder) {
    kFieldGridParameters.code(coder, *this);
}

void FieldGridConfig::copyVariant(const FieldGridConfig& other) {
    noiseStyle = other.noiseStyle;
    element = other.element;
}

}  // namespace penloom
