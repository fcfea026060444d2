/*
 * Drives the warped grid section of the inspector through its own widgets and reads the outcome
 * back from the layer's stored configuration. `show` puts a known state in place through an editor
 * without an undo manager, so the undo stack is still empty when a test acts. A test then emits a
 * menu signal, types into a row or drags a slider, looks at `grid()` and at which rows are shown,
 * and passes the earlier configuration to `expectOneStepBackTo`. The last two tests cover layers
 * of another kind and the choice of this section by the body editor.
 */
#include "Penloom/inspector/WarpedGridPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/WarpedGridConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

using enum WarpedGridType;

constexpr std::string_view kWarpedGridType = "Inspector.Pattern.warpedGridTypeLabel";
constexpr std::string_view kWarpedGridNoise = "Inspector.Pattern.warpedGridNoiseStyleLabel";
constexpr std::string_view kWarpedGridCells = "Inspector.Pattern.warpedGridCellCountLabel";
constexpr std::string_view kWeave = "Inspector.Pattern.warpedGridWeaveKindLabel";
constexpr std::string_view kWarpedGridGap = "Inspector.Pattern.warpedGridGapRatioLabel";
constexpr std::string_view kWarpedGridOctaves = "Inspector.Pattern.warpedGridOctavesLabel";
constexpr std::string_view kWarpedGridSmooth = "Inspector.Pattern.warpedGridSmoothLinesLabel";
constexpr std::string_view kWarpedGridFalloff = "Inspector.Pattern.warpedGridFalloffTypeLabel";
constexpr std::string_view kOuter = "Inspector.Pattern.warpedGridFalloffOuterLabel";
constexpr std::string_view kWarpedGridAngle = "Inspector.Pattern.warpedGridFalloffAngleLabel";
// This id is not particular to warped grids: the wavy lines tests find their variation row under
// the same one.
constexpr std::string_view kWarpedGridVariation = "Inspector.Pattern.truchetVariationLabel";

class WarpedGridSectionTest : public test::DedicatedSectionFixture<WarpedGridPatternSection> {
protected:
    WarpedGridSectionTest() : DedicatedSectionFixture(PatternKind::warpedGrid) {}

