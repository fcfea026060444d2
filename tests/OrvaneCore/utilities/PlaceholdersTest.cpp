/*
 * Checks the filling of printf-like placeholders from a typed list, by order or by position, with
 * a locale in force that must not affect numbers.
 */
#include "OrvaneCore/utilities/Placeholders.h"

#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace orvane {
namespace {

TEST(PlaceholdersTest, FillsEveryFormWhateverTheLocale) {
    const test::CommaLocale commas;
    EXPECT_EQ(fillPlaceholders("%@ %d %ld %lld", {"é", -1, 2, INT64_MAX}), "é -1 2 9223372036854775807");
    EXPECT_EQ(fillPlaceholders("%.1f mm, %.0f%%, %f", {12.345, 50, 0.5}), "12.3 mm, 50%, 0.500000");
    EXPECT_EQ(fillPlaceholders("%2$@ %1$.2f %2$@", {1.0, "b"}), "b 1.00 b");
}

TEST(PlaceholdersTest, BadFormatsAndArgumentsAreHarmless) {
    // Each comes back unchanged; with one argument, positions 0 and 9 do not exist.
    for (const char* format : {"%", "100% ", "%s %n %x", "%0$@", "%9$@", "%1$", "%.999999f", "%99999999999$@", "%ll"})
        EXPECT_EQ(fillPlaceholders(format, {"a"}), format);
    // The inserted "%@" is not filled again, and the second placeholder has no argument left.
    EXPECT_EQ(fillPlaceholders("%@ and %@", {"%@"}), "%@ and %@");
    EXPECT_EQ(fillPlaceholders("%lld %.2f %@", {"text", "more", 1.5}), "text more 1.5");
}

}  // namespace
}  // namespace orvane
