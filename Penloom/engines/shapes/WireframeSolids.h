#pragma once

#include "Penloom/engines/shapes/HiddenLineRemoval.h"
#include "Penloom/engines/shapes/WireframeParameters.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace penloom {

/// The vertices of a convex polyhedron and its faces, each counter-clockwise seen from outside.
struct PolyhedronData {
    std::vector<Vector3> vertices;
    std::vector<std::vector<int>> faces;
};

/// The unit-sized solids of a wireframe as model polylines. The cube spans −1…1 in x and y, the sphere and the
/// torus's ring have radius 1, the pyramid, cone, cylinder and prism stand on a base of radius 1 in z = 0 and rise
/// along +z. With a view direction (a unit vector towards the viewer) every builder returns only the visible runs of
/// its lines; without one, its lines as they are. Pure and deterministic.
struct WireframeSolids {
    /// Counts beyond this are drawn as this: it bounds the lines and the hidden-line pass that documents can ask for.
    static constexpr std::int64_t kMaxCount = 200;
    /// Heights of the pyramid, cone, cylinder and prism are drawn within these, so that no solid is flat, inside out
    /// or so tall that its resampled lines run into millions of samples.
    static constexpr double kMinHeightRatio = 0.05;
    static constexpr double kMaxHeightRatio = 20;

    using View = std::optional<Vector3>;

    [[nodiscard]] static std::vector<Polyline3> cube(std::int64_t subdivisions, double aspect, View view,
                                                     const platform::CancellationToken& cancellation);
    [[nodiscard]] static std::vector<Polyline3> sphere(std::int64_t latitudes, std::int64_t longitudes, View view,
                                                       const platform::CancellationToken& cancellation);
    [[nodiscard]] static std::vector<Polyline3> torus(std::int64_t rings, std::int64_t sections, double tubeRatio,
                                                      View view, const platform::CancellationToken& cancellation);
    [[nodiscard]] static std::vector<Polyline3> pyramid(std::int64_t segments, double heightRatio,
                                                        std::int64_t subdivisions, View view,
                                                        const platform::CancellationToken& cancellation);
    /// Seen with hidden lines removed, the cone also gains the two generators of its outline.
    [[nodiscard]] static std::vector<Polyline3> cone(std::int64_t meridians, double heightRatio,
                                                     std::int64_t subdivisions, View view,
                                                     const platform::CancellationToken& cancellation);
    /// Seen with hidden lines removed, the cylinder also gains the two verticals of its outline.
    [[nodiscard]] static std::vector<Polyline3> cylinder(std::int64_t meridians, double heightRatio,
                                                         std::int64_t subdivisions, View view,
                                                         const platform::CancellationToken& cancellation);
    [[nodiscard]] static std::vector<Polyline3> prism(std::int64_t segments, double heightRatio,
                                                      std::int64_t subdivisions, View view,
                                                      const platform::CancellationToken& cancellation);
    /// Every edge once, in the order in which the faces first meet it.
    [[nodiscard]] static std::vector<Polyline3> polyhedron(PolyhedronShape shape, View view,
                                                           const platform::CancellationToken& cancellation);

    /// The shape's vertices and faces, built once per process.
    [[nodiscard]] static const PolyhedronData& polyhedronData(PolyhedronShape shape);
    /// Faces of `faceSize` vertices, one for each outward direction: the vertices furthest along it, ordered
    /// counter-clockwise about it.
    [[nodiscard]] static PolyhedronData polyhedronData(std::vector<Vector3> vertices,
                                                       std::span<const Vector3> faceDirections, int faceSize);
    /// The angles (radians, about the z axis) of the two generators along which the cone's outline runs, seen along
    /// `view`; none when it is seen along its axis or from inside its outline.
    [[nodiscard]] static std::vector<double> coneSilhouetteAngles(double radius, double height, Vector3 view);
};

}  // namespace penloom
