/*
 * Compares the vortex drawing with a second implementation of its walk, kept in reference(), and
 * checks the config around it. The walk takes ever shorter edges while turning at each corner, and
 * can be followed by a second walk growing out from the origin. Further tests cover the limits on
 * twist and edge count, inputs that draw nothing, JSON rounding, the visibility of the petals row
 * and the order of random draws. Most configs come from vortex(), whose defaults switch the
 * optional turns off.
 */
#include "Penloom/engines/PathFitting.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/curves/VortexEngine.h"
#include "Penloom/patterns/curves/VortexConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::JsonValue;
using std::numbers::pi;
constexpr platform::Rect kVortexArea{0, 0, 300, 200};

// Petals stay at 3 because they only matter together with sway; a test that needs another count
// sets it afterwards.
VortexConfig vortex(std::int64_t sides, double twist, double curve = 0, double sway = 0, double pinwheel = 0,
                    bool doubleReturn = false, std::int64_t seed = 4) {
    VortexConfig config;
    config.sides = sides;
    config.twistDegrees = twist;
    config.curve = curve;
    config.swayDegrees = sway;
    config.petals = 3;
    config.pinwheelDegrees = pinwheel;
    config.doubleReturn = doubleReturn;
    config.seed = seed;
    return config;
}

/// The walk in, then out when asked, written out from the rules; fitted to the area.
platform::Path reference(const VortexConfig& v) {
    // The starting heading must be drawn before the phase of the sway. Swapping the two draws
    // would change the picture for each seed.
    SeededGenerator generator(v.seed);
    const double h0 = generator.nextDouble(0, 2 * pi);
    const double psi = generator.nextDouble(0, 2 * pi);
    // The floor of 0.2 degrees keeps the edges shrinking. At that twist they fall below 0.002
    // after about 1778 edges, well under the cap of 8000.
    const double tw = std::max(v.twistDegrees, 0.2);
    // The turn of a regular polygon plus the twist. With 5 sides and a twist of 2 it is 72 + 2 =
    // 74 degrees, and each edge is 1 − sin 2° ≈ 0.965 of the one before.
    const double e = 360.0 / double(v.sides) + tw;
    const double q = 1 - std::sin(tw * pi / 180);
    const int u = v.curve != 0 ? 18 : 1;
    std::vector<platform::Point> points{{0, 0}};
    // Adds one edge and leaves the heading ready for the next, since h is passed by reference. The
    // curve share of the turn is spread over the sub-steps and the rest is made at the corner, so
    // the edge turns by the full amount whatever the curve. Pinwheel alternates its sign between
    // even and odd edges.
    const auto edge = [&](int i, double length, double& h) {
        const double turn = e + v.swayDegrees * std::sin(psi + e * i * pi / 180 * double(v.petals)) +
                            (i % 2 == 0 ? v.pinwheelDegrees : -v.pinwheelDegrees);
        for (int k = 0; k < u; ++k) {
            points.push_back(points.back() + platform::Point{length / u * std::cos(h), length / u * std::sin(h)});
            h -= v.curve * turn / u * pi / 180;
        }
        h -= (1 - v.curve) * turn * pi / 180;
    };
    double h = h0;
    double length = 1;
    for (int i = 0; i < 8000 && length > 0.002; ++i, length *= q)
        edge(i, length, h);
    if (v.doubleReturn) {
        points.push_back({0, 0});
        // The way out starts half a polygon turn away from the first heading and runs the lengths
        // in reverse, from 0.002 up towards 1.
        h = h0 + pi / double(v.sides);
        length = 0.002;
        for (int i = 0; i < 8000 && length < 1; ++i, length /= q)
            edge(i, length, h);
    }
    platform::Path path;
    for (const platform::Point p : points)
        path.extendTo(p);
    return fitPath(path, kVortexArea);
}

TEST(VortexTest, WalksFollowTheTurningRules) {
    // Covers the plain walk, then curve, sway and pinwheel each in use, then the return, and
    // finally several of them combined.
    const VortexConfig cases[] = {
        vortex(5, 2),
        vortex(4, 1, 0.6),
        vortex(3, 1.5, 0, 6),
        vortex(8, 2.5, -0.5, 0, 12),
        vortex(5, 1.2, 0, 0, 0, true),
        vortex(7, 4, 1, 8, 0, true, 512),
    };
    for (const VortexConfig& config : cases) {
        SCOPED_TRACE(config.toJson().dump());
        const platform::Path expected = reference(config);
        const platform::Path path = test::draw(config, kVortexArea);
        // Must stop the test on a mismatch, as a different number of points already means a
        // different number of edges.
        ASSERT_EQ(path.points().size(), expected.points().size());
        EXPECT_THAT(test::subpathVertices(path), test::polylinesNear(test::subpathVertices(expected), 1e-6));
    }
}

TEST(VortexTest, EdgesAreStraightOrCurvedAndTheReturnStartsAtTheOrigin) {
    const auto inward = test::draw(vortex(5, 2), kVortexArea).points().size();
    const auto curved = test::draw(vortex(5, 2, 1), kVortexArea).points().size();
    // Both counts include the starting point, so it is taken off first. A twist of 2 gives 175
    // edges: 176 points when straight, 18 × 175 + 1 = 3151 when curved.
    EXPECT_EQ(curved - 1, 18 * (inward - 1));
    const platform::Path both = test::draw(vortex(5, 2, 0, 0, 0, true), kVortexArea);
    ASSERT_GT(both.points().size(), inward);
    // The inward walk fills indices 0 to inward − 1, so the next point is the jump back to the
    // origin.
    EXPECT_THAT(both.points()[inward], test::pointNear(both.points()[0], 1e-9));
}

