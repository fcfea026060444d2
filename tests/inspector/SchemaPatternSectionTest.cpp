/*
 * Edits one layer of a small document through a SchemaPatternSection and reads the result back
 * from that layer's config, so each check covers the whole path from widget to document. The
 * section writes through the shared DocumentEditor, and the UndoManager behind it shows how many
 * steps an action recorded. The later tests add the variant pickers, whose rows depend on the
 * config that the layer holds at that moment. A section is built after the fixture's document,
 * editor and random source, which it uses for as long as it lives.
 */
#include "Penloom/inspector/SchemaPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "Penloom/patterns/tilings/TessellationConfig.h"
#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "OrvaneCore/ui/bridge/QtText.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <gtest/gtest.h>

namespace penloom {
namespace {

// The members are initialised in the order they are declared, and that order matters: the layer is
// read from the document, and the editor is given both the document and the undo manager.
class SchemaPatternSectionTest : public testing::Test {
protected:
    // Looks the config up again on each call, so it reflects the latest edit or undo. The cast to
    // a reference throws std::bad_cast if the layer holds another kind of pattern. A test that
    // needs an earlier state must take a copy.
    [[nodiscard]] const TrochoidConfig& trochoid() const {
        return dynamic_cast<const TrochoidConfig&>(*layer->body().pattern()->config);
    }

    // Layer 0 is the pattern under test. Layer 1 is a text, used where a body without a pattern is
    // needed.
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer()}));
    LayerPtr layer = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    // Holds no scripted draws, so a test that randomizes passes a source of its own to the
    // section.
    test::ScriptedRandomSource random = test::ScriptedRandomSource::at({});
};

TEST_F(SchemaPatternSectionTest, EveryDragOfATrochoidRowIsOneUndoStep) {
    SchemaPatternSection section(layer, editor, random);
    ASSERT_TRUE(section.isShowingContent());
    ASSERT_NE(section.modeSwitch(), nullptr);
    SchemaRow* shape = section.activeRows().row("petalShape");
    ASSERT_NE(shape, nullptr);
    // Read before the drag, as the undo below has to restore exactly this number.
    const double before = trochoid().petalShape;
    // The drag passes through five positions, yet a single undo must take all of them back.
    test::drag(shape->findChild<ParameterControl*>()->slider(), {1000, 2000, 3000, 4000, 5000});
    EXPECT_NEAR(trochoid().petalShape, 0.5, 1e-4);  // back from the formula values that the document keeps
    // Two decimals hide the small difference that the tolerance above allows, so the text can be
    // compared exactly.
    EXPECT_EQ(shape->findChild<ParameterControl*>()->text(), "0.50");
    undoManager.undo();
    EXPECT_EQ(trochoid().petalShape, before);
    // The row shows the restored value without being rebuilt.
    EXPECT_EQ(section.activeRows().row("petalShape"), shape);
    EXPECT_EQ(shape->findChild<ParameterControl*>()->text(), orvane::toQt(NumberFormat{2}.text(before)));
    // One undo has emptied the history, which proves that the intermediate positions left no steps
    // of their own.
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SchemaPatternSectionTest, ASwitchOfModeConvertsTheValuesAndIsOneStep) {
    SchemaPatternSection section(layer, editor, random);
    const TrochoidConfig original = trochoid();
    section.modeSwitch()->segment(1)->click();
    EXPECT_TRUE(trochoid().isFormulaMode());
    // The expected config is built by the conversion itself: the mode is set, the formula values
    // are derived from the design values, and storedCopy() gives the form to compare with what the
    // document holds.
    TrochoidConfig expected = original;
    expected.parameterMode = ParameterMode::formula;
    expected.syncFormulaFromDesign();
    EXPECT_EQ(trochoid(), expected.storedCopy());
    // This row belongs to design mode, so looking it up among the formula rows gives null.
    EXPECT_EQ(section.activeRows().row("petalShape"), nullptr);
    EXPECT_EQ(section.modeSwitch()->currentIndex(), 1);

    // Undo brings design mode back as it was, without converting again.
    undoManager.undo();
    // Compares the whole config and not just the mode, so a value altered on the way to formula
    // mode and back would fail here.
    EXPECT_EQ(trochoid(), original);
    EXPECT_NE(section.activeRows().row("petalShape"), nullptr);
    EXPECT_EQ(section.modeSwitch()->currentIndex(), 0);
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_TRUE(undoManager.canRedo());
}

