/*
 * Types into and drags the rows of a Halton pattern, the count and the two bases, and reads back
 * what the layer stores. A base can be entered as any number, but what is stored has to be a prime
 * from a fixed list, and the count is held to a range. Undo checks confirm that an entry or a
 * whole drag makes one step and that an unchanged entry makes none.
 */
#include "Penloom/inspector/HaltonPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/model/KindEditorTable.h"
#include "Penloom/patterns/points/HaltonConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr std::string_view kCount = "Inspector.Pattern.countLabel";
constexpr std::string_view kBaseX = "Inspector.Pattern.haltonBaseXLabel";
constexpr std::string_view kBaseY = "Inspector.Pattern.haltonBaseYLabel";

class HaltonSectionTest : public test::DedicatedSectionFixture<HaltonPatternSection> {
protected:
    HaltonSectionTest() : DedicatedSectionFixture(PatternKind::halton) {}

    [[nodiscard]] const HaltonConfig& halton() const {
        return dynamic_cast<const HaltonConfig&>(*layer->body().pattern()->config);
    }
};

TEST_F(HaltonSectionTest, ShowsTheCountAndBothBases) {
    EXPECT_EQ(test::shownRowIds(section.rows()),
              (std::vector<std::string>{std::string(kCount), std::string(kBaseX), std::string(kBaseY)}));
}

TEST_F(HaltonSectionTest, ATypedBaseBecomesTheNearestPrime) {
    // A tie goes to the smaller prime: 4 is as near to 3 as to 5 and gives 3, 9 gives 7, and 26
    // gives 23. Otherwise the nearer one wins, so 10 gives 11 and 27 gives 29. Entries below 2
    // give 2, and 40 gives 29, the largest. Fractions count too: 2.4 gives 2 and 2.6 gives 3.
    const struct {
        QString typed;
        int stored;
    } cases[] = {{"4", 3}, {"9", 7},   {"10", 11}, {"26", 23}, {"27", 29}, {"1", 2},
                 {"0", 2}, {"2.4", 2}, {"2.6", 3}, {"40", 29}, {"13", 13}};
    for (const std::string_view row : {kBaseX, kBaseY})
        for (const auto& [typed, stored] : cases) {
            test::enter(section.rows(), row, typed);
            const int written = row == kBaseX ? halton().baseX : halton().baseY;
            EXPECT_EQ(written, stored) << row << " " << typed.toStdString();
        }
    // The bases are not kept apart.
    test::enter(section.rows(), kBaseX, "5");
    // Equal bases are accepted, so neither row may push the other to a different prime.
    test::enter(section.rows(), kBaseY, "5");
    EXPECT_EQ(halton().baseX, 5);
    EXPECT_EQ(halton().baseY, 5);
}

TEST_F(HaltonSectionTest, ATypedCountIsClampedInOneStep) {
    const int before = halton().count;
    // 5 is raised to the lower limit 10, and 2500 is cut to the upper limit 2000. Each entry is
    // its own step, so the first undo stops at 10 and the second returns to the start.
    test::enter(section.rows(), kCount, "5");
    EXPECT_EQ(halton().count, 10);
    test::enter(section.rows(), kCount, "2500");
    EXPECT_EQ(halton().count, 2000);
    undoManager.undo();
    EXPECT_EQ(halton().count, 10);
    undoManager.undo();
    EXPECT_EQ(halton().count, before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(HaltonSectionTest, ABaseDragWritesOnlyPrimesAndIsOneStep) {
    const HaltonConfig before = halton();
    ContinuousSlider& slider = test::rowControl<ContinuousSlider>(section.rows(), kBaseX);
    slider.setSliderDown(true);
    // 6, 8, 16 and 26 are not prime. The check runs after every move, so even a passing value in
    // mid-drag has to be stored as a prime.
    for (const double position : {2.0, 6.0, 8.0, 16.0, 26.0, 29.0}) {
        slider.onMove(position);
        EXPECT_NE(std::ranges::find(HaltonConfig::kPrimeBases, halton().baseX), HaltonConfig::kPrimeBases.end())
            << position;
    }
    slider.setSliderDown(false);
    EXPECT_EQ(halton().baseX, 29);
    EXPECT_FALSE(editor.isEditing());
    // Shown as written.
    EXPECT_EQ(test::rowControl<ParameterControl>(section.rows(), kBaseX).field().text(), "29");
    // One undo covers all six moves, since they fell between pressing and releasing the slider.
    undoManager.undo();
    EXPECT_EQ(halton(), before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(HaltonSectionTest, AnUnchangedEntryRecordsNothing) {
    // Two ways of changing nothing: typing the stored base again, and entering and leaving the
    // count field without typing. Neither may leave an undo step.
    test::enter(section.rows(), kBaseY, QString::number(halton().baseY));
    QLineEdit& field = test::rowControl<ParameterControl>(section.rows(), kCount).field();
    test::sendFocus(field, QEvent::FocusIn);
    test::sendFocus(field, QEvent::FocusOut);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(HaltonSectionTest, TheBodyEditorShowsTheSectionAboveTheElementSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<HaltonPatternSection*>(view.kindEditor()), nullptr);
    // For this kind the dedicated section does not displace the element section; both apply to the
    // layer.
    EXPECT_TRUE(KindEditorTable::showsElementSection(*layer));
}

}  // namespace
}  // namespace penloom
