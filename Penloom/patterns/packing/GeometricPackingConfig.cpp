/*
 * Turns the settings of a packing into engine values, control rows, stored fields and random
 * variations. Design knobs are relative and go through resolvedFormulaValues, which gives lengths
 * in points for the reference frame; formula values are millimetres and need only a unit
 * conversion. engineParameters picks one set by mode and then applies the caps, so both sets end
 * in the same engine fields. The two sync methods carry values from one set to the other, and the
 * way back to design is rounded and clamped. The parameter table supplies the stored keys and the
 * numeric rows; the variant pickers are built separately.
 */
#include "Penloom/patterns/packing/GeometricPackingConfig.h"

#include "Penloom/engines/packing/GeometricPackingEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Conversion.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

constexpr double kDefaultConcentricStepMM = 1.5;
// Stands before the table, which reads it while being built: objects in one file are initialized
// in order of definition.
const NumberFormat kPackingMillimetres{1, " mm"};

// Organic packings count as placing shapes too, so their own two rows appear together with the
// general ones.
bool placesShapes(const GeometricPackingConfig& config) {
    return !config.isApollonian();
}

bool isOrganic(const GeometricPackingConfig& config) {
    return config.isOrganic();
}

bool isApollonian(const GeometricPackingConfig& config) {
    return config.isApollonian();
}

/// The reference length: the shorter side, the height when it is strictly shorter.
double shorterSide(const platform::Rect& rect) {
    // Extents are compared without their sign, so a rectangle with a negative width or height
    // gives the same length.
    return std::abs(rect.height) < std::abs(rect.width) ? std::abs(rect.height) : std::abs(rect.width);
}

/// A count worked out in floating point, held to the range of `int` rather than wrapped.
int wholeCount(double value) {
    return platform::saturatingCast<int>(value);
}