TEST_F(SchemaPatternSectionTest, ResetAndRandomizeAreOneStepEach) {
    // The draws are fixed, so the randomized config is the same on each run and is known to differ
    // from the original.
    auto draws = test::ScriptedRandomSource::at({0.1, 0.2, 0.3, 0.4, 0.5});
    SchemaPatternSection section(layer, editor, draws);
    const TrochoidConfig original = trochoid();
    section.header().randomizeButton()->click();
    EXPECT_NE(trochoid(), original);
    section.header().resetButton()->click();
    // Holds because the layer starts out with the very values that a reset writes.
    EXPECT_EQ(trochoid(), original);
    // The first undo takes back the reset and the second the randomizing. As the reset had already
    // restored the original, the equality below says little by itself; the empty history after two
    // undos shows that neither click recorded more than one step.
    undoManager.undo();
    undoManager.undo();
    EXPECT_EQ(trochoid(), original);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(SchemaPatternSectionTest, ALayerOfAnotherTypeShowsNothing) {
    // Covers a section that is built on a text, while the one below starts with a pattern and
    // loses it.
    SchemaPatternSection text(document->model().layers[1], editor, random);
    EXPECT_FALSE(text.isShowingContent());
    SchemaPatternSection section(layer, editor, random);
    // The body is replaced under a living section, which has to hide its content and bring it back
    // on undo without being built again.
    editor.setBody(layer, document->model().layers[1]->body());
    EXPECT_FALSE(section.isShowingContent());
    undoManager.undo();
    EXPECT_TRUE(section.isShowingContent());
}

TEST_F(SchemaPatternSectionTest, EveryKindWithSchemaRowsRendersThem) {
    // Counts the kinds that get past both filters below.
    int kinds = 0;
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        // A kind without a registered config type has no schema to ask for.
        if (!findPatternConfigType(kind))
            continue;
        const LayerBody body = LayerBody::preset(kind);
        const ParameterSchema schema = body.pattern()->config->schema();
        // Kinds whose schema names another editor are not drawn from rows.
        if (schema.editor != PatternEditor::schemaForm)
            continue;
        SCOPED_TRACE(platform::caseName(kind));
        ++kinds;
        // The section is built after the body is in place, so it starts with this kind's schema.
        editor.setBody(layer, body);
        SchemaPatternSection section(layer, editor, random);
        EXPECT_TRUE(section.isShowingContent());
        // The switch must exist exactly when the schema asks for it; a null here is correct for a
        // kind with one mode.
        EXPECT_EQ(section.modeSwitch() != nullptr, schema.showsModeSwitcher);
        // A kind may keep its visible rows in either group, so one group with rows is enough.
        EXPECT_TRUE(section.activeRows().hasVisibleRows() || section.sharedRows().hasVisibleRows());
        // Drawing the rows wrote nothing.
        EXPECT_TRUE(layer->body().pattern()->config->equals(*body.pattern()->config));
        // Design mode comes first because the section opens in it. The click on the switch edits
        // the document, so it must also come after the check that drawing wrote nothing.
        for (const bool formula : {false, true}) {
            if (formula && !schema.showsModeSwitcher)
                continue;
            if (formula)
                section.modeSwitch()->segment(1)->click();
            // Expects as many rows as the current mode has descriptors.
            EXPECT_EQ(section.activeRows().rows().size(),
                      (formula ? schema.formulaDescriptors : schema.designDescriptors).size());
        }
    }
    // Without this the test would pass with nothing checked if the filters skipped every kind.
    EXPECT_GE(kinds, 5);
}

/// The variant pickers of the packing and tessellation kinds.
class VariantPickersTest : public SchemaPatternSectionTest {
protected:
    // Gives the ids in row order, which lets the tests ask for the last picker with back(). It
    // uses isHidden() because the section is never shown on screen: isVisible() would be false for
    // each row, whether hidden by the section or not.
    [[nodiscard]] std::vector<std::string> shownPickers(const SchemaPatternSection& section) const {
        std::vector<std::string> ids;
        for (const SchemaRow* row : section.variantRows().rows())
            if (!row->isHidden())
                ids.push_back(row->descriptor().id);
        return ids;
    }
    // Throws with the id in the message when the row or its combo box is absent, so a wrong id
    // fails the test by name and not by a null pointer.
    [[nodiscard]] QComboBox& picker(const SchemaPatternSection& section, std::string_view id) const {
        SchemaRow* row = section.variantRows().row(id);
        auto* combo = row ? row->findChild<QComboBox*>() : nullptr;
        if (!combo)
            throw std::runtime_error("no picker " + std::string(id));
        return *combo;
    }
    // Acts as a user's pick. QComboBox does not emit activated() when the index is set from code,
    // so the signal is raised by hand, after the index is set so that the combo already shows the
    // choice.
    void choose(const SchemaPatternSection& section, std::string_view id, int index) const {
        QComboBox& combo = picker(section, id);
        combo.setCurrentIndex(index);
        combo.activated(index);
    }
    [[nodiscard]] static QStringList options(const QComboBox& combo) {
        QStringList texts;
        for (int index = 0; index < combo.count(); ++index)
            texts.push_back(combo.itemText(index));
        return texts;
    }
    // As trochoid() does for its kind, this throws std::bad_cast if the layer holds a config of
    // another type.
    template <typename Config>
    [[nodiscard]] const Config& config() const {
        return dynamic_cast<const Config&>(*layer->body().pattern()->config);
    }
};

