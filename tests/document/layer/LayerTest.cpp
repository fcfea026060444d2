/*
 * Exercises a layer through its `changed` signal and its rendered path. The fixture appends each
 * delivered change to a vector, and takeChanges() empties that vector, so an assertion sees just
 * what came in since the last call. In the tests of background work, renderedPath() is what sets
 * rendering going, and test::settle() lets it finish before the results are checked.
 */
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/registry/PatternUnavailableError.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/EditableLayer.h"
#include "tests/support/document/LayerFixtures.h"

namespace penloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr platform::Rect kLayerArea{10, 10, 200, 100};

class LayerTest : public testing::Test {
protected:
    std::vector<LayerChange> takeChanges() { return std::exchange(changes, {}); }

    std::shared_ptr<test::EditableLayer> layer = std::make_shared<test::EditableLayer>(LayerAttributes{});
    std::vector<LayerChange> changes;
    platform::Connection connection = layer->changed.connect([this](LayerChange change) { changes.push_back(change); });
};

TEST_F(LayerTest, EachSetterTellsOfItsOwnAttributeAndOnlyOfARealChange) {
    using enum LayerChange;
    const std::pair<LayerChange, std::function<void()>> edits[] = {
        {name, [&] { layer->setName("Sky"); }},
        {isVisible, [&] { layer->setVisible(false); }},
        {body,
         [&] {
             // clone() makes a new config object on each call, so the second call passes a
             // different pointer with equal contents and must still count as no change.
             layer->setBody({PatternKind::cycloid, LayerBody::preset(PatternKind::cycloid).pattern()->config->clone()});
         }},
        {presetIndex, [&] { layer->setPresetIndex(2); }},
        {stroke,
         [&] {
             layer->setStroke({.dash = {1, 1}});
         }},
        {transform,
         [&] {
             layer->setTransform({.offset = {0, 1}});
         }},
        {renderStyle, [&] { layer->setRenderStyle({.fill = FillStyle::spiral()}); }},
        {plotterSpeed, [&] { layer->setPlotterSpeed(LayerPlotterSpeed{}); }},
        {negativeMasks, [&] { layer->setNegativeMasks({LayerMask{}}); }},
        {pathRange,
         [&] {
             layer->setPathRange({0, 0.5});
         }},
        {renderPart, [&] { layer->setRenderPart(LayerRenderPart::decoration); }},
        {bakedShape,
         [&] {
             layer->setBakedShape({2, 0});
         }},
        {interleaveSelection,
         [&] {
             layer->setInterleaveSelection(LayerInterleaveSelection{2, 1});
         }},
        {previewSplit, [&] { layer->setPreviewSplit(split::ByCellArea{0.5}); }},
        {previewSplit, [&] { layer->setPreviewSplit(split::ByPackingSize{0.5}); }},
    };
    // The edits pile up on one layer, and the repeated call must stay silent. The last two both
    // carry 0.5 and differ in the type of split alone, which has to count as a change.
    for (const auto& [change, edit] : edits) {
        edit();
        edit();
        EXPECT_THAT(takeChanges(), ElementsAre(change));
    }
    EXPECT_FALSE(layer->isWorking());
}

TEST_F(LayerTest, TheDefaultBodyIsTheTrochoidPresetOfItsIndex) {
    EXPECT_TRUE(LayerAttributes{.presetIndex = 3}.body == LayerBody::preset(PatternKind::trochoid, 3));
    EXPECT_FALSE(LayerAttributes{.presetIndex = 3}.body == layer->body());
    EXPECT_TRUE(LayerAttributes{.presetIndex = -1}.body == layer->body());
}

TEST_F(LayerTest, TheKindFollowsTheConfigurationSoTheLayerReopens) {
    const PatternConfigPtr config = PatternConfigCodingRegistry::config(PatternKind::harmonograph);
    layer->setPatternConfig(config);
    EXPECT_EQ(layer->body().pattern()->kind, PatternKind::harmonograph);
    EXPECT_TRUE(platform::decodeJson<LayerAttributes>(layer->attributes().toJson().dump()) == layer->attributes());
    // The constructor is told trochoid but given a harmonograph config, and the config wins.
    EXPECT_EQ(LayerBody(PatternKind::trochoid, config).pattern()->kind, PatternKind::harmonograph);
}

TEST_F(LayerTest, APayloadOfTheWrongTypeChangesNothing) {
    // The layer still holds its default trochoid, so text and drawing payloads do not apply; a
    // null config and a TextConfig passed as a pattern config are turned down as well.
    layer->setTextConfig({});
    layer->setSVGAsset(test::lineDrawing());
    layer->setPatternConfig(nullptr);
    layer->setPatternConfig(std::make_shared<TextConfig>());
    EXPECT_THAT(takeChanges(), IsEmpty());

    layer->setBody(TextConfig{});
    layer->setPatternConfig(PatternConfigCodingRegistry::config(PatternKind::cycloid));
    EXPECT_EQ(layer->body().type(), LayerType::text);
}

