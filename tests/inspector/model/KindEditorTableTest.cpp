/*
 * Checks the table that decides which editor the inspector opens for a layer. The table has one
 * row per pattern kind, and its choice must agree with the schema that the kind's default
 * configuration gives. Layers that hold no pattern get no kind editor. The last tests turn to the
 * packing schema, whose pickers and mode switch depend on the configuration it is made from.
 */
#include "Penloom/inspector/model/KindEditorTable.h"

#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using Choice = KindEditorTable::Choice;

// Builds a layer directly from the kind's preset body, so no document or editor is needed.
Layer layerOf(PatternKind kind) {
    return Layer({.body = LayerBody::preset(kind)});
}

TEST(KindEditorTableTest, ListsEveryKindInOrder) {
    const auto& rows = KindEditorTable::rows();
    const auto kinds = platform::allCases<PatternKind>();
    // An assertion rather than an expectation: with unequal sizes the loop could index past the
    // end of kinds.
    ASSERT_EQ(rows.size(), kinds.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].kind, kinds[i]);
}

TEST(KindEditorTableTest, EditorsOfTheKindsAreAsTheirSchemaSays) {
    for (const auto& row : KindEditorTable::rows()) {
        // Without a configuration type there is no schema to compare, so such a kind is passed
        // over here; a later test requires a type for every kind.
        const PatternConfigType* type = findPatternConfigType(row.kind);
        if (!type)
            continue;
        const ParameterSchema schema = type->makeDefault()->schema();
        // A kind whose schema leaves it to a section of its own has one in the table, and the other way round.
        EXPECT_EQ(schema.editor == PatternEditor::dedicatedSection, row.editor == KindEditor::dedicatedSection)
            << platform::caseName(row.kind);
    }
}

TEST(KindEditorTableTest, EveryKindOfTheCatalogueOpensItsEditor) {
    ASSERT_EQ(KindEditorTable::rows().size(), platform::allCases<PatternKind>().size());
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        SCOPED_TRACE(std::string(platform::caseName(kind)));
        ASSERT_NE(findPatternConfigType(kind), nullptr);
        const Choice choice = KindEditorTable::choose(layerOf(kind));
        // The table's own row gives the expected answer, so this checks that choosing by layer
        // agrees with looking up by kind.
        switch (KindEditorTable::row(kind).editor) {
        case KindEditor::schemaForm:
            EXPECT_EQ(choice, Choice::schemaForm);
            break;
        case KindEditor::dedicatedSection:
            EXPECT_EQ(choice, Choice::dedicatedSection);
            break;
        case KindEditor::cityscapeEditor:
            EXPECT_EQ(choice, Choice::cityscapeEditor);
            break;
        }
    }
}

TEST(KindEditorTableTest, ALayerThatIsNoPatternHasNoKindEditor) {
    EXPECT_EQ(KindEditorTable::choose(Layer(test::textLayer())), Choice::nothing);
    EXPECT_EQ(KindEditorTable::choose(Layer(test::calibrationLayer())), Choice::nothing);
}

// The expectation is compared for each kind that has a configuration type, so a further kind that
// shows the section fails here until it is added to the condition.
TEST(KindEditorTableTest, OnlyPhyllotaxisAndHaltonShowTheElementSection) {
    for (const auto& row : KindEditorTable::rows()) {
        if (!findPatternConfigType(row.kind))
            continue;
        const bool expected = row.kind == PatternKind::phyllotaxis || row.kind == PatternKind::halton;
        EXPECT_EQ(KindEditorTable::showsElementSection(layerOf(row.kind)), expected) << platform::caseName(row.kind);
    }
}

/// The packing pickers shown for a packing type and shape, by label key order.
std::size_t visiblePickers(GeometricPackingType type, ElementShape shape) {
    GeometricPackingConfig config;
    config.packingType = type;
    config.shape = shape;
    // The schema is made after both fields are set, and visibility is judged against that same
    // configuration.
    const ParameterSchema schema = config.schema();
    std::size_t count = 0;
    for (const ParameterDescriptor& row : schema.variantDescriptors)
        count += row.isVisible(RecordView(config)) ? 1 : 0;
    return count;
}

TEST(KindEditorTableTest, PackingPickersFollowTheTypeAndShape) {
    // Apollonian packing shows the fewest pickers of these cases, even with a shape other than the
    // circle.
    EXPECT_EQ(visiblePickers(GeometricPackingType::apollonian, ElementShape::square), 2u);
    EXPECT_EQ(visiblePickers(GeometricPackingType::random, ElementShape::circle), 3u);
    EXPECT_EQ(visiblePickers(GeometricPackingType::organic, ElementShape::circle), 3u);
    // Under the same random type the star shows one picker more than the circle does.
    EXPECT_EQ(visiblePickers(GeometricPackingType::random, ElementShape::star), 4u);
}

TEST(KindEditorTableTest, PackingShapesLeaveOutTheLineAndTheModeSwitchLeavesApollonian) {
    GeometricPackingConfig config;
    const ParameterSchema schema = config.schema();
    // Relies on the shape picker being second among the variant rows; std::get throws if another
    // sort of control stands there. The reference points into schema, which has to outlive it.
    const auto& shape = std::get<ParameterDescriptor::MenuPicker>(schema.variantDescriptors[1].control);
    EXPECT_EQ(shape.optionLabels.size(), 6u);
    EXPECT_TRUE(schema.showsModeSwitcher);
    config.packingType = GeometricPackingType::apollonian;
    // The schema is asked for again because the one above was made while the configuration still
    // had its default packing type.
    EXPECT_FALSE(config.schema().showsModeSwitcher);
}

}  // namespace
}  // namespace penloom
