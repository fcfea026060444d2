#include "Penloom/document/split/SplitStrategy.h"
#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/engines/generative/TurtleInterpreter.h"
#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/document/SplitDocument.h"

#include <cmath>
#include <functional>

namespace penloom {
namespace {

const platform::Rect kLayoutArea{0, 0, 100, 70};

/// The cells of a 0.1 mm grid that the layers' strokes pass through, each once, in order.
std::vector<std::pair<long long, long long>> drawnCells(const std::vector<LayerPtr>& layers) {
    constexpr double kCellMM = 0.1;
    using Cell = std::pair<long long, long long>;
    // A stroke passes each cell many times in a row: keeping one of each run leaves far fewer to order. The steps are
    // worked out in place (as `lerp` does), since this loop takes most of the test's own time.
    std::vector<Cell> passed;
    long long lastX = 0, lastY = 0;
    const auto pass = [&](double x, double y) {
        const auto cellX = static_cast<long long>(std::floor(x / kCellMM));
        const auto cellY = static_cast<long long>(std::floor(y / kCellMM));
        if (passed.empty() || cellX != lastX || cellY != lastY) {
            passed.emplace_back(cellX, cellY);
            lastX = cellX;
            lastY = cellY;
        }
    };
    for (const LayerPtr& layer : layers)
        for (const Polyline& line : flattenPath(test::settledPath(*layer, kLayoutArea), kCellMM / 10)) {
            pass(line.front().x, line.front().y);
            for (std::size_t i = 1; i < line.size(); ++i) {
                const platform::Point from = line[i - 1], to = line[i];
                const double steps = std::ceil(distance(from, to) / (kCellMM / 2));
                const double dx = to.x - from.x, dy = to.y - from.y;
                for (double k = 1; k <= steps; ++k) {
                    const double t = k / steps;
                    pass(from.x + dx * t, from.y + dy * t);
                }
            }
        }
    if (passed.empty())
        return {};
    // Marked on a grid over their bounds and read back row by row, which is the order of the pairs.
    Cell least = passed.front(), most = passed.front();
    for (const Cell& cell : passed) {
        least = {std::min(least.first, cell.first), std::min(least.second, cell.second)};
        most = {std::max(most.first, cell.first), std::max(most.second, cell.second)};
    }
    const auto columns = static_cast<std::size_t>(most.second - least.second + 1);
    const auto rows = static_cast<std::size_t>(most.first - least.first + 1);
    std::vector<char> marked(rows * columns, 0);
    for (const Cell& cell : passed)
        marked[static_cast<std::size_t>(cell.first - least.first) * columns +
               static_cast<std::size_t>(cell.second - least.second)] = 1;
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < marked.size(); ++i)
        if (marked[i])
            cells.emplace_back(least.first + static_cast<long long>(i / columns),
                               least.second + static_cast<long long>(i % columns));
    return cells;
}

using Split = std::function<bool(LayerSplitter&, const LayerPtr&)>;

Split intoClasses(std::int64_t count, std::optional<std::uint64_t> seed = std::nullopt) {
    return [=](LayerSplitter& splitter, const LayerPtr& source) {
        return splitter.splitIntoClasses(source, count, seed);
    };
}

struct SplitCase {
    const char* name;
    LayerBody body;
    Split split;
    /// Each class outlines its pieces, so an edge between two classes is in both layers.
    bool sharesEdges = false;
};

std::vector<SplitCase> classSplits() {
    TextConfig text;
    text.text = "PEN LOOM";
    text.sizeMM = 12;
    auto sparkle = std::make_shared<SparkleConfig>();
    sparkle->rings = 1;
    sparkle->columns = 3;
    sparkle->rows = 2;
    auto phyllotaxis = std::make_shared<PhyllotaxisConfig>(
        *dynamic_cast<const PhyllotaxisConfig*>(LayerBody::preset(PatternKind::phyllotaxis).pattern()->config.get()));
    phyllotaxis->count = 80;
    const LayerBody rings(PatternKind::sparkle, sparkle);
    const std::int64_t ringCount = split_availability::ringCount(Layer({.body = rings})).value_or(0);
    return {
        {"interleave text", LayerBody(text), intoClasses(2)},
        {"interleave doodles", LayerBody::preset(PatternKind::doodles), intoClasses(2)},
        {"interleave jigsaw", LayerBody::preset(PatternKind::jigsaw), intoClasses(2), true},
        {"random", LayerBody(PatternKind::phyllotaxis, phyllotaxis), intoClasses(3, 11)},
        {"random text", LayerBody(text), intoClasses(3, 5)},
        {"spiral arm", LayerBody(PatternKind::phyllotaxis, phyllotaxis), intoClasses(3)},
        {"ring", rings, intoClasses(ringCount)},
    };
}

/// A tree split between its trunk and its branches: a branch goes on from the stroke it grows out of, so the shares
/// hold pieces of the figure's subpaths.
SplitCase generationSplit() {
    auto tree = std::make_shared<LSystemConfig>(
        *dynamic_cast<const LSystemConfig*>(LayerBody::preset(PatternKind::lSystem).pattern()->config.get()));
    tree->type = LSystemType::tree;
    tree->iterations = 3;
    const std::int64_t depth = TurtleInterpreter::maxBracketDepth(*tree->engine().expandedCommands());
    return {"generation", LayerBody(PatternKind::lSystem, tree),
            [depth](LayerSplitter& splitter, const LayerPtr& source) {
                return splitter.splitByGeneration(source, 1, depth);
            }};
}

/// Splits by what the pattern's engine selects.
std::vector<SplitCase> selectionSplits() {
    return {
        {"tile orientation", LayerBody::preset(PatternKind::truchet),
         [](LayerSplitter& splitter, const LayerPtr& source) { return splitter.splitByTileOrientation(source); }},
        {"cityscape element", LayerBody::preset(PatternKind::cityscape),
         [](LayerSplitter& splitter, const LayerPtr& source) { return splitter.splitByCityscapeElement(source); }},
    };
}

/// Splits a layer of `body` drawn in `style` and compares what the split layers draw together with the source.
void expectClassSplitDrawsTheSource(const SplitCase& each, const RenderStyle& style) {
    test::SplitDocument split({.name = "Figure", .body = each.body, .renderStyle = style});
    const auto whole = drawnCells({split.source});
    ASSERT_FALSE(whole.empty());
    const test::DrawnInk sourceInk = test::DrawnInk::of(test::settledPath(*split.source, kLayoutArea));
    ASSERT_TRUE(each.split(*split.splitter, split.source));
    const std::vector<LayerPtr> layers = split.splitLayers();
    ASSERT_GE(layers.size(), 2u);
    const auto together = drawnCells(layers);
    EXPECT_EQ(together.size(), whole.size());
    EXPECT_TRUE(together == whole);
    // Each stroke of the source once: a stroke that two layers draw would leave the cells as they are.
    test::DrawnInk ink;
    for (const LayerPtr& layer : layers) {
        const test::DrawnInk own = test::DrawnInk::of(test::settledPath(*layer, kLayoutArea));
        // Where classes share their edges, each layer still draws each of its strokes no more often than the source.
        if (each.sharesEdges) {
            EXPECT_TRUE(test::segmentsBeyond(own, sourceInk).empty()) << layer->name() << " draws a stroke again";
        }
        ink.add(own);
    }
    if (each.sharesEdges) {
        EXPECT_TRUE(test::segmentsBeyond(sourceInk, ink).empty()) << "strokes of the source left out";
        return;
    }
    EXPECT_TRUE(ink.segments == sourceInk.segments) << test::segmentsBeyond(ink, sourceInk).size() << " drawn again, "
                                                    << test::segmentsBeyond(sourceInk, ink).size() << " left out";
    EXPECT_NEAR(ink.length, sourceInk.length, 1e-6 * sourceInk.length);
}

class ClassSplitLayoutRepeatTest : public testing::TestWithParam<RepeatStyle> {};

// A split divides what a layer draws and moves nothing: every share repeats, draws and fills in the frame of the whole
// layer, so that the split layers together draw exactly the source, copy for copy.
TEST_P(ClassSplitLayoutRepeatTest, SplitLayersTogetherDrawTheSource) {
    std::vector<SplitCase> splits = classSplits();
    splits.push_back(generationSplit());
    for (const SplitCase& each : splits) {
        SCOPED_TRACE(each.name);
        expectClassSplitDrawsTheSource(
            each, {.line = LineStyle::wobble(), .fill = FillStyle::stipple({.density = 80}), .repeats = GetParam()});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRepeat, ClassSplitLayoutRepeatTest,
                         testing::Values(RepeatStyle::none(),
                                         RepeatStyle::nested({.count = 3, .scale = 0.7, .rotation = 10}),
                                         RepeatStyle::radial({.count = 4, .radius = 0.6}),
                                         RepeatStyle::grid({.columns = 3, .rows = 2}),
                                         RepeatStyle::mirror({.axis = MirrorAxis::both})),
                         [](const testing::TestParamInfo<RepeatStyle>& info) {
                             return std::string(platform::caseName(info.param.kind()));
                         });

TEST(ClassSplitLayoutTest, SplitsByWhatTheEngineSelectsKeepTheLayoutToo) {
    for (const SplitCase& each : selectionSplits())
        for (const RepeatStyle& repeat : {RepeatStyle::grid()}) {
            SCOPED_TRACE(std::string(each.name) + " " + std::string(platform::caseName(repeat.kind())));
            expectClassSplitDrawsTheSource(
                each, {.line = LineStyle::wobble(), .fill = FillStyle::stipple(), .repeats = repeat});
        }
}

TEST(ClassSplitLayoutTest, SplitLayersTogetherDrawTheSourceForEveryLineStyleAndFill) {
    const LineStyle lines[] = {LineStyle::plain(), LineStyle::wobble(), LineStyle::dotted(), LineStyle::tick()};
    const FillStyle fills[] = {FillStyle::none(), FillStyle::concentric(), FillStyle::wobbleLines(),
                               FillStyle::crosshatch({.jitter = 0.5}), FillStyle::stipple()};
    const SplitCase splits[] = {classSplits()[3], generationSplit()};
    std::vector<RenderStyle> styles;
    for (const LineStyle& line : lines)
        styles.push_back({.line = line, .fill = FillStyle::stipple(), .repeats = RepeatStyle::grid()});
    for (const FillStyle& fill : fills)
        styles.push_back({.line = LineStyle::wobble(), .fill = fill, .repeats = RepeatStyle::grid()});
    for (const SplitCase& each : splits)
        for (const RenderStyle& style : styles) {
            SCOPED_TRACE(std::string(each.name) + " " + std::string(platform::caseName(style.line.kind())) + " " +
                         std::string(platform::caseName(style.fill.kind())));
            expectClassSplitDrawsTheSource(each, style);
        }
}

// The letters of a text in a grid of copies stay where they were, each layer drawing its own in every copy.
TEST(ClassSplitLayoutTest, TextInAGridKeepsItsLetters) {
    TextConfig text;
    text.text = "PEN LOOM";
    text.sizeMM = 12;
    const RenderStyle grid{.repeats = RepeatStyle::grid({.columns = 3, .rows = 2})};
    test::SplitDocument split({.name = "Title", .body = LayerBody(text), .renderStyle = grid});
    const auto whole = drawnCells({split.source});
    ASSERT_TRUE(split.splitter->splitIntoClasses(split.source, 2, std::nullopt));
    const std::vector<LayerPtr> layers = split.splitLayers();
    ASSERT_EQ(layers.size(), 2u);
    for (const LayerPtr& layer : layers) {
        const auto own = drawnCells({layer});
        EXPECT_FALSE(own.empty());
        EXPECT_TRUE(std::ranges::includes(whole, own)) << layer->name();
    }
    EXPECT_TRUE(drawnCells(layers) == whole);
}

}  // namespace
}  // namespace penloom
