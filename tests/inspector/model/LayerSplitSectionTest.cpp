#include "Penloom/inspector/model/LayerSplitSectionModel.h"

#include "Penloom/document/model/NewLayers.h"
#include "Penloom/document/package/DocumentPackageReader.h"
#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/engines/generative/TurtleInterpreter.h"
#include "Penloom/geometry/Polyline.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "Penloom/styles/Marks.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/Fixtures.h"
#include "tests/support/document/SplitDocument.h"

#include <functional>

namespace penloom {
namespace {

using enum SplitStrategy;
using testing::ElementsAre;

std::uint64_t fixedSeed() {
    return 7;
}

LayerAttributes nested(std::int64_t count) {
    return {.name = "Nest",
            .body = LayerBody::preset(PatternKind::phyllotaxis),
            .renderStyle = {.repeats = RepeatStyle::nested({.count = count})}};
}

TEST(LayerSplitSectionTest, ShowsTheChosenStrategysRowAndButtons) {
    const struct {
        const char* name;
        std::int64_t outlines;
        SplitStrategy strategy;
        std::optional<platform::ClosedRange<double>> range;
        std::vector<std::int64_t> counts;
    } cases[] = {
        {"none", 2, none, std::nullopt, {}},
        {"position", 2, byPosition, platform::ClosedRange<double>{0.0001, 0.9999}, {2}},
        {"two outlines", 2, byOutline, std::nullopt, {2}},
        {"five outlines", 5, byOutline, platform::ClosedRange<double>{1, 4}, {2, 5}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        test::SplitDocument split(nested(each.outlines));
        LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
        section.preview().setStrategy(each.strategy);
        const auto row = section.controlRow();
        EXPECT_EQ(row ? std::optional(row->model.range) : std::nullopt, each.range);
        std::vector<std::int64_t> counts;
        for (const SplitButton& button : section.buttons())
            counts.push_back(button.count);
        EXPECT_EQ(counts, each.counts);
    }
}

TEST(LayerSplitSectionTest, ThePositionButtonIsOffOutsideTheOpenRangeAndNamesItsCount) {
    test::SplitDocument split(nested(1));
    LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
    section.preview().setStrategy(byPosition);
    ASSERT_EQ(section.buttons().size(), 1u);
    EXPECT_TRUE(section.buttons()[0].isEnabled);
    EXPECT_EQ(LayerSplitSectionModel::buttonText(section.buttons()[0]), "Split into 2");
    section.preview().setParameter(SplitParameter::fraction, 1);
    EXPECT_FALSE(section.buttons()[0].isEnabled);
}

TEST(LayerSplitSectionTest, ASplitIsOneUndoStepAndResetsTheSection) {
    test::SplitDocument split(nested(5));
    LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
    const std::vector<LayerAttributes> before = split.content();
    section.preview().setStrategy(byOutline);
    ASSERT_TRUE(split.source->previewSplit());
    ASSERT_TRUE(section.perform(SplitAction::splitAllOutlines));
    EXPECT_THAT(split.names(), ElementsAre("Before", "Nest a", "Nest b", "Nest c", "Nest d", "Nest e", "After"));
    EXPECT_EQ(section.controls().strategy, none);
    EXPECT_EQ(split.source->previewSplit(), std::nullopt);
    EXPECT_EQ(split.undoManager.undoActionName(), "Undo.splitLayer");
    split.undoManager.undo();
    EXPECT_EQ(split.content(), before);
    EXPECT_FALSE(split.undoManager.canUndo());

    EXPECT_FALSE(section.perform(SplitAction::splitByLevel)) << "a split that does not suit the layer";
    EXPECT_FALSE(split.undoManager.canUndo());
}

// The random button names the layers that its split makes: at most one class for each character, the seed drawn
// again until each class gets one; where the seed stays, the classes that it gives no character or no puzzle piece
// make no layer.
TEST(LayerSplitSectionTest, AClassButtonNamesTheLayersThatItsSplitMakes) {
    TextConfig text;
    text.text = "ab cdef g";
    const LayerBody puzzle = LayerBody::preset(PatternKind::jigsaw);
    const struct {
        const char* name;
        LayerBody body;
        std::function<std::uint64_t()> seeds;
        double classes;
        std::int64_t layers;
    } cases[] = {
        {"seeds drawn", LayerBody(text), [seed = std::uint64_t{0}]() mutable { return ++seed; }, 10, 7},
        // Seed 7 deals the seven characters into five of the seven classes, the puzzle's pieces into 23 of 24.
        {"one seed", LayerBody(text), fixedSeed, 10, 5},
        {"puzzle pieces, one seed", puzzle, fixedSeed, 24, 23},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        test::SplitDocument split({.name = "Word", .body = each.body});
        LayerSplitSectionModel section(*split.editor, split.source, each.seeds);
        section.preview().setStrategy(random);
        section.preview().setParameter(SplitParameter::randomClassCount, each.classes);
        ASSERT_EQ(section.buttons().size(), 1u);
        EXPECT_EQ(section.buttons()[0].count, each.layers);
        ASSERT_TRUE(section.perform(section.buttons()[0].action));
        const std::vector<LayerPtr> layers = split.splitLayers();
        EXPECT_EQ(static_cast<std::int64_t>(layers.size()), each.layers);
        for (const LayerPtr& layer : layers)
            EXPECT_FALSE(test::settledPath(*layer, split.document->model().page.drawableRect()).isEmpty())
                << layer->name() << " draws nothing";
    }
}

/// Whether a pen puts ink on paper for `path`: a stroke longer than the dot of the lowered pen.
bool putsInk(const platform::Path& path) {
    return std::ranges::any_of(test::subpathVertices(path),
                               [](const test::Points& stroke) { return polylineLength(stroke) >= kMinStrokeLength; });
}

/// A layer of `body` in `style`, or the layer that `split` makes of it when there is one: a share of an earlier split.
LayerAttributes shareOf(const LayerBody& body, const RenderStyle& style,
                        const std::function<bool(LayerSplitter&, const LayerPtr&)>& split, std::size_t share) {
    test::SplitDocument document({.name = "Figure", .body = body, .renderStyle = style});
    if (split) {
        EXPECT_TRUE(split(*document.splitter, document.source));
    }
    return document.splitLayers().at(share)->attributes();
}

// A strategy is offered only where it splits: at the values that the section starts with, every button that is on
// splits the layer, fresh from the pattern or a share of an earlier split of any kind, and each layer it makes draws.
TEST(LayerSplitSectionTest, EveryOfferedStrategySplitsAtTheValuesItStartsWith) {
    using Split = std::function<bool(LayerSplitter&, const LayerPtr&)>;
    const LayerBody cells = LayerBody::preset(PatternKind::cellularField);
    const LayerBody packing = LayerBody::preset(PatternKind::geometricPacking);
    const LayerBody tree = LayerBody::preset(PatternKind::lSystem, 9);
    const LayerBody tiles = LayerBody::preset(PatternKind::truchet);
    const LayerBody spiral = LayerBody::preset(PatternKind::phyllotaxis);
    const RenderStyle nest{.repeats = RepeatStyle::nested({.count = 5})};
    const Split byCellArea = [](LayerSplitter& s, const LayerPtr& l) { return s.splitByCellArea(l, 0.5); };
    const Split byPackingSize = [](LayerSplitter& s, const LayerPtr& l) { return s.splitByPackingSize(l, 0.5); };
    const auto* lSystem = dynamic_cast<const LSystemConfig*>(tree.pattern()->config.get());
    ASSERT_TRUE(lSystem);
    const std::int64_t depth = TurtleInterpreter::maxBracketDepth(*lSystem->engine().expandedCommands());
    const Split byGeneration = [depth](LayerSplitter& s, const LayerPtr& l) {
        return s.splitByGeneration(l, 1, depth);
    };
    const struct {
        const char* name;
        LayerAttributes layer;
    } cases[] = {
        {"cells", shareOf(cells, {}, nullptr, 0)},
        {"smaller cells", shareOf(cells, {}, byCellArea, 0)},
        {"larger cells", shareOf(cells, {}, byCellArea, 1)},
        {"packing", shareOf(packing, {}, nullptr, 0)},
        {"smaller shapes", shareOf(packing, {}, byPackingSize, 0)},
        {"larger shapes", shareOf(packing, {}, byPackingSize, 1)},
        {"tree", shareOf(tree, {}, nullptr, 0)},
        // Its steps all lie within brackets: the trunk draws nothing.
        {"penrose tiling", shareOf(LayerBody::preset(PatternKind::lSystem, 7), {}, nullptr, 0)},
        {"trunk", shareOf(tree, {}, byGeneration, 0)},
        {"branches", shareOf(tree, {}, byGeneration, 1)},
        {"tiles of one turn",
         shareOf(
             tiles, {}, [](LayerSplitter& s, const LayerPtr& l) { return s.splitByTileOrientation(l); }, 1)},
        {"nest", shareOf(spiral, nest, nullptr, 0)},
        {"inner copies",
         shareOf(
             spiral, nest, [](LayerSplitter& s, const LayerPtr& l) { return s.splitByOutline(l, 3); }, 1)},
        {"one copy", shareOf(
                         spiral, nest, [](LayerSplitter& s, const LayerPtr& l) { return s.splitAllOutlines(l); }, 2)},
    };
    for (const auto& each : cases) {
        std::vector<SplitStrategy> offered;
        {
            test::SplitDocument split(each.layer);
            test::settledPath(*split.source, split.document->model().page.drawableRect());
            LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
            section.preview().appeared();
            offered = section.strategies();
        }
        for (const SplitStrategy strategy : offered) {
            if (strategy == none)
                continue;
            SCOPED_TRACE(std::string(each.name) + " " + std::string(platform::caseName(strategy)));
            test::SplitDocument split(each.layer);
            test::settledPath(*split.source, split.document->model().page.drawableRect());
            LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
            section.preview().appeared();
            section.preview().setStrategy(strategy);
            const std::vector<SplitButton> buttons = section.buttons();
            ASSERT_FALSE(buttons.empty());
            EXPECT_TRUE(buttons.front().isEnabled);
            EXPECT_TRUE(section.perform(buttons.front().action));
            for (const LayerPtr& layer : split.splitLayers())
                EXPECT_TRUE(putsInk(test::settledPath(*layer, split.document->model().page.drawableRect())))
                    << layer->name() << " draws nothing";
        }
    }
}

/// The first layer of a case document among the fixtures, and its page.
struct SplitCase {
    LayerAttributes layer;
    DocumentProperties page;
};

SplitCase splitCase(const std::string& name) {
    const std::string text = DocumentPackageReader(test::fixturePath("documents/" + name + ".penloom")).documentJSON();
    const platform::JsonValue root = platform::JsonValue::parse(text);
    const PenloomDocumentModel model = PenloomDocumentModel::fromJson(platform::JsonReader(root));
    return {model.layers.front()->attributes(), model.page};
}

/// What `layer` draws on `page` once its geometry has settled.
platform::Path drawnOnPage(const Layer& layer, const DocumentProperties& page) {
    for (;; test::settle())
        if (const SharedPath path = layer.visiblePath(page.drawableRect(), page.pageRect().center());
            !layer.isWorking())
            return *path;
}

/// A split section over the layer of `split`, its counts measured as the section measures them on screen.
std::unique_ptr<LayerSplitSectionModel> sectionOver(test::SplitDocument& split) {
    const DocumentProperties& page = split.document->model().page;
    (void)drawnOnPage(*split.source, page);
    auto section = std::make_unique<LayerSplitSectionModel>(*split.editor, split.source,
                                                            [seed = std::uint64_t{0}]() mutable { return ++seed; });
    section->preview().appeared();
    test::settle();
    return section;
}

std::int64_t deepestNesting(const LayerAttributes& layer) {
    const auto* lSystem = dynamic_cast<const LSystemConfig*>(layer.body.pattern()->config.get());
    return lSystem ? TurtleInterpreter::maxBracketDepth(*lSystem->engine().expandedCommands()) : 0;
}

// The Generation slider runs over exactly the thresholds at which both layers draw, as splitting at each threshold
// that the splitter takes shows, within what the page's margins leave of the drawing, and each value it can be set to,
// a step beyond either end too, splits so: also where the trunk draws nothing (the Penrose tiling's steps all lie
// within brackets).
TEST(LayerSplitSectionTest, TheGenerationSliderRunsOverTheThresholdsAtWhichBothLayersDraw) {
    for (const char* name : {"split-empty-layer/l-system-8", "split-at-every-value/l-system-10-wobble-line"}) {
        SCOPED_TRACE(name);
        const SplitCase each = splitCase(name);
        const std::int64_t depth = deepestNesting(each.layer);
        ASSERT_GE(depth, 3);
        std::vector<std::int64_t> bothDraw;
        // Without a held selection the splitter cuts at 1 to depth - 1: the deepest nesting stays with the new layer.
        for (std::int64_t k = 1; k < depth; ++k) {
            test::SplitDocument split(each.layer, each.page);
            ASSERT_TRUE(split.splitter->splitByGeneration(split.source, double(k), depth));
            const std::vector<LayerPtr> layers = split.splitLayers();
            if (std::ranges::all_of(layers, [&](const LayerPtr& l) { return putsInk(drawnOnPage(*l, each.page)); }))
                bothDraw.push_back(k);
        }
        ASSERT_GE(bothDraw.size(), 2u);

        test::SplitDocument shown(each.layer, each.page);
        const auto section = sectionOver(shown);
        section->preview().setStrategy(byGeneration);
        const std::optional<SplitControlRow> row = section->controlRow();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->model.range, (platform::ClosedRange<double>{double(bothDraw.front()), double(bothDraw.back())}));
        for (double value = row->model.range.lower - 1; value <= row->model.range.upper + 1; ++value) {
            SCOPED_TRACE(value);
            test::SplitDocument split(each.layer, each.page);
            const auto moved = sectionOver(split);
            moved->preview().setStrategy(byGeneration);
            moved->preview().setParameter(SplitParameter::generationThreshold, value);
            ASSERT_FALSE(moved->buttons().empty());
            ASSERT_TRUE(moved->perform(moved->buttons().front().action));
            for (const LayerPtr& layer : split.splitLayers())
                EXPECT_TRUE(putsInk(drawnOnPage(*layer, each.page))) << layer->name() << " draws nothing";
        }
    }
}

/// A page of A4 with the same margin on every side.
DocumentProperties a4(PageOrientation orientation, double marginMM) {
    DocumentProperties page;
    page.orientation = orientation;
    page.margins = DocumentMargins::uniform(marginMM);
    return page;
}

// A class split makes no layer of a class that draws no ink worth a pen: one that only subpaths of no length fall to
// (every third chord of modular multiplication preset 7 joins a point to itself, at 24 classes three classes in eight
// get only those), one that a scrap under the pen's width falls to, one whose lines another class draws over, where
// a wobble line runs along the whole figure's lines, or one that a configuration deals no doodle or piece.
TEST(LayerSplitSectionTest, AClassSplitMakesNoLayerOfAClassThatDrawsNoInk) {
    const RenderStyle wobble{.line = LineStyle::wobble()};
    const struct {
        const char* name;
        PatternKind kind;
        std::int64_t preset;
        RenderStyle style;
        PageOrientation orientation;
        double classes;
    } cases[] = {
        {"chords of no length", PatternKind::modularMultiplication, 6, {}, PageOrientation::portrait, 24},
        {"a scrap", PatternKind::guilloche, 4, {}, PageOrientation::landscape, 24},
        {"wobbly sparkle", PatternKind::sparkle, 0, wobble, PageOrientation::portrait, 24},
        {"wobbly sacred geometry", PatternKind::sacredGeometry, 1, wobble, PageOrientation::portrait, 19},
        {"doodles, dealt by their configuration", PatternKind::doodles, 2, {}, PageOrientation::portrait, 24},
        {"puzzle pieces, dealt by their configuration", PatternKind::jigsaw, 5, {}, PageOrientation::landscape, 24},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const DocumentProperties page = a4(each.orientation, 10);
        LayerAttributes placed{.name = "Src",
                               .presetIndex = each.preset,
                               .body = LayerBody::preset(each.kind, each.preset),
                               .renderStyle = each.style};
        placed.transform.offset = initialOffset(page, placed);
        test::SplitDocument split(placed, page);
        const auto section = sectionOver(split);
        section->preview().setStrategy(interleave);
        section->preview().setParameter(SplitParameter::interleaveCycle, each.classes);
        ASSERT_FALSE(section->buttons().empty());
        ASSERT_TRUE(section->perform(section->buttons().front().action));
        const std::vector<LayerPtr> layers = split.splitLayers();
        EXPECT_GE(layers.size(), 2u);
        for (const LayerPtr& layer : layers)
            EXPECT_TRUE(split_availability::drawsInkWorthAPen(drawnOnPage(*layer, page), layer->stroke().width))
                << layer->name() << " draws no ink worth a pen";
    }
}

// Where a wobble line runs along the whole figure's lines, a share may get no stroke of its own at some values: the
// strokes along an L-system's last generation all go with the longer branches they sprout from (preset 13, Generation
// at its top value, landscape with 20 mm margins), a rose curve's two loops run along each other. The press makes no
// layer there, and the buttons turn off until the controls move on.
TEST(LayerSplitSectionTest, ASplitThatWouldLeaveALayerWithoutInkMakesNoneAndTurnsItsButtonsOff) {
    const struct {
        const char* name;
        PatternKind kind;
        std::int64_t preset;
        PageOrientation orientation;
        double marginMM;
        SplitStrategy strategy;
        SplitParameter parameter;
        double refusedAt;
        std::optional<double> splitAt;  ///< A value at which the split is made.
    } cases[] = {
        {"last generation", PatternKind::lSystem, 12, PageOrientation::landscape, 20, byGeneration,
         SplitParameter::generationThreshold, 11, 10},
        {"loops along each other", PatternKind::roseCurve, 1, PageOrientation::portrait, 10, interleave,
         SplitParameter::interleaveCycle, 2, std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const DocumentProperties page = a4(each.orientation, each.marginMM);
        LayerAttributes placed{.name = "Src",
                               .presetIndex = each.preset,
                               .body = LayerBody::preset(each.kind, each.preset),
                               .renderStyle = {.line = LineStyle::wobble()}};
        placed.transform.offset = initialOffset(page, placed);
        test::SplitDocument split(placed, page);
        const auto section = sectionOver(split);
        section->preview().setStrategy(each.strategy);
        section->preview().setParameter(each.parameter, each.refusedAt);
        ASSERT_FALSE(section->buttons().empty());
        ASSERT_TRUE(section->buttons().front().isEnabled);
        const std::size_t layers = split.document->model().layers.size();
        EXPECT_FALSE(section->perform(section->buttons().front().action));
        EXPECT_EQ(split.document->model().layers.size(), layers);
        EXPECT_FALSE(section->buttons().front().isEnabled);
        if (!each.splitAt)
            continue;
        section->preview().setParameter(each.parameter, *each.splitAt);
        ASSERT_TRUE(section->buttons().front().isEnabled);
        ASSERT_TRUE(section->perform(section->buttons().front().action));
        for (const LayerPtr& layer : split.splitLayers())
            EXPECT_TRUE(split_availability::drawsInkWorthAPen(drawnOnPage(*layer, page), layer->stroke().width))
                << layer->name() << " draws no ink worth a pen";
    }
}

/// The 0.1 mm cells that one of `a` and `b` draws in where the other draws nothing in that cell or next to it: a
/// curve cut in two may be drawn as lines a hair off the curve.
std::size_t cellsDrawnByOneAlone(const test::DrawnInk& a, const test::DrawnInk& b) {
    const auto missing = [](const test::DrawnInk& from, const test::DrawnInk& in) {
        return std::ranges::count_if(from.cells, [&in](const auto& cell) {
            if (cell.second <= 1e-3)
                return false;
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy)
                    if (const auto found = in.cells.find({cell.first.first + dx, cell.first.second + dy});
                        found != in.cells.end() && found->second > 1e-9)
                        return false;
            return true;
        });
    };
    return static_cast<std::size_t>(missing(a, b) + missing(b, a));
}

/// The values of a split's slider that a sweep sets: its ends, the value it opens with and its middle.
std::vector<double> sweptValues(const std::optional<SplitControlRow>& row, double opening) {
    if (!row)
        return {opening};
    const double lo = row->model.range.lower;
    const double hi = row->model.range.upper;
    const double middle = row->model.format.fractionDigits == 0 ? std::round((lo + hi) / 2) : (lo + hi) / 2;
    std::vector<double> values{lo, opening, middle, hi};
    std::ranges::sort(values);
    values.erase(std::ranges::unique(values).begin(), values.end());
    return values;
}

struct PageSweepCase {
    const char* name;
    const char* document;  ///< A case document; none for a new layer of `kind`'s preset.
    PatternKind kind;
    PageOrientation orientation;
    double marginMM;
    std::int64_t preset = 0;
    RenderStyle style = {};
};

void PrintTo(const PageSweepCase& each, std::ostream* os) {
    *os << each.name;
}

class SplitOnPageSweepTest : public testing::TestWithParam<PageSweepCase> {};

// Every offered split, at the ends of its slider, the value it opens with and its middle, on pages with margins
// either way up, makes layers that each draw ink worth a pen (more than a scrap under it) and together draw the
// source's cells: where the margins leave a cityscape's doors nothing to draw, where a packing has less room and a
// random deal of its few shapes into many classes leaves some without, where an L-system's trunk draws nothing,
// where a tree draws branches twice over.
TEST_P(SplitOnPageSweepTest, EveryOfferedSplitAtEveryValueOfItsSliderDraws) {
    const PageSweepCase& each = GetParam();
    const DocumentProperties page = a4(each.orientation, each.marginMM);
    LayerAttributes placed = each.document ? splitCase(each.document).layer
                                           : LayerAttributes{.name = "Src",
                                                             .presetIndex = each.preset,
                                                             .body = LayerBody::preset(each.kind, each.preset),
                                                             .renderStyle = each.style};
    placed.transform.offset = initialOffset(page, placed);
    test::SplitDocument split(placed, page);
    const test::DrawnInk source = test::DrawnInk::of(drawnOnPage(*split.source, page));
    const auto section = sectionOver(split);
    for (const SplitStrategy strategy : section->strategies()) {
        if (strategy == none)
            continue;
        section->preview().setStrategy(strategy);
        const std::optional<SplitControlRow> row = section->controlRow();
        const double opening = row ? section->controls().value(row->parameter) : 0;
        for (const double value : sweptValues(row, opening)) {
            SCOPED_TRACE(std::string(platform::caseName(strategy)) + " at " + std::to_string(value));
            section->preview().setStrategy(strategy);
            if (row)
                section->preview().setParameter(row->parameter, value);
            const std::vector<SplitButton> buttons = section->buttons();
            ASSERT_FALSE(buttons.empty());
            ASSERT_TRUE(section->perform(buttons.front().action));
            test::DrawnInk together;
            for (const LayerPtr& layer : split.splitLayers()) {
                const platform::Path drawn = drawnOnPage(*layer, page);
                EXPECT_TRUE(split_availability::drawsInkWorthAPen(drawn, layer->attributes().stroke.width))
                    << layer->name() << " draws " << test::DrawnInk::of(drawn).length << " pt";
                together.add(test::DrawnInk::of(drawn));
            }
            // A scrap that no layer is worth leaves its cells undrawn: a cityscape's door at the paper's edge.
            if (strategy != byCityscapeElement) {
                EXPECT_EQ(cellsDrawnByOneAlone(together, source), 0u) << "other cells drawn";
            }
            split.undoManager.undo();
            test::settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SplitOnPageSweepTest,
    testing::Values(
        PageSweepCase{"cityscape_7_no_margins", "split-empty-layer/cityscape-7", {}, PageOrientation::portrait, 0},
        PageSweepCase{"cityscape_7_10_mm", "split-empty-layer/cityscape-7", {}, PageOrientation::portrait, 10},
        PageSweepCase{"packing_5_10_mm", "split-empty-layer/packing-5", {}, PageOrientation::portrait, 10},
        PageSweepCase{"packing_5_20_mm_landscape", "split-empty-layer/packing-5", {}, PageOrientation::landscape, 20},
        PageSweepCase{"packing_1_5_mm_landscape", nullptr, PatternKind::geometricPacking, PageOrientation::landscape,
                      5},
        // A fill draws the maze's walls once: the first steps of its path draw less than their length.
        PageSweepCase{"maze_7_wobble_lines_10_mm", nullptr, PatternKind::maze, PageOrientation::portrait, 10, 6,
                      RenderStyle{.fill = FillStyle::wobbleLines()}},
        PageSweepCase{
            "penrose_tiling_20_mm_landscape", "split-empty-layer/l-system-8", {}, PageOrientation::landscape, 20},
        PageSweepCase{
            "wobbly_tree_10_mm", "split-at-every-value/l-system-10-wobble-line", {}, PageOrientation::portrait, 10}),
    [](const testing::TestParamInfo<PageSweepCase>& info) { return std::string(info.param.name); });

/// Whether the layer of the fill alone that Move Fill would make of `layer` puts ink on `page`: a stroke longer than
/// the dot of the lowered pen.
bool fillLayerDraws(const LayerAttributes& layer, const DocumentProperties& page) {
    LayerAttributes fill = layer;
    fill.renderPart = LayerRenderPart::decoration;
    const Layer alone(fill);
    for (;; test::settle())
        if (const SharedPath path = alone.visiblePath(page.drawableRect(), page.pageRect().center());
            !alone.isWorking())
            return putsInk(*path);
}

// Move Fill is offered only where the fill draws ink that a pen puts on paper, so that it never makes a blank layer:
// not for open strokes, nor where the fill's strokes are shorter than the pen's dot, nor for the shares of a split that
// draw no stroke of the fill, also where the whole figure has some.
TEST(LayerSplitSectionTest, MoveFillIsOfferedWhereTheFillDrawsInk) {
    using Split = std::function<bool(LayerSplitter&, const LayerPtr&)>;
    const RenderStyle stippled{
        .line = LineStyle::wobble(), .fill = FillStyle::stipple(), .repeats = RepeatStyle::grid()};
    const LayerBody fern = LayerBody::preset(PatternKind::lSystem, 11);
    const LayerBody tiles = LayerBody::preset(PatternKind::truchet);
    const LayerBody city = LayerBody::preset(PatternKind::cityscape);
    auto sparkle = std::make_shared<SparkleConfig>(
        *dynamic_cast<const SparkleConfig*>(LayerBody::preset(PatternKind::sparkle).pattern()->config.get()));
    sparkle->columns = 3;
    sparkle->rows = 2;
    const LayerBody rings(PatternKind::sparkle, sparkle);
    const LayerBody cells = LayerBody::preset(PatternKind::cellularField);
    const auto* lSystem = dynamic_cast<const LSystemConfig*>(fern.pattern()->config.get());
    ASSERT_TRUE(lSystem);
    const std::int64_t depth = TurtleInterpreter::maxBracketDepth(*lSystem->engine().expandedCommands());
    const Split byGeneration = [depth](LayerSplitter& s, const LayerPtr& l) {
        return s.splitByGeneration(l, 1, depth);
    };
    const Split byOrientation = [](LayerSplitter& s, const LayerPtr& l) { return s.splitByTileOrientation(l); };
    const Split byElement = [](LayerSplitter& s, const LayerPtr& l) { return s.splitByCityscapeElement(l); };
    const std::int64_t ringCount = split_availability::ringCount(Layer({.body = rings})).value_or(0);
    ASSERT_EQ(ringCount, 2);
    const Split byRing = [ringCount](LayerSplitter& s, const LayerPtr& l) {
        return s.splitIntoClasses(l, ringCount, std::nullopt);
    };
    const Split byCellArea = [](LayerSplitter& s, const LayerPtr& l) { return s.splitByCellArea(l, 0.5); };
    const Split inTurn = [](LayerSplitter& s, const LayerPtr& l) { return s.splitIntoClasses(l, 2, std::nullopt); };
    const Split byHalf = [](LayerSplitter& s, const LayerPtr& l) { return s.splitByPosition(l, 0.5); };
    // A rose whose petals run over each other, where lines span next to nothing, and one through its own centre.
    const LayerBody roseOverItself = LayerBody::preset(PatternKind::roseCurve, 7);
    const LayerBody roseThroughCentre = LayerBody::preset(PatternKind::roseCurve, 1);
    const RenderStyle hatched{.fill = FillStyle::parallelLines()};
    LayerAttributes speck{.body = test::FixedPattern(test::rectanglePath({0, 0, 20, 20})).body(),
                          .renderStyle = hatched};
    speck.transform.scale = 0.001;
    LayerAttributes square = speck;
    square.transform.scale = 1;
    // Fitted to the page, styled and fitted again, then baked small.
    test::FixedPattern fittedSquare(test::rectanglePath({0, 0, 20, 20}));
    fittedSquare.fits = true;
    LayerAttributes bakedSpeck{.body = fittedSquare.body(), .renderStyle = hatched};
    bakedSpeck.bakedShape.scale = 0.001;
    LayerAttributes fitted = bakedSpeck;
    fitted.bakedShape.scale = 0.5;
    const struct {
        std::string name;
        LayerAttributes layer;
        bool drawsFill;
    } cases[] = {
        {"rose over itself", shareOf(roseOverItself, hatched, nullptr, 0), false},
        {"every other petal of it", shareOf(roseOverItself, hatched, inTurn, 1), false},
        {"half of it", shareOf(roseOverItself, hatched, byHalf, 0), false},
        {"spiral through the centre", shareOf(roseThroughCentre, {.fill = FillStyle::spiral()}, nullptr, 0), false},
        {"a square drawn as a speck", speck, false},
        {"the square", square, true},
        {"a fitted square baked to a speck", bakedSpeck, false},
        {"the fitted square baked to half", fitted, true},
        {"tree", shareOf(LayerBody::preset(PatternKind::lSystem, 9), {.fill = FillStyle::stipple()}, nullptr, 0),
         false},
        {"fern trunk", shareOf(fern, stippled, byGeneration, 0), false},
        {"fern branches", shareOf(fern, stippled, byGeneration, 1), false},
        {"tiles of one turn", shareOf(tiles, stippled, byOrientation, 0), false},
        {"tiles of the other turn", shareOf(tiles, stippled, byOrientation, 1), false},
        {"city buildings", shareOf(city, stippled, byElement, 0), false},
        {"city roofs", shareOf(city, stippled, byElement, 1), false},
        {"city doors", shareOf(city, stippled, byElement, 2), false},
        {"city windows", shareOf(city, stippled, byElement, 3), false},
        {"city hatching", shareOf(city, stippled, byElement, 4), false},
        {"sparkle centres", shareOf(rings, stippled, byRing, 0), false},
        {"sparkle rings", shareOf(rings, stippled, byRing, 1), false},
        {"cells", shareOf(cells, stippled, nullptr, 0), true},
        {"larger cells", shareOf(cells, stippled, byCellArea, 1), true},
    };
    // A small page, so that the fills are quick to draw.
    const DocumentProperties page{.pageSize = PaperSize::custom("Card", 60, 40)};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        test::SplitDocument split(each.layer);
        split.editor->setPage(page);
        ASSERT_EQ(fillLayerDraws(split.source->attributes(), page), each.drawsFill);
        // The counts are measured on the engine's path, which asking for one starts.
        while ((void)split.source->subpathCount(page.drawableRect()), split.source->isWorking())
            test::settle();
        LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
        section.preview().appeared();
        // The fill is measured in the background.
        test::settle();
        const std::vector<SplitStrategy> offered = section.strategies();
        EXPECT_EQ(std::ranges::find(offered, moveFill) != offered.end(), each.drawsFill);
        // The split itself refuses what the section does not offer.
        EXPECT_EQ(LayerSplitter(*split.editor).moveFill(split.source), each.drawsFill);
    }
}

// Whether the fill draws ink is measured in the background once the section shows; pressing Move Fill takes that
// answer instead of drawing the fill again on the main thread, and does nothing while it is not known.
/// A layer drawing a share of two squares, with a parallel-line fill: measuring its fill draws the whole figure again.
test::SplitDocument filledSquaresShare(test::FixedPattern& squares) {
    squares.path.addPath(test::rectanglePath({40, 0, 20, 20}));
    squares.closedRegions = squares.path;
    return test::SplitDocument({.name = "Squares",
                                .body = squares.body(),
                                .renderStyle = {.fill = FillStyle::parallelLines()},
                                .interleaveSelection = LayerInterleaveSelection{.cycleLength = 2, .residue = 1}});
}

// Move Fill is offered only where the fill draws ink worth a pen of its own: flow field preset 7 with a wobble-lines
// fill finds few closed shapes to fill, and on a landscape page with 10 mm margins its fill puts strokes on paper but
// less ink than twice the pen's width.
TEST(LayerSplitSectionTest, MoveFillIsNotOfferedWhereTheFillDrawsOnlyAScrap) {
    const struct {
        PageOrientation orientation;
        double marginMM;
        bool worthAPen;
    } cases[] = {{PageOrientation::landscape, 10, false}, {PageOrientation::portrait, 0, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.marginMM);
        const DocumentProperties page = a4(each.orientation, each.marginMM);
        LayerAttributes placed{.name = "Src",
                               .presetIndex = 6,
                               .body = LayerBody::preset(PatternKind::flowField, 6),
                               .renderStyle = {.fill = FillStyle::wobbleLines()}};
        placed.transform.offset = initialOffset(page, placed);
        LayerAttributes fill = placed;
        fill.renderPart = LayerRenderPart::fill;
        const platform::Path drawn = drawnOnPage(Layer(fill), page);
        ASSERT_TRUE(putsInk(drawn));
        ASSERT_EQ(split_availability::drawsInkWorthAPen(drawn, placed.stroke.width), each.worthAPen);
        test::SplitDocument split(placed, page);
        const auto section = sectionOver(split);
        EXPECT_EQ(section->preview().measuredFillDrawsInk(), each.worthAPen);
        EXPECT_EQ(std::ranges::count(section->strategies(), SplitStrategy::moveFill), each.worthAPen ? 1 : 0);
    }
}

TEST(LayerSplitSectionTest, MoveFillTakesTheAnswerMeasuredInTheBackground) {
    // The layer has its engine's path, but has not styled it yet.
    test::FixedPattern squares(test::rectanglePath({0, 0, 20, 20}));
    test::SplitDocument split = filledSquaresShare(squares);
    const platform::Rect area = split.document->model().page.drawableRect();
    while (!split.source->deliveredEnginePath(area) || split.source->isWorking())
        test::settle();
    LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
    section.preview().appeared();
    EXPECT_EQ(section.preview().measuredFillDrawsInk(), std::nullopt) << "measured in the background";
    EXPECT_FALSE(section.perform(SplitAction::moveFill));
    test::settle();
    ASSERT_EQ(section.preview().measuredFillDrawsInk(), true);
    const int runs = *squares.runs;
    EXPECT_TRUE(section.perform(SplitAction::moveFill));
    EXPECT_EQ(*squares.runs, runs) << "the figure was drawn again to measure the fill";
    EXPECT_EQ(split.splitLayers().size(), 2u);
}

// Once the layer has drawn its fill, what it drew answers as the section shows: nothing is drawn again to measure it,
// before or on the press.
TEST(LayerSplitSectionTest, MoveFillIsAnsweredAtOnceFromWhatTheLayerHasDrawn) {
    test::FixedPattern squares(test::rectanglePath({0, 0, 20, 20}));
    test::SplitDocument split = filledSquaresShare(squares);
    test::settledPath(*split.source, split.document->model().page.drawableRect());
    const int runs = *squares.runs;
    LayerSplitSectionModel section(*split.editor, split.source, fixedSeed);
    section.preview().appeared();
    EXPECT_EQ(section.preview().measuredFillDrawsInk(), true);
    EXPECT_TRUE(section.perform(SplitAction::moveFill));
    EXPECT_EQ(*squares.runs, runs) << "the figure was drawn again to measure the fill";
    EXPECT_EQ(split.splitLayers().size(), 2u);
}

TEST(LayerSplitSectionTest, PatternAndTextLayersGetTheSection) {
    EXPECT_TRUE(LayerSplitSectionModel::showsSection(Layer({.body = LayerBody::preset(PatternKind::phyllotaxis)})));
    EXPECT_TRUE(LayerSplitSectionModel::showsSection(Layer({.body = LayerBody(TextConfig{})})));
    EXPECT_FALSE(LayerSplitSectionModel::showsSection(Layer({.body = LayerBody::calibration()})));
}

}  // namespace
}  // namespace penloom
