#include "Penloom/document/package/DocumentPackageReader.h"
#include "Penloom/document/pipeline/EngineStage.h"
#include "Penloom/document/split/LayerSplitter.h"
#include "Penloom/engines/PathFitting.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"
#include "Penloom/styles/StrokeInk.h"
#include "platform/json/JsonReader.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <functional>

namespace penloom {
namespace {

/// A small page with margins, so that a page edit moves the drawable area.
DocumentProperties moveFillEditPage() {
    return {.pageSize = PaperSize::custom("", 110, 80), .margins = DocumentMargins::uniform(6)};
}

template <typename Config>
LayerBody tweakedPreset(PatternKind kind, const std::function<void(Config&)>& tweak) {
    auto config =
        std::make_shared<Config>(*dynamic_cast<const Config*>(LayerBody::preset(kind).pattern()->config.get()));
    tweak(*config);
    return LayerBody(kind, config);
}

/// A pattern to fill, and the edits of its configuration: one of a parameter and one of the seed, where it has one.
struct EditedBody {
    const char* name;
    LayerBody body;
    std::function<void(PatternConfig&)> parameter;
    std::function<void(PatternConfig&)> seed;
};

std::vector<EditedBody> editedBodies() {
    return {
        {"cells", tweakedPreset<CellularFieldConfig>(PatternKind::cellularField, [](auto& c) { c.density = 10; }),
         [](PatternConfig& c) { dynamic_cast<CellularFieldConfig&>(c).density = 8; },
         [](PatternConfig& c) { dynamic_cast<CellularFieldConfig&>(c).seed += 3; }},
        {"spiral", tweakedPreset<PhyllotaxisConfig>(PatternKind::phyllotaxis, [](auto& c) { c.count = 24; }),
         [](PatternConfig& c) { dynamic_cast<PhyllotaxisConfig&>(c).count = 30; }, nullptr},
        // Drawn where it lies, not fitted to the page.
        {"tessellation", LayerBody::preset(PatternKind::tessellation, 0), nullptr, nullptr},
    };
}

/// An edit that a user can make to a layer, through the editor as the inspector and the canvas make it.
struct LayerEdit {
    const char* name;
    std::function<void(DocumentEditor&, const LayerPtr&, const EditedBody&)> apply;
};

std::function<void(DocumentEditor&, const LayerPtr&, const EditedBody&)>
styleEdit(const std::function<void(RenderStyle&)>& edit) {
    return [edit](DocumentEditor& editor, const LayerPtr& layer, const EditedBody&) {
        RenderStyle style = layer->renderStyle();
        edit(style);
        editor.setRenderStyle(layer, style);
    };
}

std::function<void(DocumentEditor&, const LayerPtr&, const EditedBody&)>
fillEdit(const std::function<void(FillParameters&)>& edit) {
    return styleEdit([edit](RenderStyle& style) {
        FillParameters parameters = *style.fill.parameters<FillParameters>();
        edit(parameters);
        style.fill = FillStyle::wobbleLines(parameters);
    });
}

std::function<void(DocumentEditor&, const LayerPtr&, const EditedBody&)>
configEdit(std::function<void(PatternConfig&)> EditedBody::*which) {
    return [which](DocumentEditor& editor, const LayerPtr& layer, const EditedBody& body) {
        if (!(body.*which))
            return;
        std::unique_ptr<PatternConfig> config = layer->body().pattern()->config->clone();
        (body.*which)(*config);
        editor.setPatternConfig(layer, std::move(config));
    };
}

std::vector<LayerEdit> layerEdits() {
    return {
        {"fill kind", styleEdit([](RenderStyle& s) { s.fill = FillStyle::crosshatch({.spacing = 3}); })},
        {"fill amount", fillEdit([](FillParameters& p) { p.wobbleAmount = 3; })},
        {"fill spacing", fillEdit([](FillParameters& p) { p.spacing = 4; })},
        {"fill angle", fillEdit([](FillParameters& p) { p.angle = 10; })},
        {"line style", styleEdit([](RenderStyle& s) { s.line = LineStyle::plain(); })},
        {"repeats", styleEdit([](RenderStyle& s) { s.repeats = RepeatStyle::radial({.count = 3, .radius = 0.4}); })},
        {"pattern parameter", configEdit(&EditedBody::parameter)},
        {"pattern seed", configEdit(&EditedBody::seed)},
        {"transform",
         [](DocumentEditor& editor, const LayerPtr& layer, const EditedBody&) {
             LayerTransform transform = layer->transform();
             transform.scale = 0.8;
             transform.rotation = 20;
             transform.offset = {12, -7};
             editor.setTransform(layer, transform);
         }},
        {"transform drag",
         [](DocumentEditor& editor, const LayerPtr& layer, const EditedBody&) {
             editor.beginEdit();
             for (int step = 1; step <= 3; ++step) {
                 LayerTransform transform = layer->transform();
                 transform.offset = {transform.offset.x + 4, transform.offset.y + 2};
                 editor.setTransform(layer, transform);
             }
             editor.commit("Undo.changeTransform");
         }},
        {"mask",
         [](DocumentEditor& editor, const LayerPtr& layer, const EditedBody&) {
             editor.setNegativeMasks(layer, {{.id = platform::Uuid::random(), .offsetMM = {5, 3}, .sizeMM = {25, 18}}});
         }},
        {"page", [](DocumentEditor& editor, const LayerPtr&,
                    const EditedBody&) { editor.setMargins({.top = 12, .bottom = 3, .left = 9, .right = 2}); }},
    };
}

/// A document holding one layer, with its own editor and undo.
struct FilledDocument {
    explicit FilledDocument(LayerAttributes layer) {
        PenloomDocumentModel model{.page = moveFillEditPage()};
        model.layers = {std::make_shared<Layer>(std::move(layer))};
        document = PenloomDocument::create(std::move(model));
        editor = std::make_unique<DocumentEditor>(document, &undo);
        splitter = std::make_unique<LayerSplitter>(*editor);
    }

