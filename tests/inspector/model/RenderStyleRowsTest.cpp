/*
 * Asks RenderStyleRows for the inspector rows of one part of a render style and checks their ids
 * and order, labels, visibility, length controls and edits. Tables of cases pair a style with the
 * part to look at and the ids expected from it. The rows describe parameters but hold no values: a
 * value is read or written through a row's field on a record, which is taken from a style or
 * handed out by the binding. The last test follows that path from a selection of two layers
 * through the binding into the document and back by undo.
 */
#include "Penloom/inspector/model/RenderStyleRows.h"

#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

// The control is a variant whose alternatives keep their text under different names, so those
// without a plain label are listed first and win over the generic lambda for their own type. Any
// further alternative falls to the generic lambda and must have a label member, or this does not
// compile. A divider gives an empty string, which the label check of the first test would reject.
std::string labelOf(const ParameterDescriptor& row) {
    return std::visit(
        platform::Overloaded{[](const ParameterDescriptor::IntMinMax& control) { return control.minLabel; },
                             [](const ParameterDescriptor::MinMax& control) { return control.minLabel; },
                             [](const ParameterDescriptor::Divider&) { return std::string(); },
                             [](const ParameterDescriptor::SectionHeader& header) { return header.title; },
                             [](const auto& control) { return control.label; }},
        row.control);
}

// The order of the rows is kept, so comparing the result with an expected list checks the sequence
// in the inspector as well as which rows exist.
std::vector<std::string> idsOf(const ParameterDescriptors& rows) {
    std::vector<std::string> ids;
    for (const ParameterDescriptor& row : rows)
        ids.push_back(row.id);
    return ids;
}

// Each case lists the row ids of one kind in order. An empty list stands for a kind without
// parameters, such as a plain line, which must give neither rows nor a record.
TEST(RenderStyleRowsTest, EveryKindWithParametersHasLabelledRowsOverItsRecord) {
    struct Case {
        RenderStyle style;
        RenderStylePart part;
        std::vector<std::string> ids;
    };
    // Only the named part is set; the other parts of the style keep their defaults, so a case
    // tests one part at a time.
    const auto line = [](LineKind kind) { return RenderStyle{.line = LineStyle::defaultStyle(kind)}; };
    const auto fill = [](FillKind kind) { return RenderStyle{.fill = FillStyle::defaultStyle(kind)}; };
    const auto repeat = [](RepeatKind kind) { return RenderStyle{.repeats = RepeatStyle::defaultStyle(kind)}; };
    const Case cases[] = {
        {line(LineKind::plain), RenderStylePart::line, {}},
        {line(LineKind::wobble), RenderStylePart::line, {"style", "amount", "frequency", "passes"}},
        {line(LineKind::dotted), RenderStylePart::line, {"dotSize", "spacing"}},
        {line(LineKind::tick), RenderStylePart::line, {"side", "length", "spacing"}},
        {fill(FillKind::none), RenderStylePart::fill, {}},
        {fill(FillKind::concentric), RenderStylePart::fill, {"spacing", "boundaryInset"}},
        {fill(FillKind::spiral), RenderStylePart::fill, {"spacing", "boundaryInset"}},
        {fill(FillKind::parallelLines), RenderStylePart::fill, {"spacing", "angle", "boundaryInset"}},
        {fill(FillKind::wobbleLines),
         RenderStylePart::fill,
         {"spacing", "angle", "wobbleStyle", "wobbleAmount", "wobbleFrequency", "boundaryInset"}},
        {fill(FillKind::crosshatch),
         RenderStylePart::fill,
         {"angle", "secondAngle", "spacing", "jitter", "boundaryInset"}},
        {fill(FillKind::stipple), RenderStylePart::fill, {"distribution", "density", "dotSize", "boundaryInset"}},
        {repeat(RepeatKind::none), RenderStylePart::repeats, {}},
        {repeat(RepeatKind::nested), RenderStylePart::repeats, {"count", "scale", "rotation", "originX", "originY"}},
        {repeat(RepeatKind::radial), RenderStylePart::repeats, {"count", "radius", "startAngle", "faceOutward"}},
        {repeat(RepeatKind::grid),
         RenderStylePart::repeats,
         {"columns", "rows", "spacingX", "spacingY", "brickOffset"}},
        {repeat(RepeatKind::mirror), RenderStylePart::repeats, {"axis"}},
    };
    for (const Case& c : cases) {
        const ParameterDescriptors rows = RenderStyleRows::rows(c.style, c.part);
        EXPECT_EQ(idsOf(rows), c.ids);
        // Rows and record go together. For a kind without parameters the loop below makes no pass,
        // so the record it dereferences is asked for only where a row exists.
        EXPECT_EQ(RenderStyleRows::record(c.style, c.part).has_value(), !c.ids.empty());
        for (const ParameterDescriptor& row : rows) {
            const std::string label = labelOf(row);
            // Rows carry their label in English; a missing text would show its key.
            EXPECT_FALSE(label.empty() || label.starts_with("Inspector.")) << row.id;
            // Visibility is decided against a record, not by the row alone; with the default
            // values of its kind every row must be visible.
            EXPECT_TRUE(row.isVisible(*RenderStyleRows::record(c.style, c.part)));
        }
    }
}

