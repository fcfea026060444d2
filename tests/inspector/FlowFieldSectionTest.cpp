/*
 * Checks the inspector rows of a flow field pattern, whose configuration carries one set of
 * numbers for design mode and another for formula mode. Switching the mode copies the numbers of
 * the mode being left onto those of the mode being entered, while the variation slider writes both
 * seeds together. The tests act on the rows, read the configuration back from the layer and mostly
 * finish with an undo. Set-up changes stay out of the undo history, so the steps counted are those
 * the section records.
 */
#include "Penloom/inspector/FlowFieldPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr std::string_view kFlowFieldMode = "Inspector.Pattern.modeLabel";
constexpr std::string_view kFlowFieldType = "Inspector.Pattern.flowFieldTypeLabel";
constexpr std::string_view kFlowFieldDensity = "Inspector.Pattern.flowFieldDensityLabel";
constexpr std::string_view kLength = "Inspector.Pattern.flowFieldLengthLabel";
constexpr std::string_view kTurbulence = "Inspector.Pattern.flowFieldTurbulenceLabel";
constexpr std::string_view kParticles = "Inspector.Pattern.flowFieldParticleCountLabel";
constexpr std::string_view kSteps = "Inspector.Pattern.flowFieldStepCountLabel";
constexpr std::string_view kStepLength = "Inspector.Pattern.flowFieldStepLengthLabel";
constexpr std::string_view kNoiseScale = "Inspector.Pattern.flowFieldNoiseScaleLabel";
constexpr std::string_view kFlowFieldVariation = "Inspector.Pattern.truchetVariationLabel";

class FlowFieldSectionTest : public test::DedicatedSectionFixture<FlowFieldPatternSection> {
protected:
    FlowFieldSectionTest() : DedicatedSectionFixture(PatternKind::flowField) {}

