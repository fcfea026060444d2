/*
 * Tests the truchet section's five rows, from typed and dragged values to the reset, against the
 * config stored in the layer. Starting states are set with show(), which stays out of the undo
 * history, while the edits under test go through the section's own widgets and are recorded. That
 * split lets expectOneStepBackTo demand that exactly one step exists after an edit. The last tests
 * cover layers with other bodies and the choice of this section by the body editor.
 */
#include "Penloom/inspector/TruchetPatternSection.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <gmock/gmock.h>

namespace penloom {
namespace {

// The tile type row is found under the id with the spiral name, so the ids must be taken as they
// stand and not derived from the constants' names.
constexpr std::string_view kTileType = "Inspector.Pattern.spiralTypeLabel";
constexpr std::string_view kGridSize = "Inspector.Pattern.truchetGridSizeLabel";
constexpr std::string_view kWidth = "Inspector.Pattern.truchetWidthLabel";
constexpr std::string_view kHeight = "Inspector.Pattern.truchetHeightLabel";
constexpr std::string_view kTruchetVariation = "Inspector.Pattern.truchetVariationLabel";

class TruchetSectionTest : public test::DedicatedSectionFixture<TruchetPatternSection> {
protected:
    TruchetSectionTest() : DedicatedSectionFixture(PatternKind::truchet) {}

