/*
 * Operates the attractor section through its own controls and reads the outcome from the layer's
 * configuration. `show` first puts a known system, mode and projection in the document; a test
 * then activates a combo box, clicks a segment or types into a field, and compares what
 * `attractor()` returns. Document, layer, editor and undo manager come from the fixture base and
 * are shared by the steps of a test, so undo checks depend on the order of the edits before them.
 */
#include "Penloom/inspector/AttractorPatternSection.h"

#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/inspector/model/AttractorSectionRows.h"
#include "Penloom/patterns/simulation/AttractorConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

// These keys serve twice: to find a control and as the expected names in `shownRows()`.
constexpr std::string_view kAttractorMode = "Inspector.Pattern.modeLabel";
constexpr std::string_view kSystem = "Inspector.Pattern.attractorTypeLabel";
constexpr std::string_view kProjection = "Inspector.Pattern.attractorProjectionLabel";
constexpr std::string_view kA = "Inspector.Pattern.aLabel";
constexpr std::string_view kD = "Inspector.Pattern.dLabel";

class AttractorSectionTest : public test::DedicatedSectionFixture<AttractorPatternSection> {
protected:
    AttractorSectionTest() : DedicatedSectionFixture(PatternKind::attractor) {}

    // Refers to the configuration the layer holds now, and edits install another one. Copy the
    // result to keep values across an edit, as `before` and `design` do. The cast throws if the
    // layer holds another kind of configuration.
    [[nodiscard]] const AttractorConfig& attractor() const {
        return dynamic_cast<const AttractorConfig&>(*layer->body().pattern()->config);
    }
    // Builds a new configuration from the current one and sets it as a whole. Mode and projection
    // are assigned after `withSystem`, so they hold whatever that call returns.
    void show(AttractorType type, ParameterMode mode) {
        auto config = std::make_shared<AttractorConfig>(AttractorSectionRows::withSystem(attractor(), type));
        config->parameterMode = mode;
        // A fixed projection lets later checks tell whether an edit kept it.
        config->projection = AttractorProjection::yz;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
};

TEST_F(AttractorSectionTest, TheRowsFollowTheModeAndTheSystem) {
    const std::vector<std::string> head = {std::string(kAttractorMode), std::string(kSystem), std::string(kProjection)};
    // Design mode shows the same two rows whatever the coefficients are; formula mode shows the
    // step count and the coefficients the system uses, from one for Thomas to four for Aizawa.
    // Those of Lorenz appear under their Greek letters instead of keys.
    const struct {
        AttractorType type;
        ParameterMode mode;
        std::vector<std::string> rows;
    } cases[] = {
        {AttractorType::lorenz,
         ParameterMode::design,
         {"Inspector.Pattern.detailLabel", "Inspector.Pattern.variationLabel"}},
        {AttractorType::lorenz, ParameterMode::formula, {"Inspector.Pattern.iterationsLabel", "σ", "ρ", "β"}},
        {AttractorType::thomas, ParameterMode::formula, {"Inspector.Pattern.iterationsLabel", std::string(kA)}},
        {AttractorType::noseHoover, ParameterMode::formula, {"Inspector.Pattern.iterationsLabel", std::string(kA)}},
        {AttractorType::aizawa,
         ParameterMode::formula,
         {"Inspector.Pattern.iterationsLabel", std::string(kA), "Inspector.Pattern.bLabel", "Inspector.Pattern.cLabel",
          std::string(kD)}},
        {AttractorType::chen,
         ParameterMode::formula,
         {"Inspector.Pattern.iterationsLabel", std::string(kA), "Inspector.Pattern.bLabel",
          "Inspector.Pattern.cLabel"}},
    };
    for (const auto& entry : cases) {
        show(entry.type, entry.mode);
        // The order counts too: Thomas in formula mode must give the three head rows, then the
        // iterations, then a, five in total.
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), entry.rows.begin(), entry.rows.end());
        EXPECT_EQ(shownRows(), expected) << platform::caseName(entry.type);
    }
}

