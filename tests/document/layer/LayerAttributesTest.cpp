/*
 * Checks the JSON form of a layer from both sides: what toJson writes and what decoding accepts,
 * corrects or refuses. Tests of reading start from a valid calibration layer, replace or remove
 * single members and decode the result, so that a failure can be traced to one member. Tests of
 * writing look at the keys beyond those common to all layers, or read the output back and compare.
 * Writing limits extreme numbers, whereas reading refuses them and names the field.
 */
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/registry/PatternUnavailableError.h"
#include "tests/support/document/LayerFixtures.h"

namespace penloom {
namespace {

using platform::JsonError;
using platform::JsonValue;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAreArray;

LayerAttributes read(const JsonValue& json) {
    // Goes through the dumped text rather than handing the value over, so number formatting,
    // escaping and parsing are covered too.
    return platform::decodeJson<LayerAttributes>(json.dump());
}

/// The keys written beside the four that every layer has.
std::vector<std::string> extraKeys(const LayerAttributes& layer) {
    // What remains after these removals is the content of the layer's type and the values that
    // differ from their defaults.
    const JsonValue json = layer.toJson().remove("id").remove("name").remove("isVisible").remove("type");
    std::vector<std::string> keys;
    for (const auto& member : platform::JsonReader(json).members())
        keys.push_back(member.first);
    return keys;
}

/// A calibration layer's object with the members of `patch` set.
JsonValue layerWith(std::string_view patch) {
    // Calibration is the handy base because its content needs no parameters, so a patch stands out
    // by itself.
    JsonValue json = LayerAttributes{.body = LayerBody::calibration()}.toJson();
    const JsonValue members = JsonValue::parse(patch);
    // A member is replaced as a whole and not merged, which is why the patches for transform and
    // stroke further down spell out every field.
    for (const auto& [key, value] : platform::JsonReader(members).members())
        json.set(key, value.as<JsonValue>());
    return json;
}

// The preset index is written for a pattern only; a text layer that carries one drops it. A path
// range writes both ends even if just one differs. A plotter speed or interleave selection that is
// present gets written although it holds only default values, since being set is itself the
// difference.
TEST(LayerAttributesTest, OnlyWhatDiffersFromTheDefaultsIsWritten) {
    const LayerBody figure = LayerBody::calibration();
    // The small transforms mark the precision that is kept: an offset of 0.01 is written, but
    // 0.001, a rotation of -0.04 and a scale of 1.0004 all end up as the default.
    const std::pair<LayerAttributes, std::vector<std::string>> cases[] = {
        {{}, {"pattern", "parameters"}},
        {{.presetIndex = 2}, {"pattern", "parameters", "presetIndex"}},
        {{.presetIndex = 2, .body = TextConfig{}}, {"text"}},
        {{.body = test::lineDrawing(), .negativeMasks = {{}}}, {"svg", "negativeMasks"}},
        {{.body = figure, .stroke = {.color = "#1a1a1aff"}}, {"calibration", "stroke"}},
        {{.body = figure, .transform = {.offset = {0, 0.01}}}, {"calibration", "transform"}},
        // What a document keeps of these transforms is the default one.
        {{.body = figure, .transform = {.offset = {0, 0.001}}}, {"calibration"}},
        {{.body = figure, .transform = {.rotation = -0.04}}, {"calibration"}},
        {{.body = figure, .transform = {.scale = 1.0004}}, {"calibration"}},
        {{.body = figure, .renderStyle = {.fill = FillStyle::stipple()}}, {"calibration", "modifiers"}},
        {{.body = figure, .pathRange = {0, 0.5}}, {"calibration", "pathRangeLower", "pathRangeUpper"}},
        {{.body = figure,
          .plotterSpeed = LayerPlotterSpeed{},
          .renderPart = LayerRenderPart::decoration,
          .bakedShape = {2, 0},
          .interleaveSelection = LayerInterleaveSelection{}},
         {"calibration", "plotterSpeed", "renderPart", "bakedShape", "interleaveSelection"}},
    };
    for (const auto& [layer, keys] : cases)
        EXPECT_THAT(extraKeys(layer), UnorderedElementsAreArray(keys));
}

TEST(LayerAttributesTest, EveryAttributeOfEveryTypeSurvives) {
    // Pattern layers are left to the next test, which goes through the available kinds.
    for (const LayerBody& body : {LayerBody(TextConfig{}), LayerBody(test::lineDrawing()), LayerBody::calibration()}) {
        SCOPED_TRACE(platform::caseName(body.type()));
        const LayerAttributes plain{.body = body};
        // Each value set here differs from its default, so a member that is lost in writing or
        // reading shows up as a difference. The name also carries a character outside ASCII
        // through the text.
        const LayerAttributes elaborate{
            .name = "Zweite Ebene ✎",
            .isVisible = false,
            .body = body,
            .stroke = {0.3, "#FF000080", {2, 1}},
            .transform = {1.5, 30, {4, -5}},
            .renderStyle = {.fill = FillStyle::crosshatch(), .repeats = RepeatStyle::grid()},
            .plotterSpeed = LayerPlotterSpeed{1, 2, 3},
            .negativeMasks = {{.id = {{1}}}, {.id = {{2}}, .sizeMM = {3, 4}}},
            .pathRange = {0.25, 0.75},
            .renderPart = LayerRenderPart::decoration,
            .bakedShape = {0.5, 10},
            .interleaveSelection = LayerInterleaveSelection{3, 2, 7}};
        EXPECT_TRUE(read(plain) == plain);
        EXPECT_TRUE(read(elaborate) == elaborate);
    }
}

TEST(LayerAttributesTest, EveryAvailableKindIsReadAsItsOwnType) {
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds()) {
        SCOPED_TRACE(platform::caseName(kind));
        // The index and the body are set to the same preset, as they are for a layer whose pattern
        // was chosen from the presets.
        const LayerAttributes layer{.presetIndex = 1, .body = LayerBody::preset(kind, 1)};
        EXPECT_TRUE(read(layer) == layer);
    }
}

TEST(LayerAttributesTest, AKindThatCannotBeDrawnIsReportedByName) {
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        if (PatternConfigCodingRegistry::isAvailable(kind))
            continue;
        // Only the kind is replaced and the default pattern's parameters remain, so the error must
        // come from the kind and not from missing parameters.
        EXPECT_THAT([&] { read(LayerAttributes{}.toJson().set("pattern", kind)); },
                    ThrowsMessage<PatternUnavailableError>(HasSubstr(localizedName(kind))));
    }
}

