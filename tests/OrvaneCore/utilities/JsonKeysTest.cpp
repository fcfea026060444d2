/*
 * Checks the conversion of JSON keys between camel case and snake case, through nested objects and
 * arrays.
 */
#include "OrvaneCore/utilities/JsonKeys.h"

#include "platform/json/JsonValue.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using platform::JsonValue;

TEST(JsonKeysTest, ConvertsKeysAtAnyDepthAndLeavesValuesAlone) {
    // Guards three things: the text "aB_c" is a value and stays, the outer underscores of "_seed_"
    // survive, and the largest unsigned 64-bit number would lose digits as a double.
    const auto camel =
        JsonValue::parse(R"({"jobId": "aB_c", "allLayers": [{"speedPenup": 1, "_seed_": 18446744073709551615}]})");
    const auto snake =
        JsonValue::parse(R"({"job_id": "aB_c", "all_layers": [{"speed_penup": 1, "_seed_": 18446744073709551615}]})");
    EXPECT_EQ(withConvertedKeys(camel, KeyEncodingStrategy::convertToSnakeCase), snake);
    EXPECT_EQ(withConvertedKeys(snake, KeyDecodingStrategy::convertFromSnakeCase), camel);
    EXPECT_EQ(withConvertedKeys(camel, KeyDecodingStrategy::convertFromSnakeCase), camel);
}

TEST(JsonKeysTest, AnAbbreviationIsOneWord) {
    const auto value = JsonValue::object({{"widthMM", 1}, {"myURLText", 2}});
    // The dump lists keys in sorted order, not in that of insertion.
    EXPECT_EQ(withConvertedKeys(value, KeyEncodingStrategy::convertToSnakeCase).dump(),
              R"({"my_url_text":2,"width_mm":1})");
}

}  // namespace
}  // namespace orvane
