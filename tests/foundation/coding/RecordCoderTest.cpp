/*
 * Checks that one coding function can both write a record to JSON and read it back. Each test puts
 * such a function into a Probe, and `encoded` and `decoded` run it in one direction or the other.
 * Most tests then compare the exact JSON text, or start reading from values that differ from the
 * expected ones, so that a field left untouched is noticed. The order of calls in a coding
 * function matters where a later step depends on an earlier one, as with a case and its payload.
 */
#include "Penloom/foundation/coding/RecordCoder.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace penloom {
namespace {

using platform::JsonError;
using platform::JsonReader;
using platform::JsonValue;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mark { dot, bar };
// The names stand in the order of the enumerators; `oneOf` uses them as JSON keys, so swapping two
// would store a dot as "bar".
constexpr auto caseNames(Mark) {
    return platform::nameTable("dot", "bar");
}

/// Lists its keys in `code`, as `coding` says; a test sets `coding` to the method under test.
struct Probe {
    double length = 1;
    // The optional object test treats 2 as "nothing to write", so changing this default changes
    // what that test encodes.
    std::int64_t count = 2;
    std::optional<std::uint64_t> seed;
    std::optional<platform::ClosedRange<std::int64_t>> range;
    // Must be set before a probe is coded, since calling an empty std::function throws.
    std::function<void(Probe&, RecordCoder&)> coding;

    // Passing *this makes the function work on the record that the coder is handling, which can be
    // a copy, and not on the probe the test declared.
    void code(RecordCoder& coder) { coding(*this, coder); }
};

std::string encoded(const Probe& probe, NegativeZero negativeZero = NegativeZero::asZero) {
    return encodeRecord(probe, negativeZero).dump();
}

// `start` supplies the coding function as well as the values of fields that the function does not
// touch.
Probe decoded(std::string_view text, const Probe& start) {
    const JsonValue json = JsonValue::parse(text);
    return decodeRecord(JsonReader(json), start);
}

TEST(RecordCoderTest, ARequiredFieldIsAlwaysWrittenAndMustBeThere) {
    const Probe probe{.length = 2.345, .coding = [](Probe& p, RecordCoder& c) { c.field("length", p.length); }};
    EXPECT_EQ(encoded(probe), R"({"length":2.345})");
    EXPECT_EQ(decoded(R"({"length": 7.5})", probe).length, 7.5);
    EXPECT_THAT([&] { (void)decoded("{}", probe); }, ThrowsMessage<JsonError>(HasSubstr(R"("length" is missing)")));
    EXPECT_THROW((void)decoded(R"({"length": "long"})", probe), JsonError);
}

TEST(RecordCoderTest, DecimalsRoundWhenWritingWithHalvesAwayFromZeroAndNeverWhenReading) {
    struct Case {
        double value;
        int decimals;
        const char* written;
    };
    // 0.125 and 2.5 are exact in binary, so they are true halves: 0.125 at two decimals is 12.5
    // hundredths and goes to 13, where rounding to even would give 12. 1e308 times 1000 overflows
    // a double, yet the value must be written unchanged and not as infinity.
    const Case cases[] = {
        {2.345, 1, R"({"length":2.3})"}, {0.125, 2, R"({"length":0.13})"}, {-0.125, 2, R"({"length":-0.13})"},
        {2.5, 0, R"({"length":3.0})"},   {-2.5, 0, R"({"length":-3.0})"},  {1e308, 3, R"({"length":1e+308})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const Probe probe{.length = c.value, .coding = [&](Probe& p, RecordCoder& coder) {
                              coder.field("length", p.length, Decimals{c.decimals});
                          }};
        EXPECT_EQ(encoded(probe), c.written);
        // The text has six decimals, more than any case allows, and all of them must survive
        // reading.
        EXPECT_EQ(decoded(R"({"length": 0.123456})", probe).length, 0.123456);
    }
}

