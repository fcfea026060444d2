// The visible runs of the curved solids against a visibility worked out here: each point of each line is put on the
// solid's surface and a ray from it towards the viewer is marched through the analytic solid.

#include "Penloom/engines/shapes/WireframeCamera.h"
#include "Penloom/engines/shapes/WireframeSolids.h"
#include "platform/graphics/Angle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <sstream>

namespace penloom {
namespace {

using platform::kPi;
constexpr double kSampleStep = 0.005;  ///< Between the points tested along each line.
/// Points nearer than this along their line to a change of visibility are not judged: the tested runs may end within
/// it of the true place.
constexpr double kUnjudgedWindow = 0.004;
/// Points where the surface is seen this nearly edge-on lie on an outline, where seen and hidden meet.
constexpr double kEdgeOn = 1e-3;
constexpr double kOnRun = 1e-7;

struct Solid {
    std::function<std::vector<Polyline3>(WireframeSolids::View)> lines;
    /// Strictly inside; a plain function, since the marching asks it most.
    bool (*contains)(const Solid& solid, Vector3 point);
    std::function<Vector3(Vector3)> surfacePoint;  ///< Of a point of a line, which lies on a chord.
    /// The outward normals at a point of the surface: two on a rim, none at an apex.
    std::function<std::vector<Vector3>(Vector3)> normals;
    Vector3 centre;
    double reach = 0;  ///< The radius of a sphere about `centre` that holds the solid.
    double size = 0;   ///< The tube's radius of a torus, the height of a cone or a cylinder.
};

double radial(Vector3 p) {
    return std::hypot(p.x, p.y);
}

Vector3 atRadius(Vector3 p, double radius) {
    const double r = radial(p);
    return r > 0 ? Vector3{p.x * radius / r, p.y * radius / r, p.z} : p;
}

Solid sphere(int latitudes, int longitudes) {
    return {[=](auto view) { return WireframeSolids::sphere(latitudes, longitudes, view, platform::CancellationToken::never()); },
            [](const Solid&, Vector3 p) { return dot(p, p) < 1; },
            [](Vector3 p) { return normalized(p); },
            [](Vector3 p) { return std::vector{normalized(p)}; },
            {},
            1};
}

Solid torus(int rings, int sections, double tube) {
    const auto ringCentre = [](Vector3 p) { return atRadius({p.x, p.y, 0}, 1); };
    return {[=](auto view) { return WireframeSolids::torus(rings, sections, tube, view, platform::CancellationToken::never()); },
            [](const Solid& solid, Vector3 p) {
                const double ring = radial(p) - 1;
                return ring * ring + p.z * p.z < solid.size * solid.size;
            },
            [=](Vector3 p) { return ringCentre(p) + normalized(p - ringCentre(p)) * tube; },
            [=](Vector3 p) { return std::vector{normalized(p - ringCentre(p))}; },
            {},
            1 + tube,
            tube};
}

/// The rims' caps as normals of the points on them.
std::vector<Vector3> withCaps(std::vector<Vector3> normals, Vector3 p, double height, bool hasTop) {
    if (std::abs(p.z) < 1e-9)
        normals.push_back({0, 0, -1});
    if (hasTop && std::abs(p.z - height) < 1e-9)
        normals.push_back({0, 0, 1});
    return normals;
}

Solid cone(int meridians, double height, int subdivisions) {
    return {[=](auto view) { return WireframeSolids::cone(meridians, height, subdivisions, view, platform::CancellationToken::never()); },
            [](const Solid& solid, Vector3 p) {
                return p.z > 0 && p.z < solid.size && radial(p) < 1 - p.z / solid.size;
            },
            [=](Vector3 p) { return atRadius(p, 1 - p.z / height); },
            [=](Vector3 p) {
                if (radial(p) < 1e-9)
                    return std::vector<Vector3>{};
                const Vector3 out = atRadius(p, 1);
                return withCaps({normalized({out.x, out.y, 1 / height})}, p, height, false);
            },
            {0, 0, height / 2},
            std::hypot(1, height / 2),
            height};
}

Solid cylinder(int meridians, double height, int subdivisions) {
    return {[=](auto view) { return WireframeSolids::cylinder(meridians, height, subdivisions, view, platform::CancellationToken::never()); },
            [](const Solid& solid, Vector3 p) { return p.z > 0 && p.z < solid.size && radial(p) < 1; },
            [](Vector3 p) { return atRadius(p, 1); },
            [=](Vector3 p) {
                const Vector3 out = atRadius(p, 1);
                return withCaps({{out.x, out.y, 0}}, p, height, true);
            },
            {0, 0, height / 2},
            std::hypot(1, height / 2),
            height};
}

/// Whether the ray from a point of the surface towards the viewer passes through the solid.
bool marchedHidden(const Solid& solid, Vector3 start, Vector3 view) {
    const Vector3 offset = start - solid.centre;
    // The ray leaves the bounding sphere at the larger root of |offset + t·view| = reach.
    const double b = dot(offset, view);
    const double exit = -b + std::sqrt(std::max(b * b - dot(offset, offset) + solid.reach * solid.reach, 0.0));
    // Short steps first, where the ray may cross a thin part of the solid close to its start.
    for (double t = 1e-4; t < exit; t = t < 4e-3 ? t * 1.1 : t + 4e-3) {
        if (solid.contains(solid, start + view * t))
            return true;
    }
    return false;
}

/// The truth at a point of a line; none where it lies on an outline.
std::optional<bool> visibleAt(const Solid& solid, Vector3 point, Vector3 view) {
    const Vector3 onSurface = solid.surfacePoint(point);
    const auto normals = solid.normals(onSurface);
    if (normals.empty())
        return std::nullopt;
    double facing = -1;
    for (const Vector3 normal : normals)
        facing = std::max(facing, dot(normal, view));
    if (std::abs(facing) < kEdgeOn)
        return std::nullopt;
    return !marchedHidden(solid, onSurface, view);
}

/// The segments of the runs, filed by the cells of a grid, to find whether a point lies on one.
class RunIndex {
public:
    explicit RunIndex(const std::vector<Polyline3>& runs) {
        for (const Polyline3& run : runs)
            for (std::size_t i = 1; i < run.size(); ++i)
                for (const Key& key : keysAround(run[i - 1], run[i]))
                    cells_[key].push_back({run[i - 1], run[i]});
    }

