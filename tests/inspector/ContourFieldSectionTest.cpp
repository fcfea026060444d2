/*
 * Exercises the contour field section in its design and formula modes. The fixture starts from a
 * config with a level index range, show() selects the source and mode, and the tests then edit
 * through rows and compare contour() with a copy taken before. expectOneStepBackTo() closes most
 * edits by undoing them and requiring an empty stack. Beyond rows and limits, the tests check that
 * hidden values survive, that titles and accessible names follow the mode, and that lengths are
 * converted from the display unit.
 */
#include "Penloom/inspector/ContourFieldPatternSection.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

using Source = ContourFieldSource;

// Ids by which rows are looked up. They must match the descriptors' ids exactly; other rows of
// this section have short ids such as perlinOctaves, which the tests write out in place.
constexpr std::string_view kContourFieldMode = "Inspector.Pattern.modeLabel";
constexpr std::string_view kSource = "Inspector.Pattern.contourFieldSourceLabel";
constexpr std::string_view kLevels = "Inspector.Pattern.contourFieldLevelCountLabel";
constexpr std::string_view kContourFieldDistribution = "Inspector.Pattern.contourFieldLevelDistributionLabel";
constexpr std::string_view kMinLength = "Inspector.Pattern.contourFieldMinLengthLabel";
constexpr std::string_view kContourFieldVariation = "Inspector.Pattern.truchetVariationLabel";

class ContourFieldSectionTest : public test::DedicatedSectionFixture<ContourFieldPatternSection> {
protected:
    // The base fixture has already built the layer, so its config can be copied here. The index
    // range of 2 to 5 gives later tests something to lose: they check that editing the level count
    // or a length leaves it alone. The change is made without an undo manager, so tests begin with
    // an empty stack.
    ContourFieldSectionTest() : DedicatedSectionFixture(PatternKind::contourField) {
        auto config = std::make_shared<ContourFieldConfig>(contour());
        config->levelIndexRange = platform::ClosedRange<std::int64_t>{2, 5};
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }

