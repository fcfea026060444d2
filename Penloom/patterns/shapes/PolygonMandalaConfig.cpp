/*
 * Ties the polygon mandala's numbers to its inspector rows, its documents, its random draws and
 * its engine. One table describes each number once, and both the schema and the document coding
 * read it, so a key, its step and its slider range stay together. The angles and per-copy steps
 * are tagged as formula rows, while the counts and sizes carry no tag and serve both modes.
 * Randomising writes the fields directly, past the table, and so has to repeat the table's
 * rounding itself.
 */
#include "Penloom/patterns/shapes/PolygonMandalaConfig.h"

#include "Penloom/engines/shapes/PolygonMandalaEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// Two decimals match the Decimals{2} of the two step angles, so a row shows the value that is
// stored. The rotation offset, kept to whole degrees, has a format of its own.
const NumberFormat kStepAngleFormat{2, "°"};

// Every number is snapped to the step a document keeps, so that a reopened mandala is the one that was saved.
const ParameterTable<PolygonMandalaParameters> kPolygonMandalaParameters{
    parameter("mainCount", &PolygonMandalaParameters::mainCount, "Inspector.Pattern.polygonMandalaMainCountLabel",
              Range{2, 24}),
    parameter("subCount", &PolygonMandalaParameters::subCount, "Inspector.Pattern.polygonMandalaSubCountLabel",
              Range{1, 50}),
    parameter("polygonSides", &PolygonMandalaParameters::polygonSides,
              "Inspector.Pattern.polygonMandalaPolygonSidesLabel", Range{3, 24}),
    parameter("polygonRadius", &PolygonMandalaParameters::polygonRadius, Decimals{0}, Snapped{},
              "Inspector.Pattern.polygonMandalaPolygonRadiusLabel", Range{1, 80}),
    parameter("mainRadius", &PolygonMandalaParameters::mainRadius, Decimals{0}, Snapped{},
              "Inspector.Pattern.polygonMandalaMainRadiusLabel", Range{5, 150}),
    parameter("subAngleStepDegrees", &PolygonMandalaParameters::subAngleStepDegrees, Decimals{2}, Snapped{},
              "Inspector.Pattern.polygonMandalaSubAngleStepLabel", Range{-30, 30}, kStepAngleFormat,
              ParameterSet::formula),
    parameter("subRotStepDegrees", &PolygonMandalaParameters::subRotStepDegrees, Decimals{2}, Snapped{},
              "Inspector.Pattern.polygonMandalaSubRotStepLabel", Range{-30, 30}, kStepAngleFormat,
              ParameterSet::formula),
    parameter("subRadiusStep", &PolygonMandalaParameters::subRadiusStep, Decimals{2}, Snapped{},
              "Inspector.Pattern.polygonMandalaSubRadiusStepLabel", Range{-5, 5}, ParameterSet::formula),
    parameter("polygonRadiusStep", &PolygonMandalaParameters::polygonRadiusStep, Decimals{2}, Snapped{},
              "Inspector.Pattern.polygonMandalaPolygonRadiusStepLabel", Range{-5, 5}, ParameterSet::formula),
    parameter("rotationOffsetDegrees", &PolygonMandalaParameters::rotationOffsetDegrees, Decimals{0}, Snapped{},
              "Inspector.Pattern.polygonMandalaRotationOffsetLabel", Range{-180, 180}, NumberFormat{0, "°"},
              ParameterSet::formula),
};

}  // namespace

std::unique_ptr<PatternEngine> PolygonMandalaConfig::makeEngine() const {
    // There is no branch on the mode: steps set in formula mode go on shaping the figure in design
    // mode, where their rows are hidden.
    return std::make_unique<PolygonMandalaEngine>(*this);
}

void PolygonMandalaConfig::randomize(RandomSource& random) {
    // The decimals passed below must equal those of the same field in the table. A subRadiusStep
    // drawn as 1.2345 becomes 1.23 here; left unrounded, it would change on saving.
    const auto snapped = [](double value, int decimals) { return platform::roundedToDecimals(value, decimals); };
    mainCount = random.integer(4, 12);
    subCount = random.integer(4, 20);
    polygonSides = random.integer(3, 12);
    polygonRadius = snapped(random.real(15, 60), 0);
    mainRadius = snapped(random.real(20, 80), 0);
    subAngleStepDegrees = snapped(random.real(-10, 10), 2);
    subRotStepDegrees = snapped(random.real(-10, 10), 2);
    subRadiusStep = snapped(random.real(-2, 2), 2);
    polygonRadiusStep = snapped(random.real(-1.5, 1.5), 2);
    rotationOffsetDegrees = snapped(random.real(-180, 180), 0);
}

ParameterSchema PolygonMandalaConfig::schema() const {
    return {
        .showsModeSwitcher = true,
        .formulaDescriptors = kPolygonMandalaParameters.rows<PolygonMandalaConfig>(ParameterSet::formula),
        .sharedDescriptors = kPolygonMandalaParameters.rows<PolygonMandalaConfig>(),
    };
}

void PolygonMandalaConfig::codeFields(RecordCoder& coder) {
    // The mode has no row in the table, so it is coded separately, ahead of the numbers.
    coder.field("parameterMode", parameterMode);
    kPolygonMandalaParameters.code(coder, *this);
}

}  // namespace penloom