TEST_F(AttractorSectionTest, ChoosingASystemStartsItAfreshInOneStep) {
    for (const ParameterMode mode : {ParameterMode::design, ParameterMode::formula}) {
        show(AttractorType::lorenz, mode);
        // Two values are moved away from their start, so that a reset can be told from values
        // merely left alone.
        auto moved = std::make_shared<AttractorConfig>(attractor());
        moved->variation = 40;
        moved->a = 12;
        DocumentEditor(document, nullptr).setPatternConfig(layer, moved);
        const AttractorConfig before = attractor();
        // Emitting the signal directly stands for a user's choice. The index is the enum value, so
        // the items must keep the order of the enum.
        control<QComboBox>(kSystem).activated(static_cast<int>(AttractorType::chen));
        EXPECT_EQ(attractor().type, AttractorType::chen);
        EXPECT_EQ(attractor().a, 35);
        EXPECT_EQ(attractor().b, 3);
        EXPECT_EQ(attractor().c, 28);
        EXPECT_EQ(attractor().d, 0);
        // Both step counts start at the same value, whichever mode is shown.
        EXPECT_EQ(attractor().detail, 15000);
        EXPECT_EQ(attractor().iterations, 15000);
        EXPECT_EQ(attractor().variation, 0);
        EXPECT_EQ(attractor().parameterMode, mode);
        EXPECT_EQ(attractor().projection, AttractorProjection::yz);
        // No edit may stay open; together with the single undo below, this shows that the choice
        // was one complete step.
        EXPECT_FALSE(editor.isEditing());
        undoManager.undo();
        EXPECT_EQ(attractor(), before);
    }
    // The system already set is started afresh as well.
    auto moved = std::make_shared<AttractorConfig>(attractor());
    // The last undo of the loop brought Lorenz back in formula mode, so the choice below picks the
    // system already set.
    moved->variation = 40;
    DocumentEditor(document, nullptr).setPatternConfig(layer, moved);
    // Qt sends `activated` even if the chosen item is the current one. A section that ignored an
    // unchanged system would leave the variation at 40.
    control<QComboBox>(kSystem).activated(static_cast<int>(AttractorType::lorenz));
    EXPECT_EQ(attractor().variation, 0);
}

TEST_F(AttractorSectionTest, TheModeSwitchConvertsTheValuesInOneStep) {
    show(AttractorType::dadras, ParameterMode::design);
    const AttractorConfig design = attractor();
    // Segment 1 is formula and segment 0 is design.
    control<SegmentedControl>(kAttractorMode).segment(1)->click();
    EXPECT_EQ(attractor().parameterMode, ParameterMode::formula);
    const std::array<double, 4> canonical = AttractorConfig::canonicalCoefficients(AttractorType::dadras);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array{attractor().a, attractor().b, attractor().c, attractor().d}), canonical);
    EXPECT_EQ(attractor().iterations, design.detail);
    EXPECT_FALSE(editor.isEditing());
    control<SegmentedControl>(kAttractorMode).segment(0)->click();
    EXPECT_EQ(attractor().parameterMode, ParameterMode::design);
    // Canonical coefficients convert back to a variation of zero.
    EXPECT_EQ(attractor().variation, 0);
    // Two clicks made two steps, so two undos lead back to the start.
    undoManager.undo();
    undoManager.undo();
    EXPECT_EQ(attractor(), design);
    // What undo brought back is shown as it is: no conversion without the switch.
    EXPECT_EQ(shownRows().back(), "Inspector.Pattern.variationLabel");
}

TEST_F(AttractorSectionTest, TypedStepCountsAreClampedAndRounded) {
    show(AttractorType::lorenz, ParameterMode::design);
    const struct {
        QString typed;
        // Values are held between 500 and 30000 and rounded to whole steps: 40000 becomes 30000,
        // 100 becomes 500 and 1234.6 becomes 1235.
        std::int64_t stored;
    } cases[] = {{"40000", 30000}, {"100", 500}, {"1234.6", 1235}};
    for (const auto& [typed, stored] : cases) {
        auto& field = control<ParameterControl>("Inspector.Pattern.detailLabel").field();
        test::typeInto(field, typed);
        // The stored value is read after Return, which commits the typed text.
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(attractor().detail, stored) << typed.toStdString();
    }
}

TEST_F(AttractorSectionTest, TheProjectionPickerChangesOnlyTheProjection) {
    show(AttractorType::aizawa, ParameterMode::formula);
    // Comparing whole configurations, with one field changed in the copy, also catches a change to
    // any other compared field.
    AttractorConfig expected = attractor();
    expected.projection = AttractorProjection::isometric;
    control<QComboBox>(kProjection).activated(static_cast<int>(AttractorProjection::isometric));
    EXPECT_EQ(attractor(), expected);
    EXPECT_EQ(undoManager.undoActionName(), SectionFrame::kActionKey);
}

TEST_F(AttractorSectionTest, TheBodyEditorShowsTheSection) {
    // Declared before the view that receives it, so it is destroyed after it.
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    // The choice is just a value; the cast confirms that the section was really built, as it gives
    // null for a missing editor or one of another type.
    EXPECT_NE(dynamic_cast<AttractorPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
