#include "Penloom/document/PenloomDocument.h"
#include "Penloom/inspector/model/LayerSplitSectionModel.h"
#include "Penloom/styles/StrokeInk.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/Fixtures.h"
#include "tests/support/document/SplitDocument.h"

namespace penloom {
namespace {

/// What a layer draws on the page of `page` once its geometry has settled.
platform::Path partVisiblePath(const Layer& layer, const DocumentProperties& page) {
    for (;; test::settle())
        if (const SharedPath path = layer.visiblePath(page.drawableRect(), page.pageRect().center());
            !layer.isWorking())
            return *path;
}

/// A document of the layer alone on `page`, the layer drawn and its split section shown and measured.
struct PartSplitSection {
    PartSplitSection(const LayerAttributes& layer, const DocumentProperties& page) : split(layer) {
        split.editor->setPage(page);
        (void)partVisiblePath(*split.source, page);
        while ((void)split.source->subpathCount(page.drawableRect()), split.source->isWorking())
            test::settle();
        section.preview().appeared();
        test::settle();
    }

    test::SplitDocument split;
    LayerSplitSectionModel section{*split.editor, split.source, [] { return std::uint64_t{7}; }};
};

/// The layers of the documents below that draw a part of their drawing styled in full: an outline and a fill layer
/// that Move Fill made of a layer, and of a Position half of it.
std::vector<std::pair<LayerAttributes, DocumentProperties>> partLayers() {
    std::vector<std::pair<LayerAttributes, DocumentProperties>> layers;
    for (const char* name :
         {"trochoid-1-wobble-lines-after-move-fill", "trochoid-1-wobble-lines-position-half-after-move-fill",
          "rose-curve-5-parallel-lines-after-move-fill"}) {
        const auto document = PenloomDocument::open(test::fixturePath(std::string("documents/") + name + ".penloom"));
        for (const LayerPtr& layer : document->model().layers)
            if (drawsPartOfFullDrawing(layer->renderPart()))
                layers.emplace_back(layer->attributes(), document->model().page);
    }
    // The Position halves of a superformula's figures, whose outline and fill their classes would each cut elsewhere.
    test::SplitDocument halves({.name = "Halves",
                                .body = LayerBody::preset(PatternKind::superformula, 0),
                                .renderStyle = {.fill = FillStyle::parallelLines()}});
    EXPECT_TRUE(halves.splitter->splitByPosition(halves.source, 0.5));
    // Where the half's fill draws ink: on the first.
    for (const LayerPtr& half : halves.splitLayers())
        (void)halves.splitter->moveFill(half);
    for (const LayerPtr& layer : halves.splitLayers())
        if (drawsPartOfFullDrawing(layer->renderPart()))
            layers.emplace_back(layer->attributes(), halves.document->model().page);
    return layers;
}

// Every split that the section offers on an outline or a fill layer divides that layer's own strokes among its shares:
// together they draw its segments (along the path, its ink, a stroke cut where the shares meet), each share draws ink,
// and a Position half holds half of the layer's ink. The preview of a split along the path shows what the new layer
// draws.
TEST(PartSplitInkTest, EveryOfferedSplitOfAnOutlineOrFillLayerSharesItsOwnInk) {
    std::size_t splits = 0;
    for (const auto& [layer, page] : partLayers()) {
        SCOPED_TRACE(layer.name + " " + std::string(platform::caseName(layer.renderPart)));
        const test::DrawnInk own = test::DrawnInk::of(partVisiblePath(Layer(layer), page));
        ASSERT_GT(own.length, 0);
        const std::vector<SplitStrategy> offered = PartSplitSection(layer, page).section.strategies();
        for (const SplitStrategy strategy : offered) {
            if (strategy == SplitStrategy::none)
                continue;
            PartSplitSection probe(layer, page);
            probe.section.preview().setStrategy(strategy);
            const std::vector<SplitButton> buttons = probe.section.buttons();
            for (std::size_t b = 0; b < buttons.size(); ++b) {
                SCOPED_TRACE(std::string(platform::caseName(strategy)) + " button " + std::to_string(b));
                PartSplitSection pressed(layer, page);
                pressed.section.preview().setStrategy(strategy);
                const std::optional<LayerSplitPreview> preview = pressed.split.source->previewSplit();
                const bool alongThePath = strategy == SplitStrategy::byPosition || strategy == SplitStrategy::bySection;
                const auto* position = preview ? std::get_if<split::ByPosition>(&*preview) : nullptr;
                const platform::Path highlight =
                    position && alongThePath ? pressed.split.source->visiblePathFrom(
                                                   position->fraction, page.drawableRect(), page.pageRect().center())
                                             : platform::Path{};
                ASSERT_TRUE(pressed.section.perform(buttons[b].action)) << "an offered split does nothing";
                ++splits;
                const std::vector<LayerPtr> shares = pressed.split.splitLayers();
                ASSERT_GE(shares.size(), 2u);
                test::DrawnInk together;
                std::vector<double> lengths;
                for (const LayerPtr& share : shares) {
                    const platform::Path path = partVisiblePath(*share, page);
                    EXPECT_TRUE(drawsInk(path)) << share->name() << " draws nothing";
                    const test::DrawnInk ink = test::DrawnInk::of(path);
                    lengths.push_back(ink.length);
                    together.add(ink);
                }
                EXPECT_NEAR(together.length, own.length, 1e-6 * own.length);
                if (alongThePath && shares.size() == 2) {
                    // The preview shows what the new layer draws.
                    const test::DrawnInk moved = test::DrawnInk::of(partVisiblePath(*shares[1], page));
                    const test::DrawnInk shown = test::DrawnInk::of(highlight);
                    EXPECT_NEAR(shown.length, moved.length, 1e-6 * own.length) << "the highlight's ink";
                    EXPECT_EQ(test::cellsOfOtherInk(shown, moved, 1e-3).size(), 0u) << "the highlight's cells";
                }
                if (alongThePath) {
                    EXPECT_EQ(test::cellsOfOtherInk(together, own, 1e-3).size(), 0u) << "cells of other ink";
                } else {
                    EXPECT_EQ(test::segmentsBeyond(together, own).size(), 0u) << "segments the layer did not draw";
                    EXPECT_EQ(test::segmentsBeyond(own, together).size(), 0u) << "segments of the layer left out";
                }
                if (strategy == SplitStrategy::byPosition) {
                    EXPECT_NEAR(lengths.front(), own.length / 2, 0.01 * own.length) << "the first half's ink";
                }
            }
        }
    }
    EXPECT_GT(splits, 0u);
}

// What the section offers on the outline and the fill layers of the documents: a fill has no cycles of the figure to
// split at, a trochoid's outline has them; the rose's fill dealt into two classes in turn leaves one of them blank, and
// so do its random classes, while its outline is dealt as any figure is; the outline and fill layers of a Position half
// offer no class split, as each class would measure the half's range on its own drawing and be cut elsewhere.
TEST(PartSplitInkTest, AnOutlineOrFillLayerOffersTheSplitsThatLeaveEachShareInk) {
    using enum SplitStrategy;
    const std::map<std::string, std::vector<SplitStrategy>> expected{
        {"Src outline", {none, byPosition, bySection}},    {"Src fill", {none, byPosition}},
        {"Src a1", {none, byPosition, bySection}},         {"Src a2", {none, byPosition}},
        {"Src a", {none, byPosition, interleave, random}}, {"Src b", {none, byPosition}},
    };
    // The halves' outline and fill layers.
    const std::vector<SplitStrategy> alongThePath{none, byPosition};
    std::size_t seen = 0;
    std::size_t halfParts = 0;
    for (const auto& [layer, page] : partLayers()) {
        SCOPED_TRACE(layer.name);
        const std::vector<SplitStrategy> offered = PartSplitSection(layer, page).section.strategies();
        if (layer.name.starts_with("Halves")) {
            EXPECT_EQ(offered, alongThePath);
            ++halfParts;
            continue;
        }
        const auto found = expected.find(layer.name);
        ASSERT_NE(found, expected.end());
        EXPECT_EQ(offered, found->second);
        ++seen;
    }
    EXPECT_EQ(seen, expected.size());
    EXPECT_EQ(halfParts, 2u);
}

// The fill layer of a contour field offers By Level where the section opens it: pressed at once, the split makes two
// layers that draw the fill's ink between them, and the slider opens where the offer was measured.
TEST(PartSplitInkTest, AContourFieldsFillLayerSplitsByLevelWhereTheSectionOpens) {
    for (const std::int64_t preset : {3, 5}) {
        for (const FillStyle& fill : {FillStyle::stipple(), FillStyle::wobbleLines()}) {
            SCOPED_TRACE("contour field preset " + std::to_string(preset + 1) + " " +
                         std::string(platform::caseName(fill.kind())));
            test::SplitDocument moved({.name = "Src",
                                       .presetIndex = preset,
                                       .body = LayerBody::preset(PatternKind::contourField, preset),
                                       .renderStyle = {.fill = fill}});
            ASSERT_TRUE(moved.splitter->moveFill(moved.source));
            const LayerAttributes fillLayer = moved.splitLayers().back()->attributes();
            ASSERT_EQ(fillLayer.renderPart, LayerRenderPart::fill);
            const DocumentProperties page = moved.document->model().page;
            const test::DrawnInk own = test::DrawnInk::of(partVisiblePath(Layer(fillLayer), page));

            PartSplitSection shown(fillLayer, page);
            const std::vector<SplitStrategy> offered = shown.section.strategies();
            ASSERT_NE(std::ranges::find(offered, SplitStrategy::byLevel), offered.end());
            shown.section.preview().setStrategy(SplitStrategy::byLevel);
            EXPECT_EQ(shown.section.preview().controls().levelSplitThreshold,
                      shown.section.preview().firstControls().levelSplitThreshold);
            ASSERT_TRUE(shown.section.perform(shown.section.buttons().front().action)) << "an offered split does nothing";
            const std::vector<LayerPtr> shares = shown.split.splitLayers();
            ASSERT_EQ(shares.size(), 2u);
            test::DrawnInk together;
            for (const LayerPtr& share : shares) {
                const platform::Path path = partVisiblePath(*share, page);
                EXPECT_TRUE(drawsInk(path)) << share->name() << " draws nothing";
                together.add(test::DrawnInk::of(path));
            }
            EXPECT_EQ(test::segmentsBeyond(together, own).size(), 0u);
            EXPECT_EQ(test::segmentsBeyond(own, together).size(), 0u);
        }
    }
}

}  // namespace
}  // namespace penloom
