/*
 * Checks how the small records of a layer are written as JSON and read back, and which input is
 * refused. expectCodedAs() tests both directions against one text, while expectRejected() wants a
 * JsonError. A transform is rounded when written, so a value with more decimals does not come back
 * as it was.
 */
#include "Penloom/document/layer/LayerAttributes.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using platform::decodeJson;
using platform::JsonError;
using platform::JsonValue;

template <typename Record>
void expectCodedAs(const Record& record, std::string_view json) {
    SCOPED_TRACE(json);
    // The expected text is parsed and dumped again, so its line breaks and spacing do not matter.
    EXPECT_EQ(JsonValue(record).dump(), JsonValue::parse(json).dump());
    EXPECT_TRUE(decodeJson<Record>(json) == record);
}

template <typename Record>
void expectRejected(std::string_view json) {
    EXPECT_THROW(std::ignore = decodeJson<Record>(json), JsonError) << json;
}

TEST(LayerRecordsTest, EachRecordHasItsDocumentForm) {
    expectCodedAs(LayerStrokeStyle{0.12345, "#ff0000", {1.23456, 2.5}},
                  R"({"width":0.12345,"color":"#ff0000","dash":{"on":1.23456,"off":2.5}})");
    expectCodedAs(LayerTransform{1.5, 22.5, {1.25, -2.5}},
                  R"({"scale":1.5,"rotation":22.5,"offset":{"x":1.25,"y":-2.5}})");
    expectCodedAs(LayerMask{{{0xAB}}, LayerMask::Shape::ellipse, {-12.5, 40.125}, {30.5, 20.5}, 12.345},
                  R"({"id":"AB000000-0000-0000-0000-000000000000","shape":"ellipse","offsetMM":[-12.5,40.125],
                      "sizeMM":[30.5,20.5],"rotationDegrees":12.345})");
    expectCodedAs(LayerPlotterSpeed{25, 75, 50}, R"({"speedPendown":25,"speedPenup":75,"acceleration":50})");
    expectCodedAs(LayerInterleaveSelection{3, 1}, R"({"cycleLength":3,"residue":1})");
    // The largest 64-bit seed fits neither a double nor a signed integer without loss, so it has
    // to stay unsigned all the way. The case above shows that an unset seed writes no key.
    expectCodedAs(LayerInterleaveSelection{3, 1, UINT64_MAX},
                  R"({"cycleLength":3,"residue":1,"randomSeed":18446744073709551615})");
    expectCodedAs(LayerBakedShape{0.72251, 7.55}, R"({"scale":0.72251,"rotationDegrees":7.55})");
    expectCodedAs(LayerRenderPart::decoration, R"("decoration")");
    expectCodedAs(LayerRenderPart::outline, R"("outline")");
    expectCodedAs(LayerRenderPart::fill, R"("fill")");
}

TEST(LayerRecordsTest, ATransformIsRoundedWhenWrittenWithHalvesAwayFromZero) {
    // Scale keeps three decimals, rotation one and the offset two. 12.25 and 0.125 are exact in
    // binary, so they are true halves and must become 12.3 and 0.13, not 12.2 and 0.12.
    const LayerTransform precise{1.23456, 12.25, {0.125, -0.125}};
    EXPECT_EQ(decodeJson<LayerTransform>(precise.toJson().dump()), (LayerTransform{1.235, 12.3, {0.13, -0.13}}));
}

TEST(LayerRecordsTest, IncompleteOrMistypedRecordsAreRejected) {
    expectRejected<LayerStrokeStyle>(R"({"width":1,"color":"#000000"})");
    expectRejected<LayerTransform>(R"({"scale":1,"rotation":0,"offset":{"x":1}})");
    expectRejected<LayerBakedShape>(R"({"scale":1})");
    expectRejected<LayerRenderPart>(R"("Decoration")");
    expectRejected<LayerPlotterSpeed>(R"({"speedPendown":2.5,"speedPenup":75,"acceleration":50})");
    expectRejected<LayerInterleaveSelection>(R"({"cycleLength":3,"residue":1,"randomSeed":-1})");
    // Starts from a valid mask, so that the replaced member is the sole reason for the refusal.
    expectRejected<LayerMask>(LayerMask{}.toJson().set("shape", "star").dump());
    expectRejected<LayerMask>(LayerMask{}.toJson().set("sizeMM", std::vector{1.0}).dump());
}

TEST(LayerRecordsTest, ADashNeedsBothLengths) {
    // A single length of zero or below empties the whole pattern.
    EXPECT_TRUE((LayerDash{2, 0}.patternPt().empty()));
    EXPECT_TRUE((LayerDash{-1, 2}.patternMM().empty()));
    EXPECT_EQ((LayerDash{1, 2}.patternMM()), (std::vector{1.0, 2.0}));
    EXPECT_EQ((LayerDash{1, 2}.patternPt()), (std::vector{72 / 25.4, 144 / 25.4}));
}

}  // namespace
}  // namespace penloom
