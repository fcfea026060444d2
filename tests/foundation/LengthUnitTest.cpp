/*
 * Takes one length through conversion, formatting and naming in three units, then checks page
 * points and the number formatter by themselves. The expected texts carry both the digits and the
 * unit, so a change to either shows up here.
 */
#include "Penloom/foundation/LengthUnit.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/foundation/NumberFormatter.h"
#include "Penloom/geometry/Units.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using orvane::Locale;

TEST(LengthUnitTest, ConvertsAndFormatsInEachUnit) {
    struct Case {
        const char* stored;
        const char* name;
        const char* shown;
    };
    // All three rows show the same 63.5 mm: divided by 10 it is 6.35 cm, and divided by 25.4 it is
    // 2.5 in, shown with two digits.
    for (const Case& c :
         {Case{"mm", "Millimetres", "63.5 mm"}, {"cm", "Centimetres", "6.35 cm"}, {"in", "Inches", "2.50 in"}}) {
        const LengthUnit unit = platform::caseNamed<LengthUnit>(c.stored).value();
        const double value = fromMillimeters(63.5, unit);
        EXPECT_EQ(orvane::fillPlaceholders(formatSpecifier(unit), {value}), c.shown);
        EXPECT_THAT(formattedLength(63.5, unit), testing::MatchesRegex(c.shown));  // Any decimal mark.
        EXPECT_DOUBLE_EQ(toMillimeters(value, unit), 63.5);
        EXPECT_EQ(localizedName(unit), c.name);
    }
}

TEST(LengthUnitTest, AnA4SheetHasItsKnownWidthInPoints) {
    // A point is 1/72 inch, so 210 / 25.4 * 72 = 595.2756.
    EXPECT_NEAR(pointsFromMillimeters(210), 595.2756, 1e-4);
    EXPECT_NEAR(millimetersFromPoints(595.2756), 210, 1e-4);
}

TEST(NumberFormatterTest, RoundsHalfToEvenWithoutGrouping) {
    struct Case {
        const char* locale;
        int digits;
        double number;
        const char* text;
    };
    // 297.5 and 296.5 both lie halfway and go to the even neighbours 298 and 296. -0.01 rounds to
    // zero and must lose its minus sign.
    const Case cases[] = {
        {"en_US", 0, 210, "210"},  {"en_US", 0, 297.5, "298"},         {"en_US", 0, 296.5, "296"},
        {"en_US", 2, 0.5, "0.50"}, {"de_DE", 1, -12345.5, "-12345,5"}, {"en_US", 1, -0.01, "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormatter(Locale{c.locale}, c.digits, c.digits).string(c.number), c.text);
}

TEST(NumberFormatterTest, SharesOneFormatterPerDigitCount) {
    // Addresses are compared, not values: a repeated request must return the same object.
    EXPECT_EQ(&NumberFormatter::decimal(1), &NumberFormatter::decimal(1));
    EXPECT_NE(&NumberFormatter::decimal(1), &NumberFormatter::decimal(0));
}

}  // namespace
}  // namespace penloom
