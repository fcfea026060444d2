/*
 * Tests the constant width section on a document with one constant width layer and one text layer.
 * A test first writes a type and iteration count with setCurve() if it depends on them, then
 * builds its own section, edits through a row's widget and reads the stored values from curve().
 * The checks cover which rows show, rounding and limits of typed or dragged values, and the return
 * to the earlier state by undo.
 */
#include "Penloom/inspector/ConstantWidthPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/patterns/shapes/ConstantWidthConfig.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace penloom {
namespace {

// No section is kept here, unlike the document and editor: the tests construct it themselves,
// because one needs the text layer and others set the curve first.
class ConstantWidthSectionTest : public testing::Test {
protected:
    // Looks up the layer's config afresh on each call. Keep a copy, not the reference, to compare
    // with a state from before an edit.
    [[nodiscard]] const ConstantWidthConfig& curve() const {
        return dynamic_cast<const ConstantWidthConfig&>(*layer->body().pattern()->config);
    }
    // Edits a copy of the config and installs it without an undo manager, so a later canUndo()
    // speaks only for what the test did through the section.
    void setCurve(ConstantWidthType type, std::int64_t iterations) {
        auto config = std::make_shared<ConstantWidthConfig>(curve());
        config->type = type;
        config->iterations = iterations;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    // Lists rows that are not hidden themselves, which works although the section is never shown
    // on screen. The order of the rows is kept and compared too.
    [[nodiscard]] std::vector<std::string> shownRows(const ConstantWidthPatternSection& section) const {
        std::vector<std::string> ids;
        for (const SchemaRow* row : section.rows().rows())
            if (!row->isHidden())
                ids.push_back(row->descriptor().id);
        return ids;
    }
    [[nodiscard]] SchemaRow& row(const ConstantWidthPatternSection& section, std::string_view id) const {
        SchemaRow* found = section.rows().row(id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({{.body = LayerBody::preset(PatternKind::constantWidth)}, test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
};

TEST_F(ConstantWidthSectionTest, ShowsTheRowsThatTheTypeAndIterationsAskFor) {
    // A Reuleaux curve with one iteration needs neither smoothing nor decay, so three rows remain.
    setCurve(ConstantWidthType::reuleaux, 1);
    ConstantWidthPatternSection section(layer, editor, random);
    EXPECT_EQ(shownRows(section), (std::vector<std::string>{"Inspector.Pattern.constantWidthTypeLabel",
                                                            "Inspector.Pattern.constantWidthSidesLabel",
                                                            "Inspector.Pattern.iterationsLabel"}));
    // The existing section must react to this change: the Meissner type adds the smoothing row,
    // and three iterations add the decay row.
    setCurve(ConstantWidthType::meissner, 3);
    EXPECT_EQ(shownRows(section),
              (std::vector<std::string>{"Inspector.Pattern.constantWidthTypeLabel",
                                        "Inspector.Pattern.constantWidthSidesLabel",
                                        "Inspector.Pattern.constantWidthSmoothingLabel",
                                        "Inspector.Pattern.iterationsLabel", "Inspector.Pattern.decayLabel"}));
}

TEST_F(ConstantWidthSectionTest, ShowsNothingForAnotherBody) {
    // Layer 1 is the text layer, which has no constant width config to show.
    ConstantWidthPatternSection section(document->model().layers[1], editor, random);
    EXPECT_FALSE(section.isShowingContent());
}

// The slider reports fractions but the config stores whole indices: 2.4 is stored as 2, 2.5 as 3
// and 4 as 4. The values are written while the drag is still going on, yet the whole drag is one
// undo step.
TEST_F(ConstantWidthSectionTest, TheSidesSliderWritesWholeIndicesAndADragIsOneStep) {
    ConstantWidthPatternSection section(layer, editor, random);
    SchemaRow& sides = row(section, "Inspector.Pattern.constantWidthSidesLabel");
    auto* slider = sides.findChild<ContinuousSlider*>();
    ASSERT_NE(slider, nullptr);
    // Plain copies from before the drag: the rotation must come through unchanged, and the index
    // is what the undo has to bring back.
    const double rotation = curve().rotation;
    const std::int64_t before = curve().sidesIndex;
    slider->setSliderDown(true);
    slider->onMove(2.4);
    EXPECT_EQ(curve().sidesIndex, 2);
    slider->onMove(2.5);
    EXPECT_EQ(curve().sidesIndex, 3);
    slider->onMove(4);
    EXPECT_EQ(curve().sidesIndex, 4);
    slider->setSliderDown(false);
    EXPECT_FALSE(editor.isEditing());
    // The stored index is not the number on display: index 4 appears as 11. The row may hold
    // several labels, so it is enough that one of them has this text.
    bool showsEleven = false;
    for (const QLabel* label : sides.findChildren<QLabel*>())
        showsEleven = showsEleven || label->text() == "11";
    EXPECT_TRUE(showsEleven);
    EXPECT_EQ(curve().rotation, rotation);
    undoManager.undo();
    EXPECT_EQ(curve().sidesIndex, before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(ConstantWidthSectionTest, TheTypePickerIsOneStepThatKeepsTheOtherFields) {
    // Starting from a Reuleaux curve keeps the smoothing row hidden at first, so its appearance
    // after the pick of the star type is a real change.
    setCurve(ConstantWidthType::reuleaux, 1);
    ConstantWidthPatternSection section(layer, editor, random);
    const ConstantWidthConfig before = curve();
    auto* picker = row(section, "Inspector.Pattern.constantWidthTypeLabel").findChild<QComboBox*>();
    ASSERT_NE(picker, nullptr);
    // The signal is emitted directly, with the enum's number as the index of the item, in place of
    // a user opening the list.
    picker->activated(static_cast<int>(ConstantWidthType::star));
    EXPECT_EQ(curve().type, ConstantWidthType::star);
    EXPECT_EQ(curve().sidesIndex, before.sidesIndex);
    EXPECT_EQ(curve().rotation, before.rotation);
    EXPECT_EQ(curve().smoothing, before.smoothing);
    EXPECT_FALSE(editor.isEditing());
    EXPECT_FALSE(row(section, "Inspector.Pattern.constantWidthSmoothingLabel").isHidden());
    undoManager.undo();
    EXPECT_EQ(curve(), before);
    EXPECT_FALSE(undoManager.canUndo());
}

// Iterations are held to 1 through 20: a typed 0 is stored as 1 and 25 as 20. Once there is more
// than one iteration the decay row appears, and the decay stored while it was hidden must be
// unchanged.
TEST_F(ConstantWidthSectionTest, TypedIterationsAreClampedAndShowTheStoredDecay) {
    setCurve(ConstantWidthType::reuleaux, 1);
    const double decay = curve().decay;
    ConstantWidthPatternSection section(layer, editor, random);
    auto* iterations = row(section, "Inspector.Pattern.iterationsLabel").findChild<ParameterControl*>();
    ASSERT_NE(iterations, nullptr);
    test::typeInto(iterations->field(), "0");
    QTest::keyClick(&iterations->field(), Qt::Key_Return);
    EXPECT_EQ(curve().iterations, 1);
    test::typeInto(iterations->field(), "25");
    QTest::keyClick(&iterations->field(), Qt::Key_Return);
    EXPECT_EQ(curve().iterations, 20);
    EXPECT_FALSE(row(section, "Inspector.Pattern.decayLabel").isHidden());
    EXPECT_EQ(curve().decay, decay);
    // One undo takes back the entry of 25. The count before it was 1, both from the setup and from
    // the limited 0.
    undoManager.undo();
    EXPECT_EQ(curve().iterations, 1);
}

TEST_F(ConstantWidthSectionTest, TheBodyEditorShowsTheSection) {
    // The body editor works through a protocol object wrapped around the document editor, while
    // the section alone takes the editor itself.
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    // The cast fails with null if the body editor built some other widget, even when the choice
    // above is right.
    EXPECT_NE(dynamic_cast<ConstantWidthPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
