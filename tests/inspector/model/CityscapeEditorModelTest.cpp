/*
 * Checks the editing of a cityscape group by group: taking one group's fields from a preset, the
 * order of the groups, and resetting or randomising a group on a layer. `sameGroup` compares one
 * group at a time, and `unlikeThePreset` supplies a configuration that differs from the first
 * preset in every group, so a test can tell which fields an action touched. The layer tests act
 * through a `PatternEditProtocol` that shares the editor and its undo manager, and then check both
 * the stored configuration and the undo stack. Their starting states are stored without recording
 * a step.
 */
#include "Penloom/inspector/model/CityscapeEditorModel.h"

#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using enum CityscapeElement;

/// Whether two configurations agree in the fields of one group.
bool sameGroup(const CityscapeConfig& a, const CityscapeConfig& b, CityscapeElement element) {
    switch (element) {
    // Despite its name, `all` stands for the fields of the buildings as a whole. The mixes and the
    // hatching belong to the other groups and are not compared here.
    case all:
        return a.gridSize == b.gridSize && a.minHeight == b.minHeight && a.maxHeight == b.maxHeight &&
               a.buildingSpacing == b.buildingSpacing && a.skipProbability == b.skipProbability &&
               a.zoomMode == b.zoomMode && a.seed == b.seed;
    case walls:
        return a.footprintMix == b.footprintMix;
    case roofs:
        return a.roofMix == b.roofMix;
    case doors:
        return a.doorMix == b.doorMix;
    case windows:
        return a.windowMix == b.windowMix;
    case hatching:
        return a.hatching == b.hatching;
    }
    // Reached just for a value outside the enumerators, as each case above returns.
    return false;
}

// The bodies are static, so the returned reference stays valid after the call. Any index other
// than 1 yields the first preset.
const CityscapeConfig& presetAt(std::int64_t index) {
    static const LayerBody first = LayerBody::preset(PatternKind::cityscape, 0);
    static const LayerBody second = LayerBody::preset(PatternKind::cityscape, 1);
    return dynamic_cast<const CityscapeConfig&>(*(index == 1 ? second : first).pattern()->config);
}

/// Every field of the group unlike the first preset's.
CityscapeConfig unlikeThePreset() {
    CityscapeConfig config = presetAt(0);
    config.gridSize += 1;
    config.minHeight += 1;
    // Raised by more than the minimum height, so the gap between the two widens and their order is
    // kept.
    config.maxHeight += 2;
    config.buildingSpacing += 0.5;
    config.skipProbability += 0.1;
    config.zoomMode = config.zoomMode == CityscapeZoomMode::fit ? CityscapeZoomMode::fill : CityscapeZoomMode::fit;
    config.seed += 1;
    config.footprintMix.oneByOne += 0.01;
    config.roofMix.shed += 0.01;
    config.doorMix.doubleDoor += 0.01;
    config.windowMix.diversity += 0.01;
    config.hatching.angle += 1;
    // The filter belongs to no group. A value of its own lets the tests see that a reset leaves it
    // alone.
    config.elementFilter = CityscapeElement::roofs;
    // Tests store this value and compare the layer's configuration with it as a whole. A further
    // field has to be altered before the copy is made.
    return config.storedCopy();
}

TEST(CityscapeEditorModelTest, ResettingAGroupTakesOnlyItsFieldsFromThePreset) {
    const CityscapeConfig config = unlikeThePreset();
    for (const CityscapeElement element : platform::allCases<CityscapeElement>()) {
        SCOPED_TRACE(platform::caseName(element));
        const CityscapeConfig result = CityscapeEditorModel::withGroupOf(config, presetAt(0), element);
        // Checks every group after each reset. With `roofs`, the roof mix must equal the preset's
        // while the other five groups keep the altered values.
        for (const CityscapeElement group : platform::allCases<CityscapeElement>())
            EXPECT_TRUE(sameGroup(result, group == element ? presetAt(0) : config, group)) << platform::caseName(group);
        EXPECT_EQ(result.elementFilter, config.elementFilter);
        EXPECT_EQ(result.parameterMode, config.parameterMode);
    }
}

