/*
 * Pins down which ways of splitting a layer are offered, and the counts of pieces, rings and city
 * elements in a layer. The tables build layers from attributes and compare strategies() with a
 * whole vector, so a strategy in the wrong place fails just as a missing one does. The table of
 * shares also runs the splitter on the same attributes, and expects it to succeed exactly where
 * the strategy is in the list. That ties what is offered to what can be carried out: a change to
 * one has to be matched in the other.
 */
#include "Penloom/document/split/SplitStrategy.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SplitDocument.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using namespace split_availability;
using enum SplitStrategy;
using testing::ElementsAre;
using Strategies = std::vector<SplitStrategy>;

// Sets the body and the style alone; all other attributes keep their defaults. The config comes by
// value, so a fixture keeps its own pointer and can serve several rows, as sparkle does.
LayerAttributes kindLayer(PatternKind kind, PatternConfigPtr config, RenderStyle style = {}) {
    return {.body = LayerBody(kind, std::move(config)), .renderStyle = std::move(style)};
}

// Two keys are written out to fix their form, the case's name with a capital after
// "splitStrategy"; the loop then covers every case, so a new one without an English title fails
// here.
TEST(SplitStrategyTest, TitlesAreNamedByTheirCases) {
    EXPECT_EQ(splitStrategyTitleKey(none), "Inspector.Pattern.splitStrategyNone");
    EXPECT_EQ(splitStrategyTitleKey(byCityscapeElement), "Inspector.Pattern.splitStrategyByCityscapeElement");
    for (const SplitStrategy strategy : platform::allCases<SplitStrategy>()) {
        const std::string key = splitStrategyTitleKey(strategy);
        // Relies on a lookup that finds no entry giving back the key itself.
        EXPECT_NE(localizedStringInLanguage(key, "en"), key) << key;
    }
    // This key comes from no strategy, so the loop above does not reach it.
    EXPECT_NE(localizedStringInLanguage("Undo.splitLayer", "en"), "Undo.splitLayer");
}