// Has an entry for each stored field except parameterMode and radiusRankRange, which codeFields
// handles itself. The names are also the lookup keys of the row functions below, so a renamed
// entry must be renamed there too. Entries without a label are only coded here; their pickers come
// from variantRows. The ranges belong to the controls and differ from the engine's caps: the ring
// control stops at 5, the cap at 20.
const ParameterTable<GeometricPackingConfig> kGeometricPackingParameters{
    parameter("packingType", &GeometricPackingConfig::packingType),
    parameter("containerShape", &GeometricPackingConfig::containerShape),
    parameter("shape", &GeometricPackingConfig::shape),
    parameter("rotationMode", &GeometricPackingConfig::rotationMode),
    parameter("seed", &GeometricPackingConfig::seed, "Inspector.Pattern.truchetVariationLabel", Range{0, 999'999},
              DisplayValue{[](const GeometricPackingConfig&) { return std::string(); }}, VisibleWhen{placesShapes}),
    parameter("density", &GeometricPackingConfig::density, "Inspector.Pattern.densityLabel", Range{1, 10},
              ParameterSet::design, VisibleWhen{placesShapes}),
    parameter("sizeVariation", &GeometricPackingConfig::sizeVariation, Decimals{2},
              "Inspector.Pattern.sizeVariationLabel", Range{0, 1}, ParameterSet::design, VisibleWhen{placesShapes}),
    parameter("gap", &GeometricPackingConfig::gap, Decimals{3}, "Inspector.Pattern.gapLabel", Range{0, 0.05},
              ParameterSet::design, VisibleWhen{placesShapes}),
    parameter("concentricRings", &GeometricPackingConfig::concentricRings, "Inspector.Pattern.concentricRingsLabel",
              Range{0, 5}, ParameterSet::design, VisibleWhen{placesShapes}),
    parameter("formulaMinRadiusMM", &GeometricPackingConfig::formulaMinRadiusMM, Decimals{1},
              "Inspector.Pattern.minRadiusMMLabel", Range{0.2, 50}, kPackingMillimetres, ParameterSet::formula),
    parameter("formulaMaxRadiusMM", &GeometricPackingConfig::formulaMaxRadiusMM, Decimals{1},
              "Inspector.Pattern.maxRadiusMMLabel", Range{1, 300}, kPackingMillimetres, ParameterSet::formula),
    parameter("formulaTargetCount", &GeometricPackingConfig::formulaTargetCount, "Inspector.Pattern.targetCountLabel",
              Range{10, 3000}, ParameterSet::formula),
    parameter("formulaMaxAttempts", &GeometricPackingConfig::formulaMaxAttempts, "Inspector.Pattern.maxAttemptsLabel",
              Range{200, 5000}, ParameterSet::formula),
    parameter("formulaGapMM", &GeometricPackingConfig::formulaGapMM, Decimals{1}, "Inspector.Pattern.gapMMLabel",
              Range{0, 10}, kPackingMillimetres, ParameterSet::formula),
    parameter("formulaConcentricStepMM", &GeometricPackingConfig::formulaConcentricStepMM, Decimals{1},
              "Inspector.Pattern.concentricStepMMLabel", Range{0.2, 5}, kPackingMillimetres, ParameterSet::formula),
    parameter("maxDepth", &GeometricPackingConfig::maxDepth, "Inspector.Pattern.organicMaxDepthLabel", Range{1, 10},
              ParameterSet::design, VisibleWhen{isOrganic}),
    parameter("branchScale", &GeometricPackingConfig::branchScale, Decimals{2},
              "Inspector.Pattern.organicBranchScaleLabel", Range{0.5, 0.95}, ParameterSet::design,
              VisibleWhen{isOrganic}),
    parameter("apollonianDepth", &GeometricPackingConfig::apollonianDepth, "Inspector.Pattern.apollonianDepthLabel",
              Range{1, 6}, ParameterSet::design, VisibleWhen{isApollonian}),
    parameter("apollonianStart", &GeometricPackingConfig::apollonianStart),
    parameter("apollonianMinRadiusRatio", &GeometricPackingConfig::apollonianMinRadiusRatio, Decimals{3},
              "Inspector.Pattern.apollonianMinRadiusLabel", Range{0.001, 0.05}, ParameterSet::design,
              VisibleWhen{isApollonian}),
};

// Rows are named one by one to fix their order, with the seed last although the table has it near
// the top. Each keeps its visibility test, so an Apollonian gasket shows just its depth and
// minimum radius.
ParameterDescriptors packingDesignRows() {
    const auto& table = kGeometricPackingParameters;
    return {table.row("density"),         table.row("sizeVariation"),
            table.row("gap"),             table.row("concentricRings"),
            table.row("maxDepth"),        table.row("branchScale"),
            table.row("apollonianDepth"), table.row("apollonianMinRadiusRatio"),
            table.row("seed")};
}

// The seed entry names no parameter set, so it is added by hand after the formula rows.
ParameterDescriptors packingFormulaRows() {
    ParameterDescriptors rows = kGeometricPackingParameters.rows(ParameterSet::formula);
    // The formula form always shows the seed.
    rows.push_back(kGeometricPackingParameters.row("seed"));
    // Clears the test on this copy only; the design form's seed row still disappears for a gasket.
    rows.back().visibility = {};
    return rows;
}

}  // namespace

GeometricPackingConfig::ResolvedValues GeometricPackingConfig::resolvedFormulaValues(const platform::Rect& rect) const {
    const double side = shorterSide(rect);
    // Denser packings use smaller shapes: the factor falls from 0.0203 at density 1 to 0.005 at
    // density 10. syncDesignFromFormula solves this same line for the density, so both must change
    // together.
    const double minRadius = side * (0.022 - 0.0017 * density);
    const double maxRadius = minRadius + sizeVariation * 0.2 * side;
    return {
        .minRadius = minRadius,
        .maxRadius = maxRadius,
        .targetCount = wholeCount(145.0 * density + 50),
        .maxAttempts = wholeCount(250.0 * density + 500),
        .gap = side * gap,
        .concentricStep = concentricRings > 0 ? std::max(0.4 * minRadius, 0.001 * side) : 0,
    };
}

