/*
 * Checks the moiré section by choosing types, typing numbers and dragging sliders, then reading
 * the config back from the layer. The shared fixture supplies the layer, editor, undo manager and
 * section for a moiré pattern. Typed and dragged numbers go through the same kind of rounding, to
 * the step of each row's format. The tests loop over one document, so each pass starts from what
 * the last one stored.
 */
#include "Penloom/inspector/MoirePatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/multiline/MoireConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr std::string_view kMoireType = "Inspector.Pattern.spiralTypeLabel";
constexpr std::string_view kMoireLines = "Inspector.Pattern.linesLabel";
constexpr std::string_view kSpacing = "Inspector.Pattern.moireSpacingLabel";
constexpr std::string_view kRotation = "Inspector.Pattern.moireRotationLabel";
constexpr std::string_view kOffset = "Inspector.Pattern.moireOffsetLabel";

class MoireSectionTest : public test::DedicatedSectionFixture<MoirePatternSection> {
protected:
    MoireSectionTest() : DedicatedSectionFixture(PatternKind::moire) {}

    // Read it again after each edit, or copy it to keep an earlier state; the cast throws if the
    // layer's pattern is of another kind.
    [[nodiscard]] const MoireConfig& moire() const {
        return dynamic_cast<const MoireConfig&>(*layer->body().pattern()->config);
    }
    /// The stored value of a number row.
    [[nodiscard]] double value(std::string_view row) const {
        if (row == kMoireLines)
            return static_cast<double>(moire().lineCount);
        if (row == kSpacing)
            return moire().spacing;
        return row == kRotation ? moire().rotation : moire().offset;
    }
    [[nodiscard]] QComboBox& typeMenu() const { return test::rowControl<QComboBox>(section.rows(), kMoireType); }
};

TEST_F(MoireSectionTest, EveryTypeShowsAllRowsAndListsTheTypesInOrder) {
    const std::vector<std::string> all = {std::string(kMoireType), std::string(kMoireLines), std::string(kSpacing),
                                          std::string(kRotation), std::string(kOffset)};
    // The enum values match the menu places, so the same number serves as choice, stored type and
    // current index.
    for (const int type : {3, 0, 2, 1}) {
        const MoireConfig before = moire();
        // The signal alone does not move the menu's current index, so the index checked below
        // shows that the menu follows the document.
        typeMenu().activated(type);
        EXPECT_EQ(static_cast<int>(moire().patternType), type);
        // The numbers stay as they are.
        MoireConfig expected = before;
        // Only the type is taken from the new config; the comparison then fails if any other field
        // has changed.
        expected.patternType = moire().patternType;
        EXPECT_EQ(moire(), expected);
        EXPECT_EQ(test::shownRowIds(section.rows()), all);
        ASSERT_EQ(typeMenu().count(), 4);
        EXPECT_EQ(typeMenu().currentIndex(), type);
        EXPECT_EQ(typeMenu().itemText(0).toStdString(), displayName(MoirePatternType::lines));
        EXPECT_EQ(typeMenu().itemText(2).toStdString(), displayName(MoirePatternType::radial));
        EXPECT_EQ(typeMenu().itemText(3).toStdString(), displayName(MoirePatternType::grid));
    }
}

TEST_F(MoireSectionTest, AChoiceOfTypeIsOneStep) {
    const MoireConfig before = moire();
    typeMenu().activated(static_cast<int>(MoirePatternType::radial));
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(moire(), before);
    // The menu returns to the old type by itself; that update must not count as a choice, or it
    // would record a new step and lose the redo.
    EXPECT_EQ(typeMenu().currentIndex(), static_cast<int>(before.patternType));
    // Showing the undone type records nothing.
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_TRUE(undoManager.canRedo());
}

TEST_F(MoireSectionTest, TypedValuesAreClampedAndRounded) {
    // Values outside the range go to its nearer end, as 1500 lines become 1000. Others are rounded
    // to the row's step: 2.5 lines give 3 and a rotation of 45.678 gives 45.68. A degree sign in
    // the text is accepted.
    const struct {
        std::string_view row;
        QString typed;
        double stored;
    } cases[] = {
        {kMoireLines, "1", 2},  {kMoireLines, "1500", 1000}, {kMoireLines, "2.5", 3}, {kRotation, "45.678", 45.68},
        {kRotation, "30°", 30}, {kRotation, "200", 180},     {kOffset, "-5", 0},      {kOffset, "12.34", 12.3},
        {kSpacing, "0.75", 1},  {kSpacing, "60", 50},
    };
    for (const auto& entry : cases) {
        test::enter(section.rows(), entry.row, entry.typed);
        const double stored = value(entry.row);
        EXPECT_DOUBLE_EQ(stored, entry.stored) << entry.row << " " << entry.typed.toStdString();
    }
    // The last rotation entered was 200, now held at the limit and shown with two decimals and its
    // sign.
    EXPECT_EQ(test::rowControl<ParameterControl>(section.rows(), kRotation).field().text(), "180.00°");
}

TEST_F(MoireSectionTest, SlidersWriteTheStepsOfTheirFormatAndADragIsOneStep) {
    // Spacing and offset keep one decimal, rotation two and lines none, so 12.3456 is stored as
    // 12.35 and 99.5 as 100.
    const struct {
        std::string_view row;
        double position;
        double stored;
    } cases[] = {
        {kSpacing, 7.345, 7.3},
        {kOffset, 33.36, 33.4},
        {kRotation, 12.3456, 12.35},
        {kMoireLines, 99.5, 100},
    };
    for (const auto& entry : cases) {
        const MoireConfig before = moire();
        ContinuousSlider& slider = test::rowControl<ContinuousSlider>(section.rows(), entry.row);
        slider.setSliderDown(true);
        // A first motion halfway makes the undo check meaningful: if each motion were a step, one
        // undo would stop at this value and not at the one before the drag.
        slider.onMove(entry.position / 2);
        slider.onMove(entry.position);
        slider.setSliderDown(false);
        const double stored = value(entry.row);
        EXPECT_DOUBLE_EQ(stored, entry.stored) << entry.row;
        EXPECT_FALSE(editor.isEditing());
        undoManager.undo();
        EXPECT_EQ(moire(), before) << entry.row;
        // Puts the value back, so the next row is dragged with this one already changed, and its
        // undo must leave this one alone.
        undoManager.redo();
    }
}

TEST_F(MoireSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    // No selection is passed here, and the dedicated section is still shown.
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<MoirePatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
