/*
 * Drives the disordered grid's section by typing, dragging and picking, and checks the stored
 * configuration, the visible rows and the undo stack. The rows depend on the falloff, so tests
 * first choose one with setFalloff, which bypasses the undo manager, and then reach the rows it
 * reveals. Values typed by type() are committed with Return and read back through grid(). The
 * user's actions go through the section's own editor, where each is expected to close its edit and
 * leave one step.
 */
#include "Penloom/inspector/DisorderedGridPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr std::string_view kDisorderedGridColumns = "Inspector.Pattern.disorderedGridColumnsLabel";
constexpr std::string_view kDisorderedGridFalloff = "Inspector.Pattern.warpedGridFalloffTypeLabel";

class DisorderedGridSectionTest : public test::DedicatedSectionFixture<DisorderedGridPatternSection> {
protected:
    DisorderedGridSectionTest() : DedicatedSectionFixture(PatternKind::disorderedGrid) {}

    [[nodiscard]] const DisorderedGridConfig& grid() const {
        return dynamic_cast<const DisorderedGridConfig&>(*layer->body().pattern()->config);
    }
    // Changes a copy and installs it through a second editor on the same document, with no undo
    // manager. The open section has to notice the change by itself, and the stack stays empty for
    // tests that count steps.
    void setFalloff(FalloffType falloff) {
        auto config = std::make_shared<DisorderedGridConfig>(grid());
        config->falloff = falloff;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    [[nodiscard]] std::vector<std::string> shownRows() const {
        return test::shownRowIds(section.rows());
    }
    // Hides the fixture's function of the same name. A missing row is first reported with its id;
    // then the throw ends the test, since there is no object to return a reference to. GoogleTest
    // records the exception as a failure.
    template <typename Control>
    [[nodiscard]] Control& control(std::string_view id) const {
        SchemaRow* row = section.rows().row(id);
        EXPECT_NE(row, nullptr) << id;
        auto* found = row ? row->findChild<Control*>() : nullptr;
        if (!found)
            throw std::runtime_error("no control in row " + std::string(id));
        return *found;
    }
    // The text counts as entered once Return is pressed, so callers can read the stored value
    // straight afterwards.
    void type(std::string_view id, const QString& text) const {
        auto& field = control<ParameterControl>(id).field();
        test::typeInto(field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }
};

TEST_F(DisorderedGridSectionTest, ShowsTheRowsOfTheChosenFalloffOnly) {
    // These rows are expected in this order under every falloff. The chosen falloff's rows follow
    // them, and the variation row comes last.
    const std::vector<std::string> head = {"Inspector.Pattern.elementShapeLabel",
                                           "Inspector.Pattern.concentricRingsLabel",
                                           std::string(kDisorderedGridColumns),
                                           "Inspector.Pattern.disorderedGridRowsLabel",
                                           "Inspector.Pattern.disorderedGridGapLabel",
                                           "disorderDivider",
                                           "Inspector.Pattern.disorderedGridPositionLabel",
                                           "Inspector.Pattern.disorderedGridRotationLabel",
                                           "Inspector.Pattern.disorderedGridScaleLabel",
                                           "falloffDivider",
                                           std::string(kDisorderedGridFalloff)};
    // Radial and linear share the two centre rows and differ in the other two. Since the cases run
    // in turn on one section, going from radial to linear also proves that the inner and outer
    // rows disappear again.
    const struct {
        FalloffType falloff;
        std::vector<std::string> falloffRows;
    } cases[] = {
        {FalloffType::uniform, {}},
        {FalloffType::radial,
         {"Inspector.Pattern.warpedGridFalloffCenterXLabel", "Inspector.Pattern.warpedGridFalloffCenterYLabel",
          "Inspector.Pattern.warpedGridFalloffInnerLabel", "Inspector.Pattern.warpedGridFalloffOuterLabel"}},
        {FalloffType::linear,
         {"Inspector.Pattern.warpedGridFalloffCenterXLabel", "Inspector.Pattern.warpedGridFalloffCenterYLabel",
          "Inspector.Pattern.warpedGridFalloffAngleLabel", "Inspector.Pattern.warpedGridFalloffBandLabel"}},
    };
    for (const auto& [falloff, falloffRows] : cases) {
        setFalloff(falloff);
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), falloffRows.begin(), falloffRows.end());
        expected.emplace_back("Inspector.Pattern.truchetVariationLabel");
        EXPECT_EQ(shownRows(), expected) << platform::caseName(falloff);
    }
}