// Fields outside the mode branch, such as the rings and the seed, serve both modes.
GeometricPackingParameters GeometricPackingConfig::engineParameters() const {
    GeometricPackingParameters values;
    values.type = packingType;
    values.container = containerShape;
    values.shape = shape;
    values.rotationMode = rotationMode;
    values.seed = seed;
    if (isFormulaMode()) {
        values.minRadius = pointsFromMillimeters(formulaMinRadiusMM);
        values.maxRadius = pointsFromMillimeters(formulaMaxRadiusMM);
        values.targetCount = formulaTargetCount;
        values.maxAttempts = formulaMaxAttempts;
        values.gap = pointsFromMillimeters(formulaGapMM);
        values.concentricStep = pointsFromMillimeters(formulaConcentricStepMM);
    } else {
        // Uses the same frame as both sync methods; another one here would change the drawing when
        // values move between the sets.
        const ResolvedValues resolved = resolvedFormulaValues(kReferenceFrame);
        values.minRadius = resolved.minRadius;
        values.maxRadius = resolved.maxRadius;
        values.targetCount = resolved.targetCount;
        values.maxAttempts = resolved.maxAttempts;
        values.gap = resolved.gap;
        values.concentricStep = resolved.concentricStep;
    }
    // The caps come after the branch so that they bind both modes. From density 3 upwards the
    // design counts already exceed them: 485 becomes 350 and 1250 becomes 1200.
    values.targetCount = std::min(values.targetCount, kMaxTargetCount);
    values.maxAttempts = std::min(values.maxAttempts, kMaxAttempts);
    values.concentricRings = std::min(concentricRings, kMaxConcentricRings);
    values.maxDepth = maxDepth;
    values.branchScale = branchScale;
    values.apollonianDepth = std::min(apollonianDepth, kMaxApollonianDepth);
    values.apollonianStart = apollonianStart;
    values.apollonianMinRadiusRatio = apollonianMinRadiusRatio;
    values.radiusRankRange = radiusRankRange;
    return values;
}

std::unique_ptr<PatternEngine> GeometricPackingConfig::makeEngine() const {
    return std::make_unique<GeometricPackingEngine>(engineParameters());
}

