/*
 * Types into and drags the rows of a SparklePatternSection, then compares the layer's config with
 * the expected values. Each edit must land within the row's limits, as one undo step that restores
 * the earlier config in full. Setup changes bypass the undo manager, since the step checks count
 * on a history that is empty before the edit.
 */
#include "Penloom/inspector/SparklePatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/MinMaxParameterControl.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

constexpr std::string_view kSparkleColumns = "Inspector.Pattern.sparkleColumnsLabel";
constexpr std::string_view kSparkleRows = "Inspector.Pattern.sparkleRowsLabel";
constexpr std::string_view kSparkleDensity = "Inspector.Pattern.sparkleDensityLabel";
constexpr std::string_view kSparkleGap = "Inspector.Pattern.sparkleGapLabel";
// Both ends of the points pair share one row, found under the key of the lower end.
constexpr std::string_view kPoints = "Inspector.Pattern.sparklePointsMinLabel";
constexpr std::string_view kSharpness = "Inspector.Pattern.sparkleSharpnessLabel";
constexpr std::string_view kSparkleRings = "Inspector.Pattern.concentricRingsLabel";
constexpr std::string_view kSparkleSizeVariation = "Inspector.Pattern.sparkleSizeVariationLabel";
// The sparkle's seed is edited by the row with this key, which the subdivision section uses for
// its seed too.
constexpr std::string_view kSparkleVariation = "Inspector.Pattern.truchetVariationLabel";

// The base fixture supplies the document, layer, editor, undo manager and random source, and a
// section already built on the given kind.
class SparkleSectionTest : public test::DedicatedSectionFixture<SparklePatternSection> {
protected:
    SparkleSectionTest() : DedicatedSectionFixture(PatternKind::sparkle) {}

