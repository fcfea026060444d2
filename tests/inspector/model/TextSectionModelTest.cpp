/*
 * Exercises the text section's model against a real document, editor and undo manager. A write
 * changes the layer at once but records no undo step until commit. A changed straight text also
 * starts a measure on the task pool, whose result reaches the layer through the main queue and
 * fits the box. The tests therefore call settle before they look at a fitted box, or commit, which
 * finishes the fit itself. Several of them interleave edits with a pending measure to pin down
 * which result may still be applied.
 */
#include "Penloom/inspector/model/TextSectionModel.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/text/TextEngine.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "tests/support/HeldTaskPool.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <cmath>

namespace penloom {
namespace {

// Members are initialised in declaration order, and each one here builds on those above it: the
// layer comes from the document, the editor takes the document and undo manager, and the model
// takes the layer and protocol. Reordering them would use objects before they are constructed.
class TextSectionModelTest : public testing::Test {
protected:
    // Reads the layer rather than the model, so expectations see what the document holds. The body
    // must still be text, since the pointer is dereferenced unchecked.
    const TextConfig& text() const { return *layer->body().text(); }
    // Acts as one keystroke: it starts from the model's current config, so other fields are
    // carried over, and it leaves the step uncommitted.
    void type(std::string typed) {
        TextConfig next = model.config();
        next.text = std::move(typed);
        model.write(next);
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith({test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
    TextSectionModel model{layer, protocol};
};

// Scales before rounding, so 12.3 becomes about 123 and passes while 12.34 becomes 123.4 and
// fails. The tolerance absorbs the binary error of decimal tenths.
bool isTenth(double value) {
    return std::abs(value * 10 - std::round(value * 10)) < 1e-9;
}

TEST_F(TextSectionModelTest, TypingIsOneStepThatUndoRestoresTheTextAndBox) {
    const TextConfig before = text();
    for (const char* typed : {"a", "ab", "abc"})
        type(typed);
    EXPECT_EQ(text().text, "abc");
    test::settle();
    EXPECT_FALSE(model.isFitting());
    // Three writes and a finished fit have changed the layer by now, yet nothing can be undone
    // before the commit gathers them into one step.
    EXPECT_FALSE(undoManager.canUndo());
    model.commit();
    ASSERT_TRUE(undoManager.canUndo());
    undoManager.undo();
    // Whole-config equality covers the box too, so the single undo has to take back the fit along
    // with the typed letters.
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(TextSectionModelTest, ACommitWithoutAChangeRecordsNoStep) {
    model.commit();
    TextConfig same = model.config();
    // Writing an equal config must not count as a change, or the commit after it would add an
    // empty step to the menu.
    model.write(same);
    model.commit();
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(TextSectionModelTest, ATextEditOfStraightLinesFitsTheBoxOnceTheMeasureArrives) {
    const TextConfig before = text();
    type("Hi");
    EXPECT_EQ(text().text, "Hi");
    // The text is stored immediately, but the box keeps its old width until the measure is
    // delivered.
    EXPECT_DOUBLE_EQ(text().wrapWidthMM, before.wrapWidthMM);
    EXPECT_TRUE(model.isFitting());
    test::settle();
    EXPECT_FALSE(model.isFitting());
    const double width = TextEngine(text()).maxLineWidthMM();
    ASSERT_GT(width, 0);
    EXPECT_GE(text().wrapWidthMM, width);
    // The width is rounded up to a tenth, so it lies less than 0.1 above the measured line: 12.34
    // would give 12.4. Rounding down could make the line wider than its box.
    EXPECT_LT(text().wrapWidthMM, width + 0.1 + 1e-9);
    EXPECT_TRUE(isTenth(text().wrapWidthMM));
    // One line of height is the font size rounded up to a tenth: a size of 12.34 gives ceil(123.4)
    // / 10 = 12.4.
    EXPECT_DOUBLE_EQ(text().boxHeightMM, std::ceil(10 * text().sizeMM) / 10);
}

TEST_F(TextSectionModelTest, AnEmptyTextKeepsTheWidthAndTakesOneLineOfHeight) {
    TextConfig next = model.config();
    // An empty text has no line width to fit to, so this arbitrary width must survive.
    next.wrapWidthMM = 77;
    next.text = "";
    model.write(next);
    test::settle();
    EXPECT_DOUBLE_EQ(text().wrapWidthMM, 77);
    EXPECT_DOUBLE_EQ(text().boxHeightMM, std::ceil(10 * text().sizeMM) / 10);
}

TEST_F(TextSectionModelTest, AWidthHeldByThePageKeepsThePageWidth) {
    TextConfig next = model.config();
    // A single unwrapped line this long is wider than the page, so the fit stops at the page limit
    // instead of the measured width.
    next.text = std::string(400, 'W');
    next.wrapMode = TextWrapMode::none;
    model.write(next);
    test::settle();
    EXPECT_DOUBLE_EQ(text().wrapWidthMM, model.pageLimitsMM().width);
}

TEST_F(TextSectionModelTest, TheBoxFollowsTheLatestTextOnly) {
    const TextConfig before = text();
    type("A much longer line of text than the first");
    // The first measure ends, but a keystroke supersedes it before the main thread takes its result.
    platform::TaskPool::shared().waitUntilIdle();
    {
        // The second measure must not end before the main thread looks at the first.
        const test::HeldTaskPool held;
        type("Hi");
        // Delivers the first measure while the second is still held back. Its text is out of date,
        // so the box must not move.
        platform::MainQueue::drain();
        EXPECT_EQ(text().text, "Hi");
        EXPECT_DOUBLE_EQ(text().wrapWidthMM, before.wrapWidthMM);
        EXPECT_DOUBLE_EQ(text().boxHeightMM, before.boxHeightMM);
    }
    test::settle();
    // Fitting the stored config again must change nothing, which shows that the box already
    // belongs to this text. The bound below rules out a width left over from the longer line.
    EXPECT_EQ(text(), TextSectionModel::fitted(text(), model.pageLimitsMM(), true));
    EXPECT_LT(text().wrapWidthMM, TextEngine(text()).maxLineWidthMM() + 0.1 + 1e-9);
}

TEST_F(TextSectionModelTest, AMeasureOfATextTheLayerNoLongerHoldsIsDropped) {
    type("Hi");
    TextConfig elsewhere = text();
    elsewhere.text = "Changed by another editor";
    elsewhere.wrapWidthMM = 55;
    elsewhere.boxHeightMM = 33;
    // This edit goes through the editor and bypasses the model, so the pending measure of "Hi"
    // returns to a layer with another text. Applying it would overwrite the 55 by 33 box.
    editor.setTextConfig(layer, elsewhere);
    test::settle();
    EXPECT_EQ(text(), elsewhere);
}

TEST_F(TextSectionModelTest, ACommitBeforeTheMeasureArrivesFitsTheBoxInTheSameStep) {
    const TextConfig before = text();
    type("Hi");
    // Commit does not wait for the main queue: the box is fitted by the time it returns, so text
    // and box share one step.
    model.commit();
    EXPECT_FALSE(model.isFitting());
    const TextConfig after = text();
    EXPECT_EQ(after.text, "Hi");
    EXPECT_EQ(after, TextSectionModel::fitted(after, model.pageLimitsMM(), true));
    EXPECT_NE(after.wrapWidthMM, before.wrapWidthMM);
    // Lets any leftover measure arrive; it must neither alter the committed box nor add a second
    // step, as the undo and redo below confirm.
    test::settle();
    EXPECT_EQ(text(), after);
    ASSERT_TRUE(undoManager.canUndo());
    undoManager.undo();
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(undoManager.canUndo());
    undoManager.redo();
    EXPECT_EQ(text(), after);
}

TEST_F(TextSectionModelTest, AFontChosenWhileMeasuringIsMeasuredWithTheText) {
    type("Hi");
    TextConfig next = model.config();
    // The size changes while the measure of the text is pending. The fit has to use the doubled
    // size, or the height would be that of the old font.
    next.sizeMM = 2 * next.sizeMM;
    model.write(next);
    test::settle();
    EXPECT_EQ(text(), TextSectionModel::fitted(text(), model.pageLimitsMM(), true));
    EXPECT_DOUBLE_EQ(text().boxHeightMM, std::ceil(10 * text().sizeMM) / 10);
}

TEST_F(TextSectionModelTest, NoFittingForCircularLayoutsOrOtherFields) {
    TextConfig next = model.config();
    next.textLayout = TextLayout::arc;
    next.wrapWidthMM = 123;
    next.boxHeightMM = 45;
    model.write(next);
    // In an arc layout a new text leaves the box alone, so 123 by 45 is still there after
    // settling.
    next.text = "Round";
    model.write(next);
    test::settle();
    EXPECT_DOUBLE_EQ(text().wrapWidthMM, 123);
    EXPECT_DOUBLE_EQ(text().boxHeightMM, 45);
    EXPECT_FALSE(model.showsLineRows());
    // The local config still carries the 123 by 45 box, and this write changes layout and size but
    // not the text, so no fit replaces the height.
    next.textLayout = TextLayout::straight;
    next.sizeMM = 20;
    model.write(next);
    EXPECT_DOUBLE_EQ(text().boxHeightMM, 45);
    EXPECT_TRUE(model.showsLineRows());
}

// A straight text switched to the arc keeps its font height: the box grows to the arc that draws it at that size.
TEST_F(TextSectionModelTest, SwitchingToTheArcKeepsTheFontHeight) {
    TextConfig straight = model.config();
    straight.text = "PEN LOOM";
    straight.sizeMM = 12;
    straight.boxHeightMM = 12;
    model.write(straight);
    model.commit();
    test::settle();
    TextConfig arc = model.config();
    arc.textLayout = TextLayout::arc;
    model.write(arc);
    model.commit();
    EXPECT_TRUE(model.showsFontHeight());
    const std::optional<platform::Size> box = TextEngine(text()).arcBoxSizeMM();
    // The size is optional, so it has to be present before the lines below dereference it.
    ASSERT_TRUE(box);
    EXPECT_NEAR(text().boxHeightMM, box->height, 0.1);
    EXPECT_NEAR(text().wrapWidthMM, box->width, 0.1);
    EXPECT_GT(text().boxHeightMM, 12);

    TextConfig larger = text();
    larger.sizeMM = 24;
    model.write(larger);
    // Doubling the font from 12 to 24 should double the arc's box. The tolerance doubles as well,
    // because the 0.1 allowed above is scaled by two. The box follows on the write itself, without
    // a commit.
    EXPECT_NEAR(text().boxHeightMM, 2 * box->height, 0.2);
}

TEST_F(TextSectionModelTest, ResetShapeRestoresOnlyTheShapeAsOneStep) {
    TextConfig next = model.config();
    next.textLayout = TextLayout::spiral;
    next.spiralSpacing = 2.5;
    next.spiralFlipped = true;
    next.sizeMM = 30;
    model.write(next);
    model.commit();
    // The reset commits itself: no commit follows, yet one undo brings the spiral back. The size
    // of 30 is not part of the shape and stays.
    model.resetShape();
    EXPECT_EQ(text().textLayout, TextLayout::straight);
    EXPECT_DOUBLE_EQ(text().spiralSpacing, 1.3);
    EXPECT_FALSE(text().spiralFlipped);
    EXPECT_DOUBLE_EQ(text().sizeMM, 30);
    undoManager.undo();
    EXPECT_EQ(text().textLayout, TextLayout::spiral);
}

TEST_F(TextSectionModelTest, ResetAlignmentAndLayoutUseThePresetsValues) {
    TextConfig next = model.config();
    next.horizontalAlignment = TextHorizontalAlignment::leading;
    next.verticalAlignment = TextVerticalAlignment::bottom;
    next.letterSpacing = 0.5;
    next.wrapMode = TextWrapMode::none;
    model.write(next);
    model.resetAlignment();
    EXPECT_EQ(text().horizontalAlignment, TextHorizontalAlignment::center);
    EXPECT_EQ(text().verticalAlignment, TextVerticalAlignment::center);
    // The argument becomes the font size, while spacing and wrapping return to fixed defaults.
    model.resetLayout(15);
    EXPECT_DOUBLE_EQ(text().sizeMM, 15);
    EXPECT_DOUBLE_EQ(text().letterSpacing, 0);
    EXPECT_EQ(text().wrapMode, TextWrapMode::word);
    EXPECT_LE(text().wrapWidthMM, 100);
}

TEST_F(TextSectionModelTest, ResetFontTakesTheCatalogsDefaultOrThePresetsFont) {
    // Even a catalog built from empty lists must offer a default entry, and it has to agree with
    // the font of the first preset.
    const StrokeFontCatalog catalog({}, {}, {});
    model.resetFont(catalog);
    ASSERT_TRUE(catalog.defaultEntry());
    EXPECT_EQ(text().font, catalog.defaultEntry()->identifier);
    EXPECT_EQ(text().font, TextConfig::presets().front().font);
}

// The Edit menu names each text edit after what it changes.
TEST_F(TextSectionModelTest, EachStepIsNamedAfterWhatItChanged) {
    // Commits every change separately, so the name returned belongs to this edit. The edits run on
    // one model and each builds on the config that the last one left.
    const auto edit = [this](auto change) {
        TextConfig next = model.config();
        change(next);
        model.write(next);
        model.commit();
        return undoManager.undoActionName();
    };
    // The commit also fits the box to the new text, but the step is named for the text and not for
    // the box.
    EXPECT_EQ(edit([](TextConfig& c) { c.text = "Named"; }), "Undo.changeText");
    EXPECT_EQ(edit([](TextConfig& c) { c.font = StrokeFontIdentifier::custom(platform::Uuid::random()); }),
              "Undo.changeTextFont");
    EXPECT_EQ(edit([](TextConfig& c) { c.textLayout = TextLayout::wave; }), "Undo.changeTextShape");
    EXPECT_EQ(edit([](TextConfig& c) { c.waveCount = 3; }), "Undo.changeTextShape");
    EXPECT_EQ(edit([](TextConfig& c) { c.sizeMM = 20; }), "Undo.changeTextLayout");
    EXPECT_EQ(edit([](TextConfig& c) { c.boxHeightMM = 80; }), "Undo.changeTextBox");
    // The font was replaced with a random custom one above, so the reset has a real change to
    // record, and it records it without a separate commit.
    model.resetFont(StrokeFontCatalog({}, {}, {}));
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeTextFont");
    EXPECT_EQ(edit([](TextConfig& c) { c.horizontalAlignment = TextHorizontalAlignment::leading; }),
              "Undo.changeTextAlignment");
    EXPECT_EQ(edit([](TextConfig& c) { c.lineSpacing = 1.5; }), "Undo.changeTextLayout");
    // A lookup that gives back the key itself counts as having no English wording.
    for (const char* key : {"Undo.changeText", "Undo.changeTextFont", "Undo.changeTextShape", "Undo.changeTextAlignment",
                            "Undo.changeTextLayout", "Undo.changeTextBox"})
        EXPECT_NE(localizedStringInLanguage(key, "en"), key);
}

// Replaces the body behind the model's back. Late writes and resets must then leave the new body
// alone, and the null check reads the layer directly because the text() helper would dereference
// that null.
TEST_F(TextSectionModelTest, AWriteToALayerThatIsNoLongerTextChangesNothing) {
    editor.setBody(layer, LayerBody::calibration());
    TextConfig next = model.config();
    next.text = "late";
    model.write(next);
    model.resetShape();
    EXPECT_EQ(layer->body().text(), nullptr);
    EXPECT_FALSE(model.isShown());
}

}  // namespace
}  // namespace penloom