// Draws from narrower ranges than the controls offer. The variant choices and the formula set keep
// their values, and the packing type decides which knobs are drawn at all.
void GeometricPackingConfig::randomize(RandomSource& random) {
    seed = random.integer(0, 999'999);
    if (isApollonian()) {
        apollonianDepth = random.integer(3, 6);
        apollonianMinRadiusRatio = random.real(0.002, 0.02);
        // A gasket shows none of the knobs below, so they stay as they were for a later change of
        // type.
        return;
    }
    density = random.integer(3, 8);
    sizeVariation = random.real(0.4, 0.95);
    gap = random.real(0, 0.01);
    // The absence of rings is decided by the boolean alone, since the count starts at 1.
    concentricRings = random.boolean() ? random.integer(1, 3) : 0;
    if (isOrganic()) {
        maxDepth = random.integer(4, 8);
        branchScale = random.real(0.7, 0.92);
    }
}

// Stores the uncapped counts, so density 5 gives a target of 775 although the engine receives 350
// in either mode.
void GeometricPackingConfig::syncFormulaFromDesign() {
    const ResolvedValues resolved = resolvedFormulaValues(kReferenceFrame);
    formulaMinRadiusMM = millimetersFromPoints(resolved.minRadius);
    formulaMaxRadiusMM = millimetersFromPoints(resolved.maxRadius);
    formulaTargetCount = resolved.targetCount;
    formulaMaxAttempts = resolved.maxAttempts;
    formulaGapMM = millimetersFromPoints(resolved.gap);
    // Without rings the resolved step is 0, below the control's minimum of 0.2 mm, so a usable
    // default takes its place.
    formulaConcentricStepMM =
        resolved.concentricStep > 0 ? millimetersFromPoints(resolved.concentricStep) : kDefaultConcentricStepMM;
}

// Recovers the density from the smallest radius: 11.367 points over 842 is 0.0135, and (0.022 −
// 0.0135) / 0.0017 gives 5. Radii between two densities are rounded to the nearer one. The target
// count, the attempts and the concentric step have no knob of their own, so their formula values
// are not carried over.
void GeometricPackingConfig::syncDesignFromFormula() {
    const double side = shorterSide(kReferenceFrame);
    const double minRadius = pointsFromMillimeters(formulaMinRadiusMM);
    // Clamped before the conversion, so absurd radii cannot leave the integer range.
    const double quotient = std::round((0.022 - minRadius / side) / 0.0017);
    density = std::clamp(platform::saturatingCast<int>(std::clamp(quotient, 1.0, 10.0)), 1, 10);
    // Inverts the largest radius: (95.567 − 11.367) / 168.4 gives 0.5. A maximum below the minimum
    // gives 0 instead of a negative spread.
    sizeVariation = std::min(std::max((pointsFromMillimeters(formulaMaxRadiusMM) - minRadius) / (0.2 * side), 0.0), 1.0);
    // The limits match the gap control, so gaps above 42.1 points end at 0.05.
    gap = std::min(std::max(pointsFromMillimeters(formulaGapMM) / side, 0.0), 0.05);
}

namespace {

/// The variant pickers: the packing type, then the shape, its rotation and the container of the packings that place
/// shapes, or the start of an Apollonian gasket. A line cannot be packed, so the shape picker leaves it out.
ParameterDescriptors variantRows() {
    // Dropping the last label leaves the others at their positions. A case added after line would
    // be dropped in its place.
    std::vector<std::string> shapes = optionLabels<ElementShape>();
    shapes.pop_back();  // line, the last case
    return {
        rows::menuPicker("Inspector.Pattern.geometricPackingTypeLabel", &GeometricPackingConfig::packingType),
        rows::menuPicker("Inspector.Pattern.shapeLabel", std::move(shapes), &GeometricPackingConfig::shape)
            .visibleWhen([](const GeometricPackingConfig& config) { return placesShapes(config); }),
        rows::menuPicker("Inspector.Pattern.rotationModeLabel", &GeometricPackingConfig::rotationMode)
            .visibleWhen([](const GeometricPackingConfig& config) {
                // A circle looks the same at any angle, so rotation is not offered for it.
                return placesShapes(config) && config.shape != ElementShape::circle;
            }),
        rows::menuPicker("Inspector.Pattern.containerShapeLabel", &GeometricPackingConfig::containerShape)
            .visibleWhen([](const GeometricPackingConfig& config) { return placesShapes(config); }),
        rows::menuPicker("Inspector.Pattern.apollonianStartLabel", &GeometricPackingConfig::apollonianStart)
            .visibleWhen([](const GeometricPackingConfig& config) { return config.isApollonian(); }),
    };
}

}  // namespace

// Depends on the current packing type, so it has to be asked for again after that changes. A
// gasket has no formula rows of its own and therefore no mode switcher.
ParameterSchema GeometricPackingConfig::schema() const {
    return {
        .showsModeSwitcher = !isApollonian(),
        .variantDescriptors = variantRows(),
        .designDescriptors = packingDesignRows(),
        .formulaDescriptors = packingFormulaRows(),
    };
}

std::vector<std::string> GeometricPackingConfig::optionSearchTerms() const {
    return optionLabels<GeometricPackingType, GeometricPackingContainer>();
}

// The optional rank range stays outside the table because it may be absent.
void GeometricPackingConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kGeometricPackingParameters.code(coder, *this);
    coder.rangeIfPresent("radiusRankRange", radiusRankRange, Decimals{2});
}

// Covers the same fields as the pickers in variantRows; a new picker needs its field copied here
// as well. Numeric knobs, the seed and the rank range are left alone.
void GeometricPackingConfig::copyVariant(const GeometricPackingConfig& other) {
    packingType = other.packingType;
    containerShape = other.containerShape;
    shape = other.shape;
    rotationMode = other.rotationMode;
    apollonianStart = other.apollonianStart;
}

}  // namespace penloom