    [[nodiscard]] const ContourFieldConfig& contour() const {
        return dynamic_cast<const ContourFieldConfig&>(*layer->body().pattern()->config);
    }
    // Changes just the source and mode in a copy of the current config, so values a test has set
    // before or will compare later are carried over. No undo step results.
    void show(Source source, ParameterMode mode) {
        auto config = std::make_shared<ContourFieldConfig>(contour());
        config->source = source;
        config->parameterMode = mode;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    template <typename Control>
    [[nodiscard]] Control& control(std::string_view id) const {
        return test::rowControl<Control>(section.rows(), id);
    }
    // Call it after exactly one recorded edit, with a copy of the config from before that edit. It
    // checks that the edit is closed, that it was recorded under the section's action name, and
    // that one undo restores the whole config and empties the stack.
    void expectOneStepBackTo(const ContourFieldConfig& before) {
        EXPECT_FALSE(editor.isEditing());
        EXPECT_EQ(undoManager.undoActionName(), SectionFrame::kActionKey);
        undoManager.undo();
        EXPECT_EQ(contour(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(ContourFieldSectionTest, ShowsSevenRowsInDesignModeAndElevenInFormulaMode) {
    show(Source::perlin, ParameterMode::design);
    EXPECT_EQ(test::shownRowIds(section.rows()),
              (std::vector<std::string>{std::string(kContourFieldMode), std::string(kSource), "perlinFrequency",
                                        "perlinOctaves", std::string(kLevels), std::string(kContourFieldDistribution),
                                        std::string(kContourFieldVariation)}));
    show(Source::perlin, ParameterMode::formula);
    EXPECT_EQ(test::shownRowIds(section.rows()).size(), 11U);
    // std::get throws if the octaves row is not an integer slider, so this checks the kind of
    // control as well as its label in formula mode.
    EXPECT_EQ(std::get<ParameterDescriptor::IntSlider>(section.rows().row("perlinOctaves")->descriptor().control).label,
              localizedString("Inspector.Pattern.contourFieldPerlinOctavesLabel"));
}

TEST_F(ContourFieldSectionTest, TheSourcePickerSwapsTheSourceRowsAndKeepsTheirValues) {
    show(Source::perlin, ParameterMode::design);
    auto config = std::make_shared<ContourFieldConfig>(contour());
    // Both frequencies get values of their own, although only the Perlin one has a row at this
    // point. The wave value must be there when its row appears.
    config->perlinFrequency = 2.5;
    config->waveFrequency = 7.25;
    DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    const ContourFieldConfig before = contour();

    control<QComboBox>(kSource).activated(static_cast<int>(Source::waves));
    // Comparing the whole config with a copy that differs in the source shows that the picker
    // wrote nothing else.
    ContourFieldConfig expected = before;
    expected.source = Source::waves;
    EXPECT_EQ(contour(), expected);
    EXPECT_TRUE(section.rows().row("perlinFrequency")->isHidden());
    EXPECT_EQ(control<ParameterControl>("waveFrequency").text(), "7.25");
    expectOneStepBackTo(before);
    // After the undo the Perlin row is filled again from the stored value; 2.5 reads as 2.50
    // because the field shows two decimals.
    EXPECT_EQ(control<ParameterControl>("perlinFrequency").text(), "2.50");
}

TEST_F(ContourFieldSectionTest, TheModeSwitchWritesOnlyTheModeAndRetitlesTheQuantileOption) {
    show(Source::perlin, ParameterMode::formula);
    auto config = std::make_shared<ContourFieldConfig>(contour());
    // Persistence and grid resolution have no row in design mode, so these values would reveal a
    // mode switch that resets what it hides.
    config->levelDistribution = ContourLevelDistribution::quantile;
    config->perlinPersistence = 0.7;
    config->gridResolution = 90;
    DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    const ContourFieldConfig formula = contour();
    EXPECT_EQ(control<QComboBox>(kContourFieldDistribution).itemText(1).toStdString(),
              localizedString("Pattern.ContourLevelDistribution.quantile"));

    // Segment 0 is design mode and segment 1 formula mode. The option at index 1 stays selected
    // throughout; only its text turns from the quantile title into the adaptive one.
    control<SegmentedControl>(kContourFieldMode).segment(0)->click();
    ContourFieldConfig expected = formula;
    expected.parameterMode = ParameterMode::design;
    EXPECT_EQ(contour(), expected);
    EXPECT_EQ(control<QComboBox>(kContourFieldDistribution).currentIndex(), 1);
    EXPECT_EQ(control<QComboBox>(kContourFieldDistribution).itemText(1).toStdString(),
              localizedString("Pattern.ContourLevelDistribution.adaptive"));
    control<SegmentedControl>(kContourFieldMode).segment(1)->click();
    EXPECT_EQ(contour(), formula);
    // The two clicks left two steps. This undo returns to design mode, and the one inside the
    // helper then returns to the formula config and finds the stack empty.
    undoManager.undo();
    expectOneStepBackTo(formula);
}

// The octaves row is retitled with the mode under one identity: assistive tools know its field and slider by the new
// title, and an edit of another row that keeps every title leaves it as it is.
TEST_F(ContourFieldSectionTest, AccessibleNamesFollowTheTitlesOfTheirRows) {
    // Going from formula to design and back covers the change of title in both directions.
    const struct {
        ParameterMode mode;
        const char* octavesKey;
    } cases[] = {
        {ParameterMode::formula, "Inspector.Pattern.contourFieldPerlinOctavesLabel"},
        {ParameterMode::design, "Inspector.Pattern.contourFieldDetailLabel"},
        {ParameterMode::formula, "Inspector.Pattern.contourFieldPerlinOctavesLabel"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.octavesKey);
        show(Source::perlin, each.mode);
        auto config = std::make_shared<ContourFieldConfig>(contour());
        // Raising the level count edits another row while the octaves title stays the same. The
        // count grows by one per pass, since the copy is taken from the current config.
        config->levelCount += 1;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
        // Confirms that the section took in the second edit before the names are read.
        EXPECT_EQ(control<ParameterControl>(kLevels).text().toStdString(), std::to_string(config->levelCount));
        const auto& octaves = control<ParameterControl>("perlinOctaves");
        EXPECT_EQ(octaves.field().accessibleName().toStdString(), localizedString(each.octavesKey));
        EXPECT_EQ(octaves.slider().accessibleName().toStdString(), localizedString(each.octavesKey));
    }
}

// Level counts are held to 2 through 60 and octaves to at most 6: 100 becomes 60, 1 becomes 2,
// 12.5 rounds up to 13 and 9 octaves become 6. The helper undoes the entry at the end of a pass,
// so the cases all start from the same config.
TEST_F(ContourFieldSectionTest, TypedCountsAreClampedAndEachEntryIsOneStep) {
    const struct {
        std::string_view row;
        QString typed;
        int stored;
        int ContourFieldParameters::*member;
    } cases[] = {
        {kLevels, "100", 60, &ContourFieldParameters::levelCount},
        {kLevels, "1", 2, &ContourFieldParameters::levelCount},
        {kLevels, "12.5", 13, &ContourFieldParameters::levelCount},
        {"perlinOctaves", "9", 6, &ContourFieldParameters::perlinOctaves},
    };
    show(Source::perlin, ParameterMode::design);
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        const ContourFieldConfig before = contour();
        test::enter(control<ParameterControl>(entry.row), entry.typed);
        EXPECT_EQ(contour().*entry.member, entry.stored);
        // The index range stays at 2 to 5 even when the level count drops to 2; the entry does not
        // trim it to fit.
        EXPECT_EQ(contour().levelIndexRange, before.levelIndexRange);
        expectOneStepBackTo(before);
    }
}

TEST_F(ContourFieldSectionTest, TheLevelSliderDragsWholeNumbersInOneStep) {
    const ContourFieldConfig before = contour();
    // These numbers are positions on the slider's track, not level counts. The drag ends at 5000
    // and stores 31, the midpoint between the limits 2 and 60, where a count of 5000 would have
    // been cut to 60.
    test::drag(control<ContinuousSlider>(kLevels), {2000, 4000, 5000});
    EXPECT_EQ(contour().levelCount, 31);
    expectOneStepBackTo(before);
}

TEST_F(ContourFieldSectionTest, TheLengthRowsEditMillimetresInTheDisplayUnit) {
    // The display unit is a static setting shared by the whole process, so the test puts it back
    // to millimetres at the end.
    AppSettings::setDisplayUnit(LengthUnit::centimeters);
    show(Source::metaballs, ParameterMode::formula);
    const ContourFieldConfig before = contour();
    LengthParameterControl& minLength = control<LengthParameterControl>(kMinLength);
    // The row's limits are given in the display unit: 0 to 2 centimetres, which is 0 to 20
    // millimetres.
    EXPECT_EQ(minLength.control().model().range, (platform::ClosedRange<double>{0, 2}));
    test::enter(minLength.control(), "1.25");
    // The config stores millimetres whatever unit is shown, so 1.25 centimetres becomes 12.5. The
    // small tolerance allows for floating-point error in the conversion.
    EXPECT_NEAR(contour().minPolylineLengthMM, 12.5, 1e-9);
    EXPECT_EQ(contour().levelIndexRange, before.levelIndexRange);
    expectOneStepBackTo(before);
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
}

TEST_F(ContourFieldSectionTest, TheVariationDragIsOneStep) {
    const ContourFieldConfig before = contour();
    test::drag(control<ContinuousSlider>(kContourFieldVariation), {10, 20, 30});
    // The drag only has to change the seed; the test does not fix which seed a position leads to.
    EXPECT_NE(contour().seed, before.seed);
    expectOneStepBackTo(before);
}

TEST_F(ContourFieldSectionTest, TheBodyEditorShowsTheSection) {
    // The body editor reaches the document through this protocol, so the protocol has to be
    // created first and outlive the view.
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<ContourFieldPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
