#include "Penloom/engines/shapes/WireframeCamera.h"

#include <gtest/gtest.h>

#include <utility>

namespace penloom {
namespace {

TEST(WireframeCameraTest, ProjectsAlongTheViewDirection) {
    for (const auto& [azimuth, elevation] : {std::pair{0.0, 0.0}, {0.7, -0.3}, {-2.5, 1.2}}) {
        const WireframeCamera camera{azimuth, elevation};
        const Vector3 view = camera.viewDirection();
        EXPECT_NEAR(length(view), 1, 1e-12);
        // The view direction is the depth axis: it projects onto the origin.
        const platform::Point origin = camera.project(view * 3);
        EXPECT_NEAR(origin.x, 0, 1e-12);
        EXPECT_NEAR(origin.y, 0, 1e-12);
    }
    // Straight on from +z: x to the right, y up the page.
    const WireframeCamera front{0, 0};
    EXPECT_EQ(front.project({2, 3, 5}), (platform::Point{2, -3}));
    // The isometric view shows the three axes equally long.
    const WireframeCamera isometric = WireframeCamera::isometric();
    EXPECT_NEAR(WireframeCamera::isometricElevation(), 0.6154797086703873, 1e-15);
    const double xLength = length(isometric.project({1, 0, 0}));
    EXPECT_NEAR(length(isometric.project({0, 1, 0})), xLength, 1e-12);
    EXPECT_NEAR(length(isometric.project({0, 0, 1})), xLength, 1e-12);
}

}  // namespace
}  // namespace penloom