    // Reads the config the layer holds now, and throws if the layer has another kind of pattern.
    // Take a copy to keep values across an edit.
    [[nodiscard]] const TruchetConfig& truchet() const {
        return dynamic_cast<const TruchetConfig&>(*layer->body().pattern()->config);
    }
    // Works on a copy and writes it through a temporary editor that has no undo manager. The
    // change reaches the layer and the section but adds no step, so a later canUndo() speaks for
    // the tested edit alone.
    void show(const std::function<void(TruchetConfig&)>& change) {
        auto config = std::make_shared<TruchetConfig>(truchet());
        change(*config);
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    /// Undoes one step, which must bring `before` back and leave nothing more to undo.
    void expectOneStepBackTo(const TruchetConfig& before) {
        // A drag or field edit left open would not have been recorded, so it is ruled out before
        // the undo.
        EXPECT_FALSE(editor.isEditing());
        ASSERT_TRUE(undoManager.canUndo());
        undoManager.undo();
        EXPECT_EQ(truchet(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(TruchetSectionTest, ShowsTheSameFiveRowsForEveryTileType) {
    for (const TruchetTileType type : platform::allCases<TruchetTileType>()) {
        show([type](TruchetConfig& config) { config.tileType = type; });
        EXPECT_THAT(test::shownRowIds(section.rows()), testing::ElementsAre(std::string(kTileType), std::string(kGridSize), std::string(kWidth),
                                            std::string(kHeight), std::string(kTruchetVariation)));
        // show() changes the config behind the picker, so a matching index means that the section
        // followed the document.
        EXPECT_EQ(test::rowControl<QComboBox>(section.rows(), kTileType).currentIndex(), static_cast<int>(type));
    }
}

TEST_F(TruchetSectionTest, TypedValuesAreClampedAndRoundedAndEachIsOneStep) {
    // Grid sizes are whole numbers held to 5 and 100, so 7.5 gives 8. The ratios have two decimals
    // and are held to 0.05 and 1. "0,333" is read with a decimal comma and gives 0.33, and 0.125,
    // an exact half, goes up to 0.13.
    const struct {
        std::string_view row;
        QString typed;
        double stored;
    } cases[] = {
        {kGridSize, "3", 5}, {kGridSize, "120", 100}, {kGridSize, "7.5", 8},   {kWidth, "0", 0.05},
        {kWidth, "2", 1},    {kWidth, "0,333", 0.33}, {kWidth, "0.125", 0.13}, {kHeight, "0.5", 0.5},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        // The baseline of 20, 0.7 and 0.7 equals none of the stored results, so each entry is a
        // real change that must record a step.
        show([](TruchetConfig& config) {
            config.gridSize = 20;
            config.widthRatio = 0.7;
            config.heightRatio = 0.7;
        });
        const TruchetConfig before = truchet();
        test::enter(section.rows(), entry.row, entry.typed);
        // The grid size is an integer and is converted, so that one comparison serves all three
        // rows.
        const double stored = entry.row == kGridSize ? static_cast<double>(truchet().gridSize)
                              : entry.row == kWidth  ? truchet().widthRatio
                                                     : truchet().heightRatio;
        EXPECT_DOUBLE_EQ(stored, entry.stored);
        expectOneStepBackTo(before);
    }
}

TEST_F(TruchetSectionTest, AHeightDragStoresRoundedValuesAndIsOneStep) {
    const TruchetConfig before = truchet();
    ContinuousSlider& slider = test::rowControl<ContinuousSlider>(section.rows(), kHeight);
    slider.setSliderDown(true);
    // The config follows the drag with rounded values, 0.333 as 0.33 and 0.6751 as 0.68. The edit
    // stays open until the release, which is why both moves disappear with one undo.
    slider.onMove(0.333);
    EXPECT_DOUBLE_EQ(truchet().heightRatio, 0.33);
    slider.onMove(0.6751);
    EXPECT_DOUBLE_EQ(truchet().heightRatio, 0.68);
    EXPECT_TRUE(editor.isEditing());
    slider.setSliderDown(false);
    expectOneStepBackTo(before);
}

TEST_F(TruchetSectionTest, ATileTypeChoiceIsOneStepOfItsOwn) {
    const TruchetConfig before = truchet();
    // The signal is emitted without moving the picker's index, so the index checked after the undo
    // depends on the section's own update.
    test::rowControl<QComboBox>(section.rows(), kTileType).activated(static_cast<int>(TruchetTileType::hexagonal));
    EXPECT_EQ(truchet().tileType, TruchetTileType::hexagonal);
    expectOneStepBackTo(before);
    // The type that undo brought back is shown, and nothing waits to be recorded.
    EXPECT_EQ(test::rowControl<QComboBox>(section.rows(), kTileType).currentIndex(), static_cast<int>(before.tileType));
    EXPECT_FALSE(editor.isEditing());
}

TEST_F(TruchetSectionTest, AVariationDragStoresTheRoundedSeedInOneStep) {
    const TruchetConfig before = truchet();
    ContinuousSlider& slider = test::rowControl<ContinuousSlider>(section.rows(), kTruchetVariation);
    slider.setSliderDown(true);
    // The second move replaces the first, and 2.5 is stored as 3, where rounding to the even
    // neighbour would give 2. The intermediate 100 must not become a step of its own.
    slider.onMove(100);
    slider.onMove(2.5);
    slider.setSliderDown(false);
    EXPECT_EQ(truchet().seed, 3);
    expectOneStepBackTo(before);
}

TEST_F(TruchetSectionTest, WritesKeepTheOrientationFilter) {
    // The filter has no row in this section, so an edit has to carry it over from the old config.
    // It is tried both unset and as 1, and after a typed value as well as a picker choice.
    for (const std::optional<std::int64_t> filter : {std::optional<std::int64_t>(), std::optional<std::int64_t>(1)}) {
        show([filter](TruchetConfig& config) { config.orientationFilter = filter; });
        test::enter(section.rows(), kGridSize, "30");
        test::rowControl<QComboBox>(section.rows(), kTileType).activated(static_cast<int>(TruchetTileType::triangle));
        EXPECT_EQ(truchet().gridSize, 30);
        EXPECT_EQ(truchet().orientationFilter, filter);
    }
}

TEST_F(TruchetSectionTest, ResetKeepsTheChosenTileType) {
    test::rowControl<QComboBox>(section.rows(), kTileType).activated(static_cast<int>(TruchetTileType::triangle));
    test::enter(section.rows(), kGridSize, "77");
    section.header().resetButton()->click();
    // The expected values come from a fresh preset and not from the edited layer. The preset body
    // is a temporary that ends with this statement, so the config is copied by value.
    TruchetConfig expected =
        dynamic_cast<const TruchetConfig&>(*LayerBody::preset(PatternKind::truchet).pattern()->config);
    expected.tileType = TruchetTileType::triangle;
    EXPECT_EQ(truchet(), expected);
    // The field must show the preset's grid size again as a plain whole number, not the 77 typed
    // before.
    EXPECT_EQ(test::rowControl<ParameterControl>(section.rows(), kGridSize).field().text().toStdString(),
              std::to_string(expected.gridSize));
}

TEST_F(TruchetSectionTest, ShowsNothingForOtherBodies) {
    TruchetPatternSection text{document->model().layers[1], editor, random};
    EXPECT_FALSE(text.isShowingContent());
    // The first check builds a section on a layer that has another body. Here the fixture's
    // existing section must empty itself when its own layer switches to another pattern kind.
    DocumentEditor(document, nullptr).selectPattern(layer, PatternKind::maze, 0);
    EXPECT_FALSE(section.isShowingContent());
}

TEST_F(TruchetSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    // A null result would mean that the editor built some other section, or none, for this pattern
    // kind.
    EXPECT_NE(dynamic_cast<TruchetPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