    [[nodiscard]] const std::vector<LayerPtr>& layers() const { return document->model().layers; }
    [[nodiscard]] std::vector<LayerAttributes> attributes() const {
        std::vector<LayerAttributes> all;
        for (const LayerPtr& each : layers())
            all.push_back(each->attributes());
        return all;
    }
    [[nodiscard]] platform::Path drawn(const Layer& layer) const {
        const DocumentProperties& page = document->model().page;
        for (;; test::settle())
            if (const SharedPath path = layer.visiblePath(page.drawableRect(), page.pageRect().center());
                !layer.isWorking())
                return *path;
    }

    platform::UndoManager undo;
    std::shared_ptr<PenloomDocument> document;
    std::unique_ptr<DocumentEditor> editor;
    std::unique_ptr<LayerSplitter> splitter;
};

using FineSegments = std::map<test::DrawnInk::Segment, int>;

/// The segments of a path, their ends rounded to a millionth of a millimetre.
FineSegments fineSegments(const platform::Path& path) {
    return test::DrawnInk::segmentsOf(path, 1e-6 * 72 / 25.4);
}

FineSegments joinedSegments(FineSegments a, const FineSegments& b) {
    for (const auto& [segment, count] : b)
        a[segment] += count;
    return a;
}

/// How many segments the two draw differently, counted with their multiplicity.
std::size_t differingSegments(const FineSegments& a, const FineSegments& b) {
    std::size_t count = 0;
    for (const auto& [segment, times] : a) {
        const auto found = b.find(segment);
        count += static_cast<std::size_t>(std::abs(times - (found == b.end() ? 0 : found->second)));
    }
    for (const auto& [segment, times] : b)
        if (!a.contains(segment))
            count += static_cast<std::size_t>(times);
    return count;
}

/// The fill that a whole layer draws, made from the render style itself: the fill strokes of the engine's path,
/// fitted as the whole styled drawing is where the pattern fits its drawing, placed and cut by the masks.
FineSegments referenceFill(const FilledDocument& in, const Layer& whole) {
    const LayerAttributes& layer = whole.attributes();
    const DocumentProperties& page = in.document->model().page;
    const platform::Rect rect = page.drawableRect();
    // The engine draws within the area less half the pen's width, and the drawing is fitted there.
    const EngineKey frame = EngineKey::of(layer, rect);
    const platform::Path engine = computeEnginePath(frame, platform::CancellationToken::never());
    const bool text = layer.body.type() == LayerType::text;
    platform::Path fill = layer.renderStyle.apply(engine, true, text, platform::CancellationToken::never(),
                                                  OutlineSegments::asGiven, nullptr, nullptr, kScaleKeepingEveryStroke);
    // The outline of cells that a fill fills draws each wall once, and its line style runs along that.
    const PatternBody* pattern = layer.body.pattern();
    const OutlineSegments walls =
        pattern && pattern->config->closedRegionsRepeatEdges() ? OutlineSegments::once : OutlineSegments::asGiven;
    if (layer.body.scalesToFit())
        fill = fitPath(
            std::move(fill),
            layer.renderStyle.apply(engine, false, text, platform::CancellationToken::never(), walls).boundingBox(),
            frame.rect);
    fill.transform(layer.transform.matrix(rect));
    // On paper, a fill leaves out the strokes that would put only the pen's dot there.
    fill = withoutDots(std::move(fill), 1);
    return fineSegments(whole.clipToNegativeMasks(std::move(fill), page.pageRect().center()));
}

struct MoveFillSetup {
    const char* name;
    bool onPositionShare;
};

/// Moves the fill of a layer of `body`, or of the first half of a Position split of it, in a twin document that has
/// the same layers but the fill left where it was; gives the indices of the outline and the fill layer.
struct MovedFill {
    MovedFill(const EditedBody& body, const MoveFillSetup& setup)
        : moved(attributesOf(body)), unmoved(attributesOf(body)) {
        if (setup.onPositionShare) {
            EXPECT_TRUE(moved.splitter->splitByPosition(moved.layers()[0], 0.5));
            EXPECT_TRUE(unmoved.splitter->splitByPosition(unmoved.layers()[0], 0.5));
        }
        EXPECT_TRUE(moved.splitter->moveFill(moved.layers()[0]));
    }

