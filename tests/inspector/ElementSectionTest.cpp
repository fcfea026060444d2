/*
 * Checks the section that edits the element fields of a phyllotaxis layer: its shape list, its
 * number limits, and its randomize and reset buttons. Controls are found by row position, with
 * shape, size and scale at 0, 1 and 2, so a reordering of the rows breaks these tests. Randomizing
 * draws from a scripted source, which makes its outcome exact.
 */
#include "Penloom/inspector/ElementSection.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

class ElementSectionTest : public testing::Test {
protected:
    [[nodiscard]] const PhyllotaxisConfig& phyllotaxis() const {
        return dynamic_cast<const PhyllotaxisConfig&>(*layer->body().pattern()->config);
    }

    // The layer starts from preset 1 whereas the reset is compared with preset 0, so resetting
    // means going to the kind's first preset, not to the layer's own starting values.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(
        test::modelWith({{.body = LayerBody::preset(PatternKind::phyllotaxis, 1)}, test::patternLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
};

TEST_F(ElementSectionTest, ListsTheSevenGlyphsAndClampsItsNumbers) {
    auto random = test::ScriptedRandomSource::at({});
    ElementSection section(layer, editor, random);
    ASSERT_TRUE(section.isShowingContent());
    auto* shapes = section.rows().rows()[0]->findChild<QComboBox*>();
    ASSERT_NE(shapes, nullptr);
    ASSERT_EQ(shapes->count(), 7);
    EXPECT_EQ(shapes->itemText(0), "Circle");
    EXPECT_EQ(shapes->itemText(6), "Line");
    // Index 3 of the seven entries is the star; the index must keep matching the shape it stands
    // for.
    shapes->activated(3);
    EXPECT_EQ(phyllotaxis().element, ElementShape::star);

    ParameterControl* size = section.rows().rows()[1]->findChild<ParameterControl*>();
    test::typeInto(size->field(), "12");
    QTest::keyClick(&size->field(), Qt::Key_Return);
    // The typed 12 is cut to the upper limit of 10, and below, -3 is raised to the lower limit of
    // -1.
    EXPECT_EQ(phyllotaxis().elementSize, 10);
    ParameterControl* scale = section.rows().rows()[2]->findChild<ParameterControl*>();
    test::typeInto(scale->field(), "-3");
    QTest::keyClick(&scale->field(), Qt::Key_Return);
    EXPECT_EQ(phyllotaxis().sizeScale, -1);
    EXPECT_EQ(undoManager.undoActionName(), SectionFrame::kActionKey);

    // This layer is a pattern too, but one without element fields to show, so the section stays
    // empty rather than failing.
    ElementSection none(document->model().layers[1], editor, random);
    EXPECT_FALSE(none.isShowingContent());
}

TEST_F(ElementSectionTest, ResetAndRandomizeTouchOnlyTheElementFields) {
    auto random = test::ScriptedRandomSource::at({0.5, 1, 0});
    ElementSection section(layer, editor, random);
    const PhyllotaxisConfig original = phyllotaxis();
    section.header().randomizeButton()->click();
    // The scripted draws are 0.5, 1 and 0. The first lands on the star, the middle of the seven
    // shapes, and the scale ends at -1, the same lower limit that typing meets.
    EXPECT_EQ(phyllotaxis().element, ElementShape::star);
    EXPECT_EQ(phyllotaxis().elementSize, 5.0);
    EXPECT_EQ(phyllotaxis().sizeScale, -1.0);
    // The count lies outside the element fields, so randomizing must leave it alone.
    EXPECT_EQ(phyllotaxis().count, original.count);

    section.header().resetButton()->click();
    const auto& firstPreset = dynamic_cast<const PhyllotaxisConfig&>(
        *LayerBody::preset(PatternKind::phyllotaxis, 0).pattern()->config);
    EXPECT_EQ(phyllotaxis().element, ElementShape::circle);
    EXPECT_EQ(phyllotaxis().elementSize, firstPreset.elementSize);
    EXPECT_EQ(phyllotaxis().sizeScale, 0);
    // Randomize and reset each made one step, so two undos restore the entire original
    // configuration.
    undoManager.undo();
    undoManager.undo();
    EXPECT_EQ(phyllotaxis(), original);
}

}  // namespace
}  // namespace penloom
