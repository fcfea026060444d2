/*
 * Drives the inspector rows of a field grid pattern by typing, picking, clicking and dragging,
 * then compares the configuration stored in the layer with the expected one. Set-up goes through a
 * temporary DocumentEditor without an undo manager, so the fixture's undo history holds just what
 * the section recorded. The single-step checks undo once, compare with a copy taken before the
 * edit, and require the history to be empty again. They therefore need an empty history at the
 * start of the edit.
 */
#include "Penloom/inspector/FieldGridPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/MinMaxParameterControl.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/FieldGridConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr std::string_view kFieldGridNoise = "Inspector.Pattern.fieldGridTypeLabel";
constexpr std::string_view kElement = "Inspector.Pattern.elementShapeLabel";
constexpr std::string_view kRotate = "Inspector.Pattern.fieldGridRotateLabel";
constexpr std::string_view kFieldGridColumns = "Inspector.Pattern.fieldGridColumnsLabel";
constexpr std::string_view kFieldGridRows = "Inspector.Pattern.fieldGridRowsLabel";
constexpr std::string_view kFieldGridFrequency = "Inspector.Pattern.fieldGridFrequencyLabel";
constexpr std::string_view kFieldGridOctaves = "Inspector.Pattern.fieldGridOctavesLabel";
// One row holds both sizes, although its id speaks of the minimum; it is looked up as a
// MinMaxParameterControl with a field for each.
constexpr std::string_view kSize = "Inspector.Pattern.fieldGridMinSizeLabel";
constexpr std::string_view kFieldGridVariation = "Inspector.Pattern.truchetVariationLabel";

class FieldGridSectionTest : public test::DedicatedSectionFixture<FieldGridPatternSection> {
protected:
    FieldGridSectionTest() : DedicatedSectionFixture(PatternKind::fieldGrid) {}

