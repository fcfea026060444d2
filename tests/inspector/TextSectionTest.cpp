/*
 * Exercises the whole text section, from typing and font choice to header alignment, and its place
 * in the pattern tab. Text typed into the editor reaches the layer at once, but the undo step is
 * recorded when focus leaves, so the tests send the focus events themselves around the keystrokes.
 * The box that fits the text is worked out later and belongs to the same step as the typing.
 * Changes made through the document editor must also travel back into the widgets.
 */
#include "Penloom/inspector/TextSection.h"

#include "Penloom/inspector/LayerSplitSection.h"
#include "Penloom/inspector/PatternTab.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/TextLayoutControls.h"
#include "Penloom/inspector/TextShapeControls.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class TextSectionTest : public testing::Test {
protected:
    const TextConfig& text() const { return *layer->body().text(); }

    // The text layer comes first because the fixture edits layer 0. The later members refer to the
    // earlier ones, so their order must stay as it is.
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::textLayer(), test::patternLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
    TextSection view{layer, protocol};
};

TEST_F(TextSectionTest, TypingAndLeavingTheEditorIsOneStep) {
    const TextConfig before = text();
    // The editor is emptied before it receives focus, so the keys yield exactly "abc". The undo
    // below must still return to the config as it was before the emptying.
    view.textEditor().setPlainText("");
    test::sendFocus(view.textEditor(), QEvent::FocusIn);
    QTest::keyClicks(&view.textEditor(), "abc");
    EXPECT_EQ(text().text, "abc");
    // The text is already in the layer here, yet nothing can be undone while the editor has focus.
    EXPECT_FALSE(undoManager.canUndo());
    test::sendFocus(view.textEditor(), QEvent::FocusOut);
    ASSERT_TRUE(undoManager.canUndo());
    undoManager.undo();
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_EQ(view.textEditor().toPlainText().toStdString(), before.text);
}

TEST_F(TextSectionTest, TheFittedBoxArrivesWithoutDisturbingTheTyping) {
    const TextConfig before = text();
    test::sendFocus(view.textEditor(), QEvent::FocusIn);
    view.textEditor().selectAll();
    QTest::keyClicks(&view.textEditor(), "Hi");
    EXPECT_EQ(text().text, "Hi");
    EXPECT_TRUE(view.model().isFitting());
    // Until the main loop has run, the fit is still pending and the layer has the new text with a
    // box that is not yet final. After settling, fitting the stored config again must change
    // nothing.
    test::settle();
    EXPECT_EQ(text(), TextSectionModel::fitted(text(), view.model().pageLimitsMM(), true));
    EXPECT_NE(text().wrapWidthMM, before.wrapWidthMM);
    // Typing goes on after the fitted box has arrived. Had its arrival moved the cursor or
    // rewritten the editor, the result would not read "Hi there".
    QTest::keyClicks(&view.textEditor(), " there");
    EXPECT_EQ(view.textEditor().toPlainText().toStdString(), "Hi there");
    EXPECT_EQ(text().text, "Hi there");
    test::sendFocus(view.textEditor(), QEvent::FocusOut);
    EXPECT_EQ(text(), TextSectionModel::fitted(text(), view.model().pageLimitsMM(), true));
    ASSERT_TRUE(undoManager.canUndo());
    // One undo takes back both bursts of typing and the fitted boxes, and it leaves no step for
    // the box alone.
    undoManager.undo();
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(TextSectionTest, EnteringAndLeavingTheEditorWithoutTypingRecordsNoStep) {
    test::sendFocus(view.textEditor(), QEvent::FocusIn);
    test::sendFocus(view.textEditor(), QEvent::FocusOut);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(TextSectionTest, TheFontPickerOffersTheBundledFontsInGroupsAndCommitsItsChoice) {
    QComboBox& picker = view.fontPicker();
    int fonts = 0;
    int chosen = -1;
    // Entries with negative data are not fonts and are skipped. An entry without data would
    // convert to 0 and be counted as a font, so non-font entries have to carry a negative number.
    // The first font that isn't current is kept as the one to choose.
    for (int index = 0; index < picker.count(); ++index)
        if (picker.itemData(index).toInt() >= 0) {
            ++fonts;
            if (chosen < 0 && index != picker.currentIndex())
                chosen = index;
        }
    EXPECT_EQ(fonts, 22);
    EXPECT_GE(picker.currentIndex(), 0);
    ASSERT_GE(chosen, 0);
    const StrokeFontIdentifier before = text().font;
    picker.setCurrentIndex(chosen);
    // setCurrentIndex doesn't emit activated, which Qt reserves for a user's choice, so the signal
    // is sent by hand to have the choice committed.
    Q_EMIT picker.activated(chosen);
    EXPECT_NE(text().font, before);
    ASSERT_TRUE(undoManager.canUndo());
    undoManager.undo();
    EXPECT_EQ(text().font, before);
}

TEST_F(TextSectionTest, AnUndoShowsTheRestoredTextInTheEditor) {
    TextConfig next = text();
    next.text = "elsewhere";
    // This write bypasses the section's widgets and no refresh follows, so the editor must pick up
    // both the change and its undo from the document.
    editor.setTextConfig(layer, next);
    EXPECT_EQ(view.textEditor().toPlainText().toStdString(), "elsewhere");
    undoManager.undo();
    EXPECT_EQ(view.textEditor().toPlainText().toStdString(), text().text);
}

// Every section header of the tab starts at one inset, the split section's as well, as on a pattern's tab.
TEST_F(TextSectionTest, TheSectionHeadersLineUp) {
    // Positions mean something only once the layout has run, hence the fixed size, the show and
    // the event pass. Without them the headers could all report the same x and the comparison
    // would prove nothing.
    view.resize(320, 1200);
    view.show();
    QApplication::processEvents();
    const auto xOf = [this](const QWidget& widget) { return widget.mapTo(&view, QPoint()).x(); };
    const int textX = xOf(view.textHeader());
    EXPECT_GT(textX, 0);
    const auto* split = view.findChild<LayerSplitSection*>();
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(xOf(split->header()), textX);
    const QList<ResettableSectionHeader*> headers = view.findChildren<ResettableSectionHeader*>();
    EXPECT_GE(headers.size(), 5) << "text, shape, layout, alignment and split";
    // Hidden headers are passed over because a layout doesn't keep their positions current. The
    // trace gives the index of a header that is out of line.
    for (qsizetype i = 0; i < headers.size(); ++i)
        if (headers[i]->isVisibleTo(&view)) {
            SCOPED_TRACE(i);
            EXPECT_EQ(xOf(*headers[i]), textX);
        }
}

TEST_F(TextSectionTest, ThePatternTabShowsTheSectionForATextLayer) {
    DocumentSelection selection;
    PatternTab tab(editor, selection);
    // The tab is built before anything is selected, so the section must appear in response to the
    // selection. A text layer gets no pattern body editor.
    selection.setSelectedLayerIDs({layer->id()});
    EXPECT_FALSE(tab.findChildren<TextSection*>().isEmpty());
    EXPECT_EQ(tab.bodyEditor(), nullptr);
}

}  // namespace
}  // namespace penloom
