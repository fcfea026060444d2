/*
 * Checks the conversion between hex text and colour components in both directions, including
 * rejected text and out-of-range numbers.
 */
#include "Penloom/foundation/ColorText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace penloom {
namespace {

TEST(ColorTextTest, ReadsEverySpellingAndWritesOne) {
    for (const char* text : {"#1A2B3CFF", "1a2b3cff", "#1A2b3C", "1A2B3C"})
        EXPECT_EQ(hexString(colorFromHex(text).value()), "#1A2B3CFF") << text;
    EXPECT_EQ(colorFromHex("#FF000033"), (platform::Color{1, 0, 0, 0.2}));
}

TEST(ColorTextTest, RejectsMalformedText) {
    for (const char* text : {"", "#", "#FFF", "#GG0000", "##FFFFFF", "#1A1A1AFF00", "0x1A1A", "+1A1A1", " 1A1A1"})
        EXPECT_EQ(colorFromHex(text), std::nullopt) << text;
}

TEST(ColorTextTest, TruncatesAndClampsComponents) {
    // 0.5 is 127.5 of 255 and is cut to 127, or 7F; -1 and NaN become 00, and 7 becomes FF.
    EXPECT_EQ(hexString({0.5, -1, 7, std::nan("")}), "#7F00FF00");
}

TEST(ColorTextTest, NoByteDriftsOnItsWayThroughSinglePrecision) {
    for (int byte = 0; byte <= 255; ++byte) {
        // One float step below the exact value must still give the same byte: just under 1.0 is
        // 254.99998 of 255, which plain truncation would write as FE.
        const double narrowed = std::nextafter(static_cast<float>(byte / 255.0), 0.0F);
        EXPECT_EQ(colorFromHex(hexString({narrowed})).value().red, byte / 255.0);
    }
}

}  // namespace
}  // namespace penloom
