#pragma once

#include "Penloom/engines/shapes/Vector3.h"
#include "platform/system/CancellationToken.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace penloom {

/// The solid of the points x with normal · x ≤ offset for every plane; outward unit normals.
struct ConvexPolyhedronShape {
    struct Plane {
        Vector3 normal;
        double offset = 0;
    };
    std::vector<Plane> planes;

    /// A pyramid of `sides` on a base of circumradius `radius` in z = 0, apex at (0, 0, height): base plane first.
    [[nodiscard]] static ConvexPolyhedronShape pyramid(int sides, double radius, double height);
    /// A prism of `sides` between z = 0 and z = height: bottom, top, then the sides.
    [[nodiscard]] static ConvexPolyhedronShape prism(int sides, double radius, double height);
    /// One plane per face, through its first three vertices; faces run counter-clockwise seen from outside.
    [[nodiscard]] static ConvexPolyhedronShape fromFaces(std::span<const Vector3> vertices,
                                                         std::span<const std::vector<int>> faces);

    /// Whether the ray from `origin` along `direction` meets the solid at a distance of at least 0.0001.
    /// A shape without planes hides everything.
    [[nodiscard]] bool occludes(Vector3 origin, Vector3 direction) const;
};

/// Leaves out the parts of a solid's lines that the solid hides from a viewer far along the view direction: each
/// line is resampled densely, each sample is tested with a ray towards the viewer, and where a line goes from seen to
/// hidden the place is found between its two samples.
struct HiddenLineRemoval {
    /// Whether a ray (origin on the solid's surface or moved towards the viewer, unit direction) meets the solid.
    using OcclusionTest = std::function<bool(Vector3 origin, Vector3 direction)>;
    /// The point of a curved solid's surface that a point of one of its lines stands for: the lines are chords, which
    /// run just inside the surface, and a ray from inside would always meet it.
    using SurfaceProjection = std::function<Vector3(Vector3 point)>;

    /// The spacing of the samples, in model units.
    static constexpr double kSampleSpacing = 0.01;

    [[nodiscard]] static bool boxOccludes(Vector3 origin, Vector3 direction, Vector3 halfExtents);
    [[nodiscard]] static bool sphereOccludes(Vector3 origin, Vector3 direction, double radius);
    [[nodiscard]] static bool coneOccludes(Vector3 origin, Vector3 direction, double radius, double height);
    /// The distance to the first hit of a cylinder about the z axis between `minZ` and `maxZ`, caps included.
    [[nodiscard]] static std::optional<double> cylinderHit(Vector3 origin, Vector3 direction, double radius,
                                                           double minZ, double maxZ);
    /// The distance to the first place, at least 0.0001 along the ray, where it meets a torus about the z axis,
    /// however briefly it dips into the tube: the start of that stretch when the ray starts inside.
    [[nodiscard]] static std::optional<double> torusHit(Vector3 origin, Vector3 direction, double majorRadius,
                                                        double minorRadius);

    /// The polyline with points added so that no segment is `maxSegmentLength` or longer.
    [[nodiscard]] static Polyline3 resample(const Polyline3& polyline, double maxSegmentLength);
    /// The runs of visible samples of every polyline, in order, each reaching to where its line becomes hidden; a
    /// loop's visible stretch across its seam stays one run. With `onSurface`, a sample's ray starts at its point of
    /// the surface; without, at the sample moved a little towards the viewer. The lines are tested on the task pool's
    /// workers at once, so `isOccluded` and `onSurface` are called from several threads. Empty when cancelled.
    [[nodiscard]] static std::vector<Polyline3> visibleRuns(std::span<const Polyline3> polylines, Vector3 viewDirection,
                                                            double maxSegmentLength, const OcclusionTest& isOccluded,
                                                            const platform::CancellationToken& cancellation,
                                                            const SurfaceProjection& onSurface = {});
};

}  // namespace penloom