    [[nodiscard]] bool holds(Vector3 point) const {
        const auto found = cells_.find(keyOf(point));
        if (found == cells_.end())
            return false;
        return std::ranges::any_of(found->second, [&](const auto& segment) {
            const Vector3 along = segment.second - segment.first;
            const double squared = dot(along, along);
            const double t = squared > 0 ? std::clamp(dot(point - segment.first, along) / squared, 0.0, 1.0) : 0;
            return length(segment.first + along * t - point) < kOnRun;
        });
    }

private:
    using Key = std::tuple<int, int, int>;
    static constexpr double kCell = 0.05;

    static Key keyOf(Vector3 p) {
        return {static_cast<int>(std::floor(p.x / kCell)), static_cast<int>(std::floor(p.y / kCell)),
                static_cast<int>(std::floor(p.z / kCell))};
    }

    /// Every cell that the box of the segment, widened a little, touches.
    static std::vector<Key> keysAround(Vector3 a, Vector3 b) {
        const double margin = 2 * kOnRun;
        const Key low = keyOf({std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::min(a.z, b.z) - margin});
        const Key high = keyOf({std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin, std::max(a.z, b.z) + margin});
        std::vector<Key> keys;
        for (int x = std::get<0>(low); x <= std::get<0>(high); ++x)
            for (int y = std::get<1>(low); y <= std::get<1>(high); ++y)
                for (int z = std::get<2>(low); z <= std::get<2>(high); ++z)
                    keys.emplace_back(x, y, z);
        return keys;
    }

    std::map<Key, std::vector<std::pair<Vector3, Vector3>>> cells_;
};

TEST(WireframeHiddenLinesTest, CurvedSolidsHideExactlyWhatANearerSurfaceCovers) {
    struct Case {
        const char* name;
        Solid solid;
        double azimuthDegrees;
        double elevationDegrees;
    };
    // The presets' solids and views first, then other views of them.
    const Case cases[] = {
        {"sphere preset", sphere(9, 16), 15, -62},
        {"torus preset", torus(28, 16, 0.32), 15, -55},
        {"cone preset", cone(16, 1.5, 4), 10, -70},
        {"cylinder preset", cylinder(18, 1.8, 5), 0, -60},
        {"sphere from above", sphere(8, 12), 30, 20},
        {"torus from the side", torus(24, 12, 0.3), 40, 12},
        {"torus from above", torus(24, 12, 0.3), -20, 70},
        {"cone from above", cone(12, 1.4, 3), 30, 35},
        {"cone from the side", cone(12, 1.4, 3), -50, -8},
        {"cylinder from above", cylinder(12, 1.6, 3), 30, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 view =
            WireframeCamera{c.azimuthDegrees * kPi / 180, c.elevationDegrees * kPi / 180}.viewDirection();
        const RunIndex runs(c.solid.lines(view));
        int judged = 0;
        int wrong = 0;
        std::ostringstream examples;
        for (const Polyline3& line : c.solid.lines(std::nullopt)) {
            for (std::size_t i = 1; i < line.size(); ++i) {
                const Vector3 from = line[i - 1];
                const Vector3 along = line[i] - from;
                const Vector3 direction = normalized(along);
                const int steps = std::max(1, static_cast<int>(std::ceil(length(along) / kSampleStep)));
                for (int k = 0; k < steps; ++k) {
                    const Vector3 point = from + along * (static_cast<double>(k) / steps);
                    const auto truth = visibleAt(c.solid, point, view);
                    if (!truth || visibleAt(c.solid, point - direction * kUnjudgedWindow, view) != truth ||
                        visibleAt(c.solid, point + direction * kUnjudgedWindow, view) != truth)
                        continue;
                    ++judged;
                    if (runs.holds(point) == *truth)
                        continue;
                    if (++wrong <= 5)
                        examples << "\n  (" << point.x << ", " << point.y << ", " << point.z << ") should be "
                                 << (*truth ? "seen" : "hidden");
                }
            }
        }
        EXPECT_GT(judged, 1000);
        EXPECT_EQ(wrong, 0) << "of " << judged << " points:" << examples.str();
    }
}

}  // namespace
}  // namespace penloom