// The failure comes on writing, while the layer is still in memory, rather than when a saved
// document is opened.
TEST(LayerAttributesTest, APatternThatCouldNotBeReadBackIsNotWritten) {
    EXPECT_THAT([] { return LayerAttributes{.body = test::FixedPattern().body()}.toJson(); },
                ThrowsMessage<JsonError>(HasSubstr("Unknown pattern config type FixedPattern")));
}

// A missing end takes 0 or 1, the ends are put in order, and both are held to 0 to 1. So 0.8 and
// 0.3 become {0.3, 0.8}, a lone lower end of -0.2 gives {0, 1}, and 2 with 3 collapses to the
// empty range {1, 1}.
TEST(LayerAttributesTest, ThePathRangeIsOrderedAndClamped) {
    const std::pair<const char*, LayerPathRange> cases[] = {
        {R"({"pathRangeLower":0.8,"pathRangeUpper":0.3})", {0.3, 0.8}}, {R"({"pathRangeLower":-0.2})", {0, 1}},
        {R"({"pathRangeLower":0.25,"pathRangeUpper":1.5})", {0.25, 1}}, {R"({"pathRangeUpper":0.4})", {0, 0.4}},
        {R"({"pathRangeLower":2,"pathRangeUpper":3})", {1, 1}},
    };
    for (const auto& [patch, range] : cases)
        EXPECT_EQ(read(layerWith(patch)).pathRange, range) << patch;
}

TEST(LayerAttributesTest, HarmlessOdditiesArePassedOver) {
    // Modifiers of the wrong type or without content count as absent. Content belonging to another
    // type, like the text here, and unknown members are not looked at, and they are gone when the
    // layer is written again.
    for (const char* patch : {R"({"modifiers":"none"})", R"({"modifiers":{}})", R"({"modifiers":{"render":null}})",
                              R"({"calibration":null})", R"({"text":5,"future":true})"})
        EXPECT_THAT(extraKeys(read(layerWith(patch))), testing::ElementsAre("calibration")) << patch;
}

