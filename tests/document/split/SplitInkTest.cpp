#include "Penloom/document/pipeline/StyleStage.h"
#include "Penloom/document/split/SplitStrategy.h"
#include "Penloom/engines/PathFitting.h"
#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/engines/generative/TurtleInterpreter.h"
#include "Penloom/geometry/SubpathSelection.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/document/SplitDocument.h"

#include <functional>

namespace penloom {
namespace {

const platform::Rect kArea{0, 0, 90, 64};

/// How the layers of a split share the source's ink.
enum class Sharing {
    exactly,       ///< Every segment of the source once, in one layer.
    alongThePath,  ///< As `exactly`, but a stroke cut at a split position is drawn in two pieces.
    /// Each class outlines its pieces or cells: an edge between two classes is in both layers, an edge between two
    /// pieces of one class once in its layer.
    closedOutlines,
};

/// Which render styles a split applies to.
enum class Styles { any, nestedOnly, withFill };

using Split = std::function<bool(LayerSplitter&, const LayerPtr&)>;

struct StrategyCase {
    const char* name;
    LayerBody body;
    Split split;
    Sharing sharing = Sharing::exactly;
    Styles styles = Styles::any;
};

template <typename Config>
LayerBody preset(PatternKind kind, auto tweak) {
    auto config =
        std::make_shared<Config>(*dynamic_cast<const Config*>(LayerBody::preset(kind).pattern()->config.get()));
    tweak(*config);
    return LayerBody(kind, config);
}

Split classes(std::int64_t count, std::optional<std::uint64_t> seed = std::nullopt) {
    return
        [=](LayerSplitter& splitter, const LayerPtr& source) { return splitter.splitIntoClasses(source, count, seed); };
}

std::vector<StrategyCase> strategyCases() {
    const LayerBody spiral = preset<PhyllotaxisConfig>(PatternKind::phyllotaxis, [](auto& c) { c.count = 24; });
    TextConfig text;
    text.text = "PEN LOOM";
    text.sizeMM = 8;
    const LayerBody sparkle = preset<SparkleConfig>(PatternKind::sparkle, [](auto& c) {
        c.rings = 1;
        c.columns = 3;
        c.rows = 2;
    });
    const LayerBody jigsaw = preset<JigsawConfig>(PatternKind::jigsaw, [](auto& c) {
        c.columns = 3;
        c.rows = 3;
    });
    const LayerBody cells = preset<CellularFieldConfig>(PatternKind::cellularField, [](auto& c) { c.density = 14; });
    auto tree = std::make_shared<LSystemConfig>(
        *dynamic_cast<const LSystemConfig*>(LayerBody::preset(PatternKind::lSystem).pattern()->config.get()));
    tree->type = LSystemType::tree;
    tree->iterations = 3;
    const std::int64_t depth = TurtleInterpreter::maxBracketDepth(*tree->engine().expandedCommands());
    // A tree that draws some of its branches twice over, at other generations: their strokes alone cannot tell
    // which of the two a layer draws.
    const LayerBody retracing = LayerBody::preset(PatternKind::lSystem, 9);
    const auto* retracingConfig = dynamic_cast<const LSystemConfig*>(retracing.pattern()->config.get());
    const std::int64_t retracingDepth =
        TurtleInterpreter::maxBracketDepth(*retracingConfig->engine().expandedCommands());
    const auto ringCount = split_availability::ringCount(Layer({.body = sparkle})).value_or(0);
    // Lines that start on others and cross them, one of them drawn twice: a wobble runs close by other lines than its
    // own at each of its points, and only their order tells which of the two a share draws.
    const LayerBody stitches = LayerBody::preset(PatternKind::curveStitching, 8);
    return {
        {"position", spiral, [](auto& s, const auto& l) { return s.splitByPosition(l, 0.4); }, Sharing::alongThePath},
        {"sections", spiral,
         [](auto& s, const auto& l) {
             return s.splitAllSections(l, {0.3, 0.65});
         },
         Sharing::alongThePath},
        {"outline at 1", spiral, [](auto& s, const auto& l) { return s.splitByOutline(l, 1); }, Sharing::exactly,
         Styles::nestedOnly},
        {"outline at 2", spiral, [](auto& s, const auto& l) { return s.splitByOutline(l, 2); }, Sharing::exactly,
         Styles::nestedOnly},
        {"every outline", spiral, [](auto& s, const auto& l) { return s.splitAllOutlines(l); }, Sharing::exactly,
         Styles::nestedOnly},
        {"fill", spiral, [](auto& s, const auto& l) { return s.moveFill(l); }, Sharing::exactly, Styles::withFill},
        {"interleave", spiral, classes(3)},
        {"random", spiral, classes(3, 11)},
        {"spiral arm", spiral, classes(5)},
        {"interleave of crossing lines", stitches, classes(6)},
        {"random of crossing lines", stitches, classes(6, 7)},
        {"ring", sparkle, classes(ringCount)},
        {"text interleave", LayerBody(text), classes(2)},
        {"text random", LayerBody(text), classes(3, 5)},
        {"doodles",
         preset<DoodlesConfig>(PatternKind::doodles,
                               [](auto& c) {
                                   c.columns = 3;
                                   c.rows = 2;
                               }),
         classes(2)},
        {"jigsaw interleave", jigsaw, classes(2), Sharing::closedOutlines},
        {"jigsaw random", jigsaw, classes(3, 7), Sharing::closedOutlines},
        {"level",
         preset<ContourFieldConfig>(PatternKind::contourField,
                                    [](auto& c) {
                                        c.levelCount = 4;
                                        c.gridResolution = 40;
                                    }),
         [](auto& s, const auto& l) { return s.splitByLevel(l, 2); }},
        {"cell area", cells, [](auto& s, const auto& l) { return s.splitByCellArea(l, 0.5); }, Sharing::closedOutlines},
        {"tile orientation", preset<TruchetConfig>(PatternKind::truchet, [](auto& c) { c.gridSize = 4; }),
         [](auto& s, const auto& l) { return s.splitByTileOrientation(l); }},
        {"packing size", preset<GeometricPackingConfig>(PatternKind::geometricPacking, [](auto& c) { c.density = 2; }),
         [](auto& s, const auto& l) { return s.splitByPackingSize(l, 0.5); }},
        {"generation", LayerBody(PatternKind::lSystem, tree),
         [depth](auto& s, const auto& l) { return s.splitByGeneration(l, 1, depth); }},
        {"generation of branches drawn twice", retracing,
         [retracingDepth](auto& s, const auto& l) { return s.splitByGeneration(l, 2, retracingDepth); }},
        {"cityscape element",
         preset<CityscapeConfig>(PatternKind::cityscape,
                                 [](auto& c) {
                                     c.gridSize = 3;
                                     c.hatching.spacing = 4;
                                 }),
         [](auto& s, const auto& l) { return s.splitByCityscapeElement(l); }},
    };
}

void PrintTo(const StrategyCase& each, std::ostream* out) {
    *out << each.name;
}

struct NamedStyle {
    std::string name;
    RenderStyle style;
};

/// Every repeat, every line style and every fill, each with the others set so that they place something.
std::vector<NamedStyle> renderStyles(Styles which) {
    const RepeatStyle nestedRepeats[] = {
        RepeatStyle::nested({.count = 4, .scale = 0.7, .rotation = 10}),
        RepeatStyle::nested({.count = 4, .scale = 0.7, .rotation = 10, .originX = 0.3, .originY = 0.2}),
        RepeatStyle::nested({.count = 5, .scale = 0.75, .rotation = -8, .indexRange = {{1, 3}}, .originX = -0.2}),
    };
    const std::vector<RepeatStyle> repeats =
        which == Styles::nestedOnly ? std::vector<RepeatStyle>(std::begin(nestedRepeats), std::end(nestedRepeats))
                                    : std::vector<RepeatStyle>{RepeatStyle::none(), nestedRepeats[1],
                                                               RepeatStyle::radial({.count = 3, .radius = 0.6}),
                                                               RepeatStyle::grid({.columns = 2, .rows = 2}),
                                                               RepeatStyle::mirror({.axis = MirrorAxis::both})};
    const RepeatStyle& placed = which == Styles::nestedOnly ? nestedRepeats[1] : repeats[3];
    const LineStyle lines[] = {LineStyle::plain(), LineStyle::wobble(), LineStyle::dotted(), LineStyle::tick()};
    const FillStyle fills[] = {FillStyle::none(),
                               FillStyle::concentric(),
                               FillStyle::spiral(),
                               FillStyle::parallelLines(),
                               FillStyle::wobbleLines(),
                               FillStyle::crosshatch({.jitter = 0.5}),
                               FillStyle::stipple({.density = 60})};
    const FillStyle someFill = which == Styles::withFill ? FillStyle::parallelLines() : FillStyle::none();
    std::vector<NamedStyle> styles;
    const auto add = [&](const RenderStyle& style) {
        if (which == Styles::withFill && style.fill.kind() == FillKind::none)
            return;
        styles.push_back({std::string(platform::caseName(style.repeats.kind())) + " " +
                              std::string(platform::caseName(style.line.kind())) + " " +
                              std::string(platform::caseName(style.fill.kind())),
                          style});
    };
    add({.fill = someFill, .repeats = which == Styles::nestedOnly ? placed : RepeatStyle::none()});
    // A plain outline of filled shapes, whose segments are those of the shapes themselves.
    if (which != Styles::nestedOnly)
        add({.fill = FillStyle::parallelLines(), .repeats = placed});
    for (const RepeatStyle& repeat : repeats)
        add({.line = LineStyle::wobble(), .fill = someFill, .repeats = repeat});
    for (const LineStyle& line : lines)
        add({.line = line, .fill = someFill, .repeats = placed});
    for (const FillStyle& fill : fills)
        add({.line = LineStyle::wobble(), .fill = fill, .repeats = placed});
    return styles;
}

/// What a layer draws on the page once its geometry has settled.
platform::Path visiblePath(const Layer& layer) {
    for (;; test::settle())
        if (const SharedPath path = layer.visiblePath(kArea, kArea.center()); !layer.isWorking())
            return *path;
}

std::size_t total(const std::map<test::DrawnInk::Segment, int>& segments) {
    std::size_t count = 0;
    for (const auto& each : segments)
        count += static_cast<std::size_t>(each.second);
    return count;
}

int countOf(const test::DrawnInk& ink, const test::DrawnInk::Segment& segment) {
    const auto found = ink.segments.find(segment);
    return found == ink.segments.end() ? 0 : found->second;
}

/// The pieces or cells that a share of a closed-outline split holds, each closed, with a plain line, repeated in the
/// frame of the figure that the share is drawn in and placed where the share draws them: so an edge between two of
/// its pieces is there twice.
test::DrawnInk closedPieces(const Layer& share, const RenderStyle& style) {
    const LayerAttributes& layer = share.attributes();
    const EngineKey frame = EngineKey::of(layer, kArea);
    EngineKey closed = frame;
    closed.needsClosedRegions = true;
    const platform::CancellationToken& never = platform::CancellationToken::never();
    platform::Path pieces = computeEnginePath(closed, never);
    if (style.repeats.kind() != RepeatKind::none) {
        const platform::Path figure = computeEnginePath(frame.wholeFigure(), never);
        const std::optional<HeldSubpaths> held = segmentsOfPart(pieces, figure);
        pieces =
            held ? RenderStyle{.repeats = style.repeats}.applyToShare(figure, *held, false, false) : platform::Path{};
        // Fitted as the whole figure is, drawn in full.
        if (layer.body.scalesToFit()) {
            const LayerStyling full{.renderStyle = style.withWholeNest()};
            pieces = fitPath(std::move(pieces), full.apply(figure, layer.body, never).boundingBox(), frame.rect);
        }
    }
    pieces.transform(layer.transform.matrix(kArea));
    return test::DrawnInk::of(pieces);
}

/// A cell of a millimetre grid.
test::DrawnInk::Cell millimetreCell(double xPt, double yPt) {
    constexpr double kMillimetre = 72 / 25.4;
    return {static_cast<long long>(std::floor(xPt / kMillimetre)),
            static_cast<long long>(std::floor(yPt / kMillimetre))};
}

/// The millimetre cells that `ink` draws in.
std::set<test::DrawnInk::Cell> millimetreCells(const test::DrawnInk& ink) {
    constexpr double kTenth = 0.1 * 72 / 25.4;
    std::set<test::DrawnInk::Cell> cells;
    for (const auto& [cell, length] : ink.cells)
        if (length > 1e-9)
            cells.insert(millimetreCell((static_cast<double>(cell.first) + 0.5) * kTenth,
                                        (static_cast<double>(cell.second) + 0.5) * kTenth));
    return cells;
}

/// How often the shares of a closed-outline split may draw `segment` together: for a segment of the pieces, once for
/// each class whose pieces it bounds, as often as the source draws it; for another (a fill's, a line style's, which
/// may lie a little off the pieces' edges), as often as the source draws it for each class whose pieces pass within
/// two or three millimetres.
int sharedAllowance(const test::DrawnInk::Segment& segment, int sourceCount, const std::vector<test::DrawnInk>& pieces,
                    const std::vector<std::set<test::DrawnInk::Cell>>& piecesNear) {
    if (sourceCount == 0)
        return 0;
    int bounding = 0;
    for (const test::DrawnInk& own : pieces)
        bounding += std::min(countOf(own, segment), sourceCount);
    if (bounding > 0)
        return bounding;
    const long long last = 1 + 2 * segment[0];
    const test::DrawnInk::Cell middle = millimetreCell(static_cast<double>(segment[1] + segment[last]) / 2000,
                                                       static_cast<double>(segment[2] + segment[last + 1]) / 2000);
    int near = 0;
    for (const std::set<test::DrawnInk::Cell>& cells : piecesNear) {
        bool found = false;
        for (long long dx = -2; dx <= 2 && !found; ++dx)
            for (long long dy = -2; dy <= 2 && !found; ++dy)
                found = cells.contains({middle.first + dx, middle.second + dy});
        near += found ? 1 : 0;
    }
    return sourceCount * std::max(1, near);
}

std::set<test::DrawnInk::Cell> inkedCells(const test::DrawnInk& ink) {
    std::set<test::DrawnInk::Cell> cells;
    for (const auto& [cell, length] : ink.cells)
        if (length > 1e-9)
            cells.insert(cell);
    return cells;
}

/// Splits a layer of `body` in `style` and compares the ink of the split layers together with the source's.
void expectSplitDrawsTheSource(const StrategyCase& each, const RenderStyle& style) {
    test::SplitDocument split({.name = "Figure", .body = each.body, .renderStyle = style});
    const test::DrawnInk source = test::DrawnInk::of(visiblePath(*split.source));
    ASSERT_GT(source.length, 0);
    ASSERT_TRUE(each.split(*split.splitter, split.source));
    const std::vector<LayerPtr> layers = split.splitLayers();
    ASSERT_GE(layers.size(), 2u);
    test::DrawnInk together;
    std::vector<test::DrawnInk> shares;
    for (const LayerPtr& layer : layers) {
        shares.push_back(test::DrawnInk::of(visiblePath(*layer)));
        together.add(shares.back());
    }
    switch (each.sharing) {
    case Sharing::exactly:
        EXPECT_EQ(total(test::segmentsBeyond(together, source)), 0u) << "segments drawn that the source did not draw";
        EXPECT_EQ(total(test::segmentsBeyond(source, together)), 0u) << "segments of the source left out";
        EXPECT_NEAR(together.length, source.length, 1e-6 * source.length);
        EXPECT_EQ(test::cellsOfOtherInk(together, source, 1e-6).size(), 0u) << "cells of other ink";
        break;
    case Sharing::alongThePath:
        EXPECT_NEAR(together.length, source.length, 1e-6 * source.length);
        EXPECT_EQ(test::cellsOfOtherInk(together, source, 1e-3).size(), 0u) << "cells of other ink";
        break;
    case Sharing::closedOutlines: {
        // Each share draws a segment no more often than the source: an edge between two of its own pieces once.
        for (std::size_t i = 0; i < shares.size(); ++i)
            EXPECT_EQ(total(test::segmentsBeyond(shares[i], source)), 0u)
                << layers[i]->name() << " draws a segment more often than the source";
        std::vector<test::DrawnInk> pieces;
        std::vector<std::set<test::DrawnInk::Cell>> piecesNear;
        for (const LayerPtr& layer : layers) {
            pieces.push_back(closedPieces(*layer, style));
            piecesNear.push_back(millimetreCells(pieces.back()));
        }
        // Together they draw a segment once for each class whose pieces it bounds.
        std::size_t beyond = 0;
        for (const auto& [segment, count] : together.segments)
            if (count > sharedAllowance(segment, countOf(source, segment), pieces, piecesNear))
                beyond += static_cast<std::size_t>(count);
        EXPECT_EQ(beyond, 0u) << "segments drawn by more shares than classes of pieces they bound";
        EXPECT_EQ(total(test::segmentsBeyond(source, together)), 0u) << "segments of the source left out";
        EXPECT_GE(together.length, source.length * (1 - 1e-9));
        // Each cell of the source is drawn, and no other.
        EXPECT_EQ(inkedCells(together), inkedCells(source)) << "cells drawn or left out";
        break;
    }
    }
}

class SplitInkTest : public testing::TestWithParam<StrategyCase> {};

// Every split divides the ink of the source among its layers: for every repeat, line style and fill the split layers
// together draw each segment that the source draws, as often as it does and nothing else, the same length and the
// same ink in every 0.1 mm cell. Classes drawn as closed outlines share the edges between them, and each draws the
// edges between its own pieces once.
TEST_P(SplitInkTest, SplitLayersTogetherDrawTheSourceInk) {
    for (const NamedStyle& style : renderStyles(GetParam().styles)) {
        SCOPED_TRACE(style.name);
        expectSplitDrawsTheSource(GetParam(), style.style);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStrategy, SplitInkTest, testing::ValuesIn(strategyCases()),
                         [](const testing::TestParamInfo<StrategyCase>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

/// The cells of `a` with ink that lie farther than `reach` cells, either way, from every cell of `b` with ink.
std::size_t cellsAwayFrom(const test::DrawnInk& a, const test::DrawnInk& b, long long reach) {
    std::size_t away = 0;
    for (const auto& [cell, length] : a.cells) {
        bool near = length <= 1e-9;
        for (long long dx = -reach; dx <= reach && !near; ++dx)
            for (long long dy = -reach; dy <= reach && !near; ++dy)
                if (const auto found = b.cells.find({cell.first + dx, cell.second + dy});
                    found != b.cells.end() && found->second > 1e-9)
                    near = true;
        away += near ? 0 : 1;
    }
    return away;
}

// A share of a wobbly figure draws the wobble along its own lines: where the figure's lines start on others and cross
// them, so that a wobble runs nearer other lines than its own at each of its points, and where it draws a line twice,
// each of the two shares that hold one draws the wobble along it. Each share draws within the wobble's reach of what
// it draws plain, and along all of it.
TEST(SplitInkTest, EachShareOfAWobblyFigureDrawsTheWobbleAlongItsOwnLines) {
    const LayerBody stitches = LayerBody::preset(PatternKind::curveStitching, 8);
    const RenderStyle wobbly{.line = LineStyle::wobble()};
    const long long reach = 6;  // Cells of 0.1 mm: the wobble's 0.4 mm and the width of a cell or two.
    // On a page, where the lines lie farther apart than the wobble reaches.
    DocumentProperties page;
    page.margins = DocumentMargins::uniform(10);
    const auto onPage = [&page](const Layer& layer) {
        for (;; test::settle())
            if (const SharedPath path = layer.visiblePath(page.drawableRect(), page.pageRect().center());
                !layer.isWorking())
                return test::DrawnInk::of(*path);
    };
    for (const auto& [name, split] : {std::pair{"interleave", classes(24)}, std::pair{"random", classes(24, 7)}}) {
        SCOPED_TRACE(name);
        test::SplitDocument plain({.name = "Figure", .body = stitches}, page);
        test::SplitDocument wobbled({.name = "Figure", .body = stitches, .renderStyle = wobbly}, page);
        ASSERT_TRUE(split(*plain.splitter, plain.source));
        ASSERT_TRUE(split(*wobbled.splitter, wobbled.source));
        const std::vector<LayerPtr> plainShares = plain.splitLayers();
        const std::vector<LayerPtr> wobbledShares = wobbled.splitLayers();
        ASSERT_EQ(plainShares.size(), wobbledShares.size());
        for (std::size_t i = 0; i < plainShares.size(); ++i) {
            SCOPED_TRACE(plainShares[i]->name());
            const test::DrawnInk own = onPage(*plainShares[i]);
            const test::DrawnInk drawn = onPage(*wobbledShares[i]);
            EXPECT_EQ(cellsAwayFrom(drawn, own, reach), 0u) << "cells drawn away from the share's lines";
            EXPECT_EQ(cellsAwayFrom(own, drawn, reach), 0u) << "cells of the share's lines drawn by no wobble";
        }
    }
}

/// Every fill in a wobbly nest of outlines that an outline split can part, and the fills that reach past the figure
/// or draw dots in a plain outline.
std::vector<NamedStyle> moveFillStyles() {
    const FillStyle fills[] = {FillStyle::concentric(),
                               FillStyle::spiral(),
                               FillStyle::parallelLines(),
                               FillStyle::wobbleLines(),
                               FillStyle::crosshatch({.jitter = 0.5}),
                               FillStyle::stipple({.density = 60})};
    std::vector<NamedStyle> styles;
    for (const FillStyle& fill : fills) {
        const std::string name(platform::caseName(fill.kind()));
        if (fill.kind() == FillKind::wobbleLines || fill.kind() == FillKind::stipple)
            styles.push_back({name, {.fill = fill}});
        styles.push_back(
            {"nested wobble " + name,
             {.line = LineStyle::wobble(),
              .fill = fill,
              .repeats = RepeatStyle::nested({.count = 3, .scale = 0.7, .rotation = 10, .originX = 0.3})}});
    }
    return styles;
}

/// The layers to press Move Fill on: a whole figure, or the shares that a split of it makes.
std::vector<StrategyCase> moveFillCases() {
    const LayerBody cells = preset<CellularFieldConfig>(PatternKind::cellularField, [](auto& c) { c.density = 14; });
    // Walls kept at random: the filled field draws them all.
    const LayerBody someWalls = preset<CellularFieldConfig>(PatternKind::cellularField, [](auto& c) {
        c.density = 14;
        c.edgeKeepProbability = 0.6;
    });
    std::vector<StrategyCase> cases{
        {"spiral", preset<PhyllotaxisConfig>(PatternKind::phyllotaxis, [](auto& c) { c.count = 24; }), nullptr},
        // Fitted to the page with its fill, whose wobble reaches past the figure.
        {"l system", LayerBody::preset(PatternKind::lSystem, 3), nullptr},
        {"cells", cells, nullptr},
        {"cells with some walls", someWalls, nullptr},
        {"some walls cell area", someWalls, [](auto& s, const auto& l) { return s.splitByCellArea(l, 0.5); }},
        {"cells interleave", cells, classes(2)},
        {"cells random", cells, classes(3, 7)},
    };
    // Truchet arcs, branches, a cityscape's strokes and straight stitches close no shape for a fill to fill.
    const std::set<std::string_view> unfilled{"fill",
                                              "tile orientation",
                                              "generation",
                                              "generation of branches drawn twice",
                                              "cityscape element",
                                              "interleave of crossing lines",
                                              "random of crossing lines"};
    for (StrategyCase& each : strategyCases())
        if (!unfilled.contains(each.name))
            cases.push_back(std::move(each));
    return cases;
}

/// The segments of a path counted as `DrawnInk` counts them, their points rounded to a millionth of a millimetre.
std::map<test::DrawnInk::Segment, int> micrometreSegments(const platform::Path& path) {
    return test::DrawnInk::segmentsOf(path, 1e-6 * 72 / 25.4);
}

std::size_t segmentCount(const std::map<test::DrawnInk::Segment, int>& segments) {
    std::size_t count = 0;
    for (const auto& [segment, times] : segments)
        count += static_cast<std::size_t>(times);
    return count;
}

/// The segments that `part` draws more often than `whole`, counted by how many more times.
std::map<test::DrawnInk::Segment, int> segmentsBeyondFine(const std::map<test::DrawnInk::Segment, int>& part,
                                                          const std::map<test::DrawnInk::Segment, int>& whole) {
    std::map<test::DrawnInk::Segment, int> beyond;
    for (const auto& [segment, count] : part) {
        const auto found = whole.find(segment);
        const int allowed = found == whole.end() ? 0 : found->second;
        if (count > allowed)
            beyond[segment] = count - allowed;
    }
    return beyond;
}

/// How often `part` draws a segment of `other` more often than `own` holds it: a stroke of the outline among the fill's
/// or one of the fill among the outline's. A piece that the path range cuts from a stroke is in neither.
std::size_t strayed(const std::map<test::DrawnInk::Segment, int>& part,
                    const std::map<test::DrawnInk::Segment, int>& own,
                    const std::map<test::DrawnInk::Segment, int>& other) {
    std::size_t count = 0;
    for (const auto& [segment, times] : segmentsBeyondFine(part, own))
        if (other.contains(segment))
            count += static_cast<std::size_t>(times);
    return count;
}

/// Presses Move Fill on each layer that the split gives (or on the layer itself), which it takes where the fill draws
/// ink, and holds
/// each to what it drew: the outline and the fill layer together draw its segments, as often, where it drew them,
/// with as many pen lifts, the outline layer none of the fill's and the fill layer none of the outline's. Gives how
/// many layers were pressed.
std::size_t expectMoveFillKeepsTheInk(const StrategyCase& each, const RenderStyle& style) {
    test::SplitDocument split({.name = "Figure", .body = each.body, .renderStyle = style});
    if (each.split && !each.split(*split.splitter, split.source)) {
        EXPECT_EQ(style.repeats.kind() != RepeatKind::nested, each.styles == Styles::nestedOnly);
        return 0;
    }
    std::size_t pressed = 0;
    for (const LayerPtr& share : split.splitLayers()) {
        SCOPED_TRACE(share->name());
        const platform::Path drawn = visiblePath(*share);
        // The outline and the fill that the layer draws when nothing cuts them.
        LayerAttributes uncut = share->attributes();
        uncut.pathRange = {};
        const auto whole = micrometreSegments(visiblePath(Layer(uncut)));
        uncut.renderPart = LayerRenderPart::decoration;
        const auto ownFill = micrometreSegments(visiblePath(Layer(uncut)));
        const auto ownOutline = segmentsBeyondFine(whole, ownFill);

        const auto& layers = split.document->model().layers;
        const auto at = std::ranges::find(layers, share) - layers.begin();
        // Refused where the fill draws no ink.
        if (!split.splitter->moveFill(share))
            continue;
        ++pressed;
        const platform::Path outline = visiblePath(*layers[static_cast<std::size_t>(at)]);
        const platform::Path fill = visiblePath(*layers[static_cast<std::size_t>(at) + 1]);
        const auto before = micrometreSegments(drawn);
        const auto outlineSegments = micrometreSegments(outline);
        const auto fillSegments = micrometreSegments(fill);
        auto together = outlineSegments;
        for (const auto& [segment, count] : fillSegments)
            together[segment] += count;
        EXPECT_EQ(segmentCount(segmentsBeyondFine(together, before)), 0u)
            << "segments drawn that the layer did not draw";
        EXPECT_EQ(segmentCount(segmentsBeyondFine(before, together)), 0u) << "segments of the layer left out";
        EXPECT_EQ(outline.subpathCount() + fill.subpathCount(), drawn.subpathCount()) << "pen lifts";
        EXPECT_EQ(strayed(outlineSegments, ownOutline, ownFill), 0u) << "the fill's strokes in the outline layer";
        EXPECT_EQ(strayed(fillSegments, ownFill, ownOutline), 0u) << "the outline's strokes in the fill layer";
    }
    return pressed;
}

class MoveFillInkTest : public testing::TestWithParam<StrategyCase> {};

// Move Fill gives the fill its own pen and changes nothing on paper: on a whole layer and on the shares of every
// split, for every fill, the outline layer and the fill layer together draw each segment that the layer drew, as often,
// to a millionth of a millimetre and with as many pen lifts, each layer drawing its own strokes.
TEST_P(MoveFillInkTest, TheOutlineAndTheFillLayerTogetherDrawWhatTheLayerDrew) {
    std::size_t pressed = 0;
    for (const NamedStyle& style : moveFillStyles()) {
        SCOPED_TRACE(style.name);
        pressed += expectMoveFillKeepsTheInk(GetParam(), style.style);
    }
    EXPECT_GT(pressed, 0u) << "no layer with a fill that draws ink";
}

INSTANTIATE_TEST_SUITE_P(EveryStrategy, MoveFillInkTest, testing::ValuesIn(moveFillCases()),
                         [](const testing::TestParamInfo<StrategyCase>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace penloom
