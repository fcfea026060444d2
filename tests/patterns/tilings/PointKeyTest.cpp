/*
 * Compares PointKey's own rounding with the standard library's, first on chosen edge values and
 * then on random ones, and ends with one complete key built from a point and a scale.
 */
#include "Penloom/engines/tilings/PointKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace penloom {
namespace {

// The reference result: std::round takes halves away from zero, and the cast then handles values
// outside the 64-bit range.
std::int64_t roundedByTheLibrary(double value) {
    return platform::saturatingCast<std::int64_t>(std::round(value));
}

// Keys decide which points are one, so the quick rounding must agree with the library's everywhere: halves away from
// zero, the largest values that still have a fraction, values beyond every whole number and values that are none.
TEST(PointKeyTest, RoundsAsTheLibraryDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[] = {0.0,
                            -0.0,
                            0.5,
                            -0.5,
                            1.5,
                            -1.5,
                            2.5,
                            -2.5,
                            0.49999999999999994,
                            -0.49999999999999994,
                            std::nextafter(0.5, 1.0),
                            std::nextafter(-0.5, -1.0),
                            1e-300,
                            -1e-300,
                            123456789.5,
                            -123456789.49999997,
                            0x1p52 - 0.5,
                            -(0x1p52 - 0.5),
                            std::nextafter(0x1p52, 0.0),
                            0x1p52,
                            0x1p52 + 1,
                            0x1p62,
                            -0x1p63,
                            0x1p63,
                            1e300,
                            -1e300,
                            inf,
                            -inf,
                            std::numeric_limits<double>::quiet_NaN()};
    // Adding 0.5 and truncating fails on some of these: 0.49999999999999994 + 0.5 rounds up to
    // 1.0, and 0x1p52 + 1 + 0.5 becomes 0x1p52 + 2.
    for (const double value : cases)
        EXPECT_EQ(PointKey::rounded(value), roundedByTheLibrary(value)) << value;
    // The fixed seed repeats the same values on each run.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> whole(-(std::int64_t(1) << 40), std::int64_t(1) << 40);
    std::uniform_real_distribution<double> scale(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // Whole numbers up to 2^40 leave room for the half, so it is exact and its two neighbours
        // fall just either side of the tie. The ldexp values range from tiny fractions to beyond
        // 64 bits.
        const double half = static_cast<double>(whole(random)) + 0.5;
        for (const double value : {half, std::nextafter(half, inf), std::nextafter(half, -inf),
                                   std::ldexp(static_cast<double>(whole(random)), static_cast<int>(scale(random)))})
            ASSERT_EQ(PointKey::rounded(value), roundedByTheLibrary(value)) << value;
    }
    // Coordinates are multiplied by the scale before rounding: 2.5 becomes 5, and -7.25 becomes
    // -14.5 and goes away from zero to -15.
    EXPECT_EQ(PointKey::of({2.5, -7.25}, 2), (PointKey{5, -15}));
}

}  // namespace
}  // namespace penloom
