/*
 * Pins conversion from double to integer at the edges of the target range: checkedCast gives an
 * empty optional where the value does not fit, while saturatingCast clamps to the nearer bound and
 * turns NaN into 0.
 */
#include "platform/base/Conversion.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ConversionTest, ChecksAndSaturatesAtTheExactBounds) {
    struct Case {
        double value;
        bool fits;
        std::int64_t saturated;
    };
    // The bounds are not symmetric: -0x1p63 is INT64_MIN itself and fits, but 0x1p63 is one more
    // than INT64_MAX.
    const Case cases[] = {
        {-2.9, true, -2}, {-0x1p63, true, INT64_MIN}, {0x1p63, false, INT64_MAX}, {-INFINITY, false, INT64_MIN},
        {NAN, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(checkedCast<std::int64_t>(c.value).has_value(), c.fits);
        EXPECT_EQ(saturatingCast<std::int64_t>(c.value), c.saturated);
    }
    // Truncation decides the fit, so 255.9 becomes 255 and passes.
    EXPECT_EQ(checkedCast<std::uint8_t>(255.9), 255);
    EXPECT_EQ(checkedCast<std::uint8_t>(-1), std::nullopt);
}

}  // namespace
}  // namespace platform