    // The reference leads into the configuration the layer holds at this moment. Tests that need
    // the state before an edit therefore copy it by value. The cast throws if the layer carries
    // another kind of pattern.
    [[nodiscard]] const WarpedGridConfig& grid() const {
        return dynamic_cast<const WarpedGridConfig&>(*layer->body().pattern()->config);
    }
    // Fields not set here keep their present values, since the new configuration starts as a copy
    // of the stored one. The weave is put back to solid, the state in which the gap row is hidden.
    void show(WarpedGridType type, NoiseStyle noise, FalloffType falloff = FalloffType::uniform) {
        auto config = std::make_shared<WarpedGridConfig>(grid());
        config->type = type;
        config->noiseStyle = noise;
        config->falloff = falloff;
        config->weaveKind = WarpedGridWeaveKind::solid;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    [[nodiscard]] QComboBox& menu(std::string_view id) const { return test::rowControl<QComboBox>(section.rows(), id); }
    [[nodiscard]] bool isShown(std::string_view id) const { return !section.rows().row(id)->isHidden(); }
    // Must start from an empty undo stack: the final check that nothing is left to undo is what
    // proves that the edit made exactly one step. A failed ASSERT leaves just this helper, not the
    // calling test.
    void expectOneStepBackTo(const WarpedGridConfig& before) {
        EXPECT_FALSE(editor.isEditing());
        ASSERT_TRUE(undoManager.canUndo());
        undoManager.undo();
        EXPECT_EQ(grid(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(WarpedGridSectionTest, ChoosingContourReplacesWorleyInTheSameStep) {
    show(square, NoiseStyle::worley);
    const WarpedGridConfig before = grid();
    EXPECT_FALSE(isShown(kWarpedGridOctaves));
    // Calling `activated` emits the signal of a user's choice without moving the combo box's own
    // index. Whatever the menus show afterwards comes from the section refreshing them.
    menu(kWarpedGridType).activated(static_cast<int>(contour));
    EXPECT_EQ(grid().type, contour);
    EXPECT_EQ(grid().noiseStyle, NoiseStyle::perlin);
    // Contour offers three noise styles where square offers four. Worley is the one missing, so
    // the stored style has to change together with the type.
    EXPECT_EQ(menu(kWarpedGridNoise).count(), 3);
    EXPECT_EQ(menu(kWarpedGridNoise).currentText().toStdString(), displayName(NoiseStyle::perlin));
    EXPECT_TRUE(isShown(kWarpedGridOctaves));
    EXPECT_FALSE(isShown(kWeave));
    expectOneStepBackTo(before);
    EXPECT_EQ(menu(kWarpedGridNoise).count(), 4);
    EXPECT_EQ(menu(kWarpedGridNoise).currentIndex(), static_cast<int>(NoiseStyle::worley));
}

TEST_F(WarpedGridSectionTest, AStoredContourWithWorleyIsShownAsItIs) {
    show(contour, NoiseStyle::worley);
    const WarpedGridConfig before = grid();
    // A section built on this stored pair must cope with a style its three-entry menu lacks.
    // Building it may not write a replacement, so the configuration and the undo stack are both
    // checked.
    WarpedGridPatternSection fresh{layer, editor, random};
    EXPECT_EQ(test::rowControl<QComboBox>(fresh.rows(), kWarpedGridNoise).count(), 3);
    EXPECT_TRUE(fresh.rows().row(kWarpedGridOctaves)->isHidden());
    EXPECT_EQ(grid(), before);
    EXPECT_FALSE(editor.isEditing());
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(WarpedGridSectionTest, TheNoiseMenuOfContourSelectsByItsOwnPositions) {
    show(contour, NoiseStyle::perlin);
    // The 2 is a position in the shorter contour menu, not an enum value cast to an index as in
    // the other tests.
    menu(kWarpedGridNoise).activated(2);
    EXPECT_EQ(grid().noiseStyle, NoiseStyle::billow);
    EXPECT_EQ(menu(kWarpedGridNoise).currentIndex(), 2);
}

TEST_F(WarpedGridSectionTest, PickersAndTogglesAreOneStepEach) {
    show(square, NoiseStyle::perlin);
    const WarpedGridConfig before = grid();
    menu(kWeave).activated(static_cast<int>(WarpedGridWeaveKind::plain));
    EXPECT_EQ(grid().weaveKind, WarpedGridWeaveKind::plain);
    EXPECT_TRUE(isShown(kWarpedGridGap));
    expectOneStepBackTo(before);
    // The undo restores the solid weave, and the gap row has to disappear with it.
    EXPECT_FALSE(isShown(kWarpedGridGap));

    test::rowControl<QCheckBox>(section.rows(), kWarpedGridSmooth).click();
    EXPECT_EQ(grid().smoothLines, !before.smoothLines);
    expectOneStepBackTo(before);

    menu(kWarpedGridFalloff).activated(static_cast<int>(FalloffType::linear));
    EXPECT_TRUE(isShown(kWarpedGridAngle));
    EXPECT_FALSE(isShown(kOuter));
    expectOneStepBackTo(before);
}

TEST_F(WarpedGridSectionTest, TypedValuesAreClampedToTheirRows) {
    show(square, NoiseStyle::perlin, FalloffType::radial);
    // Input outside a row's range is stored as the nearest limit: 500 becomes 200 cells and 0.01
    // becomes a radius of 0.05. The angle is rounded to one decimal, so 12.34 is stored as 12.3.
    test::enter(section.rows(), kWarpedGridCells, "500");
    EXPECT_EQ(grid().cellCount, 200);
    test::enter(section.rows(), kOuter, "0.01");
    EXPECT_DOUBLE_EQ(grid().falloffOuterRadius, 0.05);
    show(square, NoiseStyle::perlin, FalloffType::linear);
    test::enter(section.rows(), kWarpedGridAngle, "12.34");
    EXPECT_DOUBLE_EQ(grid().falloffAngle, 12.3);
    EXPECT_EQ(test::rowControl<ParameterControl>(section.rows(), kWarpedGridAngle).field().text(), QString("12.3°"));
}

TEST_F(WarpedGridSectionTest, AVariationDragStoresTheRoundedSeedInOneStep) {
    // The two positions lie on either side of the rounding limit: 41.5 gives 42 and 41.49 gives
    // 41. Press and release enclose the move, so the drag is over when the single step is checked.
    for (const auto& [position, seed] : {std::pair{41.5, 42}, {41.49, 41}}) {
        const WarpedGridConfig before = grid();
        ContinuousSlider& slider = test::rowControl<ContinuousSlider>(section.rows(), kWarpedGridVariation);
        slider.setSliderDown(true);
        slider.onMove(position);
        slider.setSliderDown(false);
        EXPECT_EQ(grid().seed, seed);
        expectOneStepBackTo(before);
    }
}

TEST_F(WarpedGridSectionTest, ShowsNothingForOtherBodies) {
    WarpedGridPatternSection text{document->model().layers[1], editor, random};
    EXPECT_FALSE(text.isShowingContent());
    // The section already exists here, so it has to notice that its layer has changed kind and
    // empty itself.
    DocumentEditor(document, nullptr).selectPattern(layer, PatternKind::disorderedGrid, 0);
    EXPECT_FALSE(section.isShowingContent());
}

TEST_F(WarpedGridSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<WarpedGridPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
