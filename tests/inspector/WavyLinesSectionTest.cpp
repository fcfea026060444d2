/*
 * Exercises the wavy lines section of the inspector by operating its controls and comparing the
 * layer's stored configuration with the expected values. Edits go through the fixture's editor and
 * are recorded for undo, while `showStyle` prepares a state without recording a step. Most checks
 * follow one path: copy `lines()`, act on a row, read `lines()` again, then let
 * `expectOneStepBackTo` undo the edit. Because that helper empties the undo stack, several edits
 * can be checked in a row within one test.
 */
#include "Penloom/inspector/WavyLinesPatternSection.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/patterns/lines/WavyLinesConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr std::string_view kWavyLinesNoise = "Inspector.Pattern.wavyLinesNoiseLabel";
constexpr std::string_view kWavyLinesLineCount = "Inspector.Pattern.wavyLinesLineCountLabel";
constexpr std::string_view kSamples = "Inspector.Pattern.wavyLinesSampleCountLabel";
constexpr std::string_view kAmplitude = "Inspector.Pattern.wavyLinesAmplitudeLabel";
constexpr std::string_view kWavyLinesFrequency = "Inspector.Pattern.wavyLinesFrequencyLabel";
constexpr std::string_view kFlow = "Inspector.Pattern.wavyLinesFlowLabel";
constexpr std::string_view kWavyLinesOctaves = "Inspector.Pattern.wavyLinesOctavesLabel";
constexpr std::string_view kWavyLinesVariation = "Inspector.Pattern.truchetVariationLabel";

class WavyLinesSectionTest : public test::DedicatedSectionFixture<WavyLinesPatternSection> {
protected:
    WavyLinesSectionTest() : DedicatedSectionFixture(PatternKind::wavyLines) {}

