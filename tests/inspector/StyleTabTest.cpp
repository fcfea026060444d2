/*
 * Selects layers in a document and edits them through the StyleTab's stroke, render style and
 * transform sections. A change of selection decides which sections show and which layers the next
 * edit reaches, and an edit of several layers must be one undo step. Layers are read directly
 * after an edit, but the document announces its changes from the main queue, so tests settle first
 * where the widgets must have caught up.
 */
#include "Penloom/inspector/StyleTab.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/document/model/NewLayers.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/PositionAnchorPicker.h"
#include "Penloom/inspector/RenderStyleParameterRows.h"
#include "Penloom/inspector/RenderStyleSection.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/inspector/StrokeSection.h"
#include "Penloom/inspector/TransformSection.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class StyleTabTest : public testing::Test {
protected:
    // The indices used throughout follow this order: 0 is a pattern, 1 a text, 2 an svg and 3 a
    // calibration figure.
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith(
            {test::patternLayer(), test::textLayer(), test::svgLayer(), test::calibrationLayer()}));
    // A reference and not a copy, so it must be declared after the document that it reads from.
    const std::vector<LayerPtr>& layers = document->model().layers;
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    // Declared last, and so destroyed first, as it works with the editor and selection above it.
    StyleTab tab{editor, selection};

    void select(std::initializer_list<std::size_t> indices) {
        selection.setSelectedLayerIDs(test::layerIDs(layers, indices));
    }
    // Typing alone does not finish the entry; the Return key commits it.
    void enter(QLineEdit& field, const QString& text) {
        test::typeInto(field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }
};

