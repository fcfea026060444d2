/*
 * Exercises the general section class directly, with a configuration type and a row function
 * passed in by the test. The section is tried on a layer that matches the type and on two that
 * don't, then driven through its one slider. The checks cover rounding, grouping of a drag into
 * one undo step, refreshing after undo, and what happens when the layer's kind changes under a
 * living section.
 */
#include "Penloom/inspector/DedicatedPatternSection.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

// Ignores the configuration it is given, so the section has the same single row for any values.
// The tests rely on this when they take rows()[0] as the seed's slider.
ParameterDescriptors gridRows(const PatternConfig&) {
    return {rows::variation(FieldBinding<std::int64_t>::of<DisorderedGridConfig>(&DisorderedGridConfig::seed))};
}

class DedicatedPatternSectionTest : public testing::Test {
protected:
    [[nodiscard]] const DisorderedGridConfig& grid() const {
        return dynamic_cast<const DisorderedGridConfig&>(*layer->body().pattern()->config);
    }

    // The order of the layers matters: index 0 carries the matching configuration, while 1 (a
    // text) and 2 (a pattern) are the bodies the section must show nothing for.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith(
        {{.body = LayerBody::preset(PatternKind::disorderedGrid)}, test::textLayer(), test::patternLayer()}));
    // Members are initialised in the order they are declared, so document has to stay above layer
    // and editor, which both use it.
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
};

TEST_F(DedicatedPatternSectionTest, ShowsNothingForAnotherBody) {
    for (const std::size_t index : {1U, 2U}) {
        DedicatedPatternSection section(document->model().layers[index], editor, typeid(DisorderedGridConfig),
                                        gridRows, random);
        EXPECT_FALSE(section.isShowingContent());
        EXPECT_TRUE(test::visibleTexts(section).empty());
    }
}

TEST_F(DedicatedPatternSectionTest, TheVariationSliderWritesTheNearestSeedAndEndsInOneStep) {
    DedicatedPatternSection section(layer, editor, typeid(DisorderedGridConfig), gridRows, random);
    ContinuousSlider* slider = section.rows().rows()[0]->findChild<ContinuousSlider*>();
    ASSERT_NE(slider, nullptr);
    const std::int64_t before = grid().seed;
    slider->setSliderDown(true);
    // The seed is written on each move while the slider is still held: 12.5 goes up to 13, 12.49
    // down to 12. All three moves still end as one step.
    slider->onMove(12.5);
    EXPECT_EQ(grid().seed, 13);
    slider->onMove(12.49);
    EXPECT_EQ(grid().seed, 12);
    slider->onMove(999999);
    EXPECT_EQ(grid().seed, 999999);
    slider->setSliderDown(false);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(grid().seed, before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(DedicatedPatternSectionTest, RowsFollowUndoAndAKindChangeHidesTheSection) {
    DedicatedPatternSection section(layer, editor, typeid(DisorderedGridConfig), gridRows, random);
    ContinuousSlider* slider = section.rows().rows()[0]->findChild<ContinuousSlider*>();
    test::drag(*slider, {5000});
    const int shown = slider->value();
    undoManager.undo();
    // Nothing touched the slider since the drag, so a different value means that the section
    // reloaded its row after the undo.
    EXPECT_NE(slider->value(), shown);
    editor.selectPattern(layer, PatternKind::trochoid, 0);
    EXPECT_FALSE(section.isShowingContent());
    // A late write of the old type is dropped.
    slider->onMove(7);
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::trochoid);
}

}  // namespace
}  // namespace penloom
