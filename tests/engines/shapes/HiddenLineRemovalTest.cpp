/*
 * Checks hidden-line removal at two levels: the runs that visibleRuns cuts from polylines, and the
 * ray tests that tell whether a solid hides a point. An occluder takes a point and the direction
 * towards the viewer, and returns true when the solid is in the way. The runs are tested with a
 * box and with lambdas whose answers are known beforehand. The ray tests are checked on
 * hand-placed rays, and the torus also against a slow march over random rays.
 */
#include "Penloom/engines/shapes/HiddenLineRemoval.h"
#include "tests/support/PathHelpers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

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

// The margin is twice the 0.01 spacing used for the circle below, so a run through the corner has
// a sample within reach.
bool touches(const Polyline3& run, Vector3 corner) {
    return std::ranges::any_of(run, [&](Vector3 p) { return length(p - corner) < 0.02; });
}

TEST(HiddenLineRemovalTest, ACubeSeenFromACornerLosesTheThreeEdgesAtTheFarCorner) {
    const Vector3 view = normalized({1, 1, 1});
    // The view points from the solid to the viewer, so (1, 1, 1) is the near corner. The three
    // edges there and the six of the outline stay in view. Edges that share a corner remain
    // separate runs, hence nine.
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
    // j includes 128 to close the loop. The last point equals the first only up to rounding: the
    // sine of 2π in doubles is about −2.4e−16, not 0.
    for (int j = 0; j <= 128; ++j)
        circle.push_back({std::cos(j * 2 * std::numbers::pi / 128), std::sin(j * 2 * std::numbers::pi / 128), 0});
    const auto nothingHides = [](Vector3, Vector3) { return false; };
    const auto all = HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{circle}, {0, 0, 1}, 0.01, nothingHides, never());
    ASSERT_THAT(all, SizeIs(1));
    EXPECT_EQ(all[0].front(), all[0].back());

    // Hidden on a stretch away from the first point (y < −0.5): one open run through the first point.
    const auto lowerHidden = [](Vector3 p, Vector3) { return p.y < -0.5; };
    // y is below −0.5 from 210° to 330°. The visible parts on either side of the seam, 330° to
    // 360° and 0° to 210°, must come back as one run from x ≈ 0.866 to x ≈ −0.866; without joining
    // there would be two.
    const auto runs = HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{circle}, {0, 0, 1}, 0.01, lowerHidden, never());
    ASSERT_THAT(runs, SizeIs(1));
    EXPECT_TRUE(touches(runs[0], {1, 0, 0}));
    EXPECT_GT(runs[0].front().x, 0.8);  // Just after the hidden stretch, anticlockwise.
    EXPECT_LT(runs[0].back().x, -0.8);

    // Two equal points: a loop of one sample, drawn twice when visible.
    const Polyline3 dot{{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}};
    EXPECT_THAT(HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{dot}, {0, 0, 1}, 0.01, nothingHides, never()),
                testing::ElementsAre(testing::SizeIs(2)));
    // The dot lies inside the box, so its one sample is hidden and no run is left.
    EXPECT_TRUE(HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{dot}, {0, 0, 1}, 0.01, boxTest, never()).empty());
    // Nothing hides the circle here, so the empty result comes from the token alone.
    EXPECT_TRUE(HiddenLineRemoval::visibleRuns(std::vector<Polyline3>{circle}, {0, 0, 1}, 0.01, nothingHides,
                                               test::cancelledToken())
                    .empty());
}

TEST(HiddenLineRemovalTest, ResamplingKeepsEveryInputPointAndShortSegments) {
    const Polyline3 line{{0, 0, 0}, {0.005, 0, 0}, {0.035, 0, 0}};
    // The first segment, 0.005, is shorter than the spacing and stays whole; the second, 0.03,
    // becomes three steps. Stepping restarts at each input point, which gives x = 0, 0.005, 0.015,
    // 0.025, 0.035.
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
    // In the last case there are no planes to cut the ray off, so a point anywhere counts as
    // hidden.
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
    // The underside of the tube is at z = −0.3, so the ray from z = −2 travels 1.7. The tolerance
    // is a sixteenth of the tube radius, over about the 1024 of ten halvings.
    EXPECT_NEAR(*HiddenLineRemoval::torusHit({1, 0, -2}, up, 1, 0.3), 1.7, 0.3 * 0.0625 / 1000);
    EXPECT_NEAR(*HiddenLineRemoval::cylinderHit({0, 0, -1}, up, 1, 0, 2), 1, 1e-12);
}