TEST_F(StyleTabTest, AnEntryEditsEverySelectedLayerAsOneStep) {
    select({0, 1});
    // With two layers selected there is no masks section, while a single svg layer has one in a
    // later test.
    EXPECT_EQ(tab.masksSection(), nullptr);
    enter(tab.strokeSection().row(StrokeField::width).control().field(), "1.5");
    EXPECT_EQ(layers[0]->stroke().width, 1.5);
    EXPECT_EQ(layers[1]->stroke().width, 1.5);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeStroke");
    undoManager.undo();
    // Both layers return to 0.5 with one undo, so the entry was recorded for the pair and not once
    // for each layer.
    EXPECT_EQ(layers[0]->stroke().width, 0.5);
    EXPECT_EQ(layers[1]->stroke().width, 0.5);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(StyleTabTest, ADragIsOneStepAndTheSelectionChangeKeepsStepsApart) {
    select({0});
    test::drag(tab.transformSection().rotationRow().slider(), {1000, 2000, 5000});
    // The exact angle depends on the slider's scale, so it is read back and kept for the
    // comparison after the first undo.
    const double rotationA = layers[0]->transform().rotation;
    EXPECT_GT(rotationA, 0);
    // Both edits are to the same row. The change of selection between them must keep them from
    // merging into one step.
    select({1});
    enter(tab.transformSection().rotationRow().field(), "45");
    EXPECT_EQ(layers[1]->transform().rotation, 45);
    undoManager.undo();
    EXPECT_EQ(layers[1]->transform().rotation, 0);
    // The first undo may touch layer 1 alone; the drag on layer 0 has to stand until the second.
    EXPECT_EQ(layers[0]->transform().rotation, rotationA);
    undoManager.undo();
    EXPECT_EQ(layers[0]->transform().rotation, 0);
}

TEST_F(StyleTabTest, SectionsFollowTheSelection) {
    // Nothing is selected yet, so both sections are hidden.
    EXPECT_TRUE(tab.strokeSection().isHidden());
    EXPECT_TRUE(tab.transformSection().isHidden());
    select({2});
    // An svg layer has a transform to edit here but no stroke section.
    EXPECT_TRUE(tab.strokeSection().isHidden());
    EXPECT_FALSE(tab.transformSection().isHidden());
    EXPECT_NE(tab.masksSection(), nullptr);
    select({0});
    EXPECT_FALSE(tab.strokeSection().isHidden());
    // The gap row stays hidden as long as the stroke has no dash.
    EXPECT_TRUE(tab.strokeSection().row(StrokeField::gap).isHidden());
    enter(tab.strokeSection().row(StrokeField::dash).control().field(), "3");
    // Entering a dash of 3 also brings a gap of 2, which the row that now appears can edit.
    EXPECT_EQ(layers[0]->stroke().dash, (LayerDash{3, 2}));
    test::settle();  // the document announces its changes from the main queue
    EXPECT_FALSE(tab.strokeSection().row(StrokeField::gap).isHidden());
}

TEST_F(StyleTabTest, MixedValuesSayMixedAndTheColourIsAStepOfItsOwn) {
    // Gives the text a width of 2 while the pattern keeps 0.5, so a colour change that copied one
    // layer's whole stroke to the other would show.
    LayerStrokeStyle red = layers[1]->stroke();
    red.width = 2;
    editor.setStroke(layers[1], red);
    select({0, 1});
    StrokeSection& stroke = tab.strokeSection();
    // Stands in for the colour dialog, which would otherwise wait for a user.
    stroke.chooseColor = [](const QColor&) { return std::optional(QColor(255, 0, 0)); };
    stroke.colorButton().click();
    // The colour is stored as red, green, blue and alpha in hex, so opaque (255, 0, 0) reads
    // #FF0000FF.
    EXPECT_EQ(layers[0]->stroke().color, "#FF0000FF");
    EXPECT_EQ(layers[1]->stroke().color, "#FF0000FF");
    EXPECT_EQ(layers[1]->stroke().width, 2);
    // Setting the width above went through the same editor as a step of its own. This undo takes
    // back the colour alone.
    undoManager.undo();
    EXPECT_EQ(layers[0]->stroke().color, "#1A1A1AFF");
}

TEST_F(StyleTabTest, TheRenderStylePickersChangeOnePartOfEverySelectedLayer) {
    select({0, 2});
    // One svg layer in the selection is enough to hide the section, even though the pattern beside
    // it has a render style.
    EXPECT_TRUE(tab.renderStyleSection().isHidden());
    select({0, 1});
    EXPECT_FALSE(tab.renderStyleSection().isHidden());
    QComboBox& fill = tab.renderStyleSection().picker(RenderStylePart::fill);
    test::choose(fill, static_cast<int>(FillKind::crosshatch));
    EXPECT_EQ(layers[0]->renderStyle().fill.kind(), FillKind::crosshatch);
    EXPECT_EQ(layers[1]->renderStyle().fill.kind(), FillKind::crosshatch);
    // The pick writes the fill part and leaves the line part of the style as it was.
    EXPECT_EQ(layers[1]->renderStyle().line.kind(), LineKind::plain);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeFill");
    undoManager.undo();
    // The layer already has its old style after the undo, but the picker follows the document's
    // announcement, so the main queue must run before its data is read.
    test::settle();
    EXPECT_EQ(layers[0]->renderStyle(), RenderStyle{});
    EXPECT_EQ(fill.currentData().toInt(), static_cast<int>(FillKind::none));
}

TEST_F(StyleTabTest, TheAnchorPickerAlignsEachLayerByItsOwnBoundsAsOneStep) {
    select({1, 2});
    test::settle();
    PositionAnchorPicker& picker = tab.transformSection().anchorPicker();
    EXPECT_EQ(picker.model().selected, PositionAnchor::center);
    // Clicks the middle of the cell, with the rectangle taken from the picker so that the test
    // holds no pixel positions.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, PositionAnchorPicker::cellRect(PositionAnchor::bottomRight).center());
    const platform::Rect drawable = document->model().page.drawableRect();
    // The expected offset is worked out for each layer from its own bounds, and stored() puts it
    // in the form that the document keeps.
    for (const std::size_t index : {1u, 2u})
        EXPECT_EQ(layers[index]->transform().offset,
                  anchorOffset(PositionAnchor::bottomRight, *layers[index], drawable).stored());
    // Guards the loop above: if both layers had the same offset, it could not tell alignment by
    // own bounds from one shared offset.
    EXPECT_NE(layers[1]->transform().offset, layers[2]->transform().offset);
    EXPECT_EQ(picker.model().selected, PositionAnchor::bottomRight);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.alignLayer");

    // Moving one of the two layers by 0.05 is enough for the selection to have no common anchor,
    // so the picker must show none.
    LayerTransform nudged = layers[2]->transform();
    nudged.offset.x += 0.05;
    editor.setTransform(layers[2], nudged);
    // Updates the section at once, without waiting for the main queue.
    tab.transformSection().refresh();
    EXPECT_EQ(picker.model().selected, std::nullopt);
    // The first undo takes back the nudge, the second the alignment of both layers.
    undoManager.undo();
    undoManager.undo();
    EXPECT_EQ(layers[1]->transform(), LayerTransform{});
    EXPECT_EQ(layers[2]->transform(), LayerTransform{});
}

TEST_F(StyleTabTest, ResettingTheTransformPutsACalibrationFigureBackAtItsStart) {
    // Both layers get the same scale, rotation and offset, so any difference after the reset comes
    // from the kind of layer.
    for (const std::size_t index : {0u, 3u})
        editor.setTransform(layers[index], {.scale = 2, .rotation = 30, .offset = {5, 6}});
    select({0, 3});
    tab.transformSection().findChild<ResettableSectionHeader*>()->resetButton()->click();
    EXPECT_EQ(layers[0]->transform(), LayerTransform{});
    // Scale and rotation go back to their defaults, but the offset returns to the figure's
    // starting place on the page.
    EXPECT_EQ(layers[3]->transform(),
              (LayerTransform{.offset = initialOffset(document->model().page, layers[3]->body())}));
    // Makes sure that the starting place is not the zero offset, which would make this reset look
    // like the pattern's.
    EXPECT_NE(layers[3]->transform().offset, LayerOffset{});
}

TEST_F(StyleTabTest, TheScaleFieldKeepsAGesturesScaleAndTakesWhatAGestureCanMake) {
    editor.setTransform(layers[0], {.scale = 8});
    select({0});
    ParameterControl& scale = tab.transformSection().scaleRow();
    EXPECT_EQ(scale.text(), "8.00×");
    // The field gains and loses focus with nothing typed. It shows a formatted text, and leaving
    // it must not write that text back as a new scale.
    test::sendFocus(scale.field(), QEvent::FocusIn);
    test::sendFocus(scale.field(), QEvent::FocusOut);
    EXPECT_EQ(layers[0]->transform().scale, 8) << "tabbing through changes nothing";
    // This undo takes back the setTransform() call at the top; a step recorded by the focus change
    // would remain after it.
    undoManager.undo();
    EXPECT_FALSE(undoManager.canUndo()) << "and records no step";
    // Puts the scale of 8 back for the typed entries that follow.
    undoManager.redo();
    struct Case {
        QString typed;
        double scale;
    };
    // Values from 0.01 to 1000 are taken as typed, and those outside go to the nearer limit: 0.001
    // becomes 0.01 and 5000 becomes 1000.
    for (const Case& c : {Case{"12", 12}, Case{"0.001", 0.01}, Case{"5000", 1000}, Case{"0.5", 0.5}}) {
        enter(scale.field(), c.typed);
        EXPECT_EQ(layers[0]->transform().scale, c.scale) << c.typed.toStdString();
    }
}

}  // namespace
}  // namespace penloom
