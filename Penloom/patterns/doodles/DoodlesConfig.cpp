#include "Penloom/patterns/doodles/DoodlesConfig.h"

#include "Penloom/engines/doodles/DoodlesEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// Documents keep every value as it is, unrounded. The split fields follow their own rules in `codeFields`.
const ParameterTable<DoodlesParameters> kDoodlesParameters{
    parameter("columns", &DoodlesParameters::columns), parameter("rows", &DoodlesParameters::rows),
    parameter("density", &DoodlesParameters::density), parameter("gap", &DoodlesParameters::gap),
    parameter("angle", &DoodlesParameters::angle),     parameter("sizeVariation", &DoodlesParameters::sizeVariation),
    parameter("seed", &DoodlesParameters::seed),
};

}  // namespace

std::unique_ptr<PatternEngine> DoodlesConfig::makeEngine() const {
    return std::make_unique<DoodlesEngine>(*this, DoodleShape::pack());
}

void DoodlesConfig::randomize(RandomSource& random) {
    columns = random.integer(5, 12);
    rows = random.integer(5, 12);
    density = random.real(0.5, 1);
    gap = random.real(0.05, 0.4);
    angle = random.integer(0, 30);
    sizeVariation = random.real(0, 0.6);
    seed = random.seed();
}

ParameterSchema DoodlesConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void DoodlesConfig::codeFields(RecordCoder& coder) {
    kDoodlesParameters.code(coder, *this);
    // The class and its random seed mean something only beside a class count, so they are written only with one.
    if (!coder.isReading() && !splitClassCount)
        return;
    coder.fieldIfPresent("splitClassCount", splitClassCount);
    coder.fieldOr("splitResidue", splitResidue, 0);
    coder.fieldIfPresent("splitRandomSeed", splitRandomSeed);
}

}  // namespace penloom