    // Gives a view into the configuration stored at the time of the call. Fetch it again after an
    // edit, and copy it where the old values are needed later.
    [[nodiscard]] const WavyLinesConfig& lines() const {
        return dynamic_cast<const WavyLinesConfig&>(*layer->body().pattern()->config);
    }
    // The null undo manager keeps this preparation off the undo stack. With a recorded step here,
    // the last check of `expectOneStepBackTo` would fail.
    void showStyle(NoiseStyle style) {
        auto config = std::make_shared<WavyLinesConfig>(lines());
        config->noiseStyle = style;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    [[nodiscard]] QComboBox& noisePicker() const {
        return test::rowControl<QComboBox>(section.rows(), kWavyLinesNoise);
    }
    // Compares the whole configuration, so a side effect on any field that equality covers would
    // show as well. The last line rules out an edit that was split into two steps.
    void expectOneStepBackTo(const WavyLinesConfig& before) {
        EXPECT_FALSE(editor.isEditing());
        ASSERT_TRUE(undoManager.canUndo());
        undoManager.undo();
        EXPECT_EQ(lines(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(WavyLinesSectionTest, WorleyHidesTheOctavesRowAndKeepsItsValue) {
    showStyle(NoiseStyle::perlin);
    const std::int64_t octaves = lines().octaves;
    // Nine rows are shown with perlin and eight with worley, so the octaves row is the only one
    // that goes.
    EXPECT_EQ(test::shownRowIds(section.rows()).size(), 9u);
    noisePicker().activated(static_cast<int>(NoiseStyle::worley));
    EXPECT_TRUE(section.rows().row(kWavyLinesOctaves)->isHidden());
    EXPECT_EQ(test::shownRowIds(section.rows()).size(), 8u);
    noisePicker().activated(static_cast<int>(NoiseStyle::billow));
    EXPECT_FALSE(section.rows().row(kWavyLinesOctaves)->isHidden());
    // Hiding the row must not touch the stored number: after perlin, worley and billow it is still
    // the one read at the start.
    EXPECT_EQ(lines().octaves, octaves);
}

TEST_F(WavyLinesSectionTest, TypedValuesAreClampedAndRoundedAndEachIsOneStep) {
    // Limits and rounding by example: a line count of 0 is raised to 10, 9999 is cut to 400 and
    // 12.5 is rounded up to 13. The amplitude takes a comma as decimal separator, so "12,34" is
    // stored as 12.3. Each entry must differ from the value the layer starts with, as an edit
    // without effect would leave no step to undo.
    const struct {
        std::string_view row;
        QString typed;
        double stored;
    } cases[] = {
        {kWavyLinesLineCount, "0", 10},    {kWavyLinesLineCount, "9999", 400},
        {kWavyLinesLineCount, "12.5", 13}, {kSamples, "700", 600},
        {kAmplitude, "12,34", 12.3},       {kAmplitude, "0.05", 1},
        {kWavyLinesFrequency, "-3", 0.2},  {kFlow, "20", 12},
        {kWavyLinesOctaves, "0", 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        const WavyLinesConfig before = lines();
        test::enter(section.rows(), entry.row, entry.typed);
        const WavyLinesConfig& now = lines();
        // Octaves is the fallback of this chain. A case added for another row needs its own
        // branch, or its value would be compared with the octave count.
        const double stored = entry.row == kWavyLinesLineCount       ? static_cast<double>(now.lineCount)
                              : entry.row == kSamples   ? static_cast<double>(now.sampleCount)
                              : entry.row == kAmplitude ? now.amplitudeMM
                              : entry.row == kWavyLinesFrequency ? now.frequency
                              : entry.row == kFlow      ? now.flow
                                                        : static_cast<double>(now.octaves);
        EXPECT_DOUBLE_EQ(stored, entry.stored);
        expectOneStepBackTo(before);
    }
}

TEST_F(WavyLinesSectionTest, ASamplesDragStoresEveryRoundedValueAndIsOneStep) {
    const WavyLinesConfig before = lines();
    ContinuousSlider& slider = test::rowControl<ContinuousSlider>(section.rows(), kSamples);
    slider.setSliderDown(true);
    // Every move is written at once and not just on release: 100.4 is stored as 100, 250.5 as 251
    // and 300 as it is.
    for (const auto& [position, stored] : {std::pair{100.4, 100}, {250.5, 251}, {300, 300}}) {
        slider.onMove(position);
        EXPECT_EQ(lines().sampleCount, stored);
    }
    slider.setSliderDown(false);
    // Three values were stored during the drag, yet one undo has to lead back past all of them to
    // the value before the press.
    expectOneStepBackTo(before);
}

TEST_F(WavyLinesSectionTest, AVariationDragStoresTheRoundedSeedInOneStep) {
    // Positions of 41.5 and 41.49 give the seeds 42 and 41, which tells rounding apart from
    // cutting off or rounding up.
    for (const auto& [position, seed] : {std::pair{41.5, 42}, {41.49, 41}}) {
        const WavyLinesConfig before = lines();
        ContinuousSlider& slider = test::rowControl<ContinuousSlider>(section.rows(), kWavyLinesVariation);
        slider.setSliderDown(true);
        slider.onMove(position);
        slider.setSliderDown(false);
        EXPECT_EQ(lines().seed, seed);
        expectOneStepBackTo(before);
    }
}

TEST_F(WavyLinesSectionTest, ANoiseChoiceIsOneStepOfItsOwn) {
    showStyle(NoiseStyle::perlin);
    const WavyLinesConfig before = lines();
    noisePicker().activated(static_cast<int>(NoiseStyle::ridged));
    EXPECT_EQ(lines().noiseStyle, NoiseStyle::ridged);
    expectOneStepBackTo(before);
    // The undo changes the configuration from outside the picker, which has to follow it back to
    // perlin.
    EXPECT_EQ(noisePicker().currentIndex(), static_cast<int>(NoiseStyle::perlin));
    EXPECT_FALSE(editor.isEditing());
}

TEST_F(WavyLinesSectionTest, ResetKeepsTheChosenNoiseStyle) {
    noisePicker().activated(static_cast<int>(NoiseStyle::ridged));
    test::enter(section.rows(), kFlow, "9");
    section.header().resetButton()->click();
    // Copied by value within this statement, because the preset body is a temporary. A reference
    // to its configuration could outlive it.
    WavyLinesConfig expected =
        dynamic_cast<const WavyLinesConfig&>(*LayerBody::preset(PatternKind::wavyLines).pattern()->config);
    // Noise style is the single field allowed to differ from the preset after the reset. The flow
    // of 9 typed above must be gone.
    expected.noiseStyle = NoiseStyle::ridged;
    EXPECT_EQ(lines(), expected);
}

TEST_F(WavyLinesSectionTest, ShowsNothingForOtherBodies) {
    WavyLinesPatternSection text{document->model().layers[1], editor, random};
    EXPECT_FALSE(text.isShowingContent());
    // Switches the layer under a section that is already built, in contrast to the one above,
    // which is built on a layer of another kind.
    DocumentEditor(document, nullptr).selectPattern(layer, PatternKind::truchet, 0);
    EXPECT_FALSE(section.isShowingContent());
}

TEST_F(WavyLinesSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<WavyLinesPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
