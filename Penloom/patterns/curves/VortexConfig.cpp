/*
 * Lists the vortex settings in one table for the editor and the document, and passes the config to
 * the engine without adjusting it. Several effects are switched off by a value of 0 instead of a
 * separate flag, which is why randomize picks between 0 and a range that skips the weakest
 * settings. Both modes show the same rows.
 */
#include "Penloom/patterns/curves/VortexConfig.h"

#include "Penloom/engines/curves/VortexEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

const ParameterTable<VortexParameters> kVortexParameters{
    parameter("sides", &VortexParameters::sides, "Inspector.Pattern.vortexSidesLabel", Range{3, 12}),
    parameter("twistDegrees", &VortexParameters::twistDegrees, Decimals{1}, "Inspector.Pattern.vortexTwistLabel",
              Range{0.2, 12}),
    parameter("curve", &VortexParameters::curve, Decimals{2}, "Inspector.Pattern.vortexCurveLabel", Range{-1, 1}),
    parameter("swayDegrees", &VortexParameters::swayDegrees, Decimals{1}, "Inspector.Pattern.vortexSwayLabel",
              Range{0, 12}),
    parameter("petals", &VortexParameters::petals, "Inspector.Pattern.vortexPetalsLabel", Range{1, 12},
              VisibleWhen{[](const VortexParameters& vortex) { return vortex.swayDegrees > 0; }}),
    parameter("pinwheelDegrees", &VortexParameters::pinwheelDegrees, Decimals{1},
              "Inspector.Pattern.vortexPinwheelLabel", Range{0, 30}),
    parameter("doubleReturn", &VortexParameters::doubleReturn, "Inspector.Pattern.vortexRoundTripLabel"),
    parameter("seed", &VortexParameters::seed, "Inspector.Pattern.truchetVariationLabel",
              Range{0, RandomSource::kMaxSeed}, DisplayValue{[](const VortexParameters&) { return std::string(); }}),
};

}  // namespace

std::unique_ptr<PatternEngine> VortexConfig::makeEngine() const {
    return std::make_unique<VortexEngine>(*this);
}

void VortexConfig::randomize(RandomSource& random) {
    // Each coin is a draw of its own, so about half the vortices are straight, half without sway or pinwheel.
    sides = random.integer(3, 8);
    twistDegrees = random.real(0.5, 4);
    // Heads gives a curve of 0; otherwise the bend may go either way, stopping at 0.9 short of the
    // row's limits of -1 and 1.
    curve = random.boolean() ? 0 : random.real(-0.9, 0.9);
    swayDegrees = random.boolean() ? 0 : random.real(3, 9);
    // Petals are drawn even when sway came out as 0 and the row is hidden, so a usable count is
    // ready once sway is raised.
    petals = random.integer(3, 8);
    pinwheelDegrees = random.boolean() ? 0 : random.real(6, 20);
    doubleReturn = random.boolean();
    // A coin that picks 0 skips the range draw after it, so the number of draws taken before this
    // one varies between runs.
    seed = random.seed();
}

ParameterSchema VortexConfig::schema() const {
    const ParameterDescriptors rows = kVortexParameters.rows<VortexConfig>();
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

// Hidden petals are coded like the rest, as the table is coded without regard to what the editor
// shows.
void VortexConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kVortexParameters.code(coder, *this);
}

}  // namespace penloom
