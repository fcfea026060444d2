/*
 * Drives the cellular field section through its row widgets and reads the outcome back from the
 * config stored in the layer. Where a test needs a certain starting state, show() writes it
 * without an undo manager; the test then types, picks, clicks or drags in a row and compares
 * field() with the expected values. The checks cover which rows appear, how typed counts are
 * limited and rounded, and how edits map to undo steps.
 */
#include "Penloom/inspector/CellularFieldPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr std::string_view kCellularFieldType = "Inspector.Pattern.cellularFieldTypeLabel";
constexpr std::string_view kCellularFieldDensity = "Inspector.Pattern.cellularFieldDensityLabel";
constexpr std::string_view kCellularFieldDistribution = "Inspector.Pattern.seedDistributionLabel";
constexpr std::string_view kLloyd = "Inspector.Pattern.lloydIterationsLabel";
constexpr std::string_view kInset = "Inspector.Pattern.cellularFieldInsetLabel";
constexpr std::string_view kCorner = "Inspector.Pattern.cellularFieldCornerRadiusLabel";
constexpr std::string_view kEdgeKeep = "Inspector.Pattern.cellularFieldEdgeKeepLabel";
constexpr std::string_view kCellularFieldClip = "Inspector.Pattern.clipToBoundsLabel";
constexpr std::string_view kCellularFieldVariation = "Inspector.Pattern.truchetVariationLabel";

class CellularFieldSectionTest : public test::DedicatedSectionFixture<CellularFieldPatternSection> {
protected:
    CellularFieldSectionTest() : DedicatedSectionFixture(PatternKind::cellularField) {}