TEST(RecordCoderTest, NegativeZeroIsWrittenAsZeroUnlessTheCoderKeepsIt) {
    struct Case {
        double value;
        std::optional<Decimals> decimals;
        NegativeZero negativeZero;
        const char* written;
    };
    // -0.001 at two decimals becomes -0.0, so the sign has to be dropped after rounding, not
    // before. -0.5 shows that only a zero loses its sign.
    const Case cases[] = {
        {-0.0, {}, NegativeZero::asZero, R"({"length":0.0})"},
        {-0.0, {}, NegativeZero::kept, R"({"length":-0.0})"},
        {-0.001, Decimals{2}, NegativeZero::asZero, R"({"length":0.0})"},
        {-0.001, Decimals{2}, NegativeZero::kept, R"({"length":-0.0})"},
        {-0.5, {}, NegativeZero::asZero, R"({"length":-0.5})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const Probe probe{.length = c.value, .coding = [&](Probe& p, RecordCoder& coder) {
                              // The field sits in a nested object to show that the inner coder
                              // follows the setting given for the whole record.
                              coder.object("inner",
                                           [&](RecordCoder& inner) { inner.field("length", p.length, c.decimals); });
                          }};
        EXPECT_EQ(encoded(probe, c.negativeZero), std::string(R"({"inner":)") + c.written + "}");
    }
}

TEST(RecordCoderTest, OptionalFieldsAreWrittenOrLeftOutAndReadBack) {
    // The fallback 9 differs from the probe's own 2, so reading 9 proves that the fallback was
    // used and not the starting value.
    const auto fieldOr = [](Probe& p, RecordCoder& c) { c.fieldOr("count", p.count, 9); };
    EXPECT_EQ(encoded({.count = 9, .coding = fieldOr}), R"({"count":9})");
    EXPECT_EQ(decoded("{}", {.coding = fieldOr}).count, 9);
    // A null counts as a missing key, but a number of the wrong kind, such as 4.5 for an integer,
    // is an error.
    EXPECT_EQ(decoded(R"({"count": null})", {.coding = fieldOr}).count, 9);
    EXPECT_EQ(decoded(R"({"count": 4})", {.coding = fieldOr}).count, 4);
    EXPECT_THROW((void)decoded(R"({"count": 4.5})", {.coding = fieldOr}), JsonError);

    // Leaving out the default loses nothing, because a missing key reads as that same 9, even when
    // the starting record holds 3.
    const auto unlessDefault = [](Probe& p, RecordCoder& c) { c.fieldUnlessDefault("count", p.count, 9); };
    EXPECT_EQ(encoded({.count = 9, .coding = unlessDefault}), "{}");
    EXPECT_EQ(encoded({.count = 3, .coding = unlessDefault}), R"({"count":3})");
    EXPECT_EQ(decoded("{}", {.count = 3, .coding = unlessDefault}).count, 9);
    EXPECT_EQ(decoded(R"({"count": 4})", {.coding = unlessDefault}).count, 4);

    const auto ifPresent = [](Probe& p, RecordCoder& c) { c.fieldIfPresent("seed", p.seed); };
    // The largest value fits neither a signed 64-bit integer nor, exactly, a double, so a detour
    // through either would change its digits.
    const std::uint64_t allBits = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(encoded({.coding = ifPresent}), "{}");
    EXPECT_EQ(encoded({.seed = allBits, .coding = ifPresent}), R"({"seed":18446744073709551615})");
    // A missing key clears the seed; keeping the 5 would mix old state into the record that was
    // read.
    EXPECT_EQ(decoded("{}", {.seed = 5, .coding = ifPresent}).seed, std::nullopt);
    EXPECT_EQ(decoded(R"({"seed": 18446744073709551615})", {.coding = ifPresent}).seed, allBits);
    EXPECT_THROW((void)decoded(R"({"seed": -1})", {.coding = ifPresent}), JsonError);
}