TEST_F(LayerTest, ADrawingReplacedUnderTheSameNameIsAChange) {
    layer->setBody(test::lineDrawing(40));
    const double length = test::inkLength(*layer->renderedPath(kLayerArea));
    takeChanges();

    // Equal contents in a new object are no change. Other contents are, and the line of a quarter
    // the length (10 for 40) must show in the path without a settle.
    layer->setSVGAsset(test::lineDrawing(40));
    EXPECT_THAT(takeChanges(), IsEmpty());
    layer->setSVGAsset(test::lineDrawing(10));
    EXPECT_THAT(takeChanges(), ElementsAre(LayerChange::body));
    EXPECT_NEAR(test::inkLength(*layer->renderedPath(kLayerArea)), length / 4, 1e-9);
}

TEST_F(LayerTest, SelectingAPatternDropsTheOldGeometryAndIsRemembered) {
    layer->setBody(TextConfig{});
    ASSERT_FALSE(test::settledPath(*layer, kLayerArea).isEmpty());
    std::ignore = layer->splitPreviewPaths({2}, kLayerArea);

    layer->selectPattern(PatternKind::epicycles, 999);

    // The index is kept as asked for, though the body falls back to preset 0 for an index as large
    // as 999.
    EXPECT_EQ(layer->presetIndex(), 999);
    EXPECT_TRUE(layer->body() == LayerBody::preset(PatternKind::epicycles, 0));
    EXPECT_EQ(AppSettings::value<std::string>(AppSettingsKey::lastUsedPattern), "epicycles");
    EXPECT_FALSE(layer->isWorking());
    // The first call after the switch gives an empty path and not the text's geometry, as the new
    // pattern has yet to be drawn.
    EXPECT_TRUE(layer->renderedPath(kLayerArea)->isEmpty());
}

TEST_F(LayerTest, SelectingAKindThatCannotBeDrawnChangesNothing) {
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        if (PatternConfigCodingRegistry::isAvailable(kind))
            continue;
        EXPECT_THROW(layer->selectPattern(kind, 1), PatternUnavailableError);
    }
    EXPECT_THAT(takeChanges(), IsEmpty());
    EXPECT_EQ(AppSettings::value<std::string>(AppSettingsKey::lastUsedPattern), std::nullopt);
}

TEST_F(LayerTest, AViewThatRedrawsOnEachDeliverySeesOneStretchOfWork) {
    layer->setRenderStyle({.repeats = RepeatStyle::grid()});
    takeChanges();
    const platform::Connection view = layer->changed.connect([&](LayerChange change) {
        if (change == LayerChange::geometry)
            std::ignore = layer->renderedPath(kLayerArea);
    });

    std::ignore = layer->renderedPath(kLayerArea);
    EXPECT_TRUE(layer->isWorking());
    test::settle();

    using enum LayerChange;
    // isWorking is reported once on starting and once on ending, with two geometry deliveries
    // between them. Had the view's call to renderedPath() during a delivery started new work, more
    // changes would follow.
    EXPECT_THAT(takeChanges(), ElementsAre(isWorking, geometry, geometry, isWorking));
    EXPECT_FALSE(layer->isWorking());
}

TEST_F(LayerTest, WorkInFlightDoesNotKeepALayerAlive) {
    std::ignore = layer->renderedPath(kLayerArea);
    takeChanges();
    // The last strong reference moves into a temporary that dies with this statement, so the layer
    // expires at once unless the running work owns it.
    const std::weak_ptr<Layer> observed = std::exchange(layer, nullptr);
    EXPECT_TRUE(observed.expired());
    test::settle();
    EXPECT_THAT(takeChanges(), IsEmpty());
}

TEST_F(LayerTest, AnObserverMayReleaseTheLayer) {
    std::ignore = layer->renderedPath(kLayerArea);
    // Lets go of the test's reference to the layer in the middle of one of its own deliveries; the
    // null check below also proves that a delivery took place.
    const platform::Connection release = layer->changed.connect([&](LayerChange) { layer.reset(); });
    test::settle();
    EXPECT_EQ(layer, nullptr);
}

TEST_F(LayerTest, SectionBoundariesAreMeasuredInsideThePathRange) {
    test::FixedPattern pattern;
    pattern.cycles = {0.2, 0.25, 0.5, 0.75};
    layer->setBody(pattern.body());
    layer->setPathRange({0.2, 0.6});
    // (0.25 - 0.2) / 0.4 = 0.125 and (0.5 - 0.2) / 0.4 = 0.75. The cycle at 0.2 lies on the start
    // of the range and the one at 0.75 beyond its end, so neither is a boundary. A range of no
    // length, as below, has no width to divide by and gives an empty list.
    EXPECT_THAT(layer->sectionBoundaryFractions(), ElementsAre(testing::DoubleEq(0.125), testing::DoubleEq(0.75)));
    layer->setPathRange({0.5, 0.5});
    EXPECT_THAT(layer->sectionBoundaryFractions(), IsEmpty());
}

}  // namespace
}  // namespace penloom
