/*
 * Splits one layer into classes and compares what the resulting layers draw with what the source
 * drew beforehand. Each case builds its own document, records its content and drawing, splits,
 * then walks undo and redo. The recordings must come before the split, since the later checks
 * compare against them. A second test covers a count too low to split.
 */
#include "Penloom/document/selection/DocumentSelection.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "tests/support/document/SplitDocument.h"

namespace penloom {
namespace {

using testing::ElementsAre;

const platform::Rect kClassSplitArea{0, 0, 300, 200};

// The result is a set, so an entry that several layers draw counts once and the order of the
// layers has no effect.
std::set<std::array<long long, 4>> drawnTogether(const std::vector<LayerPtr>& layers) {
    return test::drawnTogether(layers, kClassSplitArea);
}

// Every class split deals the layer's elements (subpaths, doodles, characters or pieces) into classes on sibling
// layers that together draw what the layer drew, as one undo step that leaves the selection alone.
TEST(ClassSplitTest, TheClassesTogetherDrawTheLayerInOneStep) {
    TextConfig text;
    text.text = "Pen plot";
    auto sparkle = std::make_shared<SparkleConfig>(
        *dynamic_cast<const SparkleConfig*>(LayerBody::preset(PatternKind::sparkle).pattern()->config.get()));
    sparkle->rings = 2;
    // A null seed deals the elements in a fixed manner, while a given seed makes the dealing
    // random but repeatable.
    const struct {
        const char* name;
        LayerBody body;
        std::int64_t count;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {"subpaths in turn", LayerBody::preset(PatternKind::phyllotaxis), 3, std::nullopt},
        {"subpaths at random", LayerBody::preset(PatternKind::phyllotaxis), 4, 99},
        {"rings", LayerBody(PatternKind::sparkle, sparkle), 3, std::nullopt},
        {"doodles", LayerBody::preset(PatternKind::doodles), 3, 5},
        {"characters", LayerBody(text), 2, std::nullopt},
        {"pieces", LayerBody::preset(PatternKind::jigsaw), 3, 11},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        test::SplitDocument split({.name = "Rose", .body = each.body, .bakedShape = {0.8, 10}});
        DocumentSelection selection;
        selection.setSelectedLayerIDs({split.source->id()});
        const std::vector<LayerAttributes> before = split.content();
        const auto whole = drawnTogether({split.source});
        // Without this, a body that draws nothing would pass, as two empty sets are equal.
        ASSERT_FALSE(whole.empty());

        ASSERT_TRUE(split.splitter->splitIntoClasses(split.source, each.count, each.seed));
        const std::vector<LayerPtr> layers = split.splitLayers();
        ASSERT_EQ(layers.size(), static_cast<std::size_t>(each.count));
        EXPECT_EQ(layers.front()->name(), "Rose a");
        // Names run on from 'a': a count of 3 gives 'a' + 2, so the last layer is "Rose c".
        EXPECT_EQ(layers.back()->name(), std::string("Rose ") + char('a' + each.count - 1));
        EXPECT_EQ(drawnTogether(layers), whole);
        EXPECT_EQ(selection.selectedLayerIDs(), std::set{split.source->id()});

        EXPECT_EQ(split.undoManager.undoActionName(), "Undo.splitLayer");
        split.undoManager.undo();
        EXPECT_EQ(split.content(), before);
        // Nothing is left to undo after a single undo, which proves that the split registered just
        // one step.
        EXPECT_FALSE(split.undoManager.canUndo());
        EXPECT_EQ(selection.selectedLayerIDs(), std::set{split.source->id()});
        split.undoManager.redo();
        // Compares layer pointers, so redo has to bring back the same layer objects, not equal
        // copies.
        EXPECT_EQ(split.splitLayers(), layers);
    }
}

TEST(ClassSplitTest, FewerThanTwoClassesChangeNothing) {
    test::SplitDocument split({.name = "Rose", .body = LayerBody::preset(PatternKind::phyllotaxis)});
    const std::vector<LayerAttributes> before = split.content();
    // One class would be the whole layer again, so the split returns false and registers no undo
    // step.
    EXPECT_FALSE(split.splitter->splitIntoClasses(split.source, 1, std::nullopt));
    EXPECT_EQ(split.content(), before);
    EXPECT_FALSE(split.undoManager.canUndo());
}

}  // namespace
}  // namespace penloom