TEST(RecordCoderTest, ARangeNeedsBothBoundsInOrder) {
    // A range has no object of its own: its bounds are stored under the given key with "Lower" and
    // "Upper" added.
    const auto coding = [](Probe& p, RecordCoder& c) { c.rangeIfPresent("range", p.range); };
    EXPECT_EQ(encoded({.coding = coding}), "{}");
    EXPECT_EQ(encoded({.range = {{2, 5}}, .coding = coding}), R"({"rangeLower":2,"rangeUpper":5})");
    // Equal bounds form a valid range of one value. Reversed bounds or a single bound give no
    // range and raise no error, unlike a missing required field.
    const std::pair<const char*, std::optional<platform::ClosedRange<std::int64_t>>> cases[] = {
        {R"({"rangeLower": 3, "rangeUpper": 3})", {{3, 3}}},
        {R"({"rangeLower": 3, "rangeUpper": 2})", std::nullopt},
        {R"({"rangeLower": 3})", std::nullopt},
        {R"({"rangeUpper": 3})", std::nullopt},
        {"{}", std::nullopt},
    };
    // Reading starts from 0 to 1, so nullopt shows that the old range was cleared and not merely
    // left alone.
    for (const auto& [text, range] : cases)
        EXPECT_EQ(decoded(text, {.range = {{0, 1}}, .coding = coding}).range, range) << text;
}

TEST(RecordCoderTest, ANestedObjectMustBeThereAndErrorsNameItsPath) {
    const auto coding = [](Probe& p, RecordCoder& c) {
        c.object("outer", [&](RecordCoder& outer) { outer.field("count", p.count); });
    };
    EXPECT_EQ(encoded({.count = 4, .coding = coding}), R"({"outer":{"count":4}})");
    EXPECT_EQ(decoded(R"({"outer": {"count": 6}})", {.coding = coding}).count, 6);
    EXPECT_THAT([&] { (void)decoded("{}", {.coding = coding}); },
                ThrowsMessage<JsonError>(HasSubstr(R"("outer" is missing)")));
    // The error gives the whole path, "outer.count", since "count" alone would not tell which
    // object lacks it.
    EXPECT_THAT([&] { (void)decoded(R"({"outer": {}})", {.coding = coding}); },
                ThrowsMessage<JsonError>(HasSubstr(R"("outer.count" is missing)")));
}

TEST(RecordCoderTest, AnOptionalObjectIsWrittenWhenPresentAndPassedOverWhenNoObject) {
    const auto coding = [](Probe& p, RecordCoder& c) {
        // The condition decides only whether to write. When reading, the JSON decides: a probe
        // with count 2 still takes the 6 from an object that is there.
        c.objectIfPresent("outer", p.count != 2, [&](RecordCoder& outer) { outer.field("count", p.count); });
    };
    EXPECT_EQ(encoded({.coding = coding}), "{}");
    EXPECT_EQ(encoded({.count = 4, .coding = coding}), R"({"outer":{"count":4}})");
    // Anything but an object is skipped without an error and leaves the 7 as it was.
    for (const char* passedOver : {"{}", R"({"outer": null})", R"({"outer": 3})", R"({"outer": [1]})"})
        EXPECT_EQ(decoded(passedOver, {.count = 7, .coding = coding}).count, 7) << passedOver;
    EXPECT_EQ(decoded(R"({"outer": {"count": 6}})", {.coding = coding}).count, 6);
    // Once the object is there, its required fields are required again.
    EXPECT_THAT([&] { (void)decoded(R"({"outer": {}})", {.coding = coding}); },
                ThrowsMessage<JsonError>(HasSubstr(R"("outer.count" is missing)")));
}

