/*
 * Checks the small value helpers: conversion of JSON keys, bytes shown as text, enum decoding with
 * a fallback, URL settings and collection functions. Most expectations concern what must stay
 * untouched or which of two values wins.
 */
#include "OrvaneCore/utilities/Collections.h"
#include "OrvaneCore/utilities/Data.h"
#include "OrvaneCore/utilities/EnumDecoding.h"
#include "OrvaneCore/utilities/KeyedDefaults.h"
#include "Penloom/foundation/AppSettingsKey.h"
#include "Penloom/foundation/LengthUnit.h"

#include <gmock/gmock.h>

#include <map>

namespace orvane {
namespace {

using penloom::LengthUnit;
using platform::JsonValue;

TEST(JsonKeysTest, ConvertsKeysAtAnyDepthAndLeavesValuesAlone) {
    // The value aB_c looks like a key and must survive. The number is the largest unsigned 64-bit
    // one, which a detour through a double or a signed integer would change.
    const auto camel =
        JsonValue::parse(R"({"jobId": "aB_c", "allLayers": [{"speedPenup": 1, "_seed_": 18446744073709551615}]})");
    const auto snake =
        JsonValue::parse(R"({"job_id": "aB_c", "all_layers": [{"speed_penup": 1, "_seed_": 18446744073709551615}]})");
    EXPECT_EQ(withConvertedKeys(camel, KeyEncodingStrategy::convertToSnakeCase), snake);
    EXPECT_EQ(withConvertedKeys(snake, KeyDecodingStrategy::convertFromSnakeCase), camel);
    // Keys already in camel case pass unchanged: jobId must not become jobid.
    EXPECT_EQ(withConvertedKeys(camel, KeyDecodingStrategy::convertFromSnakeCase), camel);
}

TEST(JsonKeysTest, AnAbbreviationIsOneWord) {
    const auto value = JsonValue::object({{"widthMM", 1}, {"myURLText", 2}});
    // A run of capitals is one word, but its last capital starts the next word when a small letter
    // follows: URLText splits into url and text.
    EXPECT_EQ(withConvertedKeys(value, KeyEncodingStrategy::convertToSnakeCase).dump(),
              R"({"my_url_text":2,"width_mm":1})");
}

TEST(DataTest, AnyBytesCanBeShownAsText) {
    EXPECT_THAT(prettyPrintedJSONString(R"({"a":1})"), testing::StartsWith("{\n "));
    EXPECT_EQ(prettyPrintedJSONString("not \xFF json"), "not \uFFFD json");
    EXPECT_EQ(utf8String("é"), "é");
    // One bad byte empties the whole result here, whereas the pretty printer above replaces just
    // that byte.
    EXPECT_EQ(utf8String("a\xFF"), "");
}

TEST(EnumDecodingTest, UnknownAndIllTypedValuesGiveTheFallback) {
    const auto json = JsonValue::parse(R"(["cm", "furlong", 3, null])");
    std::vector<std::optional<LengthUnit>> units;
    for (const auto& element : platform::JsonReader(json).elements())
        units.push_back(decodeEnumIfPresent(element, LengthUnit::inches));
    // Null means that no value is present and stays empty. The unknown name and the number are
    // present but unusable, so they become inches.
    EXPECT_THAT(units,
                testing::ElementsAre(LengthUnit::centimeters, LengthUnit::inches, LengthUnit::inches, std::nullopt));
}

TEST(KeyedDefaultsTest, OnlyAStoredURLReplacesTheFallback) {
    const KeyedDefaults defaults;
    const auto key = penloom::AppSettingsKey::inkrelayHostname;
    defaults.set(key, "https://a.test/x");
    EXPECT_EQ(defaults.url(key, "fallback"), "https://a.test/x");
    // These values overwrite the URL stored above, so getting the fallback also shows that the old
    // URL is gone.
    for (const auto& value : std::vector<std::optional<JsonValue>>{std::nullopt, "not a url", 7}) {
        defaults.set(key, value);
        EXPECT_EQ(defaults.url(key, "fallback"), "fallback");
    }
}

TEST(CollectionsTest, LaterEntriesWinAndFirstOccurrencesStay) {
    using Map = std::map<char, int>;
    EXPECT_EQ(merging(Map{{'a', 1}, {'b', 1}}, Map{{'a', 2}}), (Map{{'a', 2}, {'b', 1}}));
    EXPECT_EQ(unique(std::vector{3, 1, 3, 2, 1}), (std::vector{3, 1, 2}));
}

TEST(CollectionsTest, AssignIfNilEvaluatesOnlyWhenEmpty) {
    std::optional<int> value;
    int calls = 0;
    // The first round stores 1. The second finds a value and must not call the function, or calls
    // would reach 2.
    for (int i = 0; i < 2; ++i)
        assignIfNil(value, [&] { return ++calls; });
    EXPECT_EQ(value, 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace orvane
