/*
 * Drives the text layout controls over a real document and checks what the edits leave in the
 * layer's config and in the undo history. An edit enters either through store(), which writes the
 * config through the editor and refreshes the view, or through the widgets themselves. Both routes
 * share one DocumentEditor and one UndoManager, so a test can count steps by undoing and reading
 * text() again.
 */
#include "Penloom/inspector/TextLayoutControls.h"

#include "Penloom/inspector/model/TextSectionModel.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class TextLayoutControlsTest : public testing::Test {
protected:
    const TextConfig& text() const { return *layer->body().text(); }
    // Changes a copy and hands it to the editor, so the write goes through the document and
    // becomes undoable. The refresh makes the rows match the new config before a test counts them.
    void store(const std::function<void(TextConfig&)>& change) {
        TextConfig next = text();
        change(next);
        editor.setTextConfig(layer, next);
        view.refresh();
    }
    QList<ParameterControl*> numbers() const { return view.rows().findChildren<ParameterControl*>(); }

    // The members are built in this order and each needs those above it: the layer comes from the
    // document, the editor takes the undo manager's address, and the view is built on the model.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith({test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
    TextSectionModel model{layer, protocol};
    TextLayoutControls view{model};
};

TEST_F(TextLayoutControlsTest, StraightTextShowsEveryRowAndTheAlignmentGroup) {
    EXPECT_EQ(numbers().size(), 5);
    EXPECT_NE(view.wrapModePicker(), nullptr);
    EXPECT_NE(view.alignmentHeader(), nullptr);
}

TEST_F(TextLayoutControlsTest, CircularLayoutsLeaveOutTheLineRowsAndAlignment) {
    store([](TextConfig& config) { config.textLayout = TextLayout::spiral; });
    EXPECT_EQ(numbers().size(), 3);
    EXPECT_EQ(view.wrapModePicker(), nullptr);
    EXPECT_EQ(view.alignmentHeader(), nullptr);
    store([](TextConfig& config) { config.textLayout = TextLayout::wave; });
    EXPECT_EQ(numbers().size(), 5);
}

TEST_F(TextLayoutControlsTest, APickerChoiceIsOneStep) {
    view.horizontalPicker()->segment(0)->click();
    EXPECT_EQ(text().horizontalAlignment, TextHorizontalAlignment::leading);
    view.wrapModePicker()->segment(0)->click();
    EXPECT_EQ(text().wrapMode, TextWrapMode::none);
    // The two choices are undone in reverse. The first undo must bring back word wrapping and
    // leave the leading alignment alone, which shows that the choices were not merged.
    undoManager.undo();
    EXPECT_EQ(text().wrapMode, TextWrapMode::word);
    EXPECT_EQ(text().horizontalAlignment, TextHorizontalAlignment::leading);
    undoManager.undo();
    EXPECT_EQ(text().horizontalAlignment, TextHorizontalAlignment::center);
}

TEST_F(TextLayoutControlsTest, TypingALetterSpacingClampsAndRounds) {
    ParameterControl* spacing = nullptr;
    // The letter spacing row is recognised by its range, whose lower bound is -0.2. The assertion
    // below stops the test if no row has it.
    for (ParameterControl* control : numbers())
        if (control->model().range.lower == -0.2)
            spacing = control;
    ASSERT_NE(spacing, nullptr);
    // 0.456 is rounded to two decimals and stored as 0.46, while 5 lies above the range and is
    // held to 1.0.
    test::typeInto(spacing->field(), "0.456");
    QTest::keyClick(&spacing->field(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(text().letterSpacing, 0.46);
    test::typeInto(spacing->field(), "5");
    QTest::keyClick(&spacing->field(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(text().letterSpacing, 1.0);
}

TEST_F(TextLayoutControlsTest, TheAlignmentResetIsOneStep) {
    // store() records a step too, so after the reset a single undo must stop at top and not run
    // back to the starting value.
    store([](TextConfig& config) { config.verticalAlignment = TextVerticalAlignment::top; });
    view.alignmentHeader()->resetButton()->click();
    EXPECT_EQ(text().verticalAlignment, TextVerticalAlignment::center);
    undoManager.undo();
    EXPECT_EQ(text().verticalAlignment, TextVerticalAlignment::top);
}

}  // namespace
}  // namespace penloom
