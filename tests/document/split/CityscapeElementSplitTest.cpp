/*
 * Splits a cityscape layer into one layer for each group of elements that it draws, and checks the
 * names, attributes, undo steps and geometry that result. Each test puts the source between two
 * other layers, so a document holds three layers before the split. The splitter answers whether it
 * split, and when it declines, the layers and the undo history have to stay untouched.
 */
#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "tests/support/document/SplitDocument.h"

namespace penloom {
namespace {

using testing::ElementsAre;

// Has two kinds of roof, a door and a window, so it falls into walls, roofs, doors and windows,
// and hatching adds a fifth group. Each call builds a new config, so a test may change one without
// touching another.
std::shared_ptr<CityscapeConfig> city(bool withHatching) {
    auto config = std::make_shared<CityscapeConfig>();
    config->roofMix = {.flat = 1, .gabled = 1};
    config->doorMix.single = 1;
    config->windowMix.both = 1;
    config->hatching.side = withHatching ? CityscapeHatchingSide::left : CityscapeHatchingSide::none;
    return config;
}

TEST(CityscapeElementSplitTest, GivesEachGroupALayerNamedAfterItThatKeepsWhatTheSourceDrawsWith) {
    test::SplitDocument split({.name = "City b",
                               .body = LayerBody(PatternKind::cityscape, city(false)),
                               .renderStyle = {.fill = FillStyle::crosshatch()},
                               .plotterSpeed = LayerPlotterSpeed{},
                               .pathRange = {0.1, 0.9},
                               .bakedShape = {0.5, 10},
                               .interleaveSelection = LayerInterleaveSelection{.cycleLength = 2, .residue = 1}});
    // Copied before the split, because the source itself becomes the first of the new layers and
    // takes a new name and body.
    const LayerAttributes before = split.source->attributes();
    ASSERT_TRUE(split.splitter->splitByCityscapeElement(split.source));

    // The English header is put in lower case within a layer name; any other text is expected as
    // it stands.
    const std::string walls = localizedString("Inspector.Pattern.cityscapeBuildingsHeader") == "Buildings"
                                  ? "buildings"
                                  : localizedString("Inspector.Pattern.cityscapeBuildingsHeader");
    EXPECT_THAT(split.names(),
                ElementsAre("Before", "City b " + walls, "City b roofs", "City b doors", "City b windows", "After"));
    const std::vector<LayerPtr> layers = split.splitLayers();
    EXPECT_EQ(layers.front(), split.source);
    const CityscapeElement groups[] = {CityscapeElement::walls, CityscapeElement::roofs, CityscapeElement::doors,
                                       CityscapeElement::windows};
    // A layer may differ from the source only in identifier, name and the filter in its body, and
    // from the second layer on the plotter speed is cleared as well.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        LayerAttributes expected = before;
        expected.id = layers[i]->id();
        expected.name = layers[i]->name();
        auto filtered = city(false);
        filtered->elementFilter = groups[i];
        expected.body = LayerBody(PatternKind::cityscape, filtered);
        if (i > 0)
            expected.plotterSpeed.reset();
        EXPECT_EQ(layers[i]->attributes(), expected);
        EXPECT_EQ(layers[i]->previewSplit(), std::nullopt);
    }

    // The split is a single undo step: one undo gives back the source's attributes and the three
    // layers.
    ASSERT_TRUE(split.undoManager.canUndo());
    EXPECT_EQ(split.undoManager.undoActionName(), "Undo.splitLayer");
    split.undoManager.undo();
    EXPECT_EQ(split.source->attributes(), before);
    EXPECT_EQ(split.document->model().layers.size(), 3u);
    split.undoManager.redo();
    EXPECT_EQ(split.splitLayers(), layers) << "redo brings back the same layers";
}

TEST(CityscapeElementSplitTest, TheGroupsTogetherDrawTheWholeCity) {
    test::SplitDocument split({.name = "City", .body = LayerBody(PatternKind::cityscape, city(true))});
    const platform::Rect area{0, 0, 400, 300};
    const auto whole = test::drawnSegments(test::settledPath(*split.source, area));
    ASSERT_FALSE(whole.empty());
    ASSERT_TRUE(split.splitter->splitByCityscapeElement(split.source));
    ASSERT_EQ(split.splitLayers().size(), 5u);
    // A set drops a segment that two groups both draw, so the comparison is about which segments
    // appear, not how often.
    std::set<std::array<long long, 4>> together;
    for (const LayerPtr& layer : split.splitLayers()) {
        const auto own = test::drawnSegments(test::settledPath(*layer, area));
        EXPECT_FALSE(own.empty()) << layer->name();
        together.insert(own.begin(), own.end());
    }
    EXPECT_EQ(together, whole);
}

TEST(CityscapeElementSplitTest, OneGroupOrAnotherBodyIsNotSplit) {
    auto single = std::make_shared<CityscapeConfig>();
    // Flat roofs alone make no group of their own, and without doors, windows and hatching there
    // is just one group left, so a split would gain nothing.
    single->roofMix = {.flat = 1, .gabled = 0, .hipped = 0, .pyramid = 0, .shed = 0};
    single->doorMix = {.single = 0, .doubleDoor = 0};
    single->windowMix = {.left = 0, .right = 0, .both = 0};
    single->hatching.side = CityscapeHatchingSide::none;
    auto roofs = city(true);
    // Already limited to one element, so there is nothing left to separate.
    roofs->elementFilter = CityscapeElement::roofs;
    const LayerBody bodies[] = {LayerBody(PatternKind::cityscape, single), LayerBody(PatternKind::cityscape, roofs),
                                LayerBody::calibration()};
    for (const LayerBody& body : bodies) {
        test::SplitDocument split({.name = "City", .body = body});
        EXPECT_FALSE(split.splitter->splitByCityscapeElement(split.source));
        EXPECT_EQ(split.document->model().layers.size(), 3u);
        EXPECT_FALSE(split.undoManager.canUndo());
    }
}

}  // namespace
}  // namespace penloom
