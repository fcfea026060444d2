#include "Penloom/inspector/SchemaPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/inspector/SegmentedControl.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "OrvaneCore/ui/bridge/QtText.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace penloom {
namespace {

class SchemaPatternSectionTest : public testing::Test {
protected:
    [[nodiscard]] const TrochoidConfig& trochoid() const {
        return dynamic_cast<const TrochoidConfig&>(*layer->body().pattern()->config);
    }

    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
};

TEST_F(SchemaPatternSectionTest, EveryDragOfATrochoidRowIsOneUndoStep) {
    SchemaPatternSection section(layer, editor, random);
    ASSERT_TRUE(section.isShowingContent());
    ASSERT_NE(section.modeSwitch(), nullptr);
    SchemaRow* shape = section.activeRows().row("petalShape");
    ASSERT_NE(shape, nullptr);
    const double before = trochoid().petalShape;
    test::drag(shape->findChild<ParameterControl*>()->slider(), {1000, 2000, 3000, 4000, 5000});
    EXPECT_EQ(trochoid().petalShape, 0.5);
    EXPECT_EQ(shape->findChild<ParameterControl*>()->text(), "0.50");
    undoManager.undo();
    EXPECT_EQ(trochoid().petalShape, before);
    // The row shows the restored value without being rebuilt.
    EXPECT_EQ(section.activeRows().row("petalShape"), shape);
    EXPECT_EQ(shape->findChild<ParameterControl*>()->text(), orvane::toQt(NumberFormat{2}.text(before)));
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SchemaPatternSectionTest, ASwitchOfModeConvertsTheValuesAndIsOneStep) {
    SchemaPatternSection section(layer, editor, random);
    const TrochoidConfig original = trochoid();
    section.modeSwitch()->segment(1)->click();
    EXPECT_TRUE(trochoid().isFormulaMode());
    TrochoidConfig expected = original;
    expected.parameterMode = ParameterMode::formula;
    expected.syncFormulaFromDesign();
    EXPECT_EQ(trochoid(), expected);
    EXPECT_EQ(section.activeRows().row("petalShape"), nullptr);
    EXPECT_EQ(section.modeSwitch()->currentIndex(), 1);

    // Undo brings design mode back as it was, without converting again.
    undoManager.undo();
    EXPECT_EQ(trochoid(), original);
    EXPECT_NE(section.activeRows().row("petalShape"), nullptr);
    EXPECT_EQ(section.modeSwitch()->currentIndex(), 0);
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_TRUE(undoManager.canRedo());
}

TEST_F(SchemaPatternSectionTest, ResetAndRandomizeAreOneStepEach) {
    auto draws = test::ScriptedRandomSource::at({0.1, 0.2, 0.3, 0.4, 0.5});
    SchemaPatternSection section(layer, editor, draws);
    const TrochoidConfig original = trochoid();
    section.header().randomizeButton()->click();
    EXPECT_NE(trochoid(), original);
    section.header().resetButton()->click();
    EXPECT_EQ(trochoid(), original);
    undoManager.undo();
    undoManager.undo();
    EXPECT_EQ(trochoid(), original);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SchemaPatternSectionTest, ALayerOfAnotherTypeShowsNothing) {
    SchemaPatternSection text(document->model().layers[1], editor, random);
    EXPECT_FALSE(text.isShowingContent());
    SchemaPatternSection section(layer, editor, random);
    editor.setBody(layer, document->model().layers[1]->body());
    EXPECT_FALSE(section.isShowingContent());
    undoManager.undo();
    EXPECT_TRUE(section.isShowingContent());
}

TEST_F(SchemaPatternSectionTest, EveryKindWithSchemaRowsRendersThem) {
    int kinds = 0;
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        if (!findPatternConfigType(kind))
            continue;
        const LayerBody body = LayerBody::preset(kind);
        const ParameterSchema schema = body.pattern()->config->schema();
        if (schema.editor != PatternEditor::schemaForm)
            continue;
        SCOPED_TRACE(platform::caseName(kind));
        ++kinds;
        editor.setBody(layer, body);
        SchemaPatternSection section(layer, editor, random);
        EXPECT_TRUE(section.isShowingContent());
        EXPECT_EQ(section.modeSwitch() != nullptr, schema.showsModeSwitcher);
        EXPECT_TRUE(section.activeRows().hasVisibleRows() || section.sharedRows().hasVisibleRows());
        // Drawing the rows wrote nothing.
        EXPECT_TRUE(layer->body().pattern()->config->equals(*body.pattern()->config));
        for (const bool formula : {false, true}) {
            if (formula && !schema.showsModeSwitcher)
                continue;
            if (formula)
                section.modeSwitch()->segment(1)->click();
            EXPECT_EQ(section.activeRows().rows().size(),
                      (formula ? schema.formulaDescriptors : schema.designDescriptors).size());
        }
    }
    EXPECT_GE(kinds, 5);
}

}  // namespace
}  // namespace penloom
