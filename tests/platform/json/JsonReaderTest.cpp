/*
 * Sends a small sample type, Pen, through JsonValue and back through decodeJson, and checks the
 * text written, the values read and the messages of JsonError. Pen has a required field, fields
 * with defaults and an optional one, so that its toJson and fromJson touch the different ways of
 * reading and writing a key.
 */
#include "platform/json/JsonReader.h"

#include "tests/support/CommaLocale.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Nib { fine, broad };
// The names follow the order of the enumerators; swapping two would change what is written for
// each.
constexpr auto caseNames(Nib) {
    return nameTable("fine", "broad");
}

struct Pen {
    double width = 0;
    int passes = 1;
    std::uint64_t seed = 0;
    Nib nib = Nib::fine;
    std::optional<std::string> label;

    // Leaves out passes when it is 1 and label when it is empty; fromJson fills in the same
    // values, which keeps the round trip equal.
    JsonValue toJson() const {
        return JsonValue::object({{"width", width}, {"seed", seed}, {"nib", nib}})
            .setUnlessDefault("passes", passes, 1)
            .setIfPresent("label", label);
    }
    // The values initialise the members by position, so they must stay in the order of
    // declaration. Only width has to be present.
    static Pen fromJson(const JsonReader& json) {
        return {json.required<double>("width"), json.valueOr("passes", 1), json.valueOr<std::uint64_t>("seed", 0),
                json.valueOr("nib", Nib::fine), json.optional<std::string>("label")};
    }
    bool operator==(const Pen&) const = default;
};

// A decimal comma from the locale would turn 0.1 into invalid JSON. UINT64_MAX would lose digits
// if it passed through a double.
TEST(JsonWriterTest, WritesSortedKeysAndRoundTripsInEveryLocale) {
    const test::CommaLocale locale;
    const std::vector<Pen> pens{{0.1, 1, UINT64_MAX, Nib::broad, {}}, {2.5, 3, 7, Nib::fine, "é\"["}};
    EXPECT_EQ(JsonValue(pens[0]).dump(JsonValue::Layout::pretty),
              "{\n  \"nib\": \"broad\",\n  \"seed\": 18446744073709551615,\n  \"width\": 0.1\n}");
    EXPECT_EQ(decodeJson<std::vector<Pen>>(JsonValue(pens).dump()), pens);
}

TEST(JsonWriterTest, RefusesNumbersThatAreNotFinite) {
    for (const double width : {NAN, INFINITY}) {
        // The first pen is valid, so the path in the message must count to index 1.
        const auto tree = JsonValue::object({{"pens", std::vector<Pen>{{}, {.width = width}}}});
        EXPECT_THAT([&] { (void)tree.dump(); }, ThrowsMessage<JsonError>(HasSubstr("\"pens[1].width\"")));
    }
}

TEST(JsonReaderTest, TakesWholeRealsAsIntegersAndNullAsAbsent) {
    EXPECT_EQ(decodeJson<Pen>(R"({"width": 2, "passes": 3.0, "label": null, "unknown": []})"), (Pen{2, 3}));
}

TEST(JsonReaderTest, ErrorsNameTheKeyPathAndTheProblem) {
    // 2147483648 is one more than an int holds, and 18446744073709551616 one more than 64 unsigned
    // bits hold. The explicit length 4 keeps the null byte and the x behind it in the text.
    const std::pair<std::string, const char*> cases[] = {
        {R"([{"width": 1}, {}])", R"("[1].width" is missing)"},
        {R"([{"width": "1"}])", R"("[0].width" must be a number)"},
        {R"([{"width": null}])", R"("[0].width" must be a number)"},
        {R"([{"width": 1, "passes": 1.5}])", R"("[0].passes" must be a whole number)"},
        {R"([{"width": 1, "passes": 2147483648}])", R"("[0].passes" must be a whole number)"},
        {R"([{"width": 1, "seed": -1}])", R"("[0].seed" must be a whole number from 0)"},
        {R"([{"width": 1, "seed": 18446744073709551616}])", R"("[0].seed" must be a whole number from 0)"},
        {R"([{"width": 1, "nib": "Fine"}])", R"("[0].nib" names the unknown case "Fine")"},
        {"{}", "top-level value must be an array"},
        {R"([{"width": 1e400}])", "out of range"},
        {"[] x", "not valid JSON"},
        {std::string("[]\0x", 4), "not valid JSON"},
        {"", "not valid JSON"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { (void)decodeJson<std::vector<Pen>>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
}

TEST(JsonReaderTest, BracketsInsideTextsAreNotNesting) {
    // The text starts with a backslash and a quote, both escaped when dumped. A depth count that
    // took the escaped quote for the end of the string would see 1000 nested arrays.
    const std::string text = "\\\"" + std::string(1000, '[');
    EXPECT_EQ(decodeJson<std::string>(JsonValue(text).dump()), text);
}

}  // namespace
}  // namespace platform
