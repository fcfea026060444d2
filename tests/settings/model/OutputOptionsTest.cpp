/*
 * Checks the defaults offered before anything is set, the limits on stroke width and font height,
 * and the stroke reset. OutputOptions limits a value before AppSettings stores it, so the results
 * are read back from AppSettings.
 */
#include "Penloom/settings/model/OutputOptions.h"

#include "Penloom/foundation/AppSettings.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace penloom {
namespace {

TEST(OutputOptionsTest, WithoutSettingsEverythingIsOffered) {
    EXPECT_TRUE(OutputOptions::isDoneEnabled());
    EXPECT_EQ(OutputOptions::paperCatalog().defaultEntry()->name, "A4");
    EXPECT_EQ(OutputOptions::fontCatalog().enabledEntries().size(), 22u);
    EXPECT_EQ(platform::caseName(OutputOptions::Segment::font), "font");
}

TEST(OutputOptionsTest, StrokeAndHeightStayInTheirRanges) {
    struct Case {
        double given, width, height;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Widths are held to 0.01 to 3 and heights to 1 to 200. The order of the rows matters: NaN is
    // ignored, so the last row expects the 2.5 stored by the row before it.
    const Case cases[] = {{0.0, 0.01, 1.0}, {500, 3.0, 200.0}, {-1, 0.01, 1.0}, {2.5, 2.5, 2.5}, {nan, 2.5, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        OutputOptions::setDefaultStrokeWidthMM(c.given);
        OutputOptions::setDefaultFontHeightMM(c.given);
        EXPECT_EQ(AppSettings::defaultStrokeWidthMM(), c.width);
        EXPECT_EQ(AppSettings::defaultFontHeightMM(), c.height);
    }
}

TEST(OutputOptionsTest, StrokeResetStoresItsDefaults) {
    AppSettings::setDefaultStrokeWidthMM(2);
    AppSettings::setDefaultStrokeColor("#FF0000FF");
    int notified = 0;
    const auto connection = AppSettings::appSettingsDidChange().connect([&] { ++notified; });
    OutputOptions::resetStrokeDefaults();
    EXPECT_EQ(AppSettings::defaultStrokeWidthMM(), 0.5);
    EXPECT_EQ(AppSettings::defaultStrokeColor(), "#1A1A1AFF");
    // One notification for the width and one for the colour.
    EXPECT_EQ(notified, 2);
}

}  // namespace
}  // namespace penloom
