/*
 * Checks the binding between an inspector control and one layer's configuration of a single type.
 * A read gives what the layer holds at that moment, or the configuration handed over at creation
 * when the layer has none of that type. Writes reach the layer at once, and ending the edit turns
 * them into one undo step. A write whose type does not match the layer's leaves the layer as it
 * was.
 */
#include "Penloom/inspector/model/ConfigBinding.h"

#include "Penloom/inspector/model/PatternEditProtocol.h"
#include "Penloom/inspector/model/PatternKindChange.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class ConfigBindingTest : public testing::Test {
protected:
    // The cast is to a reference, so a configuration of another type throws std::bad_cast rather
    // than giving a value.
    static double petalShape(const PatternConfigPtr& config) {
        return dynamic_cast<const TrochoidConfig&>(*config).petalShape;
    }
    static PatternConfigPtr withPetalShape(double value) {
        auto config = std::make_shared<TrochoidConfig>();
        config->petalShape = value;
        return config;
    }

    // Members are initialised in the order of declaration, which has to stay: the layer comes out
    // of the document, the editor takes the document and the undo manager, and the binding needs
    // the protocol and the layer.
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
    ConfigBinding binding = protocol.configBinding(layer, withPetalShape(0.05));
};

TEST_F(ConfigBindingTest, ReadsTheLayersConfigurationOfItsTypeWhicheverWayItChanged) {
    EXPECT_EQ(petalShape(binding.read()), petalShape(layer->body().pattern()->config));
    // This change goes past the binding, so reading 0.42 afterwards shows that the binding keeps
    // no copy from its creation.
    editor.setPatternConfig(layer, withPetalShape(0.42));
    EXPECT_EQ(petalShape(binding.read()), 0.42);
}

TEST_F(ConfigBindingTest, ReadsTheFallbackOverALayerWithoutThatType) {
    const ConfigBinding overText = protocol.configBinding(document->model().layers[1], withPetalShape(0.05));
    EXPECT_EQ(petalShape(overText.read()), 0.05);
    const ConfigBinding ofAnotherType = protocol.configBinding(layer, std::make_shared<PhyllotaxisConfig>());
    EXPECT_NE(dynamic_cast<const PhyllotaxisConfig*>(ofAnotherType.read().get()), nullptr);
}

TEST_F(ConfigBindingTest, TheFirstWriteNotesTheBodyAndTheCommitMakesOneStep) {
    const LayerBody before = layer->body();
    binding.write(withPetalShape(0.2));
    binding.write(withPetalShape(0.3));
    binding.endEdit();
    ASSERT_TRUE(undoManager.canUndo());
    // A single undo takes back both 0.3 and 0.2, and no second step remains.
    undoManager.undo();
    EXPECT_TRUE(layer->body().isIdentical(before));
    EXPECT_FALSE(undoManager.canUndo());
}

// A control of the editor built before a kind change fires after it.
TEST_F(ConfigBindingTest, ALateWriteAfterAKindChangeIsDropped) {
    PatternKindChange::changeKind(protocol, layer, PatternKind::phyllotaxis);
    const LayerBody changed = layer->body();
    binding.write(withPetalShape(0.3));
    binding.endEdit();
    EXPECT_TRUE(layer->body().isIdentical(changed));
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::phyllotaxis);
    // The late endEdit adds no step of its own, so the kind change is still the newest action to
    // undo.
    EXPECT_EQ(undoManager.undoActionName(), PatternKindChange::kActionKey);
}

TEST_F(ConfigBindingTest, AWriteOfAnotherTypeThanTheBindingsIsDropped) {
    const LayerBody before = layer->body();
    binding.write(std::make_shared<PhyllotaxisConfig>());
    EXPECT_TRUE(layer->body().isIdentical(before));
    // The dropped write opens no edit, so none is left waiting for a commit.
    EXPECT_FALSE(editor.isEditing());
}

}  // namespace
}  // namespace penloom
