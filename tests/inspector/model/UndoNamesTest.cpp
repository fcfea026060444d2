#include "Penloom/foundation/Localization.h"
#include "Penloom/inspector/model/PatternEditProtocol.h"
#include "Penloom/inspector/model/PatternKindChange.h"
#include "Penloom/inspector/model/PlotterSpeedSectionModel.h"
#include "Penloom/inspector/model/RenderStyleBinding.h"
#include "Penloom/inspector/model/TextSectionModel.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace penloom {
namespace {

// The undo menu shows "Undo" and the step's name: a verb and what it changed, never a section's bare title.
TEST(UndoNamesTest, TheInspectorsStepsAreNamedByAVerbAndWhatTheyChanged) {
    struct Case {
        std::string_view key;
        std::string_view name;
    };
    const Case cases[] = {
        {PatternEditProtocol::kActionKey, "Change Pattern"},
        {PatternKindChange::kActionKey, "Change Pattern Kind"},
        {PlotterSpeedSectionModel::kActionKey, "Change Plotter Speed"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.key.starts_with("Undo.")) << c.key;
        EXPECT_EQ(localizedString(c.key), c.name);
    }
}

/// A pattern layer styled by the Output tab's Line, Fill and Repeat sections and a text layer edited by the Text
/// tab's sections, both recording into one undo manager.
class InspectorUndoNamesTest : public testing::Test {
protected:
    InspectorUndoNamesTest() {
        selection.setSelectedLayerIDs({pattern->id()});
        binding.followSelection();
    }

    /// The name that the undo menu shows after `edit`.
    std::string nameAfter(const std::function<void()>& edit) {
        edit();
        binding.commit();
        return localizedString(undoManager.undoActionName());
    }

    void editText(const std::function<void(TextConfig&)>& change) {
        TextConfig next = text.config();
        change(next);
        text.write(std::move(next));
        text.commit();
    }

    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::patternLayer(), test::textLayer()}));
    LayerPtr pattern = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    RenderStyleBinding binding{editor, selection};
    PatternEditProtocol protocol{editor};
    TextSectionModel text{document->model().layers[1], protocol};
};

// Each step is named by what the window calls the thing changed: a style picker by its section, a style's own rows
// by the style the picker shows, a text edit by its section or control.
TEST_F(InspectorUndoNamesTest, EachEditIsNamedAsTheWindowNamesWhatItChanged) {
    struct Case {
        const char* name;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"Change Line", [this] { binding.setLineKind(LineKind::wobble); }},
        {"Change Wobble",
         [this] { binding.edit<WobbleParameters>(RenderStylePart::line, [](WobbleParameters& w) { w.amount = 1; }); }},
        {"Change Fill", [this] { binding.setFillKind(FillKind::crosshatch); }},
        {"Change Crosshatch",
         [this] {
             binding.edit<CrosshatchParameters>(RenderStylePart::fill, [](CrosshatchParameters& c) { c.angle = 30; });
         }},
        {"Change Repeat", [this] { binding.setRepeatKind(RepeatKind::grid); }},
        {"Change Grid",
         [this] {
             binding.edit<GridRepeatParameters>(RenderStylePart::repeats, [](GridRepeatParameters& g) { g.rows = 5; });
         }},
        {"Change Radial Repeat",
         [this] {
             binding.setRepeatKind(RepeatKind::radial);
             binding.edit<RadialRepeatParameters>(RenderStylePart::repeats,
                                                  [](RadialRepeatParameters& r) { r.count = 9; });
         }},
        {"Change Text", [this] { editText([](TextConfig& c) { c.text = "Plotted"; }); }},
        {"Change Font",
         [this] {
             editText([](TextConfig& c) { c.font = StrokeFontIdentifier::custom(platform::Uuid::random()); });
         }},
        {"Change Shape", [this] { editText([](TextConfig& c) { c.textLayout = TextLayout::arc; }); }},
        {"Change Shape", [this] { editText([](TextConfig& c) { c.arcSweepDegrees = 120; }); }},
        {"Change Layout", [this] { editText([](TextConfig& c) { c.letterSpacing = 0.2; }); }},
        {"Change Alignment",
         [this] { editText([](TextConfig& c) { c.verticalAlignment = TextVerticalAlignment::top; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameAfter(c.edit), c.name);
    }
}

// The editor names a style step by the section whose part changed, whoever calls it.
TEST_F(InspectorUndoNamesTest, TheEditorNamesAStyleStepByThePartThatChanged) {
    struct Case {
        const char* name;
        RenderStyle style;
    };
    const Case cases[] = {
        {"Change Line", {.line = LineStyle::dotted()}},
        {"Change Fill", {.line = LineStyle::dotted(), .fill = FillStyle::spiral()}},
        {"Change Repeat", {.line = LineStyle::dotted(), .fill = FillStyle::spiral(), .repeats = RepeatStyle::mirror()}},
        {"Change Style", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameAfter([&] { editor.setRenderStyle(pattern, c.style); }), c.name);
    }
}

}  // namespace
}  // namespace penloom
