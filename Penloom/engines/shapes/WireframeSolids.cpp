/*
 * Lays down the lines of each solid as 3D polylines in model coordinates and, when a view is
 * given, keeps only the runs that the viewer sees. The builders share one course: bring the
 * record's numbers into range, collect the lines, and end in `seenFrom` with a test of whether the
 * solid itself blocks a ray towards the viewer. Curves are chains of chords, so the sphere, torus,
 * cone and cylinder also pass a function that puts a sample back on the true surface. The regular
 * polyhedra take their corners and faces from a table that is built once and only read afterwards.
 */
#include "Penloom/engines/shapes/WireframeSolids.h"

#include "platform/graphics/Angle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

namespace penloom {
namespace {

using platform::kPi;
constexpr double kTau = 2 * std::numbers::pi;
// The middle of such a chord lies 1 − cos(π/128) ≈ 0.0003 radii inside the true circle, enough for
// a solid to hide its own lines if samples were tested where the chord runs.
constexpr int kCircleSteps = 128;    ///< A circle has 129 points, its last on its first.
constexpr int kSectionSteps = 64;    ///< A torus's tube section.
constexpr int kMeridianSteps = 96;   ///< A sphere's meridian, pole to pole.
// For a unit view this is a sideways part of about 3.2e-5, a tilt of some 0.002 degrees from the
// axis.
constexpr double kAxialView = 1e-9;  ///< Below this squared sideways part the view runs along the z axis.

/// A count of a document drawn within `lowest`…`kMaxCount`.
int bounded(std::int64_t count, int lowest) {
    // The clamp runs in 64 bits before the narrowing, so a count of 5,000,000,000 becomes 200
    // rather than whatever its low bits spell; a negative count becomes `lowest`.
    return static_cast<int>(std::clamp<std::int64_t>(count, lowest, WireframeSolids::kMaxCount));
}

// The base radius is 1, so the bounded ratio serves directly as the model height: 0 gives 0.05 and
// 50 gives 20. The cone's formulas divide by this height and rely on it being above zero.
double boundedHeight(double heightRatio) {
    return std::clamp(heightRatio, WireframeSolids::kMinHeightRatio, WireframeSolids::kMaxHeightRatio);
}

/// `value` within lowest…highest, a value at or below `lowest` giving `lowest`.
double limited(double value, double lowest, double highest) {
    return value <= lowest ? lowest : value > highest ? highest : value;
}

/// The points point(j·τ/steps) for j = 0…steps.
template <typename Point>
Polyline3 sampled(int steps, double sweep, Point point) {
    // Both ends are included, so 4 steps over a full turn give five points at 0, 90, 180, 270 and
    // 360 degrees. The angles run to `sweep`, which is a half turn for a sphere's meridian.
    Polyline3 line;
    line.reserve(static_cast<std::size_t>(steps) + 1);
    for (int j = 0; j <= steps; ++j)
        line.push_back(point(j * sweep / steps));
    return line;
}

/// The circle of radius `radius` about the z axis at height `z`.
Polyline3 circle(double radius, double z) {
    return sampled(kCircleSteps, kTau, [&](double angle) {
        return Vector3{radius * std::cos(angle), radius * std::sin(angle), z};
    });
}

/// The regular polygon of `sides` and circumradius `radius` at height `z`, from angle 0, closed on its first corner.
Polyline3 polygonLoop(int sides, double radius, double z) {
    // Four sides put the corners on the axes, at (r, 0), (0, r), (−r, 0) and (0, −r). The last
    // point is computed from the full turn, so it meets the first only up to rounding.
    return sampled(sides, kTau, [&](double angle) {
        return Vector3{radius * std::cos(angle), radius * std::sin(angle), z};
    });
}

/// The model as built, or its visible runs when it is seen from `view`. A curved solid's lines are tested at their
/// points of its surface.
template <typename Occludes>
std::vector<Polyline3> seenFrom(std::vector<Polyline3> model, WireframeSolids::View view, Occludes occludes,
                                const platform::CancellationToken& cancellation,
                                const HiddenLineRemoval::SurfaceProjection& onSurface = {}) {
    // Without a view neither callback runs, and the lines at the back stay in the result.
    if (!view)
        return model;
    return HiddenLineRemoval::visibleRuns(model, *view, HiddenLineRemoval::kSampleSpacing, occludes, cancellation,
                                          onSurface);
}

/// The point at distance `radius` from the z axis with the same angle and height; the point itself on the axis.
Vector3 atDistanceFromAxis(Vector3 point, double radius) {
    const double reach = std::hypot(point.x, point.y);
    if (!(reach > 0))
        return point;
    // Scaling x and y alike keeps the angle: (3, 4) has reach 5, so radius 1 gives (0.6, 0.8).
    return {point.x * radius / reach, point.y * radius / reach, point.z};
}

// Only corners are listed here; the faces follow from directions that point at the face centres.
// This works because all corners of one solid are equally far from its centre (√3 for the
// dodecahedron, as φ² + 1/φ² = 3), so the corners furthest along such a direction are those of one
// face.
PolyhedronData buildPolyhedron(PolyhedronShape shape) {
    constexpr double phi = 1.618033988749895;
    constexpr double inversePhi = 0.6180339887498948;
    const std::vector<Vector3> dodecahedronVertices{
        {1, 1, 1},           {1, 1, -1},           {1, -1, 1},          {1, -1, -1},          {-1, 1, 1},
        {-1, 1, -1},         {-1, -1, 1},          {-1, -1, -1},        {0, phi, inversePhi}, {0, phi, -inversePhi},
        {0, -phi, inversePhi}, {0, -phi, -inversePhi}, {inversePhi, 0, phi}, {-inversePhi, 0, phi},
        {inversePhi, 0, -phi}, {-inversePhi, 0, -phi}, {phi, inversePhi, 0}, {phi, -inversePhi, 0},
        {-phi, inversePhi, 0}, {-phi, -inversePhi, 0},
    };
    const std::vector<Vector3> icosahedronVertices{
        {0, 1, phi},  {0, 1, -phi},  {0, -1, phi},  {0, -1, -phi}, {1, phi, 0},  {1, -phi, 0},
        {-1, phi, 0}, {-1, -phi, 0}, {phi, 0, 1},   {phi, 0, -1},  {-phi, 0, 1}, {-phi, 0, -1},
    };
    switch (shape) {
        case PolyhedronShape::octahedron: {
            // Along (1, 1, 1) the corners on +x, +y and +z each reach 0.577 and the other three
            // −0.577, so the top three are plainly one triangle.
            const std::vector<Vector3> directions{{1, 1, 1},  {1, 1, -1},  {1, -1, 1},  {1, -1, -1},
                                                  {-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}};
            return WireframeSolids::polyhedronData(
                {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}, directions, 3);
        }
        case PolyhedronShape::dodecahedron:
            // A dodecahedron's faces face the icosahedron's vertices.
            return WireframeSolids::polyhedronData(dodecahedronVertices, icosahedronVertices, 5);
        // The duality also holds the other way: each dodecahedron corner points at one of the 20
        // triangles. Along (1/φ, 0, φ) the furthest corners are (0, 1, φ), (0, −1, φ) and (φ, 0,
        // 1).
        case PolyhedronShape::icosahedron:
            return WireframeSolids::polyhedronData(icosahedronVertices, dodecahedronVertices, 3);
    }
    return {};
}

}  // namespace

std::vector<Polyline3> WireframeSolids::cube(std::int64_t subdivisions, double aspect, View view,
                                             const platform::CancellationToken& cancellation) {
    // Half the depth along z; x and y keep a half width of 1.
    const double h = limited(aspect, 0.05, 4);
    std::vector<Polyline3> model{
        {{1, 1, h}, {1, -1, h}},     {{1, -1, h}, {-1, -1, h}},    {{-1, -1, h}, {-1, 1, h}},
        {{-1, 1, h}, {1, 1, h}},     {{1, 1, -h}, {1, -1, -h}},    {{1, -1, -h}, {-1, -1, -h}},
        {{-1, -1, -h}, {-1, 1, -h}}, {{-1, 1, -h}, {1, 1, -h}},    {{1, 1, h}, {1, 1, -h}},
        {{1, -1, h}, {1, -1, -h}},   {{-1, 1, -h}, {-1, 1, h}},    {{-1, -1, -h}, {-1, -1, h}},
    };
    const int s = bounded(subdivisions, 0);
    for (int i = 1; i <= s; ++i) {
        // The loops cut the depth into s + 1 equal slices. With s = 3 and h = 1 they lie at −0.5,
        // 0 and 0.5; the ends at ±h are left out because the cube's edges already run there.
        const double c = 2 * h * i / (s + 1) - h;
        model.push_back({{1, -1, c}, {1, 1, c}, {-1, 1, c}, {-1, -1, c}, {1, -1, c}});
    }
    for (int i = 1; i <= s; ++i) {
        // These planes cut x or y, whose range is −1…1 whatever the aspect, so h appears only in
        // the loop's corners.
        const double u = 2.0 * i / (s + 1) - 1;
        model.push_back({{1, u, -h}, {1, u, h}, {-1, u, h}, {-1, u, -h}, {1, u, -h}});
    }
    for (int i = 1; i <= s; ++i) {
        const double u = 2.0 * i / (s + 1) - 1;
        model.push_back({{u, 1, -h}, {u, 1, h}, {u, -1, h}, {u, -1, -h}, {u, 1, -h}});
    }
    // The lines lie exactly on the box's flat faces, so no surface function is passed.
    const Vector3 halfExtents{1, 1, h};
    return seenFrom(
        std::move(model), view,
        [halfExtents](Vector3 origin, Vector3 direction) {
            return HiddenLineRemoval::boxOccludes(origin, direction, halfExtents);
        },
        cancellation);
}

std::vector<Polyline3> WireframeSolids::sphere(std::int64_t latitudes, std::int64_t longitudes, View view,
                                               const platform::CancellationToken& cancellation) {
    const int parallels = bounded(latitudes, 1);
    const int meridians = bounded(longitudes, 2);
    std::vector<Polyline3> model;
    model.reserve(static_cast<std::size_t>(parallels + meridians));
    for (int k = 1; k <= parallels; ++k) {
        // The division by parallels + 1 leaves out both poles, where a circle would shrink to a
        // point: three parallels lie at −45, 0 and 45 degrees.
        const double latitude = static_cast<double>(k) / (parallels + 1) * kPi - kPi / 2;
        model.push_back(circle(std::cos(latitude), std::sin(latitude)));
    }
    // Each meridian is a half circle, so the longitudes spread over the full turn and the minimum
    // of two makes one closed outline.
    for (int m = 0; m < meridians; ++m) {
        const double longitude = m * kTau / meridians;
        model.push_back(sampled(kMeridianSteps, kPi, [&](double angle) {
            const double psi = angle - kPi / 2;
            return Vector3{std::cos(longitude) * std::cos(psi), std::sin(longitude) * std::cos(psi), std::sin(psi)};
        }));
    }
    // Chord samples lie slightly inside the ball, which would then hide them; scaling to length 1
    // lifts them onto it. A point at the centre has no direction and is left alone, which avoids a
    // division by zero.
    return seenFrom(
        std::move(model), view,
        [](Vector3 origin, Vector3 direction) { return HiddenLineRemoval::sphereOccludes(origin, direction, 1); },
        cancellation, [](Vector3 point) { return length(point) > 0 ? point * (1 / length(point)) : point; });
}

std::vector<Polyline3> WireframeSolids::torus(std::int64_t rings, std::int64_t sections, double tubeRatio, View view,
                                              const platform::CancellationToken& cancellation) {
    const int ringCount = bounded(rings, 3);
    const int sectionCount = bounded(sections, 3);
    // With the ring's radius at 1, a tube of at most 0.95 leaves a hole of radius 0.05 or more, so
    // the surface never meets itself at the axis.
    const double r = limited(tubeRatio, 0.05, 0.95);
    std::vector<Polyline3> model;
    model.reserve(static_cast<std::size_t>(ringCount + sectionCount));
    for (int i = 0; i < ringCount; ++i) {
        // `alpha` goes round the tube and each value gives a whole circle about the z axis. With r
        // = 0.3, angle 0 gives the outer circle of radius 1.3 and 180 degrees the inner one of
        // 0.7.
        const double alpha = i * kTau / ringCount;
        model.push_back(circle(1 + r * std::cos(alpha), r * std::sin(alpha)));
    }
    for (int k = 0; k < sectionCount; ++k) {
        // These loops go the other way, round the tube itself, each in the upright half plane at
        // angle `beta`.
        const double beta = k * kTau / sectionCount;
        model.push_back(sampled(kSectionSteps, kTau, [&](double gamma) {
            const double reach = 1 + r * std::cos(gamma);
            return Vector3{std::cos(beta) * reach, std::sin(beta) * reach, r * std::sin(gamma)};
        }));
    }
    return seenFrom(
        std::move(model), view,
        [r](Vector3 origin, Vector3 direction) {
            // The origin is a point of the surface, hidden where the surface there faces away: nearly edge-on, such a
            // ray leaves the tube again before the distance where the search for a hit starts.
            const Vector3 outwards = origin - atDistanceFromAxis({origin.x, origin.y, 0}, 1);
            // The cheap facing test comes first and spares back-facing points the search for a
            // hit. A product of exactly 0, the surface seen edge-on, counts as hidden.
            return !(dot(outwards, direction) > 0) || HiddenLineRemoval::torusHit(origin, direction, 1, r).has_value();
        },
        cancellation,
        [r](Vector3 point) {
            // The nearest point of the tube: out from the ring's centre line by the tube's radius.
            const Vector3 centre = atDistanceFromAxis({point.x, point.y, 0}, 1);
            const Vector3 out = point - centre;
            // With r = 0.3, the point (1.2, 0, 0) has its centre at (1, 0, 0) and moves out to
            // (1.3, 0, 0). A point on the centre line has no outward direction and stays.
            return length(out) > 0 ? centre + out * (r / length(out)) : point;
        });
}

std::vector<Polyline3> WireframeSolids::pyramid(std::int64_t segments, double heightRatio, std::int64_t subdivisions,
                                                View view, const platform::CancellationToken& cancellation) {
    const int sides = bounded(segments, 3);
    const double height = boundedHeight(heightRatio);
    const int s = bounded(subdivisions, 0);
    Polyline3 base = polygonLoop(sides, 1, 0);
    // Copying the first corner closes the loop exactly, free of the rounding in the sine and
    // cosine of a full turn.
    base.back() = base.front();
    std::vector<Polyline3> model{base};
    for (int i = 0; i < sides; ++i)
        model.push_back({base[static_cast<std::size_t>(i)], {0, 0, height}});
    for (int k = 1; k <= s; ++k) {
        // A section at the fraction tau of the height is smaller by the same fraction, which keeps
        // its corners on the slanted edges: with s = 3 the first loop has radius 0.75 at a quarter
        // of the height.
        const double tau = static_cast<double>(k) / (s + 1);
        model.push_back(polygonLoop(sides, 1 - tau, height * tau));
    }
    // The blocker must have the same sides, radius and height as the lines, or it would hide lines
    // on its own faces. The lambda refers to this local, which outlives the `seenFrom` call.
    const ConvexPolyhedronShape solid = ConvexPolyhedronShape::pyramid(sides, 1, height);
    return seenFrom(
        std::move(model), view,
        [&solid](Vector3 origin, Vector3 direction) { return solid.occludes(origin, direction); }, cancellation);
}

std::vector<Polyline3> WireframeSolids::cone(std::int64_t meridians, double heightRatio, std::int64_t subdivisions,
                                             View view, const platform::CancellationToken& cancellation) {
    const int generators = bounded(meridians, 3);
    const double height = boundedHeight(heightRatio);
    const int s = bounded(subdivisions, 0);
    const auto generator = [height](double angle) {
        return Polyline3{{std::cos(angle), std::sin(angle), 0}, {0, 0, height}};
    };
    std::vector<Polyline3> model{circle(1, 0)};
    for (int i = 0; i < generators; ++i)
        model.push_back(generator(i * kTau / generators));
    for (int k = 1; k <= s; ++k) {
        const double tau = static_cast<double>(k) / (s + 1);
        model.push_back(circle(1 - tau, height * tau));
    }
    // The outline depends on the view, so it is added only when there is one, and before
    // `seenFrom` so that it is tested like the other lines.
    if (view) {
        for (const double angle : coneSilhouetteAngles(1, height, *view))
            model.push_back(generator(angle));
    }
    return seenFrom(
        std::move(model), view,
        [height](Vector3 origin, Vector3 direction) {
            return HiddenLineRemoval::coneOccludes(origin, direction, 1, height);
        },
        cancellation,
        [height](Vector3 point) {
            // The height is clamped first because the radius is taken from it: beyond the apex, 1
            // − z/height would turn negative. With height 1.4, z = 0.7 gives radius 0.5, and the
            // apex gives 0.
            point.z = std::clamp(point.z, 0.0, height);
            return atDistanceFromAxis(point, 1 - point.z / height);
        });
}

std::vector<Polyline3> WireframeSolids::cylinder(std::int64_t meridians, double heightRatio,
                                                 std::int64_t subdivisions, View view,
                                                 const platform::CancellationToken& cancellation) {
    const int verticals = bounded(meridians, 3);
    const double height = boundedHeight(heightRatio);
    const int s = bounded(subdivisions, 0);
    const auto vertical = [height](double angle) {
        return Polyline3{{std::cos(angle), std::sin(angle), 0}, {std::cos(angle), std::sin(angle), height}};
    };
    std::vector<Polyline3> model{circle(1, 0), circle(1, height)};
    for (int i = 0; i < verticals; ++i)
        model.push_back(vertical(i * kTau / verticals));
    // Both rims are already in the model, so only the levels between them are added: height 1.6
    // with s = 3 gives 0.4, 0.8 and 1.2.
    for (int k = 1; k <= s; ++k)
        model.push_back(circle(1, height * k / (s + 1)));
    // The outline runs where the wall's normal is at right angles to the view, so the view's z
    // part plays no role. A view along +x gives −90 and 90 degrees. Along the axis no such
    // direction is defined, and the rims are the outline.
    if (view && view->x * view->x + view->y * view->y >= kAxialView) {
        const double outline = std::atan2(-view->x, view->y);
        model.push_back(vertical(outline));
        model.push_back(vertical(outline + kPi));
    }
    return seenFrom(
        std::move(model), view,
        [height](Vector3 origin, Vector3 direction) {
            return HiddenLineRemoval::cylinderHit(origin, direction, 1, 0, height).has_value();
        },
        cancellation,
        [height](Vector3 point) {
            point.z = std::clamp(point.z, 0.0, height);
            return atDistanceFromAxis(point, 1);
        });
}

std::vector<Polyline3> WireframeSolids::prism(std::int64_t segments, double heightRatio, std::int64_t subdivisions,
                                              View view, const platform::CancellationToken& cancellation) {
    const int sides = bounded(segments, 3);
    const double height = boundedHeight(heightRatio);
    const int s = bounded(subdivisions, 0);
    Polyline3 bottom = polygonLoop(sides, 1, 0);
    bottom.back() = bottom.front();
    // The top is copied after the bottom has been closed, so it is closed exactly as well, and
    // each upright edge joins corners with identical x and y.
    Polyline3 top = bottom;
    for (Vector3& corner : top)
        corner.z = height;
    std::vector<Polyline3> model{bottom, top};
    for (int i = 0; i < sides; ++i)
        model.push_back({bottom[static_cast<std::size_t>(i)], top[static_cast<std::size_t>(i)]});
    for (int k = 1; k <= s; ++k)
        model.push_back(polygonLoop(sides, 1, height * k / (s + 1)));
    const ConvexPolyhedronShape solid = ConvexPolyhedronShape::prism(sides, 1, height);
    return seenFrom(
        std::move(model), view,
        [&solid](Vector3 origin, Vector3 direction) { return solid.occludes(origin, direction); }, cancellation);
}

std::vector<Polyline3> WireframeSolids::polyhedron(PolyhedronShape shape, View view,
                                                   const platform::CancellationToken& cancellation) {
    const PolyhedronData& data = polyhedronData(shape);
    std::vector<Polyline3> model;
    std::set<std::pair<int, int>> drawn;
    for (const std::vector<int>& face : data.faces) {
        for (std::size_t p = 0; p < face.size(); ++p) {
            // Two neighbouring faces run along their shared edge in opposite directions; ordering
            // the indices makes 5→2 and 2→5 the same key (2, 5). The icosahedron's 20 triangles
            // thus offer 60 sides and yield 30 lines. The modulo joins the last corner to the
            // first.
            const auto [a, b] = std::minmax(face[p], face[(p + 1) % face.size()]);
            if (drawn.emplace(a, b).second)
                model.push_back({data.vertices[static_cast<std::size_t>(a)], data.vertices[static_cast<std::size_t>(b)]});
        }
    }
    const ConvexPolyhedronShape solid = ConvexPolyhedronShape::fromFaces(data.vertices, data.faces);
    return seenFrom(
        std::move(model), view,
        [&solid](Vector3 origin, Vector3 direction) { return solid.occludes(origin, direction); }, cancellation);
}

const PolyhedronData& WireframeSolids::polyhedronData(PolyhedronShape shape) {
    // Function-local statics: built once, on first use, safely across threads.
    static const std::array<PolyhedronData, 3> shapes{buildPolyhedron(PolyhedronShape::octahedron),
                                                      buildPolyhedron(PolyhedronShape::dodecahedron),
                                                      buildPolyhedron(PolyhedronShape::icosahedron)};
    // The enumerator's value is the index, so the array must keep the order of `PolyhedronShape`;
    // `at` throws for a value outside it.
    return shapes.at(static_cast<std::size_t>(shape));
}

PolyhedronData WireframeSolids::polyhedronData(std::vector<Vector3> vertices, std::span<const Vector3> faceDirections,
                                               int faceSize) {
    PolyhedronData data{std::move(vertices), {}};
    // A negative face size counts as 0, and a face never asks for more corners than there are,
    // which keeps `reach[i]` below within range.
    const std::size_t size = std::min(static_cast<std::size_t>(std::max(faceSize, 0)), data.vertices.size());
    for (const Vector3 direction : faceDirections) {
        const Vector3 normal = normalized(direction);
        std::vector<std::pair<double, int>> reach;
        reach.reserve(data.vertices.size());
        for (std::size_t i = 0; i < data.vertices.size(); ++i)
            reach.emplace_back(dot(normal, data.vertices[i]), static_cast<int>(i));
        // Being stable, the sort leaves exactly equal reaches in index order, so the result is
        // repeatable.
        std::ranges::stable_sort(reach, [](const auto& a, const auto& b) { return a.first > b.first; });

        std::vector<int> face;
        Vector3 sum;
        for (std::size_t i = 0; i < size; ++i) {
            face.push_back(reach[i].second);
            sum = sum + data.vertices[static_cast<std::size_t>(reach[i].second)];
        }
        const Vector3 centre = sum * (1.0 / faceSize);
        // The cross product with an axis nearly parallel to the normal would be close to zero and
        // lose its direction, so a normal that leans strongly along x is paired with the y axis
        // instead.
        const Vector3 reference = std::abs(normal.x) < 0.9 ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        const Vector3 u = normalized(cross(normal, reference));
        // `u`, `w` and `normal` form a right-handed frame, so growing angles run counter-clockwise
        // for a viewer outside. For the normal (0, 0, 1), u is (0, 1, 0) and w is (−1, 0, 0).
        // Swapping the factors would turn every face round.
        const Vector3 w = cross(normal, u);
        const auto angleOf = [&](int index) {
            const Vector3 offset = data.vertices[static_cast<std::size_t>(index)] - centre;
            return std::atan2(dot(w, offset), dot(u, offset));
        };
        std::ranges::stable_sort(face, [&](int a, int b) { return angleOf(a) < angleOf(b); });
        data.faces.push_back(std::move(face));
    }
    return data;
}

std::vector<double> WireframeSolids::coneSilhouetteAngles(double radius, double height, Vector3 view) {
    const double sideways = view.x * view.x + view.y * view.y;
    if (sideways < kAxialView)
        return {};
    // The wall's normal at angle α is along (cos α, sin α, radius/height). Setting its product
    // with the view to zero gives this cosine of the angle between α and the view's sideways
    // direction. A level view gives 0, hence generators 90 degrees to either side; for radius and
    // height 1, a view raised by 30 degrees gives −0.577, hence about 125 degrees.
    const double c = -radius * view.z / (height * std::sqrt(sideways));
    // No generator is edge-on here: the whole wall faces towards the viewer or away. With radius
    // and height 1 this happens above 45 degrees of elevation, and likewise from below.
    if (std::abs(c) > 1)
        return {};
    const double towards = std::atan2(view.y, view.x);
    return {towards + std::acos(c), towards - std::acos(c)};
}

}  // namespace penloom