    // Refers to the current config, so a test copies it before an edit if it has to compare later.
    [[nodiscard]] const SparkleConfig& sparkle() const {
        return dynamic_cast<const SparkleConfig&>(*layer->body().pattern()->config);
    }
    // Uses a temporary editor with no undo manager: the change reaches the section but records no
    // step that expectOneStepBackTo() would find left over.
    void setPoints(int min, int max) {
        auto config = std::make_shared<SparkleConfig>(sparkle());
        config->pointsMin = min;
        config->pointsMax = max;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    [[nodiscard]] MinMaxParameterControl& points() const {
        return test::rowControl<MinMaxParameterControl>(section.rows(), kPoints);
    }
    /// Undoes the one step that the last edit recorded and checks that it brought `before` back.
    void expectOneStepBackTo(const SparkleConfig& before) {
        // Checked before the undo, as an edit still open would mean that the gesture never ended.
        // The failed ASSERT below leaves this helper but not the test that called it.
        EXPECT_FALSE(editor.isEditing());
        ASSERT_TRUE(undoManager.canUndo());
        undoManager.undo();
        EXPECT_EQ(sparkle(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(SparkleSectionTest, ShowsAllRowsInOrder) {
    // The divider is matched as a row with an id of its own, so its place in the order is checked
    // as well.
    EXPECT_THAT(test::shownRowIds(section.rows()),
                testing::ElementsAre(kSparkleColumns, kSparkleRows, kSparkleDensity, kSparkleGap, "divider", kPoints,
                                     kSharpness, kSparkleRings, kSparkleSizeVariation, kSparkleVariation));
}

TEST_F(SparkleSectionTest, ShowsNothingForAnotherBody) {
    SparklePatternSection other(document->model().layers[1], editor, random);
    EXPECT_FALSE(other.isShowingContent());
}

TEST_F(SparkleSectionTest, TypedNumbersAreHeldToTheirRowsAndEachIsOneStep) {
    // The accessor returns a double so that whole-number and fractional fields fit one table.
    // Typed input is held to the row's range and precision: 75 columns become 60, 2.6 rows round
    // to 3, and a sharpness of 0.123 is stored as 0.12.
    const struct {
        std::string_view row;
        QString typed;
        double stored;
        std::function<double(const SparkleConfig&)> field;
    } cases[] = {
        {kSparkleColumns, "0", 1, [](const SparkleConfig& c) { return c.columns; }},
        {kSparkleColumns, "75", 60, [](const SparkleConfig& c) { return c.columns; }},
        {kSparkleRows, "2.6", 3, [](const SparkleConfig& c) { return c.rows; }},
        {kSparkleDensity, "0.02", 0.1, [](const SparkleConfig& c) { return c.density; }},
        {kSparkleGap, "1.5", 1, [](const SparkleConfig& c) { return c.gap; }},
        {kSharpness, "0.123", 0.12, [](const SparkleConfig& c) { return c.sharpness; }},
        {kSparkleRings, "0", 0, [](const SparkleConfig& c) { return c.rings; }},
        {kSparkleRings, "9", 8, [](const SparkleConfig& c) { return c.rings; }},
        {kSparkleSizeVariation, "-1", 0, [](const SparkleConfig& c) { return c.sizeVariation; }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.row) + " " + entry.typed.toStdString());
        // A copy, because the reference from sparkle() may not outlast the edit.
        const SparkleConfig before = sparkle();
        test::enter(section.rows(), entry.row, entry.typed);
        EXPECT_DOUBLE_EQ(entry.field(sparkle()), entry.stored);
        // Input that ends up as the value already stored records nothing to undo. When something
        // did change, the undo also gives the next entry the same starting config.
        if (sparkle() != before)
            expectOneStepBackTo(before);
    }
}

TEST_F(SparkleSectionTest, ThePointsPairStaysOrderedAndWritesOneEndAtATime) {
    // With 5 and 6, each end's range stops at the other end: the lower runs from 3 to 6, the upper
    // from 5 to 8.
    setPoints(5, 6);
    EXPECT_EQ(points().minRow()->slider().range(), (platform::ClosedRange<double>{3, 6}));
    EXPECT_EQ(points().maxRow()->slider().range(), (platform::ClosedRange<double>{5, 8}));

    // The 8 exceeds the current upper end, so it is cut to 6 and does not push that end up.
    test::enter(*points().minRow(), "8");
    EXPECT_EQ(sparkle().pointsMin, 6);
    EXPECT_EQ(sparkle().pointsMax, 6);
    undoManager.undo();
    // In the same way the 3 is raised to the lower end, 5. The undo before this has put the pair
    // back to 5 and 6.
    test::enter(*points().maxRow(), "3");
    EXPECT_EQ(sparkle().pointsMin, 5);
    EXPECT_EQ(sparkle().pointsMax, 5);
    // Rebuilds the state before the second entry from the present one: just the upper end was
    // written, so setting it to 6 again must give the full earlier config.
    SparkleConfig before = sparkle();
    before.pointsMax = 6;
    expectOneStepBackTo(before);
}

TEST_F(SparkleSectionTest, TheVariationSliderRoundsHalvesAwayFromZeroInOneStep) {
    const SparkleConfig before = sparkle();
    auto& slider = test::rowControl<ContinuousSlider>(section.rows(), kSparkleVariation);
    EXPECT_EQ(slider.range(), (platform::ClosedRange<double>{0, 999999}));
    // Pressing the slider opens the gesture and releasing it closes it. The moves are passed
    // straight to onMove() so that exact fractions arrive: 12345.4 gives 12345 and 12345.5 gives
    // 12346.
    slider.setSliderDown(true);
    slider.onMove(12345.4);
    EXPECT_EQ(sparkle().seed, 12345);
    slider.onMove(12345.5);
    EXPECT_EQ(sparkle().seed, 12346);
    slider.setSliderDown(false);
    // Two moves wrote two different seeds, and one undo must skip the first and return to the seed
    // before the press.
    expectOneStepBackTo(before);
}

TEST_F(SparkleSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    // The cast gives null for any other editor, so this checks the widget itself and not just the
    // table's choice.
    EXPECT_NE(dynamic_cast<SparklePatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