    // Refers to the config the layer holds at the moment of the call, so a test that needs the
    // earlier values must copy them before it edits. The reference cast throws std::bad_cast if
    // the layer holds another kind of config.
    [[nodiscard]] const CellularFieldConfig& field() const {
        return dynamic_cast<const CellularFieldConfig&>(*layer->body().pattern()->config);
    }
    // Replaces the config with an edited copy through a separate editor that has no undo manager,
    // so the setup leaves no step on the fixture's stack. The corner radius goes to 0 and fields
    // not set here keep their values.
    void show(CellularFieldType type, SeedDistribution distribution, double inset) {
        auto config = std::make_shared<CellularFieldConfig>(field());
        config->type = type;
        config->distribution = distribution;
        config->cellInset = inset;
        config->cornerRadius = 0;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    // Asks isHidden(), which reports the row's own state; isVisible() would be false for rows in a
    // window that was never shown. The ids keep the order of the rows and are views, not copies.
    [[nodiscard]] std::vector<std::string_view> shownRows() const {
        std::vector<std::string_view> ids;
        for (const SchemaRow* row : section.rows().rows())
            if (!row->isHidden())
                ids.push_back(row->descriptor().id);
        return ids;
    }
    template <typename Control>
    [[nodiscard]] Control& control(std::string_view id) const {
        return test::rowControl<Control>(section.rows(), id);
    }
    // The text goes into the row's field first and Return then commits it, the way a user finishes
    // an entry.
    void type(std::string_view id, const QString& text) const {
        auto& entry = control<ParameterControl>(id).field();
        test::typeInto(entry, text);
        QTest::keyClick(&entry, Qt::Key_Return);
    }
};

TEST_F(CellularFieldSectionTest, ShowsTheRowsThatTheConfigurationAsksFor) {
    show(CellularFieldType::voronoi, SeedDistribution::random, 0);
    EXPECT_EQ(shownRows(), (std::vector{kCellularFieldType, kCellularFieldDensity, kCellularFieldDistribution, kLloyd,
                                        kInset, kCorner, kEdgeKeep, kCellularFieldClip, kCellularFieldVariation}));
    // Type, distribution and inset change together here, and the edge keep, clip and variation
    // rows go. The section already exists when the config is replaced, so this also checks that it
    // refreshes after a change made outside it.
    show(CellularFieldType::delaunay, SeedDistribution::halton, 0.1);
    EXPECT_EQ(shownRows(), (std::vector{kCellularFieldType, kCellularFieldDensity, kCellularFieldDistribution, kLloyd,
                                        kInset, kCorner}));
}

TEST_F(CellularFieldSectionTest, TheInsetHidesTheEdgeKeepRowUntilItIsBackAtZero) {
    show(CellularFieldType::voronoi, SeedDistribution::random, 0);
    const double keep = field().edgeKeepProbability;
    // An inset as small as 0.01 hides the edge keep row. Its stored probability must survive that,
    // so the old value is still there when the row returns at 0.
    type(kInset, "0.01");
    EXPECT_TRUE(section.rows().row(kEdgeKeep)->isHidden());
    type(kInset, "0");
    EXPECT_FALSE(section.rows().row(kEdgeKeep)->isHidden());
    EXPECT_EQ(field().edgeKeepProbability, keep);
}

TEST_F(CellularFieldSectionTest, PickersAndTheToggleKeepTheFieldsOfHiddenRows) {
    show(CellularFieldType::voronoi, SeedDistribution::random, 0);
    const CellularFieldConfig before = field();
    // Emitting activated() stands in for a user's pick. The enum's number is used as the item
    // index, so the pickers have to list their items in enum order.
    control<QComboBox>(kCellularFieldType).activated(static_cast<int>(CellularFieldType::delaunay));
    control<QComboBox>(kCellularFieldType).activated(static_cast<int>(CellularFieldType::voronoi));
    control<QComboBox>(kCellularFieldDistribution).activated(static_cast<int>(SeedDistribution::halton));
    control<QComboBox>(kCellularFieldDistribution).activated(static_cast<int>(SeedDistribution::random));
    // The picks pass through Delaunay and Halton and come back, so a picker that reset the fields
    // of rows it hides would leave a difference here.
    EXPECT_EQ(field(), before);
    control<QCheckBox>(kCellularFieldClip).click();
    EXPECT_EQ(field().clipToBounds, !before.clipToBounds);
    EXPECT_FALSE(editor.isEditing());
    // One undo takes back just the toggle. The state before the toggle already equals the starting
    // one, because the picks went there and back.
    undoManager.undo();
    EXPECT_EQ(field(), before);
}

// Typed counts are held to the row's limits and a half rounds up: 5000 is stored as 2000, 7 as 20
// and 150.5 as 151. The cases share one layer, so a later case starts from the value the one
// before it left.
TEST_F(CellularFieldSectionTest, TypedCountsAreClampedAndRounded) {
    const struct {
        std::string_view row;
        QString typed;
        int stored;
        // A member pointer lets the same loop check different int fields.
        int CellularFieldParameters::*member;
    } cases[] = {
        {kCellularFieldDensity, "5000", 2000, &CellularFieldParameters::density},
        {kCellularFieldDensity, "7", 20, &CellularFieldParameters::density},
        {kCellularFieldDensity, "150.5", 151, &CellularFieldParameters::density},
        {kLloyd, "9", 5, &CellularFieldParameters::lloydIterations},
    };
    for (const auto& entry : cases) {
        type(entry.row, entry.typed);
        EXPECT_EQ(field().*entry.member, entry.stored) << entry.typed.toStdString();
    }
}

TEST_F(CellularFieldSectionTest, ADensityDragIsOneStep) {
    const int before = field().density;
    ContinuousSlider& slider = control<ContinuousSlider>(kCellularFieldDensity);
    // The slider stays down across both moves, so they form one edit that closes on release. The
    // undo must go from 400 straight back to the starting density, without a stop at 300, and
    // leave nothing further to undo.
    slider.setSliderDown(true);
    slider.onMove(300);
    slider.onMove(400);
    slider.setSliderDown(false);
    EXPECT_EQ(field().density, 400);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(field().density, before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(CellularFieldSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    // The choice tells which editor was selected, and the cast tells that this section was really
    // built: it gives null for a missing widget or one of another type.
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<CellularFieldPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
