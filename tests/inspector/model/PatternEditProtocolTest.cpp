/*
 * Drives two trochoid layers and a text layer through one PatternEditProtocol, which shares its
 * DocumentEditor with other controls. The first write to a layer opens an edit, further writes to
 * that layer join it, and commitEdit closes it as one undo step. A write to another layer closes
 * the open edit first. The tests mix these calls with undo, late commits and edits begun elsewhere
 * to check which step each write ends up in.
 */
#include "Penloom/inspector/model/PatternEditProtocol.h"

#include "Penloom/patterns/config/SystemRandomSource.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

/// A knob comes back from the formula values that the document keeps, which round it in their last digits.
constexpr double kProtocolKnobTolerance = 1e-4;

class PatternEditProtocolTest : public testing::Test {
protected:
    static const TrochoidConfig& trochoid(const Layer& layer) {
        // The layer must hold a trochoid pattern: the cast to a reference throws std::bad_cast for
        // any other configuration.
        return dynamic_cast<const TrochoidConfig&>(*layer.body().pattern()->config);
    }
    // Leaves the edit open, as a control does in the middle of a drag. A test that wants a
    // finished step must call commitEdit or have something else close the edit.
    void setPetalShape(const LayerPtr& layer, double value) {
        protocol.configBinding(layer, layer->body().pattern()->config).edit([&](RecordRef record) {
            record.as<TrochoidConfig>().petalShape = value;
        });
    }

    // The tests address these layers by index: 0 and 1 are the patterns, 2 is the text layer.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({test::patternLayer("A"), test::patternLayer("B"), test::textLayer()}));
    LayerPtr a = document->model().layers[0];
    LayerPtr b = document->model().layers[1];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
};

TEST_F(PatternEditProtocolTest, ADragIsOneStepThatUndoesAndRedoesExactly) {
    const platform::Path before = test::draw(trochoid(*a));
    for (const double value : {0.1, 0.2, 0.3})
        setPetalShape(a, value);
    protocol.commitEdit(*a);
    const platform::Path after = test::draw(trochoid(*a));
    EXPECT_EQ(undoManager.undoActionName(), PatternEditProtocol::kActionKey);
    undoManager.undo();
    EXPECT_EQ(test::draw(trochoid(*a)), before);
    // Nothing is left after one undo, so the three writes were recorded as a single step.
    EXPECT_FALSE(undoManager.canUndo());
    undoManager.redo();
    EXPECT_EQ(test::draw(trochoid(*a)), after);
}

TEST_F(PatternEditProtocolTest, ACommitWithoutAChangeRecordsNoStep) {
    // Begins an edit without writing, so the commit finds the body as it was and has nothing to
    // record.
    protocol.captureSnapshot(a);
    protocol.commitEdit(*a);
    EXPECT_FALSE(undoManager.canUndo());
}

// A commit that arrives after the selection moved to another layer: from the editor of the layer selected before.
TEST_F(PatternEditProtocolTest, ALateCommitOfAnotherLayerNeitherRecordsNorClosesThisLayersEdit) {
    const double aBefore = trochoid(*a).petalShape;
    const double bBefore = trochoid(*b).petalShape;
    setPetalShape(a, 0.3);
    setPetalShape(b, 0.6);  // closes A's edit as a step of its own
    // B's edit is the open one by now. Closing it here would split B's two writes, and the first
    // undo below would stop at 0.6 instead of B's original value.
    protocol.commitEdit(*a);
    EXPECT_TRUE(protocol.isEditing(*b));
    setPetalShape(b, 0.7);
    protocol.commitEdit(*b);

    undoManager.undo();  // B's edit, one step from before its first write
    EXPECT_EQ(trochoid(*b).petalShape, bBefore);
    EXPECT_NEAR(trochoid(*a).petalShape, 0.3, kProtocolKnobTolerance);
    undoManager.undo();  // A's edit
    EXPECT_EQ(trochoid(*a).petalShape, aBefore);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(PatternEditProtocolTest, AnEditThatAnotherControlBeganIsNotTakenForThisLayers) {
    setPetalShape(a, 0.3);
    editor.closeOpenEdit();  // as the Undo command does
    editor.beginEdit();      // a drag on the canvas
    // The protocol wrote to A earlier, but the open edit is not the one it began, so this commit
    // must leave it open.
    protocol.commitEdit(*a);
    EXPECT_TRUE(editor.isEditing());
    editor.cancelEdit();
}

TEST_F(PatternEditProtocolTest, AnEditAfterAnUndoStartsFromTheBodyTheUndoLeft) {
    setPetalShape(a, 0.3);
    protocol.commitEdit(*a);
    setPetalShape(a, 0.5);
    editor.closeOpenEdit();
    undoManager.undo();
    EXPECT_NEAR(trochoid(*a).petalShape, 0.3, kProtocolKnobTolerance);
    // This edit must start from the 0.3 that the undo brought back. With a snapshot kept from the
    // undone edit, the undo below would not return to 0.3.
    setPetalShape(a, 0.8);
    protocol.commitEdit(*a);
    undoManager.undo();
    EXPECT_NEAR(trochoid(*a).petalShape, 0.3, kProtocolKnobTolerance);
}

// The first reset and the first randomisation must be undoable: the edit is open before their write.
TEST_F(PatternEditProtocolTest, ResetAndRandomizeAreEachOneUndoableStep) {
    setPetalShape(a, 0.9);
    protocol.commitEdit(*a);
    // No commitEdit follows the reset or the randomisation: each closes its own step, so the next
    // undo takes back exactly that call.
    protocol.resetToPreset(a);
    EXPECT_EQ(trochoid(*a).petalShape,
              dynamic_cast<const TrochoidConfig&>(*LayerBody::preset(PatternKind::trochoid).pattern()->config).petalShape);
    undoManager.undo();
    EXPECT_NEAR(trochoid(*a).petalShape, 0.9, kProtocolKnobTolerance);

    SystemRandomSource random;
    const platform::Path before = test::draw(trochoid(*b));
    const auto configBefore = b->body().pattern()->config;
    protocol.randomizeConfig(b, random);
    ASSERT_TRUE(undoManager.canUndo());
    EXPECT_EQ(undoManager.undoActionName(), PatternEditProtocol::kActionKey);
    undoManager.undo();
    // Compares the configuration held before with the one held now, so undo has to give back the
    // earlier configuration itself and not a rebuilt one.
    EXPECT_EQ(b->body().pattern()->config, configBefore);
    EXPECT_EQ(test::draw(trochoid(*b)), before);
}

TEST_F(PatternEditProtocolTest, AWriteOfAnotherConfigurationTypeIsDropped) {
    const LayerBody before = a->body();
    // A trochoid layer accepts only a trochoid configuration here, and the text layer further down
    // has no pattern to write to.
    protocol.setConfig(a, LayerBody::preset(PatternKind::phyllotaxis).pattern()->config);
    EXPECT_TRUE(a->body().isIdentical(before));
    const LayerPtr text = document->model().layers[2];
    const LayerBody textBefore = text->body();
    protocol.setConfig(text, before.pattern()->config);
    EXPECT_TRUE(text->body().isIdentical(textBefore));
    // A dropped write must not leave an edit open either, since later writes could then join an
    // edit that nobody began.
    EXPECT_FALSE(editor.isEditing());
}

}  // namespace
}  // namespace penloom