TEST(SplitStrategyTest, EachStrategyIsOfferedWhereItApplies) {
    test::settle();
    auto contours = std::make_shared<ContourFieldConfig>();
    contours->levelCount = 5;
    auto oneLevel = std::make_shared<ContourFieldConfig>();
    // One level leaves nothing to divide, so byLevel must go; with the five above it is offered.
    oneLevel->levelCount = 1;
    auto heldLevel = std::make_shared<ContourFieldConfig>();
    // A range from 3 to 3 holds a single level, so the layer counts as split already, whatever its
    // level count.
    heldLevel->levelIndexRange = platform::ClosedRange<std::int64_t>{3, 3};
    auto sparkle = std::make_shared<SparkleConfig>();
    // The same three rings serve two rows: three measured pieces are too few for byRing, four are
    // enough.
    sparkle->rings = 3;
    auto apollonian = std::make_shared<GeometricPackingConfig>();
    apollonian->packingType = GeometricPackingType::apollonian;
    // Set to show that it does not matter here: an apollonian packing has no ring count, so it is
    // offered byPackingSize and not byRing.
    apollonian->concentricRings = 2;
    auto jigsaw = std::make_shared<JigsawConfig>();
    // Zero columns count as one, so there are 1 × 5 = 5 pieces. The row measures 0 and still
    // expects interleave, which shows that the count comes from the config.
    jigsaw->columns = 0;
    jigsaw->rows = 5;
    auto city = std::make_shared<CityscapeConfig>();
    auto filteredTruchet = std::make_shared<TruchetConfig>();
    // A layer already held to one orientation cannot be split by orientation again.
    filteredTruchet->orientationFilter = 1;
    TextConfig text;
    text.text = "ab c";
    TextConfig blank;
    // Whitespace makes no pieces. The row measures 40 to show that the measured number does not
    // stand in for a text's own count.
    blank.text = " \n\t ";
    auto cycles = std::make_shared<test::FixedPattern>(test::rungs(3));
    cycles->cycles = {0.5};

    // `measured` is the piece count handed in, and `depth` matters to the l-system rows, where 1
    // offers nothing more and 2 adds byGeneration. Neighbouring rows mostly differ in one value to
    // show where an offer begins: one nested repeat against two, or one measured piece (plain)
    // against two (fill). "fill alone" draws only the decoration, so there is no outline left to
    // move the fill away from. Each list starts with none and byPosition, which apply to every
    // layer here.
    const struct {
        const char* name;
        LayerAttributes layer;
        std::int64_t measured;
        std::int64_t depth;
        Strategies offered;
    } cases[] = {
        {"plain", {.body = LayerBody::calibration()}, 1, 0, {none, byPosition}},
        {"nested 1",
         {.body = LayerBody::calibration(), .renderStyle = {.repeats = RepeatStyle::nested({.count = 1})}},
         0,
         0,
         {none, byPosition}},
        {"nested 2",
         {.body = LayerBody::calibration(), .renderStyle = {.repeats = RepeatStyle::nested({.count = 2})}},
         0,
         0,
         {none, byPosition, byOutline}},
        {"radial",
         {.body = LayerBody::calibration(), .renderStyle = {.repeats = RepeatStyle::radial()}},
         0,
         0,
         {none, byPosition}},
        {"fill",
         {.body = LayerBody::calibration(), .renderStyle = {.fill = FillStyle::stipple()}},
         2,
         0,
         {none, byPosition, moveFill, interleave, random}},
        {"fill alone",
         {.body = LayerBody::calibration(),
          .renderStyle = {.fill = FillStyle::stipple()},
          .renderPart = LayerRenderPart::decoration},
         0,
         0,
         {none, byPosition}},
        {"phyllotaxis",
         {.body = LayerBody::preset(PatternKind::phyllotaxis)},
         500,
         0,
         {none, byPosition, bySpiralArm, random}},
        {"text", {.body = LayerBody(text)}, 0, 0, {none, byPosition, interleave, random}},
        {"blank text", {.body = LayerBody(blank)}, 40, 0, {none, byPosition}},
        {"jigsaw", kindLayer(PatternKind::jigsaw, jigsaw), 0, 0, {none, byPosition, interleave, random}},
        {"one level", kindLayer(PatternKind::contourField, oneLevel), 0, 0, {none, byPosition}},
        {"held level", kindLayer(PatternKind::contourField, heldLevel), 0, 0, {none, byPosition}},
        {"contours",
         kindLayer(PatternKind::contourField, contours,
                   {.fill = FillStyle::crosshatch(), .repeats = RepeatStyle::nested({.count = 3})}),
         40,
         0,
         {none, byPosition, byOutline, moveFill, interleave, random, byLevel}},
        {"sections", {.body = cycles->body()}, 3, 0, {none, byPosition, interleave, random, bySection}},
        {"cells", {.body = LayerBody::preset(PatternKind::cellularField)}, 0, 0, {none, byPosition, byCellArea}},
        {"truchet", {.body = LayerBody::preset(PatternKind::truchet)}, 0, 0, {none, byPosition, byTileOrientation}},
        {"truchet split", kindLayer(PatternKind::truchet, filteredTruchet), 0, 0, {none, byPosition}},
        {"apollonian", kindLayer(PatternKind::geometricPacking, apollonian), 0, 0, {none, byPosition, byPackingSize}},
        {"l-system 1", {.body = LayerBody::preset(PatternKind::lSystem)}, 0, 1, {none, byPosition}},
        {"l-system 2", {.body = LayerBody::preset(PatternKind::lSystem)}, 0, 2, {none, byPosition, byGeneration}},
        {"cityscape", kindLayer(PatternKind::cityscape, city), 0, 0, {none, byPosition, byCityscapeElement}},
        {"sparkle 3", kindLayer(PatternKind::sparkle, sparkle), 3, 0, {none, byPosition, interleave, random}},
        {"sparkle 4", kindLayer(PatternKind::sparkle, sparkle), 4, 0, {none, byPosition, interleave, random, byRing}},
    };
    for (const auto& each : cases) {
        const Layer layer(each.layer);
        EXPECT_EQ(strategies(layer, each.measured, each.depth), each.offered) << each.name;
    }
}

