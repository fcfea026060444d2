#include "Penloom/inspector/StyleTab.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/RenderStyleParameterRows.h"
#include "Penloom/inspector/RenderStyleSection.h"
#include "Penloom/inspector/StrokeSection.h"
#include "Penloom/inspector/TransformSection.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class StyleTabTest : public testing::Test {
protected:
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer(), test::svgLayer()}));
    const std::vector<LayerPtr>& layers = document->model().layers;
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    StyleTab tab{editor, selection};

    void select(std::initializer_list<std::size_t> indices) {
        std::set<platform::Uuid> ids;
        for (std::size_t index : indices)
            ids.insert(layers[index]->id());
        selection.setSelectedLayerIDs(ids);
    }
    void enter(QLineEdit& field, const QString& text) {
        test::typeInto(field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }
};

TEST_F(StyleTabTest, AnEntryEditsEverySelectedLayerAsOneStep) {
    select({0, 1});
    EXPECT_EQ(tab.masksSection(), nullptr);
    enter(tab.strokeSection().row(StrokeField::width).control().field(), "1.5");
    EXPECT_EQ(layers[0]->stroke().width, 1.5);
    EXPECT_EQ(layers[1]->stroke().width, 1.5);
    EXPECT_EQ(undoManager.undoActionName(), "Inspector.Tab.strokeLabel");
    undoManager.undo();
    EXPECT_EQ(layers[0]->stroke().width, 0.5);
    EXPECT_EQ(layers[1]->stroke().width, 0.5);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(StyleTabTest, ADragIsOneStepAndTheSelectionChangeKeepsStepsApart) {
    select({0});
    test::drag(tab.transformSection().rotationRow().slider(), {1000, 2000, 5000});
    const double rotationA = layers[0]->transform().rotation;
    EXPECT_GT(rotationA, 0);
    select({1});
    enter(tab.transformSection().rotationRow().field(), "45");
    EXPECT_EQ(layers[1]->transform().rotation, 45);
    undoManager.undo();
    EXPECT_EQ(layers[1]->transform().rotation, 0);
    EXPECT_EQ(layers[0]->transform().rotation, rotationA);
    undoManager.undo();
    EXPECT_EQ(layers[0]->transform().rotation, 0);
}

TEST_F(StyleTabTest, SectionsFollowTheSelection) {
    EXPECT_TRUE(tab.strokeSection().isHidden());
    EXPECT_TRUE(tab.transformSection().isHidden());
    select({2});
    EXPECT_TRUE(tab.strokeSection().isHidden());
    EXPECT_FALSE(tab.transformSection().isHidden());
    EXPECT_NE(tab.masksSection(), nullptr);
    select({0});
    EXPECT_FALSE(tab.strokeSection().isHidden());
    EXPECT_TRUE(tab.strokeSection().row(StrokeField::gap).isHidden());
    enter(tab.strokeSection().row(StrokeField::dash).control().field(), "3");
    EXPECT_EQ(layers[0]->stroke().dash, (LayerDash{3, 2}));
    test::settle();  // the document announces its changes from the main queue
    EXPECT_FALSE(tab.strokeSection().row(StrokeField::gap).isHidden());
}

TEST_F(StyleTabTest, MixedValuesSayMixedAndTheColourIsAStepOfItsOwn) {
    LayerStrokeStyle red = layers[1]->stroke();
    red.width = 2;
    editor.setStroke(layers[1], red);
    select({0, 1});
    StrokeSection& stroke = tab.strokeSection();
    stroke.chooseColor = [](const QColor&) { return std::optional(QColor(255, 0, 0)); };
    stroke.colorButton().click();
    EXPECT_EQ(layers[0]->stroke().color, "#FF0000FF");
    EXPECT_EQ(layers[1]->stroke().color, "#FF0000FF");
    EXPECT_EQ(layers[1]->stroke().width, 2);
    undoManager.undo();
    EXPECT_EQ(layers[0]->stroke().color, "#1A1A1AFF");
}

TEST_F(StyleTabTest, TheRenderStylePickersChangeOnePartOfEverySelectedLayer) {
    select({0, 2});
    EXPECT_TRUE(tab.renderStyleSection().isHidden());
    select({0, 1});
    EXPECT_FALSE(tab.renderStyleSection().isHidden());
    QComboBox& fill = tab.renderStyleSection().picker(RenderStylePart::fill);
    test::choose(fill, static_cast<int>(FillKind::crosshatch));
    EXPECT_EQ(layers[0]->renderStyle().fill.kind(), FillKind::crosshatch);
    EXPECT_EQ(layers[1]->renderStyle().fill.kind(), FillKind::crosshatch);
    EXPECT_EQ(layers[1]->renderStyle().line.kind(), LineKind::plain);
    EXPECT_EQ(undoManager.undoActionName(), "Inspector.RenderStyle.header");
    undoManager.undo();
    test::settle();
    EXPECT_EQ(layers[0]->renderStyle(), RenderStyle{});
    EXPECT_EQ(fill.currentData().toInt(), static_cast<int>(FillKind::none));
}

}  // namespace
}  // namespace penloom
