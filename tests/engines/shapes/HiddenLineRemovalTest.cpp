#include "Penloom/engines/shapes/HiddenLineRemoval.h"
#include "tests/support/PathHelpers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using testing::SizeIs;

const platform::CancellationToken& never() {
    return platform::CancellationToken::never();
}

/// The twelve edges of the cube −1…1, in the wireframe's order.
std::vector<Polyline3> cubeEdges() {
    return {{{1, 1, 1}, {1, -1, 1}},    {{1, -1, 1}, {-1, -1, 1}},   {{-1, -1, 1}, {-1, 1, 1}},
            {{-1, 1, 1}, {1, 1, 1}},    {{1, 1, -1}, {1, -1, -1}},   {{1, -1, -1}, {-1, -1, -1}},
            {{-1, -1, -1}, {-1, 1, -1}}, {{-1, 1, -1}, {1, 1, -1}},   {{1, 1, 1}, {1, 1, -1}},
            {{1, -1, 1}, {1, -1, -1}},  {{-1, 1, -1}, {-1, 1, 1}},   {{-1, -1, -1}, {-1, -1, 1}}};
}

bool boxTest(Vector3 origin, Vector3 direction) {
    return HiddenLineRemoval::boxOccludes(origin, direction, {1, 1, 1});
}

bool touches(const Polyline3& run, Vector3 corner) {
    return std::ranges::any_of(run, [&](Vector3 p) { return length(p - corner) < 0.02; });
}

TEST(HiddenLineRemovalTest, ACubeSeenFromACornerLosesTheThreeEdgesAtTheFarCorner) {
    const Vector3 view = normalized({1, 1, 1});
    const auto runs = HiddenLineRemoval::visibleRuns(cubeEdges(), view, HiddenLineRemoval::kSampleSpacing, boxTest,
                                                     never());
    // Nine edges stay whole; the three that meet at (−1, −1, −1) are hidden all along, their ends included.
    EXPECT_THAT(runs, SizeIs(9));
    for (const Polyline3& run : runs) {
        EXPECT_FALSE(touches(run, {-1, -1, -1}));
        EXPECT_NEAR(polylineLength3(run), 2, 0.011);
    }
}

TEST(HiddenLineRemovalTest, ClosedLoopsStayClosedOrOpenAcrossTheirSeam) {
    Polyline3 circle;
    for (int j = 0; j <= 128; ++j)
        circle.push_back({std::cos(j * 2 * std::numbers::pi / 128), std::sin(j * 2 * std::numbers::pi / 128), 0});
    const auto nothingHides = [](Vector3, Vector3) { return false; };
    const auto all = HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{circle}, {0, 0, 1}, 0.01, nothingHides, never());
    ASSERT_THAT(all, SizeIs(1));
    EXPECT_EQ(all[0].front(), all[0].back());

    // Hidden on a stretch away from the first point (y < −0.5): one open run through the first point.
    const auto lowerHidden = [](Vector3 p, Vector3) { return p.y < -0.5; };
    const auto runs = HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{circle}, {0, 0, 1}, 0.01, lowerHidden, never());
    ASSERT_THAT(runs, SizeIs(1));
    EXPECT_TRUE(touches(runs[0], {1, 0, 0}));
    EXPECT_GT(runs[0].front().x, 0.8);  // Just after the hidden stretch, anticlockwise.
    EXPECT_LT(runs[0].back().x, -0.8);

    // Two equal points: a loop of one sample, drawn twice when visible.
    const Polyline3 dot{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}};
    EXPECT_THAT(HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{dot}, {0, 0, 1}, 0.01, nothingHides, never()),
                testing::ElementsAre(testing::SizeIs(2)));
    EXPECT_TRUE(HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{dot}, {0, 0, 1}, 0.01, boxTest, never()).empty());
    EXPECT_TRUE(HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{circle}, {0, 0, 1}, 0.01, nothingHides,
                                               test::cancelledToken())
                    .empty());
}

TEST(HiddenLineRemovalTest, ResamplingKeepsEveryInputPointAndShortSegments) {
    const Polyline3 line{{0, 0, 0}, {0.005, 0, 0}, {0.035, 0, 0}};
    const Polyline3 resampled = HiddenLineRemoval::resample(line, 0.01);
    ASSERT_THAT(resampled, SizeIs(5));
    EXPECT_EQ(resampled[1], line[1]);
    EXPECT_NEAR(resampled[2].x, 0.015, 1e-15);
    EXPECT_EQ(resampled.back(), line.back());
}

TEST(HiddenLineRemovalTest, AnalyticSolidsHideWhatLiesBehindThem) {
    const Vector3 up{0, 0, 1};
    struct Case {
        const char* name;
        bool hidden;
        bool expected;
    };
    const auto cylinderHides = [](Vector3 o, Vector3 d) {
        return HiddenLineRemoval::cylinderHit(o, d, 1, 0, 2).has_value();
    };
    const auto torusHides = [](Vector3 o, Vector3 d) {
        return HiddenLineRemoval::torusHit(o, d, 1, 0.3).has_value();
    };
    const auto prism = ConvexPolyhedronShape::prism(6, 1, 2);
    const auto pyramid = ConvexPolyhedronShape::pyramid(4, 1, 1);
    const Case cases[] = {
        {"sphere, below", HiddenLineRemoval::sphereOccludes({0, 0, -2}, up, 1), true},
        {"sphere, near side", HiddenLineRemoval::sphereOccludes({0, 0, 1.001}, up, 1), false},
        {"sphere, beside", HiddenLineRemoval::sphereOccludes({2, 0, -2}, up, 1), false},
        {"cone, below its base", HiddenLineRemoval::coneOccludes({0.2, 0, -1}, up, 1, 1), true},
        {"cone, sideways through it", HiddenLineRemoval::coneOccludes({-2, 0, 0.2}, {1, 0, 0}, 1, 1), true},
        {"cone, above its apex", HiddenLineRemoval::coneOccludes({0, 0, 1.5}, up, 1, 1), false},
        {"cylinder, below", cylinderHides({0, 0, -1}, up), true},
        {"cylinder, sideways", cylinderHides({-3, 0, 1}, {1, 0, 0}), true},
        {"cylinder, above", cylinderHides({0, 0, 3}, up), false},
        {"torus, through the tube", torusHides({1, 0, -2}, up), true},
        {"torus, through the hole", torusHides({0, 0, -2}, up), false},
        {"prism, below", prism.occludes({0, 0, -1}, up), true},
        {"prism, parallel to a face and outside", prism.occludes({0, 0, 3}, {1, 0, 0}), false},
        {"pyramid, below", pyramid.occludes({0.1, 0.1, -1}, up), true},
        {"pyramid, beside", pyramid.occludes({2, 0, -1}, up), false},
        {"no planes", ConvexPolyhedronShape{}.occludes({5, 5, 5}, up), true},
    };
    for (const auto& [name, hidden, expected] : cases)
        EXPECT_EQ(hidden, expected) << name;
    EXPECT_NEAR(*HiddenLineRemoval::torusHit({1, 0, -2}, up, 1, 0.3), 1.7, 0.3 * 0.0625 / 1000);
    EXPECT_NEAR(*HiddenLineRemoval::cylinderHit({0, 0, -1}, up, 1, 0, 2), 1, 1e-12);
}

}  // namespace
}  // namespace penloom