    // Fetches the configuration from the layer anew on each call; a state needed after an edit has
    // to be copied beforehand, as `before` and `design` are.
    [[nodiscard]] const FlowFieldConfig& flow() const {
        return dynamic_cast<const FlowFieldConfig&>(*layer->body().pattern()->config);
    }
    /// Shows the configuration as changed by `change`, with no undo step.
    template <typename Change>
    void show(Change change) {
        // `change` works on a private copy, so the layer's configuration is replaced by a new
        // object instead of being altered in place.
        auto config = std::make_shared<FlowFieldConfig>(flow());
        change(*config);
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    template <typename Control>
    [[nodiscard]] Control& control(std::string_view id) const {
        return test::rowControl<Control>(section.rows(), id);
    }
    // Goes through a real click, so the section's own conversion runs, unlike `show`, which sets
    // the mode field alone. Formula is segment 1 and design segment 0.
    void chooseMode(ParameterMode mode) const {
        control<SegmentedControl>(kFlowFieldMode).segment(mode == ParameterMode::formula ? 1 : 0)->click();
    }
    // Expects exactly one closed step in the history and uses it up, so the next case in a loop
    // starts from `before` with nothing to undo.
    void expectOneStepBackTo(const FlowFieldConfig& before) {
        EXPECT_FALSE(editor.isEditing());
        EXPECT_EQ(undoManager.undoActionName(), SectionFrame::kActionKey);
        undoManager.undo();
        EXPECT_EQ(flow(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(FlowFieldSectionTest, EachModeShowsItsOwnNumberRows) {
    // Both modes share the frame: mode and type come first and the variation last. Just the number
    // rows between them differ, so the callers pass only those.
    const auto expected = [](std::initializer_list<std::string_view> numbers) {
        std::vector<std::string> ids = {std::string(kFlowFieldMode), std::string(kFlowFieldType)};
        for (const std::string_view id : numbers)
            ids.emplace_back(id);
        ids.emplace_back(kFlowFieldVariation);
        return ids;
    };
    show([](FlowFieldConfig& config) { config.parameterMode = ParameterMode::design; });
    EXPECT_EQ(test::shownRowIds(section.rows()), expected({kFlowFieldDensity, kLength, kTurbulence}));
    show([](FlowFieldConfig& config) { config.parameterMode = ParameterMode::formula; });
    EXPECT_EQ(test::shownRowIds(section.rows()), expected({kParticles, kSteps, kStepLength, kNoiseScale}));
    EXPECT_EQ(control<QComboBox>(kFlowFieldType).count(), 6);
}

TEST_F(FlowFieldSectionTest, SwitchingToFormulaCarriesTheDesignOverInOneStep) {
    show([](FlowFieldConfig& config) {
        config.parameterMode = ParameterMode::design;
        config.density = 3000;
        config.length = 120;
        config.turbulence = 4.5;
        config.seed = 77;
        // The step length has no partner among the design numbers. Starting from 7.25 proves that
        // the 2.0 expected after the switch was newly written and is not a leftover.
        config.stepLength = 7.25;
    });
    const FlowFieldConfig design = flow();
    chooseMode(ParameterMode::formula);
    EXPECT_EQ(flow().parameterMode, ParameterMode::formula);
    // The pairs are density with particle count, length with step count, turbulence with noise
    // scale, and seed with formula seed. All of them, the step length and the mode itself must
    // change within one undo step.
    EXPECT_EQ(flow().particleCount, 3000);
    EXPECT_EQ(flow().stepCount, 120);
    EXPECT_EQ(flow().stepLength, 2.0);
    EXPECT_EQ(flow().noiseScale, 4.5);
    EXPECT_EQ(flow().formulaSeed, 77);
    // A copied value beyond the row's range is shown as it is and kept.
    EXPECT_EQ(control<ParameterControl>(kParticles).text(), "3000");
    // isVisibleTo tells whether the row would show if the section were shown, so the check holds
    // even when the section is not on screen.
    EXPECT_FALSE(section.rows().row(kFlowFieldDensity)->isVisibleTo(&section));
    expectOneStepBackTo(design);
}

TEST_F(FlowFieldSectionTest, SwitchingToDesignCarriesTheFormulaOver) {
    show([](FlowFieldConfig& config) {
        config.parameterMode = ParameterMode::formula;
        config.particleCount = 250;
        config.stepCount = 80;
        config.noiseScale = 3.0;
        config.stepLength = 7.25;
        config.formulaSeed = 5;
    });
    // Shown as stored: the first drawing derives nothing.
    EXPECT_EQ(flow().stepLength, 7.25);
    EXPECT_EQ(control<ParameterControl>(kStepLength).text(), "7.25");
    chooseMode(ParameterMode::design);
    // The same pairs are read in the other direction; the step length has no design number to go
    // to.
    EXPECT_EQ(flow().density, 250);
    EXPECT_EQ(flow().length, 80);
    EXPECT_EQ(flow().turbulence, 3.0);
    EXPECT_EQ(flow().seed, 5);
    // Returning to formula mode does not bring 7.25 back: the step length is derived anew.
    chooseMode(ParameterMode::formula);
    EXPECT_EQ(flow().stepLength, 2.0);
    // What undo brings back is shown without another conversion.
    undoManager.undo();
    // One undo takes back the second switch only, so the layer is in design mode again while the
    // first switch is still in the history.
    EXPECT_EQ(flow().parameterMode, ParameterMode::design);
    EXPECT_EQ(flow().stepLength, 2.0);  // in design mode the layer keeps what its document keeps: the derived value
    EXPECT_FALSE(editor.isEditing());
}

TEST_F(FlowFieldSectionTest, TheVariationSetsBothSeedsFromTheSeedShown) {
    for (const ParameterMode mode : {ParameterMode::design, ParameterMode::formula}) {
        SCOPED_TRACE(platform::caseName(mode));
        show([mode](FlowFieldConfig& config) {
            config.parameterMode = mode;
            config.seed = 400'000;
            // In formula mode the document keeps the formula seed, from which the shown one comes.
            config.formulaSeed = mode == ParameterMode::formula ? 400'000 : 9;
        });
        const FlowFieldConfig before = flow();
        ContinuousSlider& slider = control<ContinuousSlider>(kFlowFieldVariation);
        // The shown position may differ from the stored seed by up to 100. Such a difference must
        // not be written back, since the undo below has to restore `before` exactly.
        EXPECT_NEAR(slider.position(), 400'000, 100);
        // Holding the slider down keeps both moves within one edit, and releasing it closes the
        // edit. A single undo then takes back 13 and 12 together.
        slider.setSliderDown(true);
        // Positions are rounded to whole seeds: 12.5 gives 13, and 12.4 further down gives 12.
        // Both seeds follow during the drag, whichever mode is shown.
        slider.onMove(12.5);
        EXPECT_EQ(flow().seed, 13);
        EXPECT_EQ(flow().formulaSeed, 13);
        slider.onMove(12.4);
        slider.setSliderDown(false);
        EXPECT_EQ(flow().seed, 12);
        EXPECT_EQ(flow().formulaSeed, 12);
        expectOneStepBackTo(before);
    }
}

TEST_F(FlowFieldSectionTest, TheTypeChangesOnlyTheTypeInEitherMode) {
    for (const ParameterMode mode : {ParameterMode::design, ParameterMode::formula}) {
        show([mode](FlowFieldConfig& config) { config.parameterMode = mode; });
        const FlowFieldConfig before = flow();
        const std::vector<std::string> rows = test::shownRowIds(section.rows());
        // The enum's value serves as the index, so the picker has to list the types in enum order.
        control<QComboBox>(kFlowFieldType).activated(static_cast<int>(FlowFieldType::multipole));
        FlowFieldConfig expected = before;
        expected.type = FlowFieldType::multipole;
        EXPECT_EQ(flow(), expected);
        // Mode alone decides which rows are shown; a new type must not add, drop or reorder them.
        EXPECT_EQ(test::shownRowIds(section.rows()), rows);
        expectOneStepBackTo(before);
    }
}

TEST_F(FlowFieldSectionTest, TypedNumbersAreClampedAndRounded) {
    // Typed numbers are held to the row's limits: density ends at 5000, length starts at 10,
    // particles at 20, step length ends at 10 and noise scale starts at 0.5. Within them, 2.345
    // turbulence becomes 2.35 and 99.5 steps become 100. A mode switch is not bound by these
    // limits, as the 3000 particles carried over above show.
    const struct {
        ParameterMode mode;
        std::string_view row;
        QString typed;
        double stored;
    } cases[] = {
        {ParameterMode::design, kFlowFieldDensity, "6000", 5000},     {ParameterMode::design, kLength, "5", 10},
        {ParameterMode::design, kTurbulence, "2.345", 2.35}, {ParameterMode::formula, kParticles, "10", 20},
        {ParameterMode::formula, kSteps, "99.5", 100},       {ParameterMode::formula, kStepLength, "20", 10},
        {ParameterMode::formula, kNoiseScale, "0.1", 0.5},
    };
    const auto value = [this](std::string_view row) {
        // Taken inside the lambda, so each call reads the configuration as it is after the entry.
        const FlowFieldConfig& config = flow();
        if (row == kFlowFieldDensity)
            return static_cast<double>(config.density);
        if (row == kLength)
            return static_cast<double>(config.length);
        if (row == kTurbulence)
            return config.turbulence;
        if (row == kParticles)
            return static_cast<double>(config.particleCount);
        if (row == kSteps)
            return static_cast<double>(config.stepCount);
        if (row == kStepLength)
            return config.stepLength;
        // The noise scale is the one row left once the others have been ruled out; a new row in
        // the cases needs its own branch above.
        return config.noiseScale;
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.row) + " " + entry.typed.toStdString());
        // Each mode shows only its own number rows, so the mode is set to suit the case before
        // anything is typed. This happens before the copy is taken, so the undo is not expected to
        // revert it.
        show([&entry](FlowFieldConfig& config) { config.parameterMode = entry.mode; });
        const FlowFieldConfig before = flow();
        test::enter(control<ParameterControl>(entry.row), entry.typed);
        EXPECT_EQ(value(entry.row), entry.stored);
        expectOneStepBackTo(before);
    }
}

TEST_F(FlowFieldSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    // Built from the layer alone, without the fixture's section, so the choice of editor is the
    // view's own. `protocol` is declared first and therefore outlives it.
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<FlowFieldPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