/// The torus march that evaluates every sample: a sign change between two neighbours, then bisection.
std::optional<double> torusHitByFullMarch(Vector3 o, Vector3 d, double majorRadius, double minorRadius) {
    // A sphere of this radius encloses the whole torus, so only the stretch of the ray between its
    // two crossings, the roots of at² + bt + c, has to be marched.
    const double bound = majorRadius + minorRadius;
    const double a = dot(d, d);
    const double b = 2 * dot(o, d);
    const double c = dot(o, o) - bound * bound;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return std::nullopt;
    const double far = (std::sqrt(discriminant) - b) / (2 * a);
    if (far < 0.0001)
        return std::nullopt;
    // Starting no earlier than 0.0001 keeps a ray that leaves the surface from finding its own
    // origin again.
    double t = std::max((-b - std::sqrt(discriminant)) / (2 * a), 0.0001);
    if (!(t < far))
        return std::nullopt;
    // Negative inside the tube, zero on its surface, positive outside.
    const auto f = [&](double s) {
        const Vector3 p = o + d * s;
        const double ring = std::hypot(p.x, p.y) - majorRadius;
        return p.z * p.z + ring * ring - minorRadius * minorRadius;
    };
    const double step = minorRadius * 0.0625;
    double low = 0;
    double high = 0;
    for (;;) {
        const double next = std::min(t + step, far);
        // For a ray that starts inside the tube the first change of sign is on the way out, so the
        // march then gives the exit.
        if (f(t) * f(next) <= 0) {
            low = t;
            high = next;
            break;
        }
        t = next;
        if (!(next < far))
            return std::nullopt;
    }
    // The change of sign stays between low and high. For a tube of 0.3 the bracket shrinks from
    // 0.01875 to about 1.8e−5.
    for (int i = 0; i < 10; ++i) {
        const double middle = (low + high) / 2;
        if (f(low) * f(middle) <= 0)
            high = middle;
        else
            low = middle;
    }
    return (low + high) / 2;
}

TEST(HiddenLineRemovalTest, TheTorusHitIsTheFirstPlaceTheRayMeetsTheTubeHoweverThin) {
    // Rays from points of the surface, as the wireframe casts them, from anywhere near the torus, and rays that graze
    // the tube. Where the march above finds a change of sign the hit is no farther (the march may step over a short
    // dip into the tube, never invent one); every hit lies on the surface, or at the start of a ray that starts inside;
    // and some hits are of dips that the march steps over.
    std::mt19937_64 random(58);
    std::uniform_real_distribution<double> unit(-1, 1);
    // Points outside the unit ball are drawn again, or the directions would crowd towards the
    // corners of the cube. Very short vectors are left out too, as normalising them magnifies
    // rounding.
    const auto direction = [&] {
        for (;;) {
            const Vector3 v{unit(random), unit(random), unit(random)};
            if (length(v) > 0.1 && length(v) <= 1)
                return normalized(v);
        }
    };
    int hits = 0;
    int steppedOver = 0;
    for (const double tube : {0.05, 0.18, 0.32, 0.4}) {
        const auto f = [&](Vector3 p) {
            const double ring = std::hypot(p.x, p.y) - 1;
            return p.z * p.z + ring * ring - tube * tube;
        };
        const double bracket = tube * 0.0625 / 1024;  // of the march's ten halvings
        for (int i = 0; i < 20000; ++i) {
            const double around = unit(random) * std::numbers::pi;
            const double across = unit(random) * std::numbers::pi;
            const Vector3 onSurface{(1 + tube * std::cos(across)) * std::cos(around),
                                    (1 + tube * std::cos(across)) * std::sin(around), tube * std::sin(across)};
            const Vector3 anywhere{unit(random) * 2, unit(random) * 2, unit(random)};
            const Vector3 d = direction();
            // Just beside the surface point, moved across the ray, so that the ray brushes the tube.
            const Vector3 grazing = onSurface - d * 3 + normalized(cross(d, onSurface)) * (unit(random) * 1e-6);
            // The grazing ray passes within 1e−6 of the surface point at t = 3. It starts outside
            // the torus, 3 away from a point that is at most 1.4 from the centre.
            for (const Vector3 origin : {onSurface, anywhere, grazing}) {
                SCOPED_TRACE(testing::Message() << tube << " " << origin.x << " " << origin.y << " " << origin.z);
                const auto marched = torusHitByFullMarch(origin, d, 1, tube);
                const auto hit = HiddenLineRemoval::torusHit(origin, d, 1, tube);
                if (marched) {
                    ASSERT_TRUE(hit.has_value());
                    ASSERT_LE(*hit, *marched + bracket);
                }
                if (!hit)
                    continue;
                ++hits;
                ASSERT_GE(*hit, 0.0001);
                const double value = f(origin + d * *hit);
                const bool startsInside = *hit == 0.0001 && value <= 0;  // it meets the tube at once
                if (!startsInside) {
                    // Near the surface f changes by about 2 · tube per unit of distance, so for
                    // the 0.05 tube this allows some 1e−8, far less than the march's bracket of
                    // 3e−6.
                    ASSERT_LT(std::abs(value), 1e-9);
                }
                steppedOver += !marched || *hit < *marched - bracket;
            }
        }
    }
    // Out of 240000 rays (4 tubes · 20000 · 3 origins); a torusHit that rarely found anything
    // would otherwise skip most checks above.
    EXPECT_GT(hits, 40000);
    EXPECT_GT(steppedOver, 0);
}

}  // namespace
}  // namespace penloom