TEST(VortexTest, TwistIsAtLeastAFifthOfADegreeAndAQuarterTurnStopsAfterOneEdge) {
    EXPECT_EQ(test::pathDigest(test::draw(vortex(6, 0))), test::pathDigest(test::draw(vortex(6, 0.2))));
    // sin 90° is 1, so the second edge would have length 0 and the walk ends with the two points
    // of its first edge.
    EXPECT_EQ(test::draw(vortex(6, 90)).points().size(), 2u);
}

TEST(VortexTest, TwistsThatWouldGrowTheEdgesStayBounded) {
    // 1 − sin 270° = 2: each edge twice as long as the one before; it stops before the edges outgrow the first.
    for (const double twist : {180.0, 270.0, 300.0, 1e300}) {
        SCOPED_TRACE(twist);
        for (const bool doubleReturn : {false, true}) {
            const platform::Path path = test::draw(vortex(5, twist, 0.3, 0, 0, doubleReturn), kVortexArea);
            EXPECT_TRUE(test::isFinite(path));
            // Two walks of at most kMaxEdges edges, each edge split into sub-steps because the
            // curve is 0.3, plus one starting point for each walk.
            EXPECT_LE(path.points().size(), 2u * VortexEngine::kMaxEdges * VortexEngine::kCurveSubSteps + 2);
        }
    }
}

TEST(VortexTest, DegenerateOrCancelledDrawsNothing) {
    for (const std::int64_t sides : {2, 0, -7})
        EXPECT_TRUE(test::draw(vortex(sides, 2)).isEmpty());
    EXPECT_TRUE(test::draw(vortex(5, 2), {0, 0, 100, 0}).isEmpty());
    EXPECT_TRUE(test::draw(vortex(5, test::kNaN)).isEmpty());
    EXPECT_TRUE(vortex(5, 2).makeEngine()->generatePath(kVortexArea, test::cancelledToken()).isEmpty());
}

TEST(VortexTest, CodingRoundsAndRequiresEveryKey) {
    // Chosen so that each fraction ends in a half of its last written place: the degrees keep one
    // decimal and the curve two, with halves going away from zero. The next config already fits
    // those places, so it can be compared for equality after reloading.
    VortexConfig config = vortex(6, 2.25, -0.125, 3.05, 7.75, true, -9);
    config.petals = 4;
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "design", "sides": 6, "twistDegrees": 2.3,
        "curve": -0.13, "swayDegrees": 3.1, "petals": 4, "pinwheelDegrees": 7.8, "doubleReturn": true,
        "seed": -9})"));
    const VortexConfig exact = vortex(6, 2.5, -0.25, 3, 7.5, true, 12);
    EXPECT_EQ(test::reloaded(exact), exact);
    for (const char* key : {"parameterMode", "sides", "twistDegrees", "curve", "swayDegrees", "petals",
                            "pinwheelDegrees", "doubleReturn", "seed"}) {
        JsonValue json = exact.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<VortexConfig>(json)) << key;
    }
}

TEST(VortexTest, PetalsShowWithSwayAndModesShareEverything) {
    VortexConfig config = vortex(5, 2);
    // Holds the descriptors only; visibility is asked of the config passed in, so the same row can
    // be checked before and after the sway changes.
    const auto rows = config.schema().designDescriptors;
    const auto petals = std::ranges::find(rows, std::string("petals"), &ParameterDescriptor::id);
    ASSERT_NE(petals, rows.end());
    EXPECT_FALSE(petals->isVisible(config));
    config.swayDegrees = 0.1;
    EXPECT_TRUE(petals->isVisible(config));
    EXPECT_EQ(config.schema().formulaDescriptors.size(), rows.size());
    EXPECT_FALSE(config.schema().showsModeSwitcher);
    VortexConfig formula = config;
    formula.parameterMode = ParameterMode::formula;
    EXPECT_EQ(test::pathDigest(test::draw(formula)), test::pathDigest(test::draw(config)));
}

TEST(VortexTest, RandomisingTossesACoinForEachOptionalTurn) {
    VortexConfig config;
    // Coins: an all-ones word has bit 17 set (the option is drawn), a share of 0 has it clear.
    auto random = test::ScriptedRandomSource::at({0, 1, 1, 1, 0, 0, 1, 1, 0, 1});
    // An option left out uses only its coin: sway takes a single 0, while curve and pinwheel take
    // a coin and a value. The 0 before the seed makes doubleReturn true, the opposite of its
    // meaning for the optional turns.
    config.randomize(random);
    EXPECT_EQ(config.sides, 3);
    EXPECT_EQ(config.twistDegrees, 4);
    EXPECT_EQ(config.curve, 0.9);
    EXPECT_EQ(config.swayDegrees, 0);
    EXPECT_EQ(config.petals, 3);
    EXPECT_EQ(config.pinwheelDegrees, 20);
    EXPECT_TRUE(config.doubleReturn);
    EXPECT_EQ(config.seed, 999'999);
    EXPECT_EQ(config.parameterMode, ParameterMode::design);
}

}  // namespace
}  // namespace penloom
