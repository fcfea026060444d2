/*
 * Checks what happens to a layer when its pattern kind is changed or a preset is picked in the
 * browser. Both calls go through a PatternEditProtocol and replace the body as one undo step; a
 * kind change also resets the transform and renames the layer if its name was an automatic one.
 * The name rules are tested on their own first, then the whole change with undo and redo, a
 * pending edit and a text layer.
 */
#include "Penloom/inspector/model/PatternKindChange.h"

#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

/// A knob comes back from the formula values that the document keeps, which round it in their last digits.
constexpr double kKindChangeKnobTolerance = 1e-4;

class PatternKindChangeTest : public testing::Test {
protected:
    // The first layer carries its kind's own name and so counts as automatically named; "Mine"
    // stands for a name the user gave.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({test::patternLayer(localizedName(PatternKind::trochoid)), test::patternLayer("Mine")}));
    LayerPtr layer = document->model().layers[0];
    LayerPtr other = document->model().layers[1];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
};

TEST_F(PatternKindChangeTest, TellsAutomaticNames) {
    const std::string k = localizedName(PatternKind::phyllotaxis);
    // Automatic is the kind's name alone or followed by one space and then nothing, "Copy" or
    // number characters. These need not be ASCII digits: U+00BD is the fraction one half and
    // U+0663 an Arabic-Indic three.
    for (const std::string& name : {k, k + " 2", k + " 12", k + " Copy", k + " ", k + " \u00BD", k + " \u0663"})
        EXPECT_TRUE(PatternKindChange::isAutomaticLayerName(name)) << name;
    // Near misses stay user names: other letter case, two suffixes together, no space or two
    // spaces before the number, or a letter after it.
    for (const std::string& name :
         {k + " copy", k + " Copy 2", k + " 2 Copy", k + "2", k + "  2", "My " + k, k + " 1a", std::string("Mine")})
        EXPECT_FALSE(PatternKindChange::isAutomaticLayerName(name)) << name;
}

TEST_F(PatternKindChangeTest, MakesUniqueNames) {
    EXPECT_EQ(PatternKindChange::uniqueLayerName("Spiral", {"Rose"}), "Spiral");
    // The bare name counts as the first, so numbering starts at 2 and takes the first free number.
    EXPECT_EQ(PatternKindChange::uniqueLayerName("Spiral", {"Spiral"}), "Spiral 2");
    EXPECT_EQ(PatternKindChange::uniqueLayerName("Spiral", {"Spiral", "Spiral 2"}), "Spiral 3");
}

TEST_F(PatternKindChangeTest, ChangesBodyNameAndTransformInOneStepThatUndoesWholly) {
    editor.setTransform(layer, {.scale = 0.5, .rotation = 30});
    // Occupies the plain name of the new kind, so that the change below has to settle for the name
    // with " 2".
    editor.setName(other, localizedName(PatternKind::phyllotaxis));
    const LayerAttributes before = layer->attributes();
    const platform::Path pathBefore = test::draw(*layer->body().pattern()->config);

    PatternKindChange::changeKind(protocol, layer, PatternKind::phyllotaxis);
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::phyllotaxis);
    EXPECT_EQ(layer->name(), localizedName(PatternKind::phyllotaxis) + " 2");
    EXPECT_EQ(layer->transform(), LayerTransform{});
    EXPECT_EQ(undoManager.undoActionName(), PatternKindChange::kActionKey);
    const LayerAttributes after = layer->attributes();

    undoManager.undo();
    EXPECT_TRUE(layer->attributes().isIdentical(before));
    EXPECT_EQ(test::draw(*layer->body().pattern()->config), pathBefore);
    undoManager.redo();
    EXPECT_TRUE(layer->attributes().isIdentical(after));
    // Undoing again after the redo checks that the step still holds the full earlier state once it
    // has been replayed.
    undoManager.undo();
    EXPECT_TRUE(layer->attributes().isIdentical(before));
}

// The kind change selects preset 0; undo must give back the preset that the layer had, so that a reset afterwards
// brings the layer's own preset back.
TEST_F(PatternKindChangeTest, UndoRestoresThePresetIndex) {
    PatternKindChange::applyBrowserPick(protocol, layer, PatternKind::trochoid, 3);
    ASSERT_EQ(layer->presetIndex(), 3);
    const LayerBody picked = layer->body();
    PatternKindChange::changeKind(protocol, layer, PatternKind::phyllotaxis);
    EXPECT_EQ(layer->presetIndex(), 0);
    undoManager.undo();
    EXPECT_EQ(layer->presetIndex(), 3);
    EXPECT_TRUE(layer->body().isIdentical(picked));
}

TEST_F(PatternKindChangeTest, ChoosingTheLayersOwnKindDoesNothing) {
    editor.setTransform(layer, {.scale = 0.5});
    const LayerAttributes before = layer->attributes();
    PatternKindChange::changeKind(protocol, layer, PatternKind::trochoid);
    EXPECT_TRUE(layer->attributes().isIdentical(before));
    // The transform set above is still the latest step, so the call has recorded nothing.
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeTransform");
}

TEST_F(PatternKindChangeTest, AUserNameStays) {
    PatternKindChange::changeKind(protocol, other, PatternKind::phyllotaxis);
    EXPECT_EQ(other->name(), "Mine");
}

TEST_F(PatternKindChangeTest, ABrowserPickOfTheOwnKindReplacesTheConfiguration) {
    // Unlike changeKind, a browser pick acts on the layer's own kind too, because it can bring a
    // different preset.
    PatternKindChange::applyBrowserPick(protocol, layer, PatternKind::trochoid, 1);
    EXPECT_TRUE(layer->body().isIdentical(LayerBody::preset(PatternKind::trochoid, 1)));
    EXPECT_EQ(undoManager.undoActionName(), PatternKindChange::kActionKey);
}

TEST_F(PatternKindChangeTest, APendingEditIsAStepOfItsOwnBeforeTheChange) {
    // Reads through the layer on every call, since changes replace its body. The cast throws while
    // the layer is a phyllotaxis, so call this only before the change or after its undo.
    const auto petalShape = [&] { return dynamic_cast<const TrochoidConfig&>(*layer->body().pattern()->config).petalShape; };
    const double before = petalShape();
    // The layer's configuration is only readable in place, so the edit is made on a copy and
    // handed over.
    auto edited = std::make_shared<TrochoidConfig>(dynamic_cast<const TrochoidConfig&>(*layer->body().pattern()->config));
    edited->petalShape = 0.77;
    protocol.setConfig(layer, std::move(edited));
    // setConfig left its edit open. The change must close it first, or a single undo would take
    // back both the new kind and the 0.77.
    PatternKindChange::changeKind(protocol, layer, PatternKind::phyllotaxis);
    undoManager.undo();
    EXPECT_NEAR(petalShape(), 0.77, kKindChangeKnobTolerance);
    undoManager.undo();
    EXPECT_EQ(petalShape(), before);
}

TEST_F(PatternKindChangeTest, ATextLayerBecomesAPatternLayer) {
    document = PenloomDocument::create(test::modelWith({test::textLayer()}));
    // The fixture's editor and protocol were built on the first document, so the new one needs its
    // own pair.
    DocumentEditor textEditor{document, &undoManager};
    PatternEditProtocol textProtocol{textEditor};
    const LayerPtr text = document->model().layers[0];
    PatternKindChange::changeKind(textProtocol, text, PatternKind::phyllotaxis);
    ASSERT_NE(text->body().pattern(), nullptr);
    EXPECT_EQ(text->presetIndex(), 0);
}

}  // namespace
}  // namespace penloom