TEST_F(VariantPickersTest, TheTessellationFamilyNarrowsTheTypesAndEachPickIsOneStep) {
    editor.selectPattern(layer, PatternKind::tessellation, 0);
    // Changes a copy and hands it to the editor, so the config that the document holds is not
    // altered behind its back.
    auto square = std::make_shared<TessellationConfig>(config<TessellationConfig>());
    square->type = TessellationType::square;
    editor.setPatternConfig(layer, square);
    SchemaPatternSection section(layer, editor, random);
    const std::string family = "Inspector.Pattern.tessellationFamilyLabel";
    const std::string type = "Inspector.Pattern.tessellationTypeLabel";
    EXPECT_EQ(shownPickers(section), (std::vector<std::string>{family, type}));
    EXPECT_EQ(options(picker(section, type)).size(), 5);

    const TessellationConfig before = config<TessellationConfig>();
    // The family picker lists the families in enum order, so the enum's value serves as the index.
    choose(section, family, static_cast<int>(TessellationFamily::pentagonal));
    // The old type, square, is not pentagonal, so the pick moves to the first type of the new
    // family, the one that heads the list below.
    EXPECT_EQ(config<TessellationConfig>().type, TessellationType::cairo);
    EXPECT_EQ(options(picker(section, type)),
              (QStringList{orvane::toQt(displayName(TessellationType::cairo)),
                           orvane::toQt(displayName(TessellationType::prismatic)),
                           orvane::toQt(displayName(TessellationType::floret))}));
    // The pick has closed its edit and left no gesture open.
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(config<TessellationConfig>(), before);
    EXPECT_EQ(options(picker(section, type)).size(), 5);

    // The family of the current type changes nothing and records nothing.
    choose(section, family, static_cast<int>(TessellationFamily::regular));
    EXPECT_EQ(config<TessellationConfig>(), before);

    // In the star family each type shows its own option picker.
    choose(section, family, static_cast<int>(TessellationFamily::star));
    EXPECT_EQ(config<TessellationConfig>().type, TessellationType::starPolygon);
    EXPECT_EQ(shownPickers(section).back(), "Inspector.Pattern.tessellationStarPointsLabel");
    // The index counts within the star family's own list, where 0 is the star polygon and 1 the
    // compound.
    choose(section, type, 1);
    EXPECT_EQ(config<TessellationConfig>().type, TessellationType::compound);
    EXPECT_EQ(shownPickers(section).back(), "Inspector.Pattern.tessellationCompoundSubtypeLabel");
    choose(section, type, 2);
    EXPECT_EQ(shownPickers(section).back(), "Inspector.Pattern.tessellationStellationBaseLabel");
    // Family, type and one option picker: the option pickers of the earlier types have been hidden
    // and not piled up.
    EXPECT_EQ(shownPickers(section).size(), 3u);
}

TEST_F(VariantPickersTest, GeometricPackingShowsThePickersOfItsType) {
    editor.selectPattern(layer, PatternKind::geometricPacking, 0);
    // Writes both fields in one edit, starting from the current config so that the other fields
    // keep their values.
    const auto show = [this](GeometricPackingType packing, ElementShape shape) {
        auto changed = std::make_shared<GeometricPackingConfig>(config<GeometricPackingConfig>());
        changed->packingType = packing;
        changed->shape = shape;
        editor.setPatternConfig(layer, changed);
    };
    // Built before the first call of show(), so the same section has to follow all three changes
    // of type.
    SchemaPatternSection section(layer, editor, random);
    show(GeometricPackingType::apollonian, ElementShape::square);
    EXPECT_EQ(shownPickers(section).size(), 2u);
    show(GeometricPackingType::random, ElementShape::circle);
    EXPECT_EQ(shownPickers(section).size(), 3u);
    show(GeometricPackingType::organic, ElementShape::hexagon);
    EXPECT_EQ(shownPickers(section).size(), 4u);
    // The shape picker offers a subset of the shapes: line is left out for this packing.
    EXPECT_FALSE(options(picker(section, "Inspector.Pattern.shapeLabel"))
                     .contains(orvane::toQt(displayName(ElementShape::line))));
}

}  // namespace
}  // namespace penloom