    static LayerAttributes attributesOf(const EditedBody& body) {
        return {.name = "Src",
                .body = body.body,
                .renderStyle = {.line = LineStyle::wobble(), .fill = FillStyle::wobbleLines()}};
    }

    [[nodiscard]] const LayerPtr& outline() const { return moved.layers()[0]; }
    [[nodiscard]] const LayerPtr& fill() const { return moved.layers()[1]; }

    FilledDocument moved;
    FilledDocument unmoved;  ///< The layer that the two draw together; [0] of `unmoved.layers()`.
};

class MoveFillEditTest : public testing::TestWithParam<MoveFillSetup> {};

// After Move Fill, an edit of any kind on either layer keeps the two in register: the outline layer and the fill layer
// together draw exactly what the layer would draw had its fill stayed, after the same edit, each its own strokes (the
// fill layer the fill made from the render style itself); one undo brings every layer back.
TEST_P(MoveFillEditTest, TheOutlineAndTheFillLayerStayInRegister) {
    for (const EditedBody& body : editedBodies()) {
        for (const LayerEdit& edit : layerEdits()) {
            for (const bool onFillLayer : {false, true}) {
                SCOPED_TRACE(std::string(body.name) + ", " + edit.name +
                             (onFillLayer ? " on the fill" : " on the outline"));
                MovedFill split(body, GetParam());
                const std::vector<LayerAttributes> before = split.moved.attributes();
                edit.apply(*split.moved.editor, onFillLayer ? split.fill() : split.outline(), body);
                if (split.moved.undo.undoActionName() == "Undo.splitLayer")
                    continue;  // An edit that this pattern does not have.
                edit.apply(*split.unmoved.editor, split.unmoved.layers()[0], body);

                const FineSegments outline = fineSegments(split.moved.drawn(*split.outline()));
                const FineSegments fill = fineSegments(split.moved.drawn(*split.fill()));
                const FineSegments whole = fineSegments(split.unmoved.drawn(*split.unmoved.layers()[0]));
                ASSERT_FALSE(whole.empty());
                EXPECT_EQ(differingSegments(joinedSegments(outline, fill), whole), 0u) << "out of register";
                if (!GetParam().onPositionShare) {
                    const FineSegments expected = referenceFill(split.unmoved, *split.unmoved.layers()[0]);
                    EXPECT_EQ(differingSegments(fill, expected), 0u) << "the fill layer draws other strokes";
                }
                // The other share of a Position split is no part of the group.
                if (GetParam().onPositionShare) {
                    EXPECT_EQ(split.moved.drawn(*split.moved.layers()[2]).elementCount(),
                              split.unmoved.drawn(*split.unmoved.layers()[1]).elementCount());
                }

                split.moved.undo.undo();
                const std::vector<LayerAttributes> undone = split.moved.attributes();
                EXPECT_TRUE(std::ranges::equal(undone, before, &LayerAttributes::isIdentical)) << "one undo step";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayers, MoveFillEditTest,
                         testing::Values(MoveFillSetup{"whole", false}, MoveFillSetup{"position_share", true}),
                         [](const testing::TestParamInfo<MoveFillSetup>& info) { return info.param.name; });

// A layer that draws a part of a drawing keeps what the edit did not change of its own share: a split of the fill
// layer changes only that layer, and an edit of the drawing after it keeps each share's part.
TEST(MoveFillGroupTest, ASplitOfTheFillLayerJoinsTheGroupAndChangesNoOtherLayer) {
    const EditedBody body = editedBodies()[1];
    MovedFill split(body, {"whole", false});
    const LayerAttributes outlineBefore = split.outline()->attributes();
    ASSERT_TRUE(split.moved.splitter->splitByPosition(split.fill(), 0.5));
    ASSERT_EQ(split.moved.layers().size(), 3u);
    EXPECT_TRUE(split.outline()->attributes().isIdentical(outlineBefore)) << "the split reached the outline layer";
    EXPECT_EQ(split.moved.layers()[2]->drawingGroup(), split.outline()->drawingGroup());

    fillEdit([](FillParameters& p) { p.spacing = 3; })(*split.moved.editor, split.outline(), body);
    for (const LayerPtr& each : split.moved.layers())
        EXPECT_EQ(each->renderStyle(), split.outline()->renderStyle()) << each->name();
    EXPECT_NE(split.moved.layers()[1]->pathRange(), split.moved.layers()[2]->pathRange());
}

// Deleting the fill layer takes the fill with it: the outline layer draws in full again, without a fill and with the
// outline that it drew, and Move Fill is refused until it has a fill again; one undo brings both back.
TEST(MoveFillGroupTest, DeletingTheFillLayerLeavesAnOrdinaryLayerWithoutFill) {
    const EditedBody body = editedBodies()[2];
    MovedFill split(body, {"whole", false});
    const std::vector<LayerAttributes> before = split.moved.attributes();
    const FineSegments outline = fineSegments(split.moved.drawn(*split.outline()));
    split.moved.editor->removeLayer(split.fill());
    ASSERT_EQ(split.moved.layers().size(), 1u);
    const LayerPtr& left = split.moved.layers()[0];
    EXPECT_EQ(left->renderPart(), LayerRenderPart::full);
    EXPECT_EQ(left->renderStyle().fill.kind(), FillKind::none);
    EXPECT_EQ(left->drawingGroup(), std::nullopt);
    EXPECT_EQ(differingSegments(fineSegments(split.moved.drawn(*left)), outline), 0u);
    EXPECT_FALSE(split.moved.splitter->moveFill(left));

    split.moved.undo.undo();
    EXPECT_TRUE(std::ranges::equal(split.moved.attributes(), before, &LayerAttributes::isIdentical));

    // Given a fill again, it moves it as any layer does.
    split.moved.undo.redo();
    RenderStyle style = left->renderStyle();
    style.fill = FillStyle::parallelLines();
    split.moved.editor->setRenderStyle(left, style);
    EXPECT_TRUE(split.moved.splitter->moveFill(left));
}

// The group is kept in the document: saved and read again, the layers stay one group; a layer of an older document,
// which has no group, reads as before.
TEST(MoveFillGroupTest, TheGroupSurvivesSavingAndReading) {
    MovedFill split(editedBodies()[1], {"whole", false});
    for (const LayerPtr& each : split.moved.layers()) {
        const platform::JsonValue saved = each->attributes().toJson();
        EXPECT_TRUE(LayerAttributes::fromJson(platform::JsonReader(saved)).isIdentical(each->attributes()));
    }
    ASSERT_TRUE(split.outline()->drawingGroup().has_value());
    platform::JsonValue older = split.outline()->attributes().toJson();
    older.remove("drawingGroup");
    EXPECT_EQ(LayerAttributes::fromJson(platform::JsonReader(older)).drawingGroup, std::nullopt);
    const platform::JsonValue plain = split.unmoved.layers()[0]->attributes().toJson();
    EXPECT_EQ(plain.dump().find("drawingGroup"), std::string::npos);
}

// A document saved before the group was kept holds the outline and the fill layer side by side without one: read again,
// they are one group, so that an edit of the fill on either keeps the two in register with what the layer would draw.
TEST(MoveFillGroupTest, AnOlderDocumentsOutlineAndFillLayerAreOneGroupAgain) {
    const std::string text =
        DocumentPackageReader(test::fixturePath("documents/cell-field-2-wobble-lines-after-move-fill.penloom"))
            .documentJSON();
    const platform::JsonValue root = platform::JsonValue::parse(text);
    ASSERT_EQ(text.find("drawingGroup"), std::string::npos);
    PenloomDocumentModel model = PenloomDocumentModel::fromJson(platform::JsonReader(root));
    ASSERT_EQ(model.layers.size(), 2u);
    ASSERT_TRUE(model.layers[0]->drawingGroup().has_value());
    EXPECT_EQ(model.layers[1]->drawingGroup(), model.layers[0]->drawingGroup());
    // Read twice, the document groups its layers alike.
    EXPECT_EQ(PenloomDocumentModel::fromJson(platform::JsonReader(root)).layers[0]->drawingGroup(),
              model.layers[0]->drawingGroup());

    platform::UndoManager undo;
    const std::shared_ptr<PenloomDocument> document = PenloomDocument::create(std::move(model));
    DocumentEditor editor(document, &undo);
    const std::vector<LayerPtr> layers = document->model().layers;
    for (const LayerPtr& edited : layers) {
        SCOPED_TRACE(edited->name());
        fillEdit([](FillParameters& p) { p.wobbleAmount = 3; })(editor, edited, editedBodies()[0]);
        LayerAttributes whole = layers[1]->attributes();
        whole.renderPart = LayerRenderPart::full;
        whole.drawingGroup.reset();
        const DocumentProperties& page = document->model().page;
        const auto drawn = [&page](const Layer& layer) {
            for (;; test::settle())
                if (const SharedPath path = layer.visiblePath(page.drawableRect(), page.pageRect().center());
                    !layer.isWorking())
                    return fineSegments(*path);
        };
        EXPECT_EQ(layers[0]->renderStyle(), layers[1]->renderStyle());
        EXPECT_EQ(differingSegments(joinedSegments(drawn(*layers[0]), drawn(*layers[1])), drawn(Layer(whole))), 0u)
            << "out of register";
        undo.undo();
    }
}

}  // namespace
}  // namespace penloom
