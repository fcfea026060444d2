/*
 * Exercises the editing cycle of an inspector section bound to one configuration type: writes open
 * an edit, a commit closes it as one undo step, and reset and randomise close it themselves. The
 * fixture binds the frame to the first of two layers, and the tests read results back from the
 * layer rather than from the frame. Undo and redo go straight to the manager, so an edit still
 * open must be closed before them.
 */
#include "Penloom/inspector/model/SectionFrame.h"

#include "Penloom/inspector/model/SchemaFormModel.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

/// A knob comes back from the formula values that the document keeps, which round it in their last digits.
constexpr double kFrameKnobTolerance = 1e-4;

class SectionFrameTest : public testing::Test {
protected:
    // Fetches the configuration from the layer on each call. The cast to a reference throws when
    // the layer holds another type, so this fits only while the pattern is a trochoid.
    [[nodiscard]] const TrochoidConfig& trochoid() const {
        return dynamic_cast<const TrochoidConfig&>(*layer->body().pattern()->config);
    }
    // Writes without committing, as a slider does in mid-drag; the edit stays open until the test
    // closes it.
    void setPetalShape(double value) {
        frame.binding().edit([&](RecordRef record) { record.as<TrochoidConfig>().petalShape = value; });
    }

    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    SectionFrame frame{layer, editor, typeid(TrochoidConfig)};
};

TEST_F(SectionFrameTest, ShowsOnlyForAConfigurationOfItsType) {
    EXPECT_TRUE(frame.isShown());
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_FALSE((SectionFrame{layer, editor, typeid(PhyllotaxisConfig)}.isShown()));
    EXPECT_FALSE((SectionFrame{document->model().layers[1], editor, typeid(TrochoidConfig)}.isShown()));
}

TEST_F(SectionFrameTest, ADragOfManyWritesIsOneUndoStep) {
    const double before = trochoid().petalShape;
    for (const double value : {0.1, 0.2, 0.3, 0.4, 0.5})
        setPetalShape(value);
    EXPECT_TRUE(editor.isEditing());
    frame.commit();
    EXPECT_NEAR(trochoid().petalShape, 0.5, kFrameKnobTolerance);
    EXPECT_EQ(undoManager.undoActionName(), SectionFrame::kActionKey);
    undoManager.undo();
    // Undo brings back the stored value itself, so this comparison can be exact, while a newly
    // written value needs the tolerance.
    EXPECT_EQ(trochoid().petalShape, before);
    EXPECT_FALSE(undoManager.canUndo());
    undoManager.redo();
    EXPECT_NEAR(trochoid().petalShape, 0.5, kFrameKnobTolerance);
}

TEST_F(SectionFrameTest, AnUndoDuringADragFirstClosesTheDrag) {
    const double before = trochoid().petalShape;
    setPetalShape(0.3);
    // What the Undo command does while the slider is still held.
    editor.closeOpenEdit();
    undoManager.undo();
    EXPECT_EQ(trochoid().petalShape, before);
    // The drag goes on as an edit of its own.
    setPetalShape(0.4);
    frame.commit();
    undoManager.undo();
    EXPECT_EQ(trochoid().petalShape, before);
    // The 0.3 step was already undone, so the 0.4 edit was the only one left to undo.
    EXPECT_FALSE(undoManager.canUndo());
    undoManager.redo();
    EXPECT_NEAR(trochoid().petalShape, 0.4, kFrameKnobTolerance);
}

TEST_F(SectionFrameTest, ACommitWithoutAChangeRecordsNoStep) {
    frame.commit();
    // Writing the value already held must not count as a change, even when a commit follows.
    setPetalShape(trochoid().petalShape);
    frame.commit();
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_FALSE(editor.isEditing());
}

TEST_F(SectionFrameTest, AWriteAfterAKindChangeIsDropped) {
    // Kept from before the switch, so the write below offers a trochoid to a layer that by then
    // holds a phyllotaxis.
    const PatternConfigPtr stale = frame.config();
    editor.selectPattern(layer, PatternKind::phyllotaxis, 0);
    frame.write(stale);
    EXPECT_EQ(typeid(*layer->body().pattern()->config), typeid(PhyllotaxisConfig));
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::phyllotaxis);
    EXPECT_FALSE(editor.isEditing());
    // The section still reads the configuration it was built with.
    EXPECT_EQ(frame.config(), stale);
}

TEST_F(SectionFrameTest, ResetAndRandomizeAreOneStepEachAndIncludeAPendingEdit) {
    const TrochoidConfig original = trochoid();
    setPetalShape(0.11);
    frame.reset();
    EXPECT_FALSE(editor.isEditing());
    EXPECT_EQ(trochoid().petalShape, original.petalShape);
    // One undo skips 0.11 and lands on the original, because the pending write and the reset share
    // a step.
    undoManager.undo();
    EXPECT_EQ(trochoid(), original);

    // The first randomise can be undone.
    auto random = test::ScriptedRandomSource::at({0.5, 0.5, 0.5, 0.5, 0.5});
    frame.randomize(random);
    EXPECT_NE(trochoid(), original);
    undoManager.undo();
    EXPECT_EQ(trochoid(), original);
}

TEST_F(SectionFrameTest, ResetKeepsFormulaModeAndDerivesFormulaValues) {
    frame.write(SchemaFormModel::switchedMode(*frame.config(), ParameterMode::formula));
    frame.commit();
    setPetalShape(0.2);
    frame.commit();
    frame.reset();
    EXPECT_TRUE(trochoid().isFormulaMode());
    TrochoidConfig expected = dynamic_cast<const TrochoidConfig&>(*LayerBody::preset(PatternKind::trochoid).pattern()->config);
    expected.parameterMode = ParameterMode::formula;
    expected.syncFormulaFromDesign();
    // The expectation goes through storedCopy because the comparison is exact and the document
    // keeps its formula values rounded.
    EXPECT_EQ(trochoid(), expected.storedCopy());
}

}  // namespace
}  // namespace penloom
