/*
 * Checks the wireframe engine from its settings to the finished path, and the model lines it makes
 * on the way. Each test takes a fresh engine from engineFor, sets public fields on it and either
 * draws it or asks modelPolylines for the lines in space. The angles set as fields are in degrees,
 * while modelPolylines takes radians. Line counts are compared where the geometry fixes them, and
 * exact equality is asked where two ways must give the same result.
 */
#include "Penloom/engines/shapes/WireframeEngine.h"
#include "Penloom/engines/shapes/WireframeSolids.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"

#include <gmock/gmock.h>

#include <numbers>

namespace penloom {
namespace {

using testing::SizeIs;

constexpr platform::Rect kWireframeArea{0, 0, 400, 300};

WireframeEngine engineFor(WireframeForm form) {
    WireframeParameters parameters;
    parameters.form = form;
    return WireframeEngine(parameters);
}

TEST(WireframeEngineTest, EverySolidDrawsInEveryProjectionWithAndWithoutHiddenLines) {
    for (const WireframeForm form : platform::allCases<WireframeForm>()) {
        for (const WireframeProjection projection : platform::allCases<WireframeProjection>()) {
            for (const bool removeHiddenLines : {false, true}) {
                SCOPED_TRACE(testing::Message() << platform::caseName(form) << " " << platform::caseName(projection)
                                                << " " << removeHiddenLines);
                WireframeEngine engine = engineFor(form);
                engine.projection = projection;
                engine.removeHiddenLines = removeHiddenLines;
                const platform::Path path = test::draw(engine, kWireframeArea);
                // Stops this test at an empty path, whose bounding box would tell nothing about
                // centring or scale.
                ASSERT_FALSE(path.isEmpty());
                EXPECT_TRUE(test::isFinite(path));
                // Centred and scaled to 0.92 of the largest size that fits.
                const platform::Rect box = path.boundingBox();
                EXPECT_NEAR(box.center().x, 200, 1e-9);
                EXPECT_NEAR(box.center().y, 150, 1e-9);
                // Only the side that limits the scale reaches the fraction, hence the larger
                // ratio. A square drawing is limited by the height: 276 of 300 is 0.92, while 276
                // of 400 is only 0.69.
                EXPECT_NEAR(std::max(box.width / 400, box.height / 300), WireframeEngine::kFitFraction, 1e-9);
            }
        }
    }
}

TEST(WireframeEngineTest, TheIsometricViewIgnoresTheAngles) {
    for (const bool removeHiddenLines : {false, true}) {
        WireframeEngine engine = engineFor(WireframeForm::prism);
        engine.projection = WireframeProjection::isometric;
        engine.removeHiddenLines = removeHiddenLines;
        // Drawn before the loop touches the angles, so each later path is held against the one for
        // the default angles.
        const platform::Path reference = test::draw(engine, kWireframeArea);
        for (const auto& [azimuth, elevation] : {std::pair{0.0, 0.0}, {-120.0, 45.0}, {179.0, -179.0}}) {
            engine.azimuthDegrees = azimuth;
            engine.elevationDegrees = elevation;
            EXPECT_EQ(test::draw(engine, kWireframeArea), reference) << azimuth << " " << elevation;
        }
    }
}

TEST(WireframeEngineTest, TheModelIsTheSolidSeenFromTheEnginesView) {
    WireframeEngine engine = engineFor(WireframeForm::cube);
    const auto never = platform::CancellationToken::never();
    // Without hidden-line removal, the builder's lines as they are.
    engine.removeHiddenLines = false;
    EXPECT_EQ(engine.modelPolylines(0.3, 0.2, never), WireframeSolids::cube(0, 1, std::nullopt, never));
    // With it, a cube seen from a corner: azimuth −45° at the isometric elevation.
    engine.removeHiddenLines = true;
    // Of the 12 edges, the three that meet in the corner farthest from the viewer are hidden,
    // which leaves 9.
    EXPECT_THAT(engine.modelPolylines(-std::numbers::pi / 4, std::atan(1 / std::sqrt(2.0)), never), SizeIs(9));
    // The cone gains its two outline generators only when hidden lines are removed.
    engine.form = WireframeForm::cone;
    engine.coneSubdivisions = 0;
    engine.coneMeridians = 5;
    engine.removeHiddenLines = false;
    // The base circle and one generator for each of the 5 meridians; without subdivisions there
    // are no circles in between.
    EXPECT_THAT(engine.modelPolylines(0.4, 0.5, never), SizeIs(1 + 5));
}

TEST(WireframeEngineTest, CountsFromADocumentAreBounded) {
    WireframeEngine engine = engineFor(WireframeForm::sphere);
    engine.removeHiddenLines = false;
    engine.sphereLatitudes = 1'000'000'000'000;
    engine.sphereLongitudes = std::numeric_limits<std::int64_t>::max();
    // Latitudes and longitudes are bounded separately, so the total is twice the cap. The second
    // count is the largest std::int64_t, so adding to it before bounding it would overflow.
    EXPECT_THAT(engine.modelPolylines(0, 0, platform::CancellationToken::never()),
                SizeIs(2 * WireframeSolids::kMaxCount));
    // The values themselves are kept.
    EXPECT_EQ(engine.sphereLatitudes, 1'000'000'000'000);
}

TEST(WireframeEngineTest, CancelledOrViewlessDrawingsAreEmpty) {
    EXPECT_TRUE(engineFor(WireframeForm::torus).generatePath(kWireframeArea, test::cancelledToken()).isEmpty());
    WireframeEngine engine = engineFor(WireframeForm::cube);
    engine.azimuthDegrees = 1e308;  // no angle in radians
    EXPECT_TRUE(test::draw(engine, kWireframeArea).isEmpty());
}

TEST(WireframeEngineTest, TheSameValuesDrawTheSame) {
    WireframeEngine engine = engineFor(WireframeForm::torus);
    engine.azimuthDegrees = 33;
    engine.elevationDegrees = -47;
    EXPECT_EQ(test::draw(engine, kWireframeArea), test::draw(WireframeEngine(engine), kWireframeArea));
}

}  // namespace
}  // namespace penloom
