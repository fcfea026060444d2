/*
 * Chooses the editor rows for a part of a render style and finds the record that those rows read
 * and write. `rows` goes from the part to its kind, from the kind to a static table, and then
 * turns the millimetre sliders into length rows. `record` takes no notice of the kind: it asks the
 * part for each record type that it could hold. The two must agree, so the table returned for a
 * kind has to be one for the record type that the part holds with that kind.
 */
#include "Penloom/inspector/model/RenderStyleRows.h"

#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/styles/StyleNames.h"

namespace penloom {
namespace {

// Label keys that more than one row uses, so that the same idea reads alike in different tables; a
// label needed in one place stands in its table.
constexpr std::string_view kSpacing = "Inspector.RenderStyle.spacingLabel";
constexpr std::string_view kInset = "Inspector.RenderStyle.insetLabel";
constexpr std::string_view kAngle = "Inspector.RenderStyle.angleLabel";
constexpr std::string_view kAmount = "Inspector.RenderStyle.amountLabel";
constexpr std::string_view kFrequency = "Inspector.RenderStyle.frequencyLabel";
constexpr std::string_view kWobbleStyle = "Inspector.RenderStyle.wobbleStyleLabel";
constexpr std::string_view kDotSize = "Inspector.RenderStyle.dotSizeLabel";
// Besides formatting, this marks a row as a length: `inDisplayUnit` converts exactly the sliders
// whose format equals it. It must stay above the tables, since the objects of one source file are
// initialised in the order of their definitions.
const NumberFormat kMM{2, " mm"};
const NumberFormat kFraction{2};
const NumberFormat kDegrees{1, "°"};

// Only `amount` carries `kMM` and becomes a length row; the other rows keep the control declared
// here.
const ParameterTable<WobbleParameters> kWobble{
    parameter("style", &WobbleParameters::style, kWobbleStyle),
    parameter("amount", &WobbleParameters::amount, kAmount, Range{0, 3}, kMM),
    parameter("frequency", &WobbleParameters::frequency, kFrequency, Range{0.5, 20}, NumberFormat{1}),
    parameter("passes", &WobbleParameters::passes, "Inspector.RenderStyle.passesLabel", Range{1, 4}),
};

const ParameterTable<DottedParameters> kDotted{
    parameter("dotSize", &DottedParameters::dotSize, kDotSize, Range{0.1, 3}, kMM),
    parameter("spacing", &DottedParameters::spacing, kSpacing, Range{0.5, 20}, kMM),
};

const ParameterTable<TickParameters> kTick{
    parameter("side", &TickParameters::side, "Inspector.RenderStyle.tickSideLabel"),
    parameter("length", &TickParameters::length, "Inspector.RenderStyle.tickLengthLabel", Range{0.1, 10}, kMM),
    parameter("spacing", &TickParameters::spacing, kSpacing, Range{0.5, 20}, kMM),
};

// Serves both ring kinds. Their record also has an angle and wobble fields, which get no row here
// and so are not edited while a ring kind is chosen.
const ParameterTable<FillParameters> kRings{
    parameter("spacing", &FillParameters::spacing, kSpacing, Range{0.1, 10}, kMM),
    parameter("boundaryInset", &FillParameters::boundaryInset, kInset, Range{0, 0.45}, kFraction),
};

const ParameterTable<FillParameters> kParallel{
    parameter("spacing", &FillParameters::spacing, kSpacing, Range{0.1, 10}, kMM),
    parameter("angle", &FillParameters::angle, kAngle, Range{0, 180}, kDegrees),
    parameter("boundaryInset", &FillParameters::boundaryInset, kInset, Range{0, 0.45}, kFraction),
};

// The wobble fields here belong to the fill's own record. They share labels and ranges with the
// line's wobble but no values, so editing one leaves the other alone.
const ParameterTable<FillParameters> kWobbleLines{
    parameter("spacing", &FillParameters::spacing, kSpacing, Range{0.1, 10}, kMM),
    parameter("angle", &FillParameters::angle, kAngle, Range{0, 180}, kDegrees),
    parameter("wobbleStyle", &FillParameters::wobbleStyle, kWobbleStyle),
    parameter("wobbleAmount", &FillParameters::wobbleAmount, kAmount, Range{0, 3}, kMM),
    parameter("wobbleFrequency", &FillParameters::wobbleFrequency, kFrequency, Range{0.5, 20}, NumberFormat{1}),
    parameter("boundaryInset", &FillParameters::boundaryInset, kInset, Range{0, 0.45}, kFraction),
};

const ParameterTable<CrosshatchParameters> kCrosshatch{
    parameter("angle", &CrosshatchParameters::angle, kAngle, Range{0, 180}, kDegrees),
    parameter("secondAngle", &CrosshatchParameters::secondAngle, "Inspector.RenderStyle.secondAngleLabel",
              Range{0, 180}, kDegrees),
    parameter("spacing", &CrosshatchParameters::spacing, kSpacing, Range{0.5, 10}, kMM),
    parameter("jitter", &CrosshatchParameters::jitter, "Inspector.RenderStyle.jitterLabel", Range{0, 1}, kFraction),
    parameter("boundaryInset", &CrosshatchParameters::boundaryInset, kInset, Range{0, 0.45}, kFraction),
};

// `density` has no format of its own and so is never taken for a length, while `dotSize` is.
const ParameterTable<StippleParameters> kStipple{
    parameter("distribution", &StippleParameters::distribution, "Inspector.RenderStyle.distributionLabel"),
    parameter("density", &StippleParameters::density, "Inspector.RenderStyle.densityLabel", Range{10, 5000}),
    parameter("dotSize", &StippleParameters::dotSize, kDotSize, Range{0.1, 3}, kMM),
    parameter("boundaryInset", &StippleParameters::boundaryInset, kInset, Range{0, 0.45}, kFraction),
};

// The origin is declared as a fraction, not in millimetres, so its rows stay plain sliders
// whatever the display unit.
const ParameterTable<NestedOutlinesParameters> kNested{
    parameter("count", &NestedOutlinesParameters::count, "Inspector.RenderStyle.countLabel", Range{1, 20}),
    parameter("scale", &NestedOutlinesParameters::scale, "Inspector.RenderStyle.scaleLabel", Range{0.1, 1.5},
              NumberFormat{2, "×"}),
    parameter("rotation", &NestedOutlinesParameters::rotation, "Inspector.RenderStyle.rotationLabel", Range{0, 360},
              kDegrees),
    parameter("originX", &NestedOutlinesParameters::originX, "Inspector.RenderStyle.originXLabel", Range{-2, 2},
              kFraction),
    parameter("originY", &NestedOutlinesParameters::originY, "Inspector.RenderStyle.originYLabel", Range{-2, 2},
              kFraction),
};

// `radius` is a fraction despite its name. Giving it `kMM` would turn it into a length row and
// present the same stored number as millimetres.
const ParameterTable<RadialRepeatParameters> kRadial{
    parameter("count", &RadialRepeatParameters::count, "Inspector.RenderStyle.countLabel", Range{2, 24}),
    parameter("radius", &RadialRepeatParameters::radius, "Inspector.RenderStyle.radiusLabel", Range{0, 3}, kFraction),
    parameter("startAngle", &RadialRepeatParameters::startAngle, kAngle, Range{0, 360}, NumberFormat{0, "°"}),
    parameter("faceOutward", &RadialRepeatParameters::faceOutward, "Inspector.RenderStyle.faceOutwardLabel"),
};

// The spacings are fractions here, unlike `spacing` in the line and fill tables, which is in
// millimetres.
const ParameterTable<GridRepeatParameters> kGrid{
    parameter("columns", &GridRepeatParameters::columns, "Inspector.RenderStyle.columnsLabel", Range{1, 12}),
    parameter("rows", &GridRepeatParameters::rows, "Inspector.RenderStyle.rowsLabel", Range{1, 12}),
    parameter("spacingX", &GridRepeatParameters::spacingX, "Inspector.RenderStyle.spacingXLabel", Range{0.2, 3},
              kFraction),
    parameter("spacingY", &GridRepeatParameters::spacingY, "Inspector.RenderStyle.spacingYLabel", Range{0.2, 3},
              kFraction),
    parameter("brickOffset", &GridRepeatParameters::brickOffset, "Inspector.RenderStyle.brickOffsetLabel", Range{0, 1},
              kFraction),
};

const ParameterTable<MirrorRepeatParameters> kMirror{
    parameter("axis", &MirrorRepeatParameters::axis, "Inspector.RenderStyle.mirrorAxisLabel"),
};

// None of these switches has a default, so a compiler that checks enum switches can report a kind
// without a case. The return after the switch covers a value that matches none.
ParameterDescriptors lineRows(LineKind kind) {
    switch (kind) {
    case LineKind::plain:
        return {};
    case LineKind::wobble:
        return kWobble.rows();
    case LineKind::dotted:
        return kDotted.rows();
    case LineKind::tick:
        return kTick.rows();
    }
    return {};
}

// Four kinds share `FillParameters` but use three tables, so the kind, not the record type,
// decides which of its fields are shown.
ParameterDescriptors fillRows(FillKind kind) {
    switch (kind) {
    case FillKind::none:
        return {};
    case FillKind::concentric:
    case FillKind::spiral:
        return kRings.rows();
    case FillKind::parallelLines:
        return kParallel.rows();
    case FillKind::wobbleLines:
        return kWobbleLines.rows();
    case FillKind::crosshatch:
        return kCrosshatch.rows();
    case FillKind::stipple:
        return kStipple.rows();
    }
    return {};
}

ParameterDescriptors repeatRows(RepeatKind kind) {
    switch (kind) {
    case RepeatKind::none:
        return {};
    case RepeatKind::nested:
        return kNested.rows();
    case RepeatKind::radial:
        return kRadial.rows();
    case RepeatKind::grid:
        return kGrid.rows();
    case RepeatKind::mirror:
        return kMirror.rows();
    }
    return {};
}

/// The first of the records that the style holds, if any.
template <typename... Records, typename Style>
std::optional<RecordRef> firstRecord(Style& style) {
    // Stays empty when the style holds none of the listed records, as with a kind without
    // parameters.
    std::optional<RecordRef> found;
    // The fold below calls this once per record type, from left to right. After the first hit the
    // remaining calls do nothing, so the order of the template arguments would decide between two
    // matches.
    const auto take = [&]<typename Record>() {
        if (!found)
            if (Record* record = style.template parameters<Record>())
                found.emplace(*record);
    };
    (take.template operator()<Records>(), ...);
    return found;
}

/// The rows declared in millimetres become length rows, which show, drag and take lengths in the display unit.
ParameterDescriptors inDisplayUnit(ParameterDescriptors rows) {
    // Works on its own copy of the rows, so the static tables keep their millimetre sliders for
    // the next call.
    for (ParameterDescriptor& row : rows) {
        // Assigning to `row.control` ends the life of the slider that `slider` points to; this
        // works because the `Length` is built from its fields first. The range is passed on
        // unconverted: a dot size of 0.1 to 3 stays 0.1 to 3 mm.
        if (const auto* slider = std::get_if<ParameterDescriptor::DoubleSlider>(&row.control);
            slider && slider->format == kMM)
            row.control = ParameterDescriptor::Length{slider->label, slider->field, slider->range};
    }
    return rows;
}

// Reads only the kind, never a parameter value, so the rows remain right while values change and
// need building again only after a change of kind.
ParameterDescriptors partRows(const RenderStyle& style, RenderStylePart part) {
    switch (part) {
    case RenderStylePart::line:
        return lineRows(style.line.kind());
    case RenderStylePart::fill:
        return fillRows(style.fill.kind());
    case RenderStylePart::repeats:
        return repeatRows(style.repeats.kind());
    }
    return {};
}

}  // namespace

// Conversion happens here, after the table is chosen, so a new table needs nothing but `kMM` on
// its lengths.
ParameterDescriptors RenderStyleRows::rows(const RenderStyle& style, RenderStylePart part) {
    return inDisplayUnit(partRows(style, part));
}

// A record type must be listed under its part to be found: a kind whose type is left out would
// still get rows but no record to bind them to. The result refers into `style`, which therefore
// has to outlive it.
std::optional<RecordRef> RenderStyleRows::record(RenderStyle& style, RenderStylePart part) {
    switch (part) {
    case RenderStylePart::line:
        return firstRecord<WobbleParameters, DottedParameters, TickParameters>(style.line);
    case RenderStylePart::fill:
        // `FillParameters` covers the rings, the parallel lines and the wobble lines, so three
        // types are enough for six kinds.
        return firstRecord<FillParameters, CrosshatchParameters, StippleParameters>(style.fill);
    case RenderStylePart::repeats:
        return firstRecord<NestedOutlinesParameters, RadialRepeatParameters, GridRepeatParameters,
                           MirrorRepeatParameters>(style.repeats);
    }
    return std::nullopt;
}

std::optional<RecordView> RenderStyleRows::record(const RenderStyle& style, RenderStylePart part) {
    // The cast selects the other overload; with a const `style` this call would come back to this
    // function without end. Nothing is written through the reference, and the caller gets only a
    // view.
    if (std::optional<RecordRef> found = record(const_cast<RenderStyle&>(style), part))
        return found->operator RecordView();  // not the constructor, which would view the reference itself
    return std::nullopt;
}

}  // namespace penloom
