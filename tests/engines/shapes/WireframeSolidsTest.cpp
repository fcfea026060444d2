/*
 * Checks the line models of the solids: how many lines each builder gives, where chosen points lie
 * and which lines remain when hidden ones are removed. Called with std::nullopt, a builder returns
 * its full set of lines in a fixed order, which the tests rely on when they index into it. Called
 * with a view, a direction that points towards the viewer, it returns the visible runs only.
 */
#include "Penloom/engines/shapes/WireframeCamera.h"
#include "Penloom/engines/shapes/WireframeSolids.h"
#include "platform/graphics/Angle.h"
#include "tests/support/PathHelpers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace penloom {
namespace {

using testing::SizeIs;

using platform::kPi;

const platform::CancellationToken& neverCancelled() {
    return platform::CancellationToken::never();
}

// Compares the vertices of the line only, not the stretches between them, so a point in the middle
// of a long segment is not found.
bool passesThrough(const Polyline3& line, Vector3 point) {
    return std::ranges::any_of(line, [&](Vector3 p) { return length(p - point) < 0.02; });
}

void expectPointNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

TEST(WireframeSolidsTest, ThePolyhedraAreClosedOutwardFacingSolids) {
    struct Case {
        PolyhedronShape shape;
        std::size_t vertices, edges, faces, faceSize;
    };
    const Case cases[] = {{PolyhedronShape::octahedron, 6, 12, 8, 3},
                          {PolyhedronShape::dodecahedron, 20, 30, 12, 5},
                          {PolyhedronShape::icosahedron, 12, 30, 20, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        const PolyhedronData& data = WireframeSolids::polyhedronData(c.shape);
        // Each directed edge once: every edge belongs to two faces that run along it in opposite directions.
        std::map<std::pair<int, int>, int> directed;
        for (const std::vector<int>& face : data.faces) {
            ASSERT_THAT(face, SizeIs(c.faceSize));
            for (std::size_t p = 0; p < face.size(); ++p)
                ++directed[{face[p], face[(p + 1) % face.size()]}];
        }
        for (const auto& [edge, count] : directed) {
            EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
            EXPECT_TRUE(directed.contains({edge.second, edge.first})) << edge.first << "-" << edge.second;
        }
        const std::size_t edges = directed.size() / 2;
        EXPECT_EQ(data.vertices.size(), c.vertices);
        EXPECT_EQ(edges, c.edges);
        EXPECT_EQ(data.faces.size(), c.faces);
        // Euler's formula for a closed surface without holes, V − E + F = 2: for the dodecahedron
        // 20 − 30 + 12.
        EXPECT_EQ(static_cast<long>(data.vertices.size()) - static_cast<long>(edges) +
                      static_cast<long>(data.faces.size()),
                  2);
        // Counter-clockwise seen from outside: every vertex lies inside each face's plane, the centre well inside.
        const ConvexPolyhedronShape solid = ConvexPolyhedronShape::fromFaces(data.vertices, data.faces);
        for (const ConvexPolyhedronShape::Plane& plane : solid.planes) {
            EXPECT_GT(plane.offset, 0.5);
            for (const Vector3 vertex : data.vertices)
                EXPECT_LE(dot(plane.normal, vertex), plane.offset + 1e-9);
        }
        EXPECT_THAT(WireframeSolids::polyhedron(c.shape, std::nullopt, neverCancelled()), SizeIs(c.edges));
    }
}

TEST(WireframeSolidsTest, ACubeSeenFromACornerHidesTheThreeEdgesOfTheFarCorner) {
    // Azimuth −45° at the isometric elevation looks along (1, 1, 1).
    const Vector3 view = WireframeCamera{-kPi / 4, WireframeCamera::isometricElevation()}.viewDirection();
    expectPointNear(view, normalized({1, 1, 1}));
    const auto runs = WireframeSolids::cube(0, 1, view, neverCancelled());
    ASSERT_THAT(runs, SizeIs(9));
    // The far corner lies opposite the view direction. The edges that meet there are hidden over
    // their whole length, so 12 − 3 = 9 runs are left.
    for (const Polyline3& run : runs)
        EXPECT_FALSE(passesThrough(run, {-1, -1, -1}));
    EXPECT_THAT(WireframeSolids::cube(0, 1, std::nullopt, neverCancelled()), SizeIs(12));
}

TEST(WireframeSolidsTest, CountsAreRaisedToTheirLeastAndBoundedAbove) {
    const auto none = std::nullopt;
    constexpr std::int64_t kHuge = 1'000'000'000'000;
    constexpr std::size_t kCap = WireframeSolids::kMaxCount;
    struct Case {
        const char* name;
        std::vector<Polyline3> model;
        std::size_t lines;
    };
    // Each sum follows the parts of the model. A cube has 12 edges and one loop per axis for each
    // subdivision, 3 × 3 = 9; a cone has its base, its meridians and its subdivision circles; a
    // cylinder or prism has a second rim. Too small counts rise to one latitude, two longitudes
    // and three sides or meridians, while subdivisions may be 0.
    const Case cases[] = {
        {"cube without subdivisions", WireframeSolids::cube(0, 1, none, neverCancelled()), 12},
        {"cube of negative subdivisions", WireframeSolids::cube(-5, 1, none, neverCancelled()), 12},
        {"cube of 3 subdivisions", WireframeSolids::cube(3, 1, none, neverCancelled()), 12 + 9},
        {"cube of huge subdivisions", WireframeSolids::cube(kHuge, 1, none, neverCancelled()), 12 + 3 * kCap},
        {"sphere of no latitudes and one longitude", WireframeSolids::sphere(0, 1, none, neverCancelled()), 1 + 2},
        {"sphere of huge counts", WireframeSolids::sphere(kHuge, kHuge, none, neverCancelled()), 2 * kCap},
        {"torus of too few", WireframeSolids::torus(2, -1, 0.3, none, neverCancelled()), 3 + 3},
        {"torus of huge counts", WireframeSolids::torus(kHuge, kHuge, 0.3, none, neverCancelled()), 2 * kCap},
        {"pyramid of two sides", WireframeSolids::pyramid(2, 1, 0, none, neverCancelled()), 1 + 3},
        {"pyramid subdivided", WireframeSolids::pyramid(5, 1, kHuge, none, neverCancelled()), 1 + 5 + kCap},
        {"cone of one meridian", WireframeSolids::cone(1, 1, 0, none, neverCancelled()), 1 + 3},
        {"cone subdivided", WireframeSolids::cone(kHuge, 1, 2, none, neverCancelled()), 1 + kCap + 2},
        {"cylinder of no meridians", WireframeSolids::cylinder(0, 1, 0, none, neverCancelled()), 2 + 3},
        {"cylinder subdivided", WireframeSolids::cylinder(4, 1, 3, none, neverCancelled()), 2 + 4 + 3},
        {"prism of negative sides", WireframeSolids::prism(-4, 1, 0, none, neverCancelled()), 2 + 3},
        {"prism subdivided", WireframeSolids::prism(6, 1, 2, none, neverCancelled()), 2 + 6 + 2},
    };
    for (const Case& c : cases)
        EXPECT_THAT(c.model, SizeIs(c.lines)) << c.name;
}

TEST(WireframeSolidsTest, PointsLieWhereTheSolidsPutThem) {
    const auto none = std::nullopt;
    // Cube aspects are held to 0.05…4 as half depths.
    EXPECT_EQ(WireframeSolids::cube(0, 0, none, neverCancelled())[0][0], (Vector3{1, 1, 0.05}));
    EXPECT_EQ(WireframeSolids::cube(0, 10, none, neverCancelled())[0][0], (Vector3{1, 1, 4}));
    // The cube's first section loop at 1 of 3 subdivisions: c = 2h/4 − h.
    EXPECT_EQ(WireframeSolids::cube(3, 1, none, neverCancelled())[12][0], (Vector3{1, -1, -0.5}));

    // One latitude is the equator; the meridian at longitude 90° runs from the south pole.
    const auto sphere = WireframeSolids::sphere(1, 4, none, neverCancelled());
    ASSERT_THAT(sphere[0], SizeIs(129));
    expectPointNear(sphere[0][32], {0, 1, 0});
    ASSERT_THAT(sphere[2], SizeIs(97));
    expectPointNear(sphere[2][0], {0, 0, -1});
    expectPointNear(sphere[2][48], {0, 1, 0});

    // Ring i = 1 of 4 at α = 90°: radius 1 at height r. Section k = 0 at γ = 90°: (1, 0, r).
    const auto torus = WireframeSolids::torus(4, 3, 0.25, none, neverCancelled());
    expectPointNear(torus[1][16], {std::cos(kPi / 4), std::sin(kPi / 4), 0.25});
    ASSERT_THAT(torus[4], SizeIs(65));
    expectPointNear(torus[4][16], {1, 0, 0.25});
    // A tube ratio of 1 is drawn as 0.95: ring 0 has radius 1.95.
    expectPointNear(WireframeSolids::torus(4, 3, 1, none, neverCancelled())[0][0], {1.95, 0, 0});

    // The pyramid's base loop closes exactly; its first subdivision halves the base at half height.
    const auto pyramid = WireframeSolids::pyramid(4, 2, 1, none, neverCancelled());
    EXPECT_EQ(pyramid[0].front(), pyramid[0].back());
    EXPECT_EQ(pyramid[1][1], (Vector3{0, 0, 2}));
    expectPointNear(pyramid[5][1], {0, 0.5, 1});

    const auto cylinder = WireframeSolids::cylinder(4, 3, 2, none, neverCancelled());
    expectPointNear(cylinder[1][0], {1, 0, 3});
    expectPointNear(cylinder[3][1], {0, 1, 3});
    expectPointNear(cylinder[6][0], {1, 0, 1});
}

TEST(WireframeSolidsTest, OnlyAViewFromTheSideAddsTheOutlinesOfConeAndCylinder) {
    // Seen along +x, the cone's outline runs through angles ±90°.
    const auto angles = WireframeSolids::coneSilhouetteAngles(1, 2, {1, 0, 0});
    // An outline generator stands where the normal (cos θ, sin θ, 1/h) is at right angles to the
    // view. Along +x that leaves cos θ = 0. Along the axis it asks for 1/2 = 0, and from far below
    // for 0.1 · cos θ = 10, so neither of those views has an angle.
    ASSERT_THAT(angles, SizeIs(2));
    EXPECT_NEAR(angles[0], kPi / 2, 1e-12);
    EXPECT_NEAR(angles[1], -kPi / 2, 1e-12);
    EXPECT_THAT(WireframeSolids::coneSilhouetteAngles(1, 2, {0, 0, 1}), SizeIs(0));
    // From far below the base the whole outline is the base circle.
    EXPECT_THAT(WireframeSolids::coneSilhouetteAngles(1, 0.1, normalized({0.1, 0, -1})), SizeIs(0));

    // Seen along the axis, neither solid gains a line: what is drawn is the visible part of the plain model.
    const Vector3 axial{0, 0, 1};
    // The sample spacing, the test and the surface mapping must agree with the builder's, because
    // the runs are compared exactly and a cut at another place would show.
    const auto plainRuns = [&](const std::vector<Polyline3>& model, const HiddenLineRemoval::OcclusionTest& test,
                               double radiusAtTop) {
        // Points of the lines go out to the surface, which runs from radius 1 at z = 0 to `radiusAtTop` at z = 1.
        const auto onSurface = [radiusAtTop](Vector3 p) {
            // Between two vertices a point of a circle's polyline lies on the chord, inside the
            // solid, where a ray would meet the solid itself; moving it out to the true radius
            // avoids that. For the cone the radius at z = 0.5 is 0.5.
            const double radius = 1 + (radiusAtTop - 1) * std::clamp(p.z, 0.0, 1.0);
            const double reach = std::hypot(p.x, p.y);
            return reach > 0 ? Vector3{p.x * radius / reach, p.y * radius / reach, std::clamp(p.z, 0.0, 1.0)} : p;
        };
        return HiddenLineRemoval::visibleRuns(model, axial, HiddenLineRemoval::kSampleSpacing, test, neverCancelled(),
                                              onSurface);
    };
    EXPECT_EQ(WireframeSolids::cylinder(8, 1, 0, axial, neverCancelled()),
              plainRuns(
                  WireframeSolids::cylinder(8, 1, 0, std::nullopt, neverCancelled()),
                  [](Vector3 o, Vector3 d) { return HiddenLineRemoval::cylinderHit(o, d, 1, 0, 1).has_value(); }, 1));
    EXPECT_EQ(WireframeSolids::cone(8, 1, 0, axial, neverCancelled()),
              plainRuns(
                  WireframeSolids::cone(8, 1, 0, std::nullopt, neverCancelled()),
                  [](Vector3 o, Vector3 d) { return HiddenLineRemoval::coneOccludes(o, d, 1, 1); }, 0));
    // With hidden lines kept, the cone has its generators only.
    EXPECT_THAT(WireframeSolids::cone(8, 1, 0, std::nullopt, neverCancelled()), SizeIs(1 + 8));

    // Seen from the side, the outline verticals stand at ±90° from the view.
    const auto side = WireframeSolids::cylinder(3, 1, 0, Vector3{1, 0, 0}, neverCancelled());
    // The meridians of this cylinder stand at 0°, 120° and 240°, so a vertical at 90° can only be
    // an outline. The rims touch its ends too, but only a run along it has all three points.
    EXPECT_TRUE(std::ranges::any_of(side, [](const Polyline3& run) {
        return passesThrough(run, {0, 1, 0.5}) && passesThrough(run, {0, 1, 0}) && passesThrough(run, {0, 1, 1});
    }));
}

TEST(WireframeSolidsTest, HeightsAtOrBelowZeroAndHugeHeightsDrawFiniteSolids) {
    const Vector3 view = normalized({0.3, 0.5, 0.8});
    // Heights of 0 and −2 give no solid of their own, and the square of 1e300 overflows a double,
    // so lengths taken from the raw height would be infinite.
    for (const double height : {0.0, -2.0, 1e300}) {
        SCOPED_TRACE(height);
        for (const auto& model : {WireframeSolids::pyramid(4, height, 1, view, neverCancelled()),
                                  WireframeSolids::cone(6, height, 1, view, neverCancelled()),
                                  WireframeSolids::cylinder(6, height, 1, view, neverCancelled()),
                                  WireframeSolids::prism(6, height, 1, view, neverCancelled())}) {
            EXPECT_FALSE(model.empty());
            for (const Polyline3& line : model)
                for (const Vector3 p : line)
                    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
    }
}

TEST(WireframeSolidsTest, ACancelledPassGivesNothing) {
    const Vector3 view{0, 0, 1};
    // One curved and one flat-faced solid: a cancelled pass returns an empty model rather than the
    // runs found so far.
    EXPECT_TRUE(WireframeSolids::torus(24, 12, 0.3, view, test::cancelledToken()).empty());
    EXPECT_TRUE(WireframeSolids::polyhedron(PolyhedronShape::dodecahedron, view, test::cancelledToken()).empty());
}

}  // namespace
}  // namespace penloom
