#include "Penloom/engines/shapes/HiddenLineRemoval.h"

#include "platform/system/TaskPool.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>
#include <numbers>

namespace penloom {
namespace {

constexpr double kMinDistance = 0.0001;     ///< Hits nearer than this are the sample's own surface.
constexpr double kZeroComponent = 1e-12;
constexpr double kTowardsViewer = 0.001;    ///< How far a sample moves towards the viewer before its ray starts.
constexpr double kLoopClosure = 1e-9;
constexpr int kBisectionSteps = 10;
constexpr double kSkipMargin = 1e-9;      ///< Of a torus's bounding radius: samples this near its surface are evaluated.
constexpr int kEdgeBisectionSteps = 20;
constexpr double kShortestRunShare = 0.1;  ///< Of the sample spacing.  ///< Places where a line becomes hidden to a millionth of the sample spacing.

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double component(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vector3 cornerOf(int index, int sides, double radius) {
    const double angle = index * 2 * std::numbers::pi / sides;
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

/// Appends `run` to `out` when it is a line longer than `shortest`, and empties it.
void emit(Polyline3& run, std::vector<Polyline3>& out, double shortest) {
    if (run.size() >= 2 && polylineLength3(run) > shortest)
        out.push_back(std::move(run));
    run.clear();
}

}  // namespace

ConvexPolyhedronShape ConvexPolyhedronShape::pyramid(int sides, double radius, double height) {
    ConvexPolyhedronShape shape;
    shape.planes.push_back({{0, 0, -1}, 0});
    const Vector3 apex{0, 0, height};
    for (int i = 0; i < sides; ++i) {
        const Vector3 q = cornerOf(i, sides, radius);
        const Vector3 normal = normalized(cross(cornerOf(i + 1, sides, radius) - q, apex - q));
        shape.planes.push_back({normal, dot(normal, q)});
    }
    return shape;
}

ConvexPolyhedronShape ConvexPolyhedronShape::prism(int sides, double radius, double height) {
    ConvexPolyhedronShape shape;
    shape.planes.push_back({{0, 0, -1}, 0});
    shape.planes.push_back({{0, 0, 1}, height});
    for (int i = 0; i < sides; ++i) {
        const double middle = (i * 2 * std::numbers::pi / sides + (i + 1) * 2 * std::numbers::pi / sides) / 2;
        const Vector3 normal{std::cos(middle), std::sin(middle), 0};
        shape.planes.push_back({normal, dot(normal, cornerOf(i, sides, radius))});
    }
    return shape;
}

ConvexPolyhedronShape ConvexPolyhedronShape::fromFaces(std::span<const Vector3> vertices,
                                                       std::span<const std::vector<int>> faces) {
    ConvexPolyhedronShape shape;
    for (const std::vector<int>& face : faces) {
        const Vector3 a = vertices[face[0]];
        const Vector3 normal = normalized(cross(vertices[face[1]] - a, vertices[face[2]] - a));
        shape.planes.push_back({normal, dot(normal, a)});
    }
    return shape;
}

bool ConvexPolyhedronShape::occludes(Vector3 origin, Vector3 direction) const {
    double near = -kInfinity;
    double far = kInfinity;
    for (const Plane& plane : planes) {
        const double s = dot(plane.normal, direction);
        const double q = plane.offset - dot(plane.normal, origin);
        if (std::abs(s) < kZeroComponent) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / s;
        if (s > 0)
            far = std::min(far, t);
        else
            near = std::max(near, t);
    }
    return !(far < kMinDistance || far < near);
}

bool HiddenLineRemoval::boxOccludes(Vector3 origin, Vector3 direction, Vector3 halfExtents) {
    double near = -kInfinity;
    double far = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const double p = component(origin, axis);
        const double d = component(direction, axis);
        const double e = component(halfExtents, axis);
        if (std::abs(d) < kZeroComponent) {
            if (p < -e || p > e)
                return false;
            continue;
        }
        const double t1 = (-e - p) / d;
        const double t2 = (e - p) / d;
        near = std::max(near, std::min(t1, t2));
        far = std::min(far, std::max(t1, t2));
        if (far < near)
            return false;
    }
    return far >= kMinDistance;
}

bool HiddenLineRemoval::sphereOccludes(Vector3 origin, Vector3 direction, double radius) {
    const double a = dot(direction, direction);
    const double b = 2 * dot(direction, origin);
    const double c = dot(origin, origin) - radius * radius;
    const double discriminant = b * b - 4 * a * c;
    return discriminant >= 0 && (-b + std::sqrt(discriminant)) / (2 * a) >= kMinDistance;
}

bool HiddenLineRemoval::coneOccludes(Vector3 o, Vector3 d, double radius, double height) {
    const double k = (radius / height) * (radius / height);
    const double depth = height - o.z;
    const double a = d.x * d.x + d.y * d.y - k * d.z * d.z;
    const double b = o.x * d.x + o.y * d.y + k * depth * d.z;
    const double c = o.x * o.x + o.y * o.y - k * depth * depth;
    const auto onSide = [&](double t) {
        const double z = o.z + t * d.z;
        return t > kMinDistance && z >= 0 && z <= height;
    };
    if (std::abs(a) > kZeroComponent && b * b - a * c >= 0) {
        const double root = std::sqrt(b * b - a * c);
        if (onSide((-b - root) / a) || onSide((root - b) / a))
            return true;
    }
    if (std::abs(d.z) > kZeroComponent) {
        const double t = -o.z / d.z;
        const double x = o.x + t * d.x;
        const double y = o.y + t * d.y;
        if (t > kMinDistance && x * x + y * y <= radius * radius)
            return true;
    }
    return false;
}

std::optional<double> HiddenLineRemoval::cylinderHit(Vector3 o, Vector3 d, double radius, double minZ, double maxZ) {
    std::optional<double> nearest;
    const auto consider = [&](double t) {
        if (!nearest || t < *nearest)
            nearest = t;
    };
    const double a = d.x * d.x + d.y * d.y;
    if (std::abs(a) > kZeroComponent) {
        const double b = 2 * (o.x * d.x + o.y * d.y);
        const double discriminant = b * b - 4 * a * (o.x * o.x + o.y * o.y - radius * radius);
        if (discriminant >= 0) {
            for (const double t : {(-b - std::sqrt(discriminant)) / (2 * a), (std::sqrt(discriminant) - b) / (2 * a)}) {
                const double z = o.z + t * d.z;
                if (t > kMinDistance && z >= minZ && z <= maxZ)
                    consider(t);
            }
        }
    }
    if (std::abs(d.z) > kZeroComponent) {
        for (const double cap : {minZ, maxZ}) {
            const double t = (cap - o.z) / d.z;
            const double x = o.x + t * d.x;
            const double y = o.y + t * d.y;
            if (t > kMinDistance && x * x + y * y <= radius * radius)
                consider(t);
        }
    }
    return nearest;
}

std::optional<double> HiddenLineRemoval::torusHit(Vector3 o, Vector3 d, double majorRadius, double minorRadius) {
    const double bound = majorRadius + minorRadius;
    const double a = dot(d, d);
    const double b = 2 * dot(o, d);
    const double c = dot(o, o) - bound * bound;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return std::nullopt;
    const double far = (std::sqrt(discriminant) - b) / (2 * a);
    if (far < kMinDistance)
        return std::nullopt;
    double t = std::max((-b - std::sqrt(discriminant)) / (2 * a), kMinDistance);
    if (!(t < far))
        return std::nullopt;
    const auto f = [&](double s) {
        const Vector3 p = o + d * s;
        const double ring = std::hypot(p.x, p.y) - majorRadius;
        return p.z * p.z + ring * ring - minorRadius * minorRadius;
    };
    // The march's samples that lie nearer to a sample than its distance from the surface share its side of the
    // surface, so they cannot hold a change of sign: they are stepped over without being evaluated. The margin keeps
    // the skipped samples far enough from the surface that their computed values have the sign of the true ones.
    const double speed = std::sqrt(a);
    const double margin = kSkipMargin * bound;
    // How far from the sample at `s`, whose value is `value`, the samples keep its side.
    const auto safeReach = [&](double s, double value) {
        const double centreDistance = std::sqrt(std::max(value + minorRadius * minorRadius, 0.0));
        return s + (std::abs(centreDistance - minorRadius) - margin) / speed;
    };
    const double step = minorRadius * 0.0625;
    double low = 0;
    double high = 0;
    double valueAtT = f(t);
    double safeUntil = safeReach(t, valueAtT);
    bool valueIsAtT = true;
    for (;;) {
        const double next = std::min(t + step, far);
        if (next < safeUntil) {
            t = next;
            valueIsAtT = false;
            if (!(next < far))
                return std::nullopt;
            continue;
        }
        if (!valueIsAtT)
            valueAtT = f(t);
        const double valueAtNext = f(next);
        if (valueAtT * valueAtNext <= 0) {
            low = t;
            high = next;
            break;
        }
        t = next;
        valueAtT = valueAtNext;
        valueIsAtT = true;
        safeUntil = safeReach(next, valueAtNext);
        if (!(next < far))
            return std::nullopt;
    }
    for (int i = 0; i < kBisectionSteps; ++i) {
        const double middle = (low + high) / 2;
        if (f(low) * f(middle) <= 0)
            high = middle;
        else
            low = middle;
    }
    return (low + high) / 2;
}

Polyline3 HiddenLineRemoval::resample(const Polyline3& polyline, double maxSegmentLength) {
    if (polyline.size() < 2)
        return polyline;
    Polyline3 out{polyline.front()};
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const Vector3 from = polyline[i - 1];
        const Vector3 to = polyline[i];
        const double distance = length(to - from);
        if (distance < maxSegmentLength) {
            out.push_back(to);
            continue;
        }
        const int steps = std::max(static_cast<int>(std::ceil(distance / maxSegmentLength)), 1);
        for (int k = 1; k <= steps; ++k)
            out.push_back(from + (to - from) * (static_cast<double>(k) / steps));
    }
    return out;
}

std::vector<Polyline3> HiddenLineRemoval::visibleRuns(std::span<const Polyline3> polylines, Vector3 viewDirection,
                                                      double maxSegmentLength, const OcclusionTest& isOccluded,
                                                      const platform::CancellationToken& cancellation,
                                                      const SurfaceProjection& onSurface) {
    const auto isVisible = [&](Vector3 point) {
        return onSurface ? !isOccluded(onSurface(point), viewDirection)
                         : !isOccluded(point + viewDirection * kTowardsViewer, viewDirection);
    };
    // The place between a visible and a hidden point where the line goes from one to the other.
    const auto edgeBetween = [&](Vector3 seen, Vector3 hidden) {
        for (int step = 0; step < kEdgeBisectionSteps; ++step) {
            const Vector3 middle = (seen + hidden) * 0.5;
            (isVisible(middle) ? seen : hidden) = middle;
        }
        return seen;
    };
    // Shorter runs are nothing but the ends of hidden lines that meet a seen corner.
    const double shortest = maxSegmentLength * kShortestRunShare;
    // Each line's runs apart, on the pool's workers; they are put together in the lines' order.
    std::vector<std::vector<Polyline3>> runsOfLine(polylines.size());
    platform::TaskPool::shared().forEachIndex(
        platform::TaskPriority::userInitiated, polylines.size(), [&](std::size_t line) {
            if (cancellation.isCancelled())
                return;
            std::vector<Polyline3>& out = runsOfLine[line];
            Polyline3 samples = resample(polylines[line], maxSegmentLength);
            if (samples.size() < 2)
                return;
            const bool closed = length(samples.front() - samples.back()) < kLoopClosure;
            if (closed)
                samples.pop_back();
            const std::size_t count = samples.size();
            std::vector<bool> visible(count);
            for (std::size_t i = 0; i < count; ++i)
                visible[i] = isVisible(samples[i]);

            std::size_t start = 0;
            if (closed) {
                const auto firstHidden = std::ranges::find(visible, false);
                if (firstHidden == visible.end()) {
                    samples.push_back(samples.front());
                    out.push_back(std::move(samples));
                    return;
                }
                start = static_cast<std::size_t>(firstHidden - visible.begin());
            }
            // A loop is walked from its first hidden sample round to it again, an open line from end to end.
            const std::size_t steps = closed ? count + 1 : count;
            Polyline3 run;
            for (std::size_t j = 0; j < steps; ++j) {
                const std::size_t i = (start + j) % count;
                if (j > 0) {
                    const std::size_t before = (start + j - 1) % count;
                    if (visible[before] && !visible[i]) {
                        run.push_back(edgeBetween(samples[before], samples[i]));
                        emit(run, out, shortest);
                    } else if (!visible[before] && visible[i]) {
                        run.push_back(edgeBetween(samples[i], samples[before]));
                    }
                }
                if (visible[i] && j < count)
                    run.push_back(samples[i]);
            }
            emit(run, out, shortest);
        });
    if (cancellation.isCancelled())
        return {};
    std::vector<Polyline3> out;
    for (std::vector<Polyline3>& runs : runsOfLine)
        std::ranges::move(runs, std::back_inserter(out));
    return out;
}

}  // namespace penloom
