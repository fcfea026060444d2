/*
 * Checks the shape picker of a text layer and the rows that come and go with the chosen layout. A
 * test picks a layout through choose(), which imitates a user's choice and refreshes the view, and
 * then works on the number fields and checkboxes found among the current rows. The results are
 * read from the layer's config, and the undo manager shows where one step ends and the next
 * begins.
 */
#include "Penloom/inspector/TextShapeControls.h"

#include "Penloom/inspector/model/TextSectionModel.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class TextShapeControlsTest : public testing::Test {
protected:
    const TextConfig& text() const { return *layer->body().text(); }
    // The enum value doubles as the picker index, so the picker's entries must stand in the enum's
    // order. Setting the index alone doesn't emit activated, so that signal is sent as well.
    // Because rows depend on the layout, controls should be looked up again after this call.
    void choose(TextLayout layout) {
        const int index = static_cast<int>(layout);
        view.shapePicker().setCurrentIndex(index);
        Q_EMIT view.shapePicker().activated(index);
        view.refresh();
    }
    // Searches the rows afresh on each call, so the list reflects the layout shown at that moment.
    QList<ParameterControl*> numbers() const { return view.rows().findChildren<ParameterControl*>(); }
    QList<QCheckBox*> toggles() const { return view.rows().findChildren<QCheckBox*>(); }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith({test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
    TextSectionModel model{layer, protocol};
    TextShapeControls view{model};
};

TEST_F(TextShapeControlsTest, StraightTextShowsThePickerAlone) {
    EXPECT_EQ(view.shapePicker().count(), 4);
    EXPECT_TRUE(numbers().isEmpty());
    EXPECT_TRUE(toggles().isEmpty());
}

TEST_F(TextShapeControlsTest, EachLayoutShowsItsOwnRows) {
    choose(TextLayout::arc);
    EXPECT_EQ(text().textLayout, TextLayout::arc);
    EXPECT_EQ(numbers().size(), 1);
    EXPECT_EQ(toggles().size(), 1);
    choose(TextLayout::spiral);
    EXPECT_EQ(numbers().size(), 1);
    EXPECT_EQ(toggles().size(), 1);
    choose(TextLayout::wave);
    EXPECT_EQ(numbers().size(), 2);
    EXPECT_EQ(toggles().size(), 1);
}

TEST_F(TextShapeControlsTest, ThePickersChoiceIsAStepOfItsOwn) {
    choose(TextLayout::arc);
    ASSERT_TRUE(undoManager.canUndo());
    // The history ends with the layout choice alone, so one undo leads from arc back to straight.
    undoManager.undo();
    EXPECT_EQ(text().textLayout, TextLayout::straight);
}

TEST_F(TextShapeControlsTest, TypingAnArcAngleClampsAndCommits) {
    choose(TextLayout::arc);
    ParameterControl& angle = *numbers().front();
    // 400 degrees is held to the upper limit of 360. The undo returns the sweep to 200, the value
    // before the typing, while the layout choice remains a separate, earlier step.
    test::typeInto(angle.field(), "400");
    QTest::keyClick(&angle.field(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(text().arcSweepDegrees, 360);
    undoManager.undo();
    EXPECT_DOUBLE_EQ(text().arcSweepDegrees, 200);
}

TEST_F(TextShapeControlsTest, TheSpiralsFlipWritesItsOwnField) {
    choose(TextLayout::spiral);
    // The arc and the spiral each have a flip flag but show a single checkbox. Checking it under
    // the spiral must leave the arc's flag untouched.
    toggles().front()->setChecked(true);
    EXPECT_TRUE(text().spiralFlipped);
    EXPECT_FALSE(text().arcFlipped);
}

TEST_F(TextShapeControlsTest, OtherLayoutsValuesSurviveASwitch) {
    choose(TextLayout::wave);
    test::typeInto(numbers().front()->field(), "2.5");
    QTest::keyClick(&numbers().front()->field(), Qt::Key_Return);
    // Going through the arc and back replaces the rows, so the field is fetched again at the end.
    // Both the stored amplitude and the text in the new field must still be 2.5.
    choose(TextLayout::arc);
    choose(TextLayout::wave);
    EXPECT_DOUBLE_EQ(text().waveAmplitude, 2.5);
    EXPECT_EQ(numbers().front()->text(), "2.5");
}

TEST_F(TextShapeControlsTest, TheResetRestoresTheShapeAsOneStep) {
    choose(TextLayout::spiral);
    toggles().front()->setChecked(true);
    view.header().resetButton()->click();
    view.refresh();
    EXPECT_EQ(text().textLayout, TextLayout::straight);
    EXPECT_FALSE(text().spiralFlipped);
    EXPECT_EQ(view.shapePicker().currentIndex(), 0);
    // The history holds the choice, the flip and the reset. One undo takes back just the reset, so
    // the flip is set again.
    undoManager.undo();
    EXPECT_TRUE(text().spiralFlipped);
}

}  // namespace
}  // namespace penloom
