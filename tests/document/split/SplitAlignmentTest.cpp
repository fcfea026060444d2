/*
 * Builds a small document around one source layer, splits it through the document's splitter and
 * compares the segments drawn as sets. The reference is gathered before the split: either what the
 * source draws whole, or what the split preview shows. The split must then report success, and the
 * layers it leaves are drawn in the same area and held against that reference. Each case makes its
 * own document, since a split changes the one it works on.
 */
#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/engines/generative/TurtleInterpreter.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "tests/support/document/SplitDocument.h"

namespace penloom {
namespace {

// Shared by the previews and the drawn layers: a pattern fitted to its area only gives comparable
// segments when both sides use the same one. It is wider than high, so a mix-up of the two axes
// would show.
const platform::Rect kAlignmentArea{0, 0, 300, 200};

// Being a set, the result keeps a segment once however many layers draw it. Equality therefore
// tells where the ink lies, not how often it is drawn.
std::set<std::array<long long, 4>> segmentsDrawnTogether(const std::vector<LayerPtr>& layers) {
    return test::drawnTogether(layers, kAlignmentArea);
}

// Each layer of a split draws its share where the whole figure has it: fitted as the whole figure is, and baked about
// the figure's centre, so that the shares line up with each other and with the layer before the split.
TEST(SplitAlignmentTest, SplitLayersLineUpWithTheLayerTheyCameFrom) {
    // The preset hands out its config as const, so the tree is set up on a copy.
    auto lSystem = std::make_shared<LSystemConfig>(
        *dynamic_cast<const LSystemConfig*>(LayerBody::preset(PatternKind::lSystem).pattern()->config.get()));
    lSystem->type = LSystemType::tree;
    lSystem->iterations = 3;
    const LayerBody bodies[] = {
        LayerBody::preset(PatternKind::contourField),     LayerBody::preset(PatternKind::truchet),
        LayerBody::preset(PatternKind::geometricPacking), LayerBody::preset(PatternKind::doodles),
        LayerBody::preset(PatternKind::jigsaw),           LayerBody::preset(PatternKind::phyllotaxis),
        LayerBody(PatternKind::lSystem, lSystem),
    };
    // The empty shape tests the fit alone; the second adds baking. Seven bodies by two shapes make
    // fourteen splits.
    const LayerBakedShape shapes[] = {{}, {0.7, 25}};
    for (const LayerBody& body : bodies)
        for (const LayerBakedShape& shape : shapes) {
            SCOPED_TRACE(std::string(platform::caseName(body.pattern()->kind)) + (shape.isIdentity() ? "" : " baked"));
            test::SplitDocument split({.name = "Figure", .body = body, .bakedShape = shape});
            const auto whole = segmentsDrawnTogether({split.source});
            // Two empty sets would compare equal and prove nothing.
            ASSERT_FALSE(whole.empty());
            const PatternConfig& config = *body.pattern()->config;
            bool didSplit = false;
            // The config's type picks the split that suits it. Doodles, jigsaw and phyllotaxis
            // match no branch and end in the last one, three classes without a seed.
            if (dynamic_cast<const ContourFieldConfig*>(&config))
                didSplit = split.splitter->splitByLevel(split.source, 2);
            else if (dynamic_cast<const GeometricPackingConfig*>(&config))
                didSplit = split.splitter->splitByPackingSize(split.source, 0.5);
            else if (dynamic_cast<const TruchetConfig*>(&config))
                didSplit = split.splitter->splitByTileOrientation(split.source);
            else if (const auto* tree = dynamic_cast<const LSystemConfig*>(&config)) {
                const auto commands = tree->engine().expandedCommands();
                ASSERT_TRUE(commands);
                didSplit =
                    split.splitter->splitByGeneration(split.source, 1, TurtleInterpreter::maxBracketDepth(*commands));
            } else
                didSplit = split.splitter->splitIntoClasses(split.source, 3, std::nullopt);
            ASSERT_TRUE(didSplit);
            const std::vector<LayerPtr> layers = split.splitLayers();
            // The union below would still match if one layer drew the whole figure and another
            // nothing, so each layer has to draw something itself.
            for (const LayerPtr& layer : layers)
                EXPECT_FALSE(segmentsDrawnTogether({layer}).empty()) << layer->name();
            // A share out of place fails in both directions: it adds segments the figure lacks and
            // leaves out the ones it should have drawn.
            EXPECT_EQ(segmentsDrawnTogether(layers), whole);
        }
}

TEST(SplitAlignmentTest, OutlineSplitsDrawEachCopyAtItsPlaceInTheNest) {
    const LayerBody figure = LayerBody::preset(PatternKind::phyllotaxis);
    // Outline splits apply to nested repeats only, so the style has to be a nest.
    const RenderStyle nested{.repeats = RepeatStyle::nested({.count = 4, .scale = 0.8, .rotation = 15})};
    for (const bool all : {false, true}) {
        test::SplitDocument split({.name = "Nest", .body = figure, .renderStyle = nested});
        const auto whole = segmentsDrawnTogether({split.source});
        ASSERT_TRUE(all ? split.splitter->splitAllOutlines(split.source)
                        : split.splitter->splitByOutline(split.source, 2));
        EXPECT_EQ(segmentsDrawnTogether(split.splitLayers()), whole) << all;
    }
}

TEST(SplitAlignmentTest, TheNewLayerDrawsWhatThePreviewShowed) {
    auto lSystem = std::make_shared<LSystemConfig>(
        *dynamic_cast<const LSystemConfig*>(LayerBody::preset(PatternKind::lSystem).pattern()->config.get()));
    lSystem->type = LSystemType::tree;
    lSystem->iterations = 3;
    // Worked out beforehand because the split functions below receive just the splitter and the
    // source; the lambda captures it by value.
    const auto depth = TurtleInterpreter::maxBracketDepth(*lSystem->engine().expandedCommands());
    // Preview and split must describe the same division, so their numbers change together: level 2
    // with 2, cell area 0.5 with 0.5, generation 1 with 1. The orientation split takes no number;
    // its preview names orientation 1, the one expected in the second layer.
    const struct {
        LayerBody body;
        LayerSplitPreview preview;
        std::function<bool(LayerSplitter&, const LayerPtr&)> split;
    } cases[] = {
        {LayerBody::preset(PatternKind::contourField), split::ByContourLevel{2},
         [](LayerSplitter& splitter, const LayerPtr& source) { return splitter.splitByLevel(source, 2); }},
        {LayerBody::preset(PatternKind::cellularField), split::ByCellArea{0.5},
         [](LayerSplitter& splitter, const LayerPtr& source) { return splitter.splitByCellArea(source, 0.5); }},
        {LayerBody::preset(PatternKind::truchet), split::ByTileOrientation{1},
         [](LayerSplitter& splitter, const LayerPtr& source) { return splitter.splitByTileOrientation(source); }},
        {LayerBody(PatternKind::lSystem, lSystem), split::ByGeneration{1},
         [depth](LayerSplitter& splitter, const LayerPtr& source) {
             return splitter.splitByGeneration(source, 1, depth);
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(platform::caseName(each.body.pattern()->kind));
        test::SplitDocument split({.name = "Figure", .body = each.body});
        // Asked for while the source is still undivided.
        const auto shown = test::drawnSegments(split.source->computeSplitPreviewPaths(each.preview, kAlignmentArea));
        ASSERT_FALSE(shown.empty());
        ASSERT_TRUE(each.split(*split.splitter, split.source));
        // Index 1 is the new layer; what stays behind at index 0 is not compared.
        EXPECT_EQ(segmentsDrawnTogether({split.splitLayers()[1]}), shown);
    }
}

// The preview of an outline split shows the copies where the new layer draws them, also for a pattern fitted to the
// area, whose nest is fitted as a whole.
TEST(SplitAlignmentTest, TheOutlinePreviewShowsTheCopiesWhereTheNewLayerDrawsThem) {
    const RenderStyle nest{.repeats = RepeatStyle::nested({.count = 4, .scale = 0.8, .rotation = 10, .originX = 0.3})};
    for (const LayerBody& body :
         {LayerBody::preset(PatternKind::cellularField), LayerBody::preset(PatternKind::phyllotaxis)}) {
        SCOPED_TRACE(platform::caseName(body.pattern()->kind));
        test::SplitDocument split({.name = "Nest", .body = body, .renderStyle = nest, .bakedShape = {0.9, 15}});
        // The path itself is thrown away; the call is there so that the source's geometry has
        // settled before the preview is computed from it.
        std::ignore = test::settledPath(*split.source, kAlignmentArea);
        const auto shown =
            test::drawnSegments(split.source->computeSplitPreviewPaths(split::ByOutline{2}, kAlignmentArea));
        ASSERT_FALSE(shown.empty());
        ASSERT_TRUE(split.splitter->splitByOutline(split.source, 2));
        // Inner copies fitted on their own, rather than as part of the nest, would come out at
        // another size and miss the preview.
        EXPECT_EQ(segmentsDrawnTogether({split.splitLayers()[1]}), shown);
    }
}

}  // namespace
}  // namespace penloom
