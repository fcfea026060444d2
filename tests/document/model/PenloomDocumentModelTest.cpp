/*
 * Tests a document's model apart from its package on disk: the page geometry, what a new document
 * takes from the settings, the JSON form and how layers move when the page changes. Page sizes and
 * margins are in millimetres, drawableRect() is in points and layer offsets are in millimetres
 * from the centre of that rectangle. Some tests write settings that the next document is built
 * from, so the order of statements within them matters.
 */
#include "Penloom/document/model/PenloomDocumentModel.h"

#include "Penloom/document/model/LayerRepositioning.h"
#include "Penloom/document/model/NewLayers.h"
#include "Penloom/document/package/CorruptDocumentError.h"
#include "Penloom/document/page/PageSettings.h"
#include "Penloom/foundation/AppSettings.h"
#include "platform/system/UserDefaults.h"
#include "tests/support/GraphicsMatchers.h"
#include "tests/support/document/SampleDocument.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;

const DocumentProperties kA4Portrait{.margins = DocumentMargins::uniform(10)};

PenloomDocumentModel decoded(const JsonValue& json) {
    return JsonReader(json).as<PenloomDocumentModel>();
}

TEST(PenloomDocumentModelTest, TheDrawableAreaFollowsOrientationAndMargins) {
    // 10 mm is 28.3465 pt and 190 mm is 538.5827 pt. In the second case the 127 by 254 sheet is
    // turned to 720 by 360 pt, leaving 720 - 144 = 576 and 360 - 72 - 36 = 252. In the third the
    // left margin is wider than the sheet, and the width stops at 1 pt.
    const std::pair<DocumentProperties, Rect> cases[] = {
        {kA4Portrait, {28.3465, 28.3465, 538.5827, 785.1969}},
        {{.pageSize = PaperSize::custom("", 127, 254),
          .orientation = PageOrientation::landscape,
          .margins = {.top = 25.4, .bottom = 12.7, .left = 50.8, .right = 0}},
         {144, 72, 576, 252}},
        {{.margins = {.left = 254, .right = 10}}, {720, 0, 1, 841.8898}},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_THAT(page.drawableRect(), rectNear(expected, 1e-4));
}

TEST(PenloomDocumentModelTest, OnlyTheCalibrationFigureStartsInTheCorner) {
    EXPECT_EQ(initialOffset(kA4Portrait, LayerBody::calibration()), (LayerOffset{-65, 108.5}));
    EXPECT_EQ(initialOffset(kA4Portrait, textLayer().body), LayerOffset{});
}

TEST(PenloomDocumentModelTest, WithoutSettingsANewDocumentIsATrochoidOnA4Landscape) {
    const auto model = PenloomDocumentModel::fromSettings();
    EXPECT_EQ(model.version, 1);
    EXPECT_EQ(model.page, (DocumentProperties{StandardPaper::a4, PageOrientation::landscape, "#FFFFFF",
                                              DocumentMargins::uniform(10)}));
    ASSERT_EQ(model.layers.size(), 1U);
    EXPECT_EQ(model.layers[0]->attributes(), (LayerAttributes{.id = model.layers[0]->id(),
                                                              .name = localizedName(PatternKind::trochoid),
                                                              .body = LayerBody::preset(PatternKind::trochoid)}));
}

TEST(PenloomDocumentModelTest, ANewPageFollowsTheSettings) {
    const CustomPaperSize card{Uuid::random(), "Card", 100, 148};
    PageSettings::setCustomPaperSizes({card});
    PageSettings::setDefaultPaperSizeIdentifier(PaperSizeIdentifier::custom(card.id));
    PageSettings::setDefaultOrientation(PageOrientation::portrait);
    PageSettings::setDefaultMargins({1, 2, 3, 4});
    AppSettings::setDefaultPageColor("#ffeedd");
    EXPECT_EQ(
        DocumentProperties::fromSettings(),
        (DocumentProperties{PaperSize::custom("Card", 100, 148), PageOrientation::portrait, "#ffeedd", {1, 2, 3, 4}}));

    // The size is still chosen as the default, but a disabled size is passed over, and the
    // fallback is A0 and not the A4 used without settings.
    PageSettings::setDisabledPaperSizes({PaperSizeIdentifier::custom(card.id)});
    EXPECT_EQ(DocumentProperties::fromSettings().pageSize, StandardPaper::a0);
}

TEST(PenloomDocumentModelTest, AChosenPatternTakesTheDefaultPenAndBecomesTheLastUsedKind) {
    AppSettings::setDefaultStrokeWidthMM(0.2);
    AppSettings::setDefaultStrokeColor("#FF0000FF");
    const LayerPtr chosen = PenloomDocument::create(PatternKind::harmonograph, 1)->model().layers.at(0);
    EXPECT_EQ(chosen->body(), LayerBody::preset(PatternKind::harmonograph, 1));
    EXPECT_EQ(chosen->presetIndex(), 1);
    EXPECT_EQ(chosen->stroke(), (LayerStrokeStyle{0.2, "#FF0000FF"}));

    // Without a kind the last used one returns, with preset 0 and the plain stroke: the pen from
    // the settings goes to the layer created for a chosen kind.
    const LayerPtr next = PenloomDocument::create()->model().layers.at(0);
    EXPECT_EQ(next->body(), LayerBody::preset(PatternKind::harmonograph, 0));
    EXPECT_EQ(next->stroke(), LayerStrokeStyle{});

    UserDefaults::standard().set("app.lastUsedPattern", "noSuchKind");
    EXPECT_EQ(PenloomDocumentModel::fromSettings().layers.at(0)->body(), LayerBody::preset(PatternKind::trochoid));
}

TEST(PenloomDocumentModelTest, KeepsAnyVersionAndIgnoresUnknownKeys) {
    const JsonValue json = sampleModel().toJson().set("version", 7);
    // set() works on a copy, so `json` stays without the extra key and serves as the expected
    // result.
    EXPECT_EQ(decoded(JsonValue(json).set("author", "me")).toJson(), json);
}

TEST(PenloomDocumentModelTest, EveryKeyIsRequired) {
    const JsonValue json = modelWith({}).toJson();
    for (const char* key : {"version", "page", "layers"}) {
        EXPECT_THROW(decoded(JsonValue(json).remove(key)), JsonError) << key;
        EXPECT_THROW(decoded(JsonValue(json).set(key, 1.5)), JsonError) << key;
    }
    for (const char* key : {"pageSize", "orientation", "color", "margins"})
        EXPECT_THROW(decoded(JsonValue(json).set("page", kA4Portrait.toJson().remove(key))), JsonError) << key;
}

TEST(PenloomDocumentModelTest, TooManyLayersAreNeitherReadNorWritten) {
    constexpr std::size_t count = PenloomDocumentModel::kMaxLayers + 1;
    PenloomDocumentModel model = modelWith({calibrationLayer()});
    // The entries are zeros and no layers at all, so the limit has to be tested before any entry
    // is decoded.
    const JsonValue crowded = model.toJson().set("layers", std::vector<int>(count));
    EXPECT_THAT([&] { decoded(crowded); }, testing::ThrowsMessage<CorruptDocumentError>(testing::HasSubstr("layers")));

    // Repeats one shared pointer; the limit counts entries, not different layers.
    model.layers.resize(count, model.layers[0]);
    EXPECT_THROW((void)model.toJson(), Error);
}

TEST(PenloomDocumentModelTest, AnchoredLayersKeepTheirAnchorWhenThePageChangesAndOthersAreScaled) {
    // From 190 × 277 mm to 380 × 138.5 mm. The 60 mm calibration figure sits bottom left at (-65, 108.5).
    const Rect before = kA4Portrait.drawableRect();
    const Rect after{0, 0, before.width * 2, before.height / 2};
    struct Case {
        LayerAttributes layer;
        LayerOffset offset;
        LayerOffset expected;
    };
    // An anchor is recognised at 0.04 mm from it but not at 0.06 mm. The first figure is put back
    // in the corner of the new page, at -(190 - 30) = -160 and 69.25 - 30 = 39.25; the second has
    // its offset scaled, -65.06 * 2 = -130.12. The pattern is near the middle in x alone, which
    // does not make it anchored.
    const Case cases[] = {
        {calibrationLayer("at an anchor"), {-65.04, 108.5}, {-160, 39.25}},
        {calibrationLayer("just off it"), {-65.06, 108.5}, {-130.12, 54.25}},
        {svgLayer("top right"), {75, -128.5}, {170, -59.25}},
        {patternLayer("a pattern"), {0.01, 10}, {0.02, 5}},
    };
    for (Case c : cases) {
        c.layer.transform.offset = c.offset;
        const auto layers = modelWith({c.layer}).layers;
        repositionLayers(layers, before, after);
        const auto [x, y] = layers[0]->transform().offset;
        EXPECT_THAT((Point{x, y}), pointNear({c.expected.x, c.expected.y})) << c.layer.name;
    }
}

TEST(PenloomDocumentModelTest, ALayerThatFillsThePageStaysCentred) {
    // With the figure as large as the page, each anchor asks for an offset of 0, so all of them
    // match and the centre has to win.
    const auto layers = modelWith({calibrationLayer()}).layers;
    const Rect snug = DocumentProperties{.pageSize = PaperSize::custom("", 60, 60)}.drawableRect();
    repositionLayers(layers, snug, kA4Portrait.drawableRect());
    EXPECT_NEAR(layers[0]->transform().offset.x, 0, 1e-9);
    EXPECT_NEAR(layers[0]->transform().offset.y, 0, 1e-9);
}

TEST(PenloomDocumentModelTest, LayersStayPutWhenTheMarginsHadSwallowedThePage) {
    const auto layers = sampleModel().layers;
    const LayerTransform before = layers[3]->transform();
    // The old width is the 1 pt floor, so scaling by the ratio of widths would throw offsets out
    // by a factor of over 500.
    repositionLayers(layers, {0, 0, 1, 500}, kA4Portrait.drawableRect());
    EXPECT_EQ(layers[3]->transform(), before);
}

TEST(PenloomDocumentModelTest, LayersStayPutWhenTheMarginsSwallowThePageAndComeBackUnchanged) {
    // A 300 mm margin on A4 leaves the one-point floor; scaling to it would shrink every offset for good.
    const auto layers = sampleModel().layers;
    std::vector<LayerTransform> before;
    for (const LayerPtr& layer : layers)
        before.push_back(layer->transform());
    DocumentProperties swallowed = kA4Portrait;
    swallowed.margins.left = 300;
    // Both calls must leave the layers alone: the first has the floor as its target, the second as
    // its source.
    repositionLayers(layers, kA4Portrait.drawableRect(), swallowed.drawableRect());
    repositionLayers(layers, swallowed.drawableRect(), kA4Portrait.drawableRect());
    for (std::size_t i = 0; i < layers.size(); ++i)
        EXPECT_EQ(layers[i]->transform(), before[i]) << layers[i]->name();
}

}  // namespace
}  // namespace penloom