// A share of a class split is dealt again only as the splitter can: in turn when it was dealt in turn, never at random.
TEST(SplitStrategyTest, AShareOffersOnlyTheClassSplitsThatChangeIt) {
    test::settle();
    const LayerInterleaveSelection inTurn{.cycleLength = 2, .residue = 1};
    // Differs from inTurn in the seed alone, so any change in the offers is due to the seed.
    const LayerInterleaveSelection drawn{.cycleLength = 2, .residue = 1, .randomSeed = 7};
    TextConfig text;
    text.text = "PEN LOOM";
    TextConfig heldText = text;
    // A text keeps its share in its own fields and not in an interleaveSelection; a class count
    // without a seed means it was dealt in turn.
    heldText.splitClassCount = 2;
    TextConfig drawnText = heldText;
    // The seed turns the same share into one drawn at random, which takes interleave away as well
    // as random.
    drawnText.splitRandomSeed = 3;
    auto sparkle = std::make_shared<SparkleConfig>();
    sparkle->rings = 3;
    const struct {
        const char* name;
        LayerAttributes layer;
        std::int64_t measured;
        Strategies offered;
    } cases[] = {
        {"in turn", {.body = LayerBody::calibration(), .interleaveSelection = inTurn}, 6, {none, byPosition, interleave}},
        {"drawn", {.body = LayerBody::calibration(), .interleaveSelection = drawn}, 6, {none, byPosition}},
        {"text in turn", {.body = LayerBody(heldText)}, 0, {none, byPosition, interleave}},
        {"text drawn", {.body = LayerBody(drawnText)}, 0, {none, byPosition}},
        {"spiral arms drawn",
         {.body = LayerBody::preset(PatternKind::phyllotaxis), .interleaveSelection = drawn},
         500,
         {none, byPosition}},
        {"rings in turn",
         {.body = LayerBody(PatternKind::sparkle, sparkle), .interleaveSelection = inTurn},
         8,
         {none, byPosition, interleave, byRing}},
        {"rings drawn", {.body = LayerBody(PatternKind::sparkle, sparkle), .interleaveSelection = drawn}, 8, {none, byPosition}},
    };
    for (const auto& each : cases) {
        const Layer layer(each.layer);
        EXPECT_EQ(strategies(layer, each.measured, 0), each.offered) << each.name;
        // What is offered splits, and what is not would not.
        for (const bool seeded : {false, true}) {
            // Each run gets a document of its own, so that a split that succeeds cannot change
            // what the next run starts from.
            test::SplitDocument split(each.layer);
            // The 500 serves as a mark for the phyllotaxis row, whose split in turn is
            // bySpiralArm. Another row measuring 500 would be taken for spiral arms too.
            const SplitStrategy strategy = seeded ? random : (each.measured == 500 ? bySpiralArm : interleave);
            // Read from the table and not from strategies(), so the splitter is held to the same
            // expectation independently.
            const bool offered = std::ranges::find(each.offered, strategy) != each.offered.end();
            // A seed asks for a random split, nullopt for one in turn. For the row "in turn" the
            // call must return true without a seed, as interleave is listed, and false with seed
            // 5, as random is not.
            EXPECT_EQ(split.splitter->splitIntoClasses(split.source, 2, seeded ? std::optional<std::uint64_t>(5)
                                                                               : std::nullopt),
                      offered)
                << each.name << (seeded ? " at random" : " in turn");
        }
    }
}

TEST(SplitStrategyTest, CountsTheLayersPiecesRingsAndElements) {
    test::settle();
    TextConfig text;
    text.text = "ab c";
    // Three letters count and the space does not; the 40 handed in is ignored, as it is for the
    // jigsaw below.
    EXPECT_EQ(subpathCount(Layer({.body = LayerBody(text)}), 40), 3);
    auto jigsaw = std::make_shared<JigsawConfig>();
    jigsaw->columns = 0;
    jigsaw->rows = 5;
    EXPECT_EQ(subpathCount(Layer(kindLayer(PatternKind::jigsaw, jigsaw)), 40), 5);
    // This body has no count of its own, so the measured 40 comes back.
    EXPECT_EQ(subpathCount(Layer({.body = LayerBody::calibration()}), 40), 40);

    auto sparkle = std::make_shared<SparkleConfig>();
    sparkle->rings = 0;
    // Zero rings still count as one, so the result can be divided by or compared without a special
    // case.
    EXPECT_EQ(ringCount(Layer(kindLayer(PatternKind::sparkle, sparkle))), 1);
    auto packing = std::make_shared<GeometricPackingConfig>();
    packing->packingType = GeometricPackingType::organic;
    packing->concentricRings = 2;
    // An organic packing has one ring more than concentricRings: 2 gives 3.
    EXPECT_EQ(ringCount(Layer(kindLayer(PatternKind::geometricPacking, packing))), 3);
    packing->packingType = GeometricPackingType::apollonian;
    // No value, rather than 1, although concentricRings is still 2.
    EXPECT_EQ(ringCount(Layer(kindLayer(PatternKind::geometricPacking, packing))), std::nullopt);

    auto city = std::make_shared<CityscapeConfig>();
    // Flat roofs alone leave no roofs to split off. The lines below empty doors, windows and
    // hatching in turn, so that only the walls remain; doors need both of their weights at zero.
    city->roofMix = {.flat = 1, .gabled = 0, .hipped = 0, .pyramid = 0, .shed = 0};
    city->doorMix.single = 0;
    city->doorMix.doubleDoor = 0;
    city->windowMix = {.left = 0, .right = 0, .both = 0};
    city->hatching.side = CityscapeHatchingSide::none;
    EXPECT_THAT(cityscapeElements(Layer(kindLayer(PatternKind::cityscape, city))),
                ElementsAre(CityscapeElement::walls));
    auto filtered = std::make_shared<CityscapeConfig>();
    filtered->elementFilter = CityscapeElement::roofs;
    // A city filtered to one element gives an empty list, not a list of that one, since there is
    // nothing further to split.
    EXPECT_TRUE(cityscapeElements(Layer(kindLayer(PatternKind::cityscape, filtered))).empty());
    // A default city has all five, and ElementsAre fixes their order too.
    EXPECT_THAT(cityscapeElements(Layer(kindLayer(PatternKind::cityscape, std::make_shared<CityscapeConfig>()))),
                ElementsAre(CityscapeElement::walls, CityscapeElement::roofs, CityscapeElement::doors,
                            CityscapeElement::windows, CityscapeElement::hatching));
}

}  // namespace
}  // namespace penloom