TEST_F(DisorderedGridSectionTest, AFalloffPickIsOneStepThatKeepsEveryFalloffField) {
    setFalloff(FalloffType::radial);
    auto config = std::make_shared<DisorderedGridConfig>(grid());
    // The inner radius is deliberately larger than the outer, 0.8 against 0.3. Picking another
    // falloff must carry both over as they are, neither swapping nor resetting them, although
    // linear shows no row for either.
    config->falloffInnerRadius = 0.8;
    config->falloffOuterRadius = 0.3;
    DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    const DisorderedGridConfig before = grid();
    control<QComboBox>(kDisorderedGridFalloff).activated(static_cast<int>(FalloffType::linear));
    EXPECT_EQ(grid().falloff, FalloffType::linear);
    EXPECT_FALSE(editor.isEditing());
    // Comparing whole configurations catches a change to any field besides the falloff.
    DisorderedGridConfig expected = before;
    expected.falloff = FalloffType::linear;
    EXPECT_EQ(grid(), expected);
    undoManager.undo();
    EXPECT_EQ(grid(), before);
    EXPECT_EQ(grid().falloffInnerRadius, 0.8);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(DisorderedGridSectionTest, TypedValuesAreClampedAndRoundedByTheirRow) {
    // The band and angle rows used below exist under the linear falloff; with another one,
    // control() would throw.
    setFalloff(FalloffType::linear);
    const struct {
        std::string_view row;
        QString typed;
        double stored;
        // Each case sets exactly one of these two member pointers, real for a double field and
        // whole for an int, and the loop reads through the one that isn't null.
        double DisorderedGridConfig::*real = nullptr;
        int DisorderedGridParameters::*whole = nullptr;
    } cases[] = {
        {kDisorderedGridColumns, "1", 2, nullptr, &DisorderedGridParameters::columns},
        {kDisorderedGridColumns, "250", 100, nullptr, &DisorderedGridParameters::columns},
        {kDisorderedGridColumns, "12.5", 13, nullptr, &DisorderedGridParameters::columns},
        {"Inspector.Pattern.concentricRingsLabel", "9", 6, nullptr, &DisorderedGridParameters::concentricRings},
        {"Inspector.Pattern.disorderedGridGapLabel", "0.95", 0.9, &DisorderedGridConfig::gap},
        {"Inspector.Pattern.disorderedGridGapLabel", "0.123", 0.12, &DisorderedGridConfig::gap},
        {"Inspector.Pattern.warpedGridFalloffBandLabel", "0", 0.05, &DisorderedGridConfig::falloffBand},
        {"Inspector.Pattern.warpedGridFalloffAngleLabel", "400", 360, &DisorderedGridConfig::falloffAngle},
        {"Inspector.Pattern.warpedGridFalloffAngleLabel", "-10", 0, &DisorderedGridConfig::falloffAngle},
        {"Inspector.Pattern.warpedGridFalloffAngleLabel", "12.34", 12.3, &DisorderedGridConfig::falloffAngle},
    };
    for (const auto& entry : cases) {
        // The cases build on each other without undo, which is harmless because each one reads
        // just the field it has typed into.
        type(entry.row, entry.typed);
        // The conditional widens an int field to double, so both sorts share one comparison.
        const double stored = entry.real ? grid().*entry.real : grid().*entry.whole;
        EXPECT_DOUBLE_EQ(stored, entry.stored) << entry.row << " " << entry.typed.toStdString();
        EXPECT_FALSE(editor.isEditing());
    }
}

TEST_F(DisorderedGridSectionTest, AColumnsDragIsOneStep) {
    const int before = grid().columns;
    ContinuousSlider& slider = control<ContinuousSlider>(kDisorderedGridColumns);
    slider.setSliderDown(true);
    slider.onMove(30);
    // The release commits 40. One undo must skip the 30 in between and return to the starting
    // count.
    slider.onMove(40);
    slider.setSliderDown(false);
    EXPECT_EQ(grid().columns, 40);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(grid().columns, before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(DisorderedGridSectionTest, TheShapePickerWritesTheShape) {
    // The shape's enum number is used as the item index, so the picker's entries must follow the
    // enum's order.
    control<QComboBox>("Inspector.Pattern.elementShapeLabel").activated(static_cast<int>(ElementShape::hexagon));
    EXPECT_EQ(grid().shape, ElementShape::hexagon);
    EXPECT_EQ(undoManager.undoActionName(), SectionFrame::kActionKey);
}

TEST_F(DisorderedGridSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<DisorderedGridPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