    // Looks the configuration up through the layer on every call. Tests that compare across an
    // edit copy the result first, because the layer may hold another object afterwards. The cast
    // to a reference throws std::bad_cast if the layer holds another kind of configuration.
    [[nodiscard]] const FieldGridConfig& grid() const {
        return dynamic_cast<const FieldGridConfig&>(*layer->body().pattern()->config);
    }
    // Edits a copy of the current configuration and hands that over, so fields not named here keep
    // their values. The null undo manager keeps the change out of the history that
    // expectOneStepBackTo examines.
    void show(NoiseStyle noise, ElementShape element, bool rotate) {
        auto config = std::make_shared<FieldGridConfig>(grid());
        config->noiseStyle = noise;
        config->element = element;
        config->rotate = rotate;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    // Takes a minimum above the maximum too, since it goes round the rows and their limits.
    void showSizes(double minSize, double maxSize) {
        auto config = std::make_shared<FieldGridConfig>(grid());
        config->minSize = minSize;
        config->maxSize = maxSize;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    template <typename Control>
    [[nodiscard]] Control& control(std::string_view id) const {
        return test::rowControl<Control>(section.rows(), id);
    }
    // Call it last for an edit: it undoes that edit and leaves the layer at `before`. It fails if
    // the edit is still open, if it recorded nothing, or if it recorded more than one step.
    void expectOneStepBackTo(const FieldGridConfig& before) {
        EXPECT_FALSE(editor.isEditing());
        EXPECT_EQ(undoManager.undoActionName(), SectionFrame::kActionKey);
        undoManager.undo();
        EXPECT_EQ(grid(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(FieldGridSectionTest, TheRotateAndOctaveRowsFollowTheElementAndTheNoise) {
    // The comparison covers order as well as presence, and the dividers count as rows with ids of
    // their own.
    const std::vector<std::string> all = {std::string(kFieldGridNoise),
                                          std::string(kElement),
                                          std::string(kRotate),
                                          std::string(kFieldGridColumns),
                                          std::string(kFieldGridRows),
                                          "gridDivider",
                                          std::string(kFieldGridFrequency),
                                          std::string(kFieldGridOctaves),
                                          "sizeDivider",
                                          std::string(kSize),
                                          std::string(kFieldGridVariation)};
    show(NoiseStyle::perlin, ElementShape::square, true);
    EXPECT_EQ(test::shownRowIds(section.rows()), all);
    // `rotate` is still true here, yet its row must go: the stored flag alone does not keep the
    // row on show.
    show(NoiseStyle::worley, ElementShape::circle, true);
    std::vector<std::string> fewer = all;
    std::erase(fewer, std::string(kRotate));
    std::erase(fewer, std::string(kFieldGridOctaves));
    EXPECT_EQ(test::shownRowIds(section.rows()), fewer);
    EXPECT_EQ(control<QComboBox>(kFieldGridNoise).count(), 4);
    EXPECT_EQ(control<QComboBox>(kElement).itemText(6).toStdString(), displayName(ElementShape::line));
}

TEST_F(FieldGridSectionTest, PickersAndTheToggleChangeOnlyTheirFieldInOneStepEach) {
    show(NoiseStyle::worley, ElementShape::circle, true);
    const FieldGridConfig start = grid();

    // Qt emits activated only for a choice by the user, so the test raises the signal itself;
    // setCurrentIndex would not. The index passed is the enum's value, which requires the picker
    // to list the shapes in enum order.
    control<QComboBox>(kElement).activated(static_cast<int>(ElementShape::square));
    FieldGridConfig expected = start;
    expected.element = ElementShape::square;
    EXPECT_EQ(grid(), expected);
    // The flag stayed true while the circle was chosen, so the row returns checked.
    EXPECT_TRUE(control<QCheckBox>(kRotate).isChecked());
    const FieldGridConfig square = grid();

    control<QComboBox>(kFieldGridNoise).activated(static_cast<int>(NoiseStyle::billow));
    expected.noiseStyle = NoiseStyle::billow;
    EXPECT_EQ(grid(), expected);
    // The octave count survives worley noise untouched and is what the row shows once billow is
    // picked.
    EXPECT_EQ(control<ParameterControl>(kFieldGridOctaves).text().toInt(), start.octaves);
    const FieldGridConfig billow = grid();

    control<QCheckBox>(kRotate).click();
    expected.rotate = false;
    EXPECT_EQ(grid(), expected);
    EXPECT_FALSE(editor.isEditing());
    // Three edits need three undos: the first returns to `billow`, the second to `square`, and the
    // helper takes the third and finds the history empty.
    undoManager.undo();
    EXPECT_EQ(grid(), billow);
    undoManager.undo();
    EXPECT_EQ(grid(), square);
    expectOneStepBackTo(start);
}

TEST_F(FieldGridSectionTest, TypedNumbersAreClampedAndRounded) {
    // The cases show the limits: columns stay within 2 to 100, rows start at 2, frequency starts
    // at 0.2 and octaves end at 6. Within the limits, 7.5 columns become 8 and a frequency of
    // 3.14159 is kept to tenths as 3.1.
    const struct {
        std::string_view row;
        QString typed;
        double stored;
    } cases[] = {
        {kFieldGridColumns, "150", 100}, {kFieldGridColumns, "1", 2},        {kFieldGridColumns, "7.5", 8},
        {kFieldGridRows, "0", 2},        {kFieldGridFrequency, "0.05", 0.2}, {kFieldGridFrequency, "3.14159", 3.1},
        {kFieldGridOctaves, "9", 6},
    };
    const auto value = [this](std::string_view row) {
        if (row == kFieldGridColumns)
            return static_cast<double>(grid().columns);
        if (row == kFieldGridRows)
            return static_cast<double>(grid().rows);
        if (row == kFieldGridOctaves)
            return static_cast<double>(grid().octaves);
        return grid().frequency;
    };
    // Perlin noise keeps the octaves row on show for the last case. Setting this once is enough,
    // because the undo at the end of each case returns to it.
    show(NoiseStyle::perlin, ElementShape::square, false);
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.row) + " " + entry.typed.toStdString());
        const FieldGridConfig before = grid();
        test::enter(control<ParameterControl>(entry.row), entry.typed);
        // The comparison is exact, so a frequency has to be stored as the very double written 3.1,
        // not one merely close to it.
        EXPECT_EQ(value(entry.row), entry.stored);
        expectOneStepBackTo(before);
    }
}

TEST_F(FieldGridSectionTest, TheFrequencySliderWritesTenths) {
    const FieldGridConfig before = grid();
    // 0.2 + 7.8 × 0.4321 = 3.57, kept to tenths.
    test::drag(control<ParameterControl>(kFieldGridFrequency).slider(), {1000, 4321});
    EXPECT_EQ(grid().frequency, 3.6);
    expectOneStepBackTo(before);
}

TEST_F(FieldGridSectionTest, TheSizesNeverCross) {
    // A typed size stops at its partner or at the ends of 0 to 1. With 0.3 and 0.4 stored, a
    // minimum of 0.70 stops at 0.4 and a maximum of 0.10 at 0.3, while a maximum of 1.5 becomes 1
    // and a minimum of -0.2 becomes 0.
    const struct {
        double minSize, maxSize;
        bool typesMinimum;
        QString typed;
        double stored;
    } cases[] = {
        {0.3, 0.4, true, "0.70", 0.4},
        {0.3, 0.4, false, "0.10", 0.3},
        {0.3, 0.4, false, "1.5", 1},
        {0.3, 0.4, true, "-0.2", 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        showSizes(entry.minSize, entry.maxSize);
        const FieldGridConfig before = grid();
        auto& pair = control<MinMaxParameterControl>(kSize);
        test::enter(entry.typesMinimum ? *pair.minRow() : *pair.maxRow(), entry.typed);
        // The conditional below yields the field itself, not a copy, so the assignment changes the
        // one size that was typed. Comparing whole configurations then also proves that the
        // partner did not move.
        FieldGridConfig expected = before;
        (entry.typesMinimum ? expected.minSize : expected.maxSize) = entry.stored;
        EXPECT_EQ(grid(), expected);
        // The helper needs a recorded step to undo, so it runs only when the entry changed
        // something. Either way the history must end up empty before the next case.
        if (grid() != before)
            expectOneStepBackTo(before);
        EXPECT_FALSE(undoManager.canUndo());
    }
}

TEST_F(FieldGridSectionTest, ACrossedStoredPairIsShownClampedAndKept) {
    // Each field is held to the other's stored value: the minimum 0.8 is cut to 0.2, and the
    // maximum 0.2 is raised to 0.8. That is for display alone; the layer keeps the crossed pair
    // and no undo step appears.
    showSizes(0.8, 0.2);
    auto& pair = control<MinMaxParameterControl>(kSize);
    EXPECT_EQ(pair.minRow()->text(), "0.20");
    EXPECT_EQ(pair.maxRow()->text(), "0.80");
    EXPECT_EQ(grid().minSize, 0.8);
    EXPECT_EQ(grid().maxSize, 0.2);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(FieldGridSectionTest, TheVariationDragIsOneStep) {
    const FieldGridConfig before = grid();
    // Two positions are passed in one drag, yet a single undo has to take the whole drag back.
    test::drag(control<ContinuousSlider>(kFieldGridVariation), {10, 20});
    EXPECT_NE(grid().seed, before.seed);
    expectOneStepBackTo(before);
}

TEST_F(FieldGridSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    // This view is separate from the fixture's section: given only the layer, it has to choose the
    // dedicated section itself. The cast below gives null for any other editor type.
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<FieldGridPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
