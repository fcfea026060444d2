/*
 * Describes every setting of the wireframe solids in one table and derives the inspector rows,
 * document fields and picker list from it. The selected form decides which number rows are visible
 * and which numbers randomising changes, while the other forms' values stay in the object. Three
 * choices are treated as variants: the schema lists them apart from the numbers, and copyVariant
 * carries them from one configuration to another. Angles and ratios are rounded to their stored
 * step wherever they are drawn at random or moved by a slider, so the figure on screen matches the
 * saved one.
 */
#include "Penloom/patterns/shapes/WireframeConfig.h"

#include "Penloom/engines/shapes/WireframeEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

#include <algorithm>
#include <array>

namespace penloom {
namespace {

// These two steps are used by the table, the slider rows and the random draws alike. Changing the
// precision of a stored value here changes all three together.
constexpr Decimals kAngle{0};
constexpr Decimals kRatio{2};
const NumberFormat kWireframeDegrees{0, "°"};

/// A predicate that holds while the configuration draws `form`.
constexpr auto drawing(WireframeForm form) {
    // The form is captured by value because the predicate lives on in the table long after this
    // call has returned; a reference to the argument would dangle.
    return VisibleWhen{[form](const WireframeParameters& config) { return config.form == form; }};
}

// The two view angles have rows only in this projection. Hiding a row does not reset its value.
const auto kOrthographic =
    VisibleWhen{[](const WireframeParameters& config) { return config.projection == WireframeProjection::orthographic; }};

// In the order in which documents list the keys. Integer rows show plain numbers; the form, the projection and the
// polyhedron have pickers of their own.
const ParameterTable<WireframeConfig> kWireframeParameters{
    parameter("form", &WireframeConfig::form, "Inspector.Pattern.wireframeTypeLabel", Menu{}),
    parameter("projection", &WireframeConfig::projection, "Inspector.Pattern.wireframeProjectionLabel"),
    parameter("removeHiddenLines", &WireframeConfig::removeHiddenLines,
              "Inspector.Pattern.wireframeRemoveHiddenLinesLabel"),
    parameter("azimuthDegrees", &WireframeConfig::azimuthDegrees, kAngle, "Inspector.Pattern.wireframeAzimuthLabel",
              Range{-180, 180}, kWireframeDegrees, kOrthographic),
    parameter("elevationDegrees", &WireframeConfig::elevationDegrees, kAngle,
              "Inspector.Pattern.wireframeElevationLabel", Range{-180, 180}, kWireframeDegrees, kOrthographic),
    parameter("cubeSubdivisions", &WireframeConfig::cubeSubdivisions,
              "Inspector.Pattern.wireframeCubeSubdivisionsLabel", Range{0, 100}, drawing(WireframeForm::cube)),
    parameter("cubeAspect", &WireframeConfig::cubeAspect, kRatio, "Inspector.Pattern.wireframeCubeAspectLabel",
              Range{0.1, 10}, drawing(WireframeForm::cube)),
    parameter("sphereLatitudes", &WireframeConfig::sphereLatitudes, "Inspector.Pattern.wireframeSphereLatitudesLabel",
              Range{3, 100}, drawing(WireframeForm::sphere)),
    parameter("sphereLongitudes", &WireframeConfig::sphereLongitudes,
              "Inspector.Pattern.wireframeSphereLongitudesLabel", Range{3, 100}, drawing(WireframeForm::sphere)),
    parameter("torusRings", &WireframeConfig::torusRings, "Inspector.Pattern.wireframeTorusRingsLabel", Range{4, 100},
              drawing(WireframeForm::torus)),
    parameter("torusSections", &WireframeConfig::torusSections, "Inspector.Pattern.wireframeTorusSectionsLabel",
              Range{4, 100}, drawing(WireframeForm::torus)),
    parameter("torusTubeRatio", &WireframeConfig::torusTubeRatio, kRatio,
              "Inspector.Pattern.wireframeTorusTubeRatioLabel", Range{0.15, 0.45}, drawing(WireframeForm::torus)),
    parameter("pyramidSegments", &WireframeConfig::pyramidSegments, "Inspector.Pattern.wireframePyramidSegmentsLabel",
              Range{3, 100}, drawing(WireframeForm::pyramid)),
    parameter("pyramidHeightRatio", &WireframeConfig::pyramidHeightRatio, kRatio,
              "Inspector.Pattern.wireframePyramidHeightLabel", Range{0.4, 2}, drawing(WireframeForm::pyramid)),
    parameter("pyramidSubdivisions", &WireframeConfig::pyramidSubdivisions,
              "Inspector.Pattern.wireframePyramidSubdivisionsLabel", Range{0, 100}, drawing(WireframeForm::pyramid)),
    parameter("coneMeridians", &WireframeConfig::coneMeridians, "Inspector.Pattern.wireframeConeMeridiansLabel",
              Range{4, 100}, drawing(WireframeForm::cone)),
    parameter("coneHeightRatio", &WireframeConfig::coneHeightRatio, kRatio,
              "Inspector.Pattern.wireframeConeHeightLabel", Range{0.4, 2}, drawing(WireframeForm::cone)),
    parameter("coneSubdivisions", &WireframeConfig::coneSubdivisions,
              "Inspector.Pattern.wireframeConeSubdivisionsLabel", Range{0, 100}, drawing(WireframeForm::cone)),
    parameter("cylinderMeridians", &WireframeConfig::cylinderMeridians,
              "Inspector.Pattern.wireframeCylinderMeridiansLabel", Range{4, 100}, drawing(WireframeForm::cylinder)),
    parameter("cylinderHeightRatio", &WireframeConfig::cylinderHeightRatio, kRatio,
              "Inspector.Pattern.wireframeCylinderHeightLabel", Range{0.4, 2.5}, drawing(WireframeForm::cylinder)),
    parameter("cylinderSubdivisions", &WireframeConfig::cylinderSubdivisions,
              "Inspector.Pattern.wireframeCylinderSubdivisionsLabel", Range{0, 100}, drawing(WireframeForm::cylinder)),
    parameter("prismSegments", &WireframeConfig::prismSegments, "Inspector.Pattern.wireframePrismSegmentsLabel",
              Range{3, 100}, drawing(WireframeForm::prism)),
    parameter("prismHeightRatio", &WireframeConfig::prismHeightRatio, kRatio,
              "Inspector.Pattern.wireframePrismHeightLabel", Range{0.4, 2.5}, drawing(WireframeForm::prism)),
    parameter("prismSubdivisions", &WireframeConfig::prismSubdivisions,
              "Inspector.Pattern.wireframePrismSubdivisionsLabel", Range{0, 100}, drawing(WireframeForm::prism)),
    parameter("polyhedronShape", &WireframeConfig::polyhedronShape, "Inspector.Pattern.wireframePolyhedronShapeLabel",
              drawing(WireframeForm::polyhedron)),
};

// These names must match keys in the table, since parameterRows compares them with row ids and
// schema looks the rows up by them. Their order is the order of the variant rows, and copyVariant
// has to copy the same three fields.
constexpr std::array<std::string_view, 3> kPickers{"form", "projection", "polyhedronShape"};

/// The row with a slider that keeps its value on the step that a document holds, so that what is drawn is what
/// reopens.
ParameterDescriptor onStoredSteps(ParameterDescriptor row, Decimals decimals) {
    // Rows with any other control, such as the whole-number counts, come back unchanged, so a
    // caller may pass every row through here.
    auto* slider = std::get_if<ParameterDescriptor::DoubleSlider>(&row.control);
    if (!slider)
        return row;
    // The original binding is copied before the slider's field is replaced. The new accessors hold
    // that copy, so they stay valid when the row is moved away and do not end up calling
    // themselves.
    const FieldBinding<double> stored = slider->field;
    slider->field = FieldBinding<double>::ofView(
        [stored](RecordView record) { return stored.get(record); },
        [stored, decimals](RecordRef record, double value) {
            // Only writing rounds: a ratio dragged to 0.376 is set as 0.38, whereas reading
            // returns whatever the record holds.
            stored.set(record, platform::roundedToDecimals(value, decimals.count));
        });
    return row;
}

// Builds the number rows, leaving out the pickers, which the schema lists as variants and would
// otherwise show twice.
ParameterDescriptors parameterRows() {
    ParameterDescriptors result;
    for (ParameterDescriptor& row : kWireframeParameters.rows()) {
        if (std::ranges::find(kPickers, row.id) != kPickers.end())
            continue;
        // Worked out before the row is moved from, as its id cannot be relied on afterwards.
        // Angles need the whole-degree step: with the ratio step a slider could leave 12.34 on
        // screen and 12 in the document.
        const bool isAngle = row.id == "azimuthDegrees" || row.id == "elevationDegrees";
        result.push_back(onStoredSteps(std::move(row), isAngle ? kAngle : kRatio));
    }
    return result;
}

/// A double drawn within lowest…highest and kept on the step that a document holds.
double realOnStep(RandomSource& random, double lowest, double highest, Decimals decimals) {
    // The bounds that callers pass already lie on the step, so rounding cannot leave the range:
    // between 0.18 and 0.4, a draw of 0.1849 becomes 0.18.
    return platform::roundedToDecimals(random.real(lowest, highest), decimals.count);
}

}  // namespace

std::unique_ptr<PatternEngine> WireframeConfig::makeEngine() const {
    // The builders bound the counts and heights; the values stay as the document holds them.
    return std::make_unique<WireframeEngine>(*this);
}

// Draws a new view and then new numbers for the current form only. The form, the projection, the
// polyhedron and hidden-line removal stay as chosen, and so do the numbers of the forms not being
// drawn.
void WireframeConfig::randomize(RandomSource& random) {
    azimuthDegrees = realOnStep(random, -180, 180, kAngle);
    // Narrower than the slider's −180 to 180, so a random view never tilts more than 60 degrees
    // either way.
    elevationDegrees = realOnStep(random, -60, 60, kAngle);
    // Without a default case, a compiler that checks switches over enumerations can point out a
    // form added later. Each form's ranges lie inside those of its sliders; the torus tube, for
    // instance, draws 0.18 to 0.4 from a slider of 0.15 to 0.45.
    switch (form) {
        case WireframeForm::cube:
            cubeSubdivisions = random.integer(0, 4);
            cubeAspect = realOnStep(random, 0.4, 1, kRatio);
            break;
        case WireframeForm::sphere:
            sphereLatitudes = random.integer(4, 12);
            sphereLongitudes = random.integer(6, 16);
            break;
        case WireframeForm::torus:
            torusRings = random.integer(12, 32);
            torusSections = random.integer(8, 20);
            torusTubeRatio = realOnStep(random, 0.18, 0.4, kRatio);
            break;
        case WireframeForm::pyramid:
            pyramidSegments = random.integer(3, 10);
            pyramidHeightRatio = realOnStep(random, 0.6, 1.6, kRatio);
            pyramidSubdivisions = random.integer(0, 3);
            break;
        case WireframeForm::cone:
            coneMeridians = random.integer(6, 18);
            coneHeightRatio = realOnStep(random, 0.6, 1.6, kRatio);
            coneSubdivisions = random.integer(0, 4);
            break;
        case WireframeForm::cylinder:
            cylinderMeridians = random.integer(6, 18);
            cylinderHeightRatio = realOnStep(random, 0.6, 2, kRatio);
            cylinderSubdivisions = random.integer(0, 4);
            break;
        case WireframeForm::prism:
            prismSegments = random.integer(3, 10);
            prismHeightRatio = realOnStep(random, 0.6, 2, kRatio);
            prismSubdivisions = random.integer(0, 4);
            break;
        // A polyhedron has no numbers of its own, and its shape is a variant that randomising
        // leaves alone, so only the view changes.
        case WireframeForm::polyhedron:
            break;
    }
}

ParameterSchema WireframeConfig::schema() const {
    ParameterDescriptors variants;
    for (const std::string_view name : kPickers)
        variants.push_back(kWireframeParameters.row(name));
    // Both modes get the same rows because there is a single parameter set; the rows are therefore
    // the same whichever mode the object is in.
    return {
        .variantDescriptors = std::move(variants),
        .designDescriptors = parameterRows(),
        .formulaDescriptors = parameterRows(),
    };
}

std::vector<std::string> WireframeConfig::optionSearchTerms() const {
    // The three option types are those of the three pickers, so a search can find the pattern by
    // the label of a form, a projection or a polyhedron.
    return optionLabels<WireframeForm, WireframeProjection, PolyhedronShape>();
}

void WireframeConfig::codeFields(RecordCoder& coder) {
    // Documents hold no mode: there is one parameter set.
    kWireframeParameters.code(coder, *this);
}

// Takes over what kind of solid is drawn and how it is projected, but no counts, ratios, angles or
// hidden-line setting. A picker added to kPickers needs its field copied here too.
void WireframeConfig::copyVariant(const WireframeConfig& other) {
    form = other.form;
    projection = other.projection;
    polyhedronShape = other.polyhedronShape;
}

}  // namespace penloom
