/*
 * Operates the crack pattern section through its own widgets and compares the layer's
 * configuration, the listed rows and the undo stack with what one user action should leave. A test
 * finds a control by its row id, drives it, and reads the layer again through cracks(). Edits made
 * by the section pass through the undoable editor, whereas showDesign prepares state through an
 * editor that has no undo manager. That is why a single undo is expected to leave the stack empty.
 */
#include "Penloom/inspector/CrackPatternPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/patterns/simulation/CrackPatternConfig.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr std::string_view kCrackPatternMode = "Inspector.Pattern.modeLabel";
constexpr std::string_view kCrackPatternType = "Inspector.Pattern.crackPatternTypeLabel";
constexpr std::string_view kCrackPatternVariation = "Inspector.Pattern.truchetVariationLabel";

class CrackPatternSectionTest : public test::DedicatedSectionFixture<CrackPatternPatternSection> {
protected:
    CrackPatternSectionTest() : DedicatedSectionFixture(PatternKind::crackPattern) {}

    // Looks the configuration up on the layer at each call, so a test that needs an earlier state
    // copies the result by value. The reference cast throws std::bad_cast if the layer holds
    // another kind's configuration.
    [[nodiscard]] const CrackPatternConfig& cracks() const {
        return dynamic_cast<const CrackPatternConfig&>(*layer->body().pattern()->config);
    }
    // Starts from a copy of the current configuration, so fields not set here keep their values.
    // The null undo manager keeps this setup out of the stack; a recorded setup would make the
    // later canUndo() checks fail.
    void showDesign(int density, double straightness, double branching, double forkAngle) {
        auto config = std::make_shared<CrackPatternConfig>(cracks());
        config->parameterMode = ParameterMode::design;
        config->density = density;
        config->straightness = straightness;
        config->branching = branching;
        config->forkAngle = forkAngle;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
};

TEST_F(CrackPatternSectionTest, TheModeSwitchConvertsTheDesignValuesInOneStep) {
    showDesign(100, 0, 100, 100);
    const CrackPatternConfig design = cracks();
    control<SegmentedControl>(kCrackPatternMode).segment(1)->click();
    EXPECT_EQ(cracks().parameterMode, ParameterMode::formula);
    EXPECT_EQ(cracks().sourceDensity, 5000);
    EXPECT_EQ(cracks().seedCount, 50);
    EXPECT_DOUBLE_EQ(cracks().fovDegrees, 180);
    EXPECT_DOUBLE_EQ(cracks().maxTurnDegrees, 30);
    EXPECT_DOUBLE_EQ(cracks().branchProbability, 0.3);
    EXPECT_DOUBLE_EQ(cracks().branchDecay, 0.95);
    EXPECT_DOUBLE_EQ(cracks().branchAngleDegrees, 90);
    // Index 2 is a row that depends on the mode: sourceDensity in formula mode, and density again
    // after the undo. The rows therefore have to follow the configuration, not just the click.
    EXPECT_EQ(shownRows()[2], "sourceDensity");
    EXPECT_EQ(shownRows().back(), kCrackPatternVariation);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(cracks(), design);
    EXPECT_EQ(shownRows()[2], "density");
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(CrackPatternSectionTest, ATypeChoiceIsOneStepAndItsUndoRecordsNothing) {
    const CrackPatternConfig before = cracks();
    // Calling the signal emits it as a user's pick would. The enum's number serves as the item
    // index, so the entries must stand in enum order.
    control<QComboBox>(kCrackPatternType).activated(static_cast<int>(CrackPatternType::lichtenberg));
    EXPECT_EQ(cracks().type, CrackPatternType::lichtenberg);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(cracks(), before);
    // The type that undo brought back is no new edit: redo still has the choice, and nothing waits to be recorded.
    EXPECT_FALSE(editor.isEditing());
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_TRUE(undoManager.canRedo());
    undoManager.redo();
    EXPECT_EQ(cracks().type, CrackPatternType::lichtenberg);
}

TEST_F(CrackPatternSectionTest, AVariationDragIsOneStep) {
    const std::int64_t before = cracks().seed;
    ContinuousSlider& slider = control<ContinuousSlider>(kCrackPatternVariation);
    // Press and release bracket both moves, which makes them one undo step. The move to 100 leaves
    // no step of its own, and 12.5 is stored as 13.
    slider.setSliderDown(true);
    slider.onMove(100);
    slider.onMove(12.5);
    slider.setSliderDown(false);
    EXPECT_EQ(cracks().seed, 13);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(cracks().seed, before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(CrackPatternSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    // The choice above is just the table's answer; the cast proves that the widget really built is
    // this section.
    EXPECT_NE(dynamic_cast<CrackPatternPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
