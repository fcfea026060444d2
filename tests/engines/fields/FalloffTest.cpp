/*
 * Checks falloffWeight at single points of one area, for uniform, radial and linear falloff,
 * including equal or reversed radii and a band of no width.
 */
#include "Penloom/engines/fields/Falloff.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(FalloffTest, WeightsEaseFromOneToZero) {
    // Centred on (50, 50); half the shorter side is 30 and the diagonal 100.
    constexpr platform::Rect kArea{10, 20, 80, 60};
    // Radii are shares of 30. With 0.2 and 1 the weight falls between 6 and 30, so distance 12 is
    // t = 0.25 and gives 1 - (3t² - 2t³) = 0.84375.
    const auto radial = [](double inner, double outer) {
        return FalloffSettings{
            .falloff = FalloffType::radial, .falloffInnerRadius = inner, .falloffOuterRadius = outer};
    };
    // The band is a share of the diagonal, centred on the area: at 90 degrees, 0.4 spans y from 30
    // to 70. For y = 60, t = 0.75 leaves 0.15625, whatever x is.
    const auto linear = [](double angle, double band) {
        return FalloffSettings{.falloff = FalloffType::linear, .falloffAngle = angle, .falloffBand = band};
    };
    struct Case {
        const char* name;
        FalloffSettings settings;
        platform::Point point;
        double weight;
    };
    const Case cases[] = {
        {"uniform", {}, {-500, 0}, 1},
        {"inside the inner radius", radial(0.2, 1), {55, 50}, 1},
        {"a quarter of the way out", radial(0.2, 1), {50, 62}, 0.84375},
        {"beyond the outer radius", radial(0.2, 1), {81, 50}, 0},
        {"on equal radii", radial(0.5, 0.5), {65, 50}, 1},
        {"beyond reversed radii", radial(0.5, 0.1), {66, 50}, 0},
        {"behind the band", linear(90, 0.4), {0, 29}, 1},
        {"three quarters across the band", linear(90, 0.4), {0, 60}, 0.15625},
        {"beyond the band", linear(90, 0.4), {0, 71}, 0},
        {"on a hard edge", linear(0, 0), {50, 0}, 1},
        {"past a hard edge", linear(0, 0), {50.001, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(falloffWeight(c.settings, c.point, kArea), c.weight, 1e-12) << c.name;
}

}  // namespace
}  // namespace penloom
