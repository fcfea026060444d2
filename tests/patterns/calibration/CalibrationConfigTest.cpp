/*
 * Checks that the calibration figure keeps its size in millimetres wherever it is drawn, and that
 * its settings carry no data.
 */
#include "Penloom/engines/calibration/CalibrationEngine.h"
#include "Penloom/patterns/calibration/CalibrationConfig.h"
#include "tests/support/PatternHelpers.h"

namespace penloom {
namespace {

using namespace test;
using platform::AffineTransform;

TEST(CalibrationConfigTest, DrawsTheFigureAtTrueSizeAboutTheCentreOfAnyRectangle) {
    constexpr double r = 18.541019662496847;
    // Coordinates are relative to the centre. Closed outlines repeat their first point at the end,
    // and the corner crosses have 10 mm arms centred 25 mm out on both axes.
    const std::vector<Points> millimeters = {
        {{-30, 0}, {30, 0}},
        {{0, -30}, {0, 30}},
        {{5, 0}, {0, 5}, {-5, 0}, {0, -5}, {5, 0}},
        {{r, 0}, {0, r}, {-r, 0}, {0, -r}, {r, 0}},
        {{-30, -25}, {-20, -25}},
        {{-25, -30}, {-25, -20}},
        {{20, -25}, {30, -25}},
        {{25, -30}, {25, -20}},
        {{-30, 25}, {-20, 25}},
        {{-25, 20}, {-25, 30}},
        {{20, 25}, {30, 25}},
        {{25, 20}, {25, 30}},
    };
    // The second rectangle is far smaller than the 60 mm figure and centred on (-35, 8); the last
    // is empty, so neither size may scale or suppress the drawing.
    for (const platform::Rect rect : {kA4Drawable, platform::Rect{-40, 7, 10, 2}, platform::Rect{}}) {
        // The shift comes first because the centre is in points; then 72 points become 25.4 mm.
        const auto toMillimeters = AffineTransform::translation(-rect.midX(), -rect.midY())
                                       .then(AffineTransform::scaling(25.4 / 72, 25.4 / 72));
        EXPECT_THAT(subpathVertices(draw(CalibrationEngine{}, rect).transformed(toMillimeters)),
                    polylinesNear(millimeters));
    }
}

TEST(CalibrationConfigTest, SettingsAreWrittenEmptyAndReadFromAnything) {
    EXPECT_EQ(CalibrationConfig{}.toJson().dump(), "{}");
    for (const char* text : {"{}", R"({"size": 3})", "7", R"("text")"})
        EXPECT_NO_THROW((void)platform::decodeJson<CalibrationConfig>(text)) << text;
}

}  // namespace
}  // namespace penloom