TEST(RecordCoderTest, AFieldWithItsOwnFormGoesThroughItsFunctions) {
    // A length stored as a text of millimetres.
    const auto coding = [](Probe& p, RecordCoder& c) {
        // The first function makes the value to write; the second gets a reader placed on the
        // stored value, so its `fail` message names "length".
        c.fieldWith(
            "length", [&] { return std::to_string(static_cast<int>(p.length)) + " mm"; },
            [&](const JsonReader& json) {
                const std::string text = json.as<std::string>();
                if (!text.ends_with(" mm"))
                    json.fail("must end in mm");
                // std::stod stops at the first character that is not part of the number, so "7 mm"
                // gives 7 without cutting off the unit.
                p.length = std::stod(text);
            });
    };
    EXPECT_EQ(encoded({.length = 12, .coding = coding}), R"({"length":"12 mm"})");
    EXPECT_EQ(decoded(R"({"length": "7 mm"})", {.coding = coding}).length, 7);
    EXPECT_THAT([&] { (void)decoded(R"({"length": "7"})", {.coding = coding}); },
                ThrowsMessage<JsonError>(HasSubstr(R"("length" must end in mm)")));
    EXPECT_THAT([&] { (void)decoded("{}", {.coding = coding}); },
                ThrowsMessage<JsonError>(HasSubstr(R"("length" is missing)")));
}

TEST(RecordCoderTest, OneOfNamesTheCaseAndCodesItsPayload) {
    // A dot has a size; a bar has none. Reading learns the case before any payload field.
    const auto coding = [](Probe& p, RecordCoder& c) {
        // The first argument matters only for writing. When reading, `mark` comes from the key
        // found in the JSON.
        c.oneOf(p.count == 0 ? Mark::dot : Mark::bar, [&](Mark mark, RecordCoder& payload) {
            // The record must take over the case here, or it would keep the one it started with:
            // the probe below starts as a bar and has to end as a dot.
            if (payload.isReading())
                p.count = mark == Mark::dot ? 0 : 1;
            if (mark == Mark::dot)
                payload.field("size", p.length);
        });
    };
    EXPECT_EQ(encoded({.length = 0.5, .count = 0, .coding = coding}), R"({"dot":{"size":0.5}})");
    EXPECT_EQ(encoded({.count = 1, .coding = coding}), R"({"bar":{}})");

    // "note" names no case, so it is ignored and does not count as a second key.
    const Probe dot = decoded(R"({"dot": {"size": 3}, "note": 1})", {.count = 1, .coding = coding});
    EXPECT_EQ(dot.count, 0);
    EXPECT_EQ(dot.length, 3);
    // A bar's coding does not ask for "size", so a text there is not an error.
    EXPECT_EQ(decoded(R"({"bar": {"size": "any"}})", {.count = 0, .coding = coding}).count, 1);

    // Exactly one known case must be present. No key and two cases give the same message, while an
    // unknown key is listed by name.
    const std::pair<const char*, const char*> errors[] = {
        {"{}", "Invalid number of keys found, expected one."},
        {R"({"dot": {"size": 1}, "bar": {}})", "Invalid number of keys found, expected one."},
        {R"({"star": {}})", "has the keys [star]"},
        {R"({"bar": true})", R"("bar" must be an object)"},
        {R"({"dot": {}})", R"("dot.size" is missing)"},
    };
    for (const auto& [text, message] : errors)
        EXPECT_THAT([&] { (void)decoded(text, {.coding = coding}); }, ThrowsMessage<JsonError>(HasSubstr(message)))
            << text;
}

TEST(RecordCoderTest, EncodingRunsOnACopyAndDecodingStartsFromTheGivenRecord) {
    // Rounding a field in place while writing must not reach the caller's record.
    const Probe probe{.length = 2.25, .count = 8, .coding = [](Probe& p, RecordCoder& c) {
                          // This changes the record only while writing, so the JSON shows 9.0
                          // while the caller's probe keeps 2.25.
                          if (!c.isReading())
                              p.length = 9;
                          c.field("length", p.length);
                          c.fieldIfPresent("seed", p.seed);
                      }};
    EXPECT_EQ(encoded(probe), R"({"length":9.0})");
    EXPECT_EQ(probe.length, 2.25);
    const Probe read = decoded(R"({"length": 1})", probe);
    EXPECT_EQ(read.length, 1);
    // `count` is not coded at all, so it keeps the 8 of the starting record.
    EXPECT_EQ(read.count, 8);
}

}  // namespace
}  // namespace penloom
