/*
 * Stores, randomizes and hands to the engine the settings of a sparkle grid. All values sit in the
 * inherited SparkleParameters, so the table and the engine work on the same fields without any
 * conversion.
 */
#include "Penloom/patterns/points/SparkleConfig.h"

#include "Penloom/engines/points/SparkleEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// Documents keep every value as it is, unrounded.
const ParameterTable<SparkleParameters> kSparkleParameters{
    parameter("columns", &SparkleParameters::columns),
    parameter("rows", &SparkleParameters::rows),
    parameter("density", &SparkleParameters::density),
    parameter("gap", &SparkleParameters::gap),
    parameter("sharpness", &SparkleParameters::sharpness),
    parameter("rings", &SparkleParameters::rings),
    parameter("sizeVariation", &SparkleParameters::sizeVariation),
    parameter("pointsMin", &SparkleParameters::pointsMin),
    parameter("pointsMax", &SparkleParameters::pointsMax),
    parameter("seed", &SparkleParameters::seed),
};

}  // namespace

std::unique_ptr<PatternEngine> SparkleConfig::makeEngine() const {
    return std::make_unique<SparkleEngine>(*this);
}

// Sets every field that the table stores, so nothing of the earlier sparkle settings remains.
void SparkleConfig::randomize(RandomSource& random) {
    columns = random.integer(6, 14);
    rows = random.integer(6, 14);
    density = random.real(0.4, 0.9);
    gap = random.real(0, 0.6);
    sharpness = random.real(0.3, 0.9);
    rings = random.integer(0, 4);
    sizeVariation = random.real(0.2, 0.9);
    pointsMin = random.integer(3, 5);
    // Starts at the minimum just drawn, so the range cannot be reversed: a minimum of 5 leaves 5
    // to 8. The minimum must therefore be drawn first.
    pointsMax = random.integer(pointsMin, 8);
    seed = random.seed();
}

ParameterSchema SparkleConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

// A new parameter needs an entry in the table, or it is not coded with the others.
void SparkleConfig::codeFields(RecordCoder& coder) {
    kSparkleParameters.code(coder, *this);
}

}  // namespace penloom