TEST(LayerAttributesTest, MissingAndFaultyValuesAreErrors) {
    // The calibration key must be present even though the test above accepts null as its value.
    for (const char* key : {"id", "name", "isVisible", "type", "calibration"})
        EXPECT_THROW(read(layerWith("{}").remove(key)), JsonError) << key;
    // A type has to come with its own content, so naming text or svg without it fails. An empty
    // render object is an error where null is not, a preset index must be a whole number, and the
    // masks must be an array.
    for (const char* patch :
         {R"({"type":"image"})", R"({"type":"text"})", R"({"type":"svg"})",
          R"({"type":"pattern","pattern":"trochoid"})", R"({"type":"pattern","pattern":"nothing","parameters":{}})",
          R"({"modifiers":{"render":{}}})", R"({"presetIndex":0.5})", R"({"negativeMasks":{}})"})
        EXPECT_THROW(read(layerWith(patch)), JsonError) << patch;
}

// A number beyond what the program can set is refused with the field's path; a finite one that it can set is kept.
TEST(LayerAttributesTest, AbsurdNumbersAreRefusedByTheirField) {
    struct Case {
        const char* patch;
        const char* field;
    };
    // Each row holds one bad number among valid ones, so the path in the message must lead to
    // exactly that field, down to nested ones such as stroke.dash.on. Being finite is not enough:
    // a scale or width below zero is refused as well.
    const Case refused[] = {
        {R"({"transform":{"scale":1e308,"rotation":0,"offset":{"x":0,"y":0}}})", "transform.scale"},
        {R"({"transform":{"scale":-1,"rotation":0,"offset":{"x":0,"y":0}}})", "transform.scale"},
        {R"({"transform":{"scale":1,"rotation":1e308,"offset":{"x":0,"y":0}}})", "transform.rotation"},
        {R"({"transform":{"scale":1,"rotation":0,"offset":{"x":-1e308,"y":0}}})", "transform.offset.x"},
        {R"({"transform":{"scale":1,"rotation":0,"offset":{"x":0,"y":1e306}}})", "transform.offset.y"},
        {R"({"stroke":{"width":1e308,"color":"#000000FF","dash":{"on":0,"off":0}}})", "stroke.width"},
        {R"({"stroke":{"width":-0.5,"color":"#000000FF","dash":{"on":0,"off":0}}})", "stroke.width"},
        {R"({"stroke":{"width":0.5,"color":"#000000FF","dash":{"on":-1e308,"off":0}}})", "stroke.dash.on"},
        {R"({"stroke":{"width":0.5,"color":"#000000FF","dash":{"on":1,"off":1e308}}})", "stroke.dash.off"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.patch);
        EXPECT_THAT([&] { (void)read(layerWith(c.patch)); }, ThrowsMessage<JsonError>(HasSubstr(c.field)));
    }
    // These are large but allowed: the offset lies right at the limit of 100000, and a rotation of
    // two full turns is kept as it is, not reduced to a single turn.
    const LayerAttributes kept = read(layerWith(
        R"({"transform":{"scale":1000,"rotation":-720,"offset":{"x":-100000,"y":0}}})"));
    EXPECT_EQ(kept.transform, (LayerTransform{.scale = 1000, .rotation = -720, .offset = {-100000, 0}}));
}

// The file can always be opened again: a field holds to what reading accepts.
TEST(LayerAttributesTest, NoAbsurdNumberIsWritten) {
    // The same kinds of number that reading refuses, but set in memory, where nothing has checked
    // them yet.
    const LayerAttributes absurd{.body = LayerBody::calibration(),
                                 .stroke = {.width = 1e308},
                                 .transform = {.scale = -3, .rotation = 1e300, .offset = {1e300, -1e300}}};
    // Decoding without an exception is half of the test: had the numbers been written unchanged,
    // this line would throw.
    const LayerAttributes reopened = read(absurd.toJson());
    EXPECT_EQ(reopened.stroke.width, 100);
    // Each value moves to the nearest limit: -3 becomes a scale of 0, 1e300 a rotation of 1e6, and
    // the offsets stop at 1e5 on either side, keeping their signs.
    EXPECT_EQ(reopened.transform, (LayerTransform{.scale = 0, .rotation = 1e6, .offset = {1e5, -1e5}}));
}

}  // namespace
}  // namespace penloom
