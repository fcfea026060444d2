/*
 * Pins number formatting and parsing against exact rounding, a locale with a decimal comma,
 * malformed text and numbers packed without separators.
 */
#include "platform/base/NumberText.h"

#include "tests/support/CommaLocale.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(NumberTextTest, FixedTextIsCorrectlyRoundedOnAndBesideEveryHalf) {
    for (const int decimals : {1, 4, 6}) {
        for (const double base : {0.0, 1234.0, 1e9, 1e11, 1e17}) {
            for (int halves = -300; halves <= 300; ++halves) {
                // Steps by half a unit of the last decimal, so odd counts land on or next to a
                // tie: with one decimal, 3 gives 0.15. The neighbouring doubles on both sides
                // catch rounding that is off by the smallest possible amount.
                const double half = base + halves * 0.5 / std::pow(10, decimals);
                for (const double value : {half, std::nextafter(half, -1e20), std::nextafter(half, 1e20)}) {
                    char exact[64];
                    char* end = std::to_chars(exact, std::end(exact), value, std::chars_format::fixed, decimals).ptr;
                    ASSERT_EQ(formatFixed(value, decimals), std::string(exact, end));
                }
            }
        }
    }
}

TEST(NumberTextTest, WritesAFullStopInEveryLocale) {
    const test::CommaLocale locale;
    EXPECT_EQ(formatNumber(0.1), "0.1");
    EXPECT_EQ(formatNumber(-3), "-3");
    EXPECT_EQ(formatFixed(1234.5678, 2), "1234.57");
    // One sign, 309 digits, the point and 100 decimals make 411, so the 500 decimals asked for are
    // capped at 100.
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::max(), 500).size(), 411U);
}

TEST(NumberTextTest, ReadsOnlyWholeFiniteDecimals) {
    const test::CommaLocale locale;
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.5", 1.5}, {"+.5", 0.5}, {"-2e3", -2000}, {"7.", 7},   {"", {}},      {"1,5", {}},
        {" 1", {}},   {"+-1", {}},  {"nan", {}},     {"inf", {}}, {"1e400", {}}, {"0x10", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseNumber(text), expected) << text;

    EXPECT_EQ(parseInteger("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(parseInteger("9223372036854775808"), std::nullopt);
    EXPECT_EQ(parseInteger("1.0"), std::nullopt);
}

TEST(NumberTextTest, ConsumesPackedNumbersOneAtATime) {
    // A second point or a sign starts a new number, giving 1.5, .25 and -3. The "e" has no digits
    // after it, so it is no exponent and stays in the text, which the failed read leaves
    // untouched.
    std::string_view text = "1.5.25-3em";
    EXPECT_EQ(consumeNumber(text), 1.5);
    EXPECT_EQ(consumeNumber(text), 0.25);
    EXPECT_EQ(consumeNumber(text), -3);
    EXPECT_EQ(consumeNumber(text), std::nullopt);
    EXPECT_EQ(text, "em");
}

}  // namespace
}  // namespace platform