// Collects the rows whose control is a Length and compares their ids. For a tick line the rows are
// side, length and spacing, of which only the last two are expected. The grid case expects none:
// its spacingX and spacingY rows use another kind of control.
TEST(RenderStyleRowsTest, MillimetreParametersAreLengthRowsInTheDisplayUnit) {
    struct Case {
        RenderStyle style;
        RenderStylePart part;
        std::vector<std::string> lengthIds;
    };
    const auto line = [](LineKind kind) { return RenderStyle{.line = LineStyle::defaultStyle(kind)}; };
    const auto fill = [](FillKind kind) { return RenderStyle{.fill = FillStyle::defaultStyle(kind)}; };
    const Case cases[] = {
        {line(LineKind::wobble), RenderStylePart::line, {"amount"}},
        {line(LineKind::dotted), RenderStylePart::line, {"dotSize", "spacing"}},
        {line(LineKind::tick), RenderStylePart::line, {"length", "spacing"}},
        {fill(FillKind::concentric), RenderStylePart::fill, {"spacing"}},
        {fill(FillKind::wobbleLines), RenderStylePart::fill, {"spacing", "wobbleAmount"}},
        {fill(FillKind::crosshatch), RenderStylePart::fill, {"spacing"}},
        {fill(FillKind::stipple), RenderStylePart::fill, {"dotSize"}},
        {RenderStyle{.repeats = RepeatStyle::defaultStyle(RepeatKind::grid)}, RenderStylePart::repeats, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lengthIds;
        for (const ParameterDescriptor& row : RenderStyleRows::rows(c.style, c.part)) {
            if (const auto* length = std::get_if<ParameterDescriptor::Length>(&row.control)) {
                lengthIds.push_back(row.id);
                // A range with equal or swapped ends would leave nothing to choose from, so the
                // lower bound must be strictly less.
                EXPECT_LT(length->rangeMM.lower, length->rangeMM.upper) << row.id;
            }
        }
        EXPECT_EQ(lengthIds, c.lengthIds);
    }
    const RenderStyle tick = line(LineKind::tick);
    const ParameterDescriptors tickRows = RenderStyleRows::rows(tick, RenderStylePart::line);
    // Index 1 is the length row, after side. std::get throws if that row has another control. The
    // parentheses around the range are needed because the macro would otherwise split its argument
    // at the comma inside the braces.
    EXPECT_EQ(std::get<ParameterDescriptor::Length>(tickRows[1].control).rangeMM, (platform::ClosedRange<double>{0.1, 10}));
}

// Selects a grid layer and a radial layer together and writes a grid field. Only the grid layer
// may change, since the radial one has no such parameter.
TEST(RenderStyleRowsTest, ARowWritesThroughTheBindingIntoLayersOfTheSameKind) {
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer()}));
    const LayerPtr a = document->model().layers[0];
    const LayerPtr b = document->model().layers[1];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    RenderStyleBinding binding{editor, selection};
    RenderStyle grid{.repeats = RepeatStyle::defaultStyle(RepeatKind::grid)};
    editor.setRenderStyle(a, grid);
    RenderStyle radial{.repeats = RepeatStyle::defaultStyle(RepeatKind::radial)};
    editor.setRenderStyle(b, radial);
    selection.setSelectedLayerIDs({a->id(), b->id()});

    const ParameterDescriptors rows = RenderStyleRows::rows(binding.style(), RenderStylePart::repeats);
    // This reference points into the rows above, which must outlive the edit and the read below.
    // The rows come from the grid style, whose first row is columns; a radial style would have
    // count there.
    const auto& columns = std::get<ParameterDescriptor::IntSlider>(rows.at(0).control);
    binding.editRecord(RenderStylePart::repeats, [&](RecordRef record) { columns.field.set(record, 7); });
    binding.commit();
    EXPECT_EQ(a->renderStyle().repeats.parameters<GridRepeatParameters>()->columns, 7);
    EXPECT_EQ(b->renderStyle(), radial);
    // Reading through the same field on a new record of the layer's style shows that the setter
    // and the getter reach the same parameter.
    EXPECT_EQ(columns.field.get(*RenderStyleRows::record(a->renderStyle(), RenderStylePart::repeats)), 7);
    undoManager.undo();
    // One undo returns to the grid set up earlier, not to the layer's first style, so the
    // committed edit is a step apart from the setup.
    EXPECT_EQ(a->renderStyle(), grid);
}

}  // namespace
}  // namespace penloom