TEST(CityscapeEditorModelTest, TheSectionsAreInTheOrderOfTheirGroups) {
    const std::vector<CityscapeGroup> groups = CityscapeEditorModel::groups();
    // Has to stop the test on a wrong size, because the loop below uses the same index for both
    // lists.
    ASSERT_EQ(groups.size(), 6u);
    const auto elements = platform::allCases<CityscapeElement>();
    for (std::size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(groups[i].element, elements[i]);
    EXPECT_EQ(groups[0].headerKey, "Inspector.Pattern.parametersLabel");
    EXPECT_EQ(groups[0].rows.front().id, "zoomMode");
    EXPECT_EQ(groups[0].rows.back().id, "seed");
}

class CityscapeGroupActionTest : public testing::Test {
protected:
    [[nodiscard]] const CityscapeConfig& city() const {
        return dynamic_cast<const CityscapeConfig&>(*layer->body().pattern()->config);
    }
    // Stores without recording, so the undo stack holds just what the action under test leaves
    // there.
    void store(const CityscapeConfig& config) {
        DocumentEditor(document, nullptr).setPatternConfig(layer, std::make_shared<CityscapeConfig>(config));
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({{.body = LayerBody::preset(PatternKind::cityscape)}, test::textLayer()}));
    // The order of these members matters: they are initialised from top to bottom, the layer from
    // the document, the editor from the undo manager and the protocol from the editor.
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PatternEditProtocol protocol{editor};
};

TEST_F(CityscapeGroupActionTest, AResetIsOneStepWhoseUndoRestoresTheGroupAndAnyPendingEdit) {
    for (const bool isPending : {false, true}) {
        SCOPED_TRACE(isPending);
        const CityscapeConfig changed = unlikeThePreset();
        store(changed);
        if (isPending) {
            // A write that no commit has recorded yet.
            auto pending = std::make_shared<CityscapeConfig>(changed);
            pending->gridSize = 25;
            protocol.setConfig(layer, pending);
        }
        CityscapeEditorModel::resetGroup(protocol, layer, roofs);
        EXPECT_EQ(city().roofMix, presetAt(0).roofMix);
        // The reset builds on the pending write and does not discard it: the grid size is still 25
        // afterwards.
        EXPECT_EQ(city().gridSize, isPending ? 25 : changed.gridSize);
        EXPECT_FALSE(editor.isEditing());
        ASSERT_TRUE(undoManager.canUndo());
        EXPECT_EQ(undoManager.undoActionName(), PatternEditProtocol::kActionKey);
        undoManager.undo();
        // With a pending edit, the single undo takes back both the new roof mix and the grid size
        // of 25. The step therefore begins at the state before the pending write.
        EXPECT_EQ(city(), changed);
        EXPECT_FALSE(undoManager.canUndo());
    }
}

TEST_F(CityscapeGroupActionTest, AResetUsesTheLayersPresetOrTheFirstPastTheEnd) {
    // Index 1 selects the second preset, while 999 and -1 have none and fall back to the first.
    for (const auto& [index, preset] : {std::pair{std::int64_t{1}, 1}, {std::int64_t{999}, 0}, {std::int64_t{-1}, 0}}) {
        SCOPED_TRACE(index);
        DocumentEditor(document, nullptr).selectPattern(layer, PatternKind::cityscape, index);
        // The layer keeps an index without a preset as it is, so the fallback has to happen in the
        // reset.
        ASSERT_EQ(layer->presetIndex(), index);
        store(unlikeThePreset());
        CityscapeEditorModel::resetGroup(protocol, layer, all);
        EXPECT_TRUE(sameGroup(city(), presetAt(preset), all));
    }
}

TEST_F(CityscapeGroupActionTest, AResetThatChangesNothingRecordsNothing) {
    // The layer still holds its preset, so the hatching already has the values that the reset
    // would write.
    CityscapeEditorModel::resetGroup(protocol, layer, hatching);
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_FALSE(editor.isEditing());
}

TEST_F(CityscapeGroupActionTest, RandomisingTheBuildingsKeepsSpacingAndZoom) {
    const CityscapeConfig before = unlikeThePreset();
    store(before);
    // Five values are scripted, as many as the group has fields besides spacing and zoom: grid
    // size, two heights, skip probability and seed.
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({0.5, 0.5, 0.5, 0.5, 0.5});
    CityscapeEditorModel::randomizeGroup(protocol, layer, random, all);
    EXPECT_FALSE(sameGroup(city(), before, all));
    EXPECT_EQ(city().buildingSpacing, before.buildingSpacing);
    EXPECT_EQ(city().zoomMode, before.zoomMode);
    for (const CityscapeElement group : {walls, roofs, doors, windows, hatching})
        EXPECT_TRUE(sameGroup(city(), before, group));
    // A single undo restores the whole configuration, so the new values were written as one step.
    undoManager.undo();
    EXPECT_EQ(city(), before);
}

TEST_F(CityscapeGroupActionTest, RandomisedHatchingWithoutASideStillGetsNewValues) {
    CityscapeConfig before = city();
    // A known angle and spacing to start from. The checks below need both to change even though
    // the new side is none.
    before.hatching = {CityscapeHatchingSide::left, CityscapeHatchingStyle::parallel, 45, 2};
    store(before);
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({0, 0.9, 0.2, 0.5});
    CityscapeEditorModel::randomizeGroup(protocol, layer, random, hatching);
    EXPECT_EQ(city().hatching.side, CityscapeHatchingSide::none);
    EXPECT_NE(city().hatching.angle, 45);
    EXPECT_NE(city().hatching.spacing, 2);
}

TEST_F(CityscapeGroupActionTest, NothingHappensToALayerWithoutACityscape) {
    // The second layer is a text layer and has no pattern configuration to edit.
    const LayerPtr text = document->model().layers[1];
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
    CityscapeEditorModel::resetGroup(protocol, text, all);
    CityscapeEditorModel::randomizeGroup(protocol, text, random, roofs);
    // The same layer becomes another kind of pattern without a recorded step. An entry on the undo
    // stack could then come only from the group actions.
    DocumentEditor(document, nullptr).selectPattern(layer, PatternKind::truchet, 0);
    CityscapeEditorModel::resetGroup(protocol, layer, all);
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_FALSE(editor.isEditing());
}

}  // namespace
}  // namespace penloom
