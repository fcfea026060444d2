#include "Penloom/inspector/model/LayerSplitSectionModel.h"

#include "tests/support/document/SplitDocument.h"

namespace penloom {
namespace {

using enum SplitStrategy;
using testing::ElementsAre;

std::uint64_t fixedSeed() {
    return 7;
}

LayerAttributes nested(std::int64_t count) {
    return {.name = "Nest",
            .body = LayerBody::preset(PatternKind::phyllotaxis),
            .renderStyle = {.repeats = RepeatStyle::nested({.count = count})}};
}

TEST(LayerSplitSectionTest, ShowsTheChosenStrategysRowAndButtons) {
    const struct {
        const char* name;
        std::int64_t outlines;
        SplitStrategy strategy;
        std::optional<platform::ClosedRange<double>> range;
        std::vector<std::int64_t> counts;
    } cases[] = {
        {"none", 2, none, std::nullopt, {}},
        {"position", 2, byPosition, platform::ClosedRange<double>{0.0001, 0.9999}, {2}},
        {"two outlines", 2, byOutline, std::nullopt, {2}},
        {"five outlines", 5, byOutline, platform::ClosedRange<double>{1, 4}, {2, 5}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        test::SplitDocument split(nested(each.outlines));
        LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
        section.preview().setStrategy(each.strategy);
        const auto row = section.controlRow();
        EXPECT_EQ(row ? std::optional(row->model.range) : std::nullopt, each.range);
        std::vector<std::int64_t> counts;
        for (const SplitButton& button : section.buttons())
            counts.push_back(button.count);
        EXPECT_EQ(counts, each.counts);
    }
}

TEST(LayerSplitSectionTest, ThePositionButtonIsOffOutsideTheOpenRangeAndNamesItsCount) {
    test::SplitDocument split(nested(1));
    LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
    section.preview().setStrategy(byPosition);
    ASSERT_EQ(section.buttons().size(), 1u);
    EXPECT_TRUE(section.buttons()[0].isEnabled);
    EXPECT_EQ(LayerSplitSectionModel::buttonText(section.buttons()[0]), "Split into 2");
    section.preview().setParameter(SplitParameter::fraction, 1);
    EXPECT_FALSE(section.buttons()[0].isEnabled);
}

TEST(LayerSplitSectionTest, ASplitIsOneUndoStepAndResetsTheSection) {
    test::SplitDocument split(nested(5));
    LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
    const std::vector<LayerAttributes> before = split.content();
    section.preview().setStrategy(byOutline);
    ASSERT_TRUE(split.source->previewSplit());
    ASSERT_TRUE(section.perform(SplitAction::splitAllOutlines));
    EXPECT_THAT(split.names(), ElementsAre("Before", "Nest a", "Nest b", "Nest c", "Nest d", "Nest e", "After"));
    EXPECT_EQ(section.controls().strategy, none);
    EXPECT_EQ(split.source->previewSplit(), std::nullopt);
    EXPECT_EQ(split.undoManager.undoActionName(), "Undo.splitLayer");
    split.undoManager.undo();
    EXPECT_EQ(split.content(), before);
    EXPECT_FALSE(split.undoManager.canUndo());

    EXPECT_FALSE(section.perform(SplitAction::splitByLevel)) << "a split that does not suit the layer";
    EXPECT_FALSE(split.undoManager.canUndo());
}

TEST(LayerSplitSectionTest, AClassButtonNamesTheLayersThatItsSplitMakes) {
    TextConfig text;
    text.text = "ab cdef g";
    test::SplitDocument split({.name = "Word", .body = LayerBody(text)});
    LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
    section.preview().setStrategy(random);
    section.preview().setParameter(SplitParameter::randomClassCount, 10);
    ASSERT_EQ(section.buttons().size(), 1u);
    EXPECT_EQ(section.buttons()[0].count, 7) << "at most one class for each character";
    ASSERT_TRUE(section.perform(section.buttons()[0].action));
    EXPECT_EQ(split.splitLayers().size(), 7u);
}

TEST(LayerSplitSectionTest, PatternAndTextLayersGetTheSection) {
    EXPECT_TRUE(LayerSplitSectionModel::showsSection(Layer({.body = LayerBody::preset(PatternKind::phyllotaxis)})));
    EXPECT_TRUE(LayerSplitSectionModel::showsSection(Layer({.body = LayerBody(TextConfig{})})));
    EXPECT_FALSE(LayerSplitSectionModel::showsSection(Layer({.body = LayerBody::calibration()})));
}

}  // namespace
}  // namespace penloom
