/*
 * Decides which stretches of a solid's lines can be seen, by casting rays from points of the lines
 * towards the viewer. The ray tests for the single solids are independent of each other and solve
 * for the ray parameter t, ignoring hits closer than a small threshold so that a point does not
 * hide itself. The line walker takes such a test as a callback, samples the lines, refines the
 * places where visibility changes by bisection and gathers the visible runs. The torus test alone
 * rests on the polynomial helpers, which split a range into monotone stretches by recursing
 * through derivatives.
 */
#include "Penloom/engines/shapes/HiddenLineRemoval.h"

#include "platform/system/TaskPool.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <limits>
#include <numbers>

namespace penloom {
namespace {

constexpr double kMinDistance = 0.0001;     ///< Hits nearer than this are the sample's own surface.
// Below this a direction component or leading coefficient counts as zero, so that nothing is
// divided by it.
constexpr double kZeroComponent = 1e-12;
constexpr double kTowardsViewer = 0.001;    ///< How far a sample moves towards the viewer before its ray starts.
// First and last samples closer than this make a line a closed loop.
constexpr double kLoopClosure = 1e-9;
constexpr int kEdgeBisectionSteps = 20;  ///< Places where a line becomes hidden to a millionth of the sample spacing.
constexpr double kShortestRunShare = 0.1;  ///< Of the sample spacing.

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double component(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The index may equal `sides`, which comes round to corner 0 again but for rounding; the pyramid
// relies on this for its last side.
Vector3 cornerOf(int index, int sides, double radius) {
    const double angle = index * 2 * std::numbers::pi / sides;
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

/// Appends `run` to `out` when it is a line longer than `shortest`, and empties it.
void emit(Polyline3& run, std::vector<Polyline3>& out, double shortest) {
    if (run.size() >= 2 && polylineLength3(run) > shortest)
        out.push_back(std::move(run));
    // A moved-from vector holds unspecified contents, so it has to be cleared before the caller
    // fills it again.
    run.clear();
}

/// A polynomial of degree `Degree` by its coefficients, the constant first.
template <std::size_t Degree>
struct Polynomial {
    std::array<double, Degree + 1> coefficients;

    double operator[](std::size_t k) const { return coefficients[k]; }
};

template <std::size_t Degree>
double valueOf(const Polynomial<Degree>& p, double t) {
    // Horner's scheme, from the highest coefficient down: 1 + 2t + 3t² at t = 2 goes 3, then 3·2 +
    // 2 = 8, then 8·2 + 1 = 17.
    double value = p[Degree];
    for (std::size_t k = Degree; k-- > 0;)
        value = value * t + p[k];
    return value;
}

template <std::size_t Degree>
Polynomial<Degree - 1> derivativeOf(const Polynomial<Degree>& p) {
    Polynomial<Degree - 1> derivative;
    for (std::size_t k = 1; k <= Degree; ++k)
        derivative.coefficients[k - 1] = double(k) * p[k];
    return derivative;
}

/// The place in [low, high] where a polynomial that is monotone there, positive at `low` and not at `high`, comes
/// to zero: halved until the ends are neighbouring doubles.
template <std::size_t Degree>
double crossingOf(const Polynomial<Degree>& p, double low, double high) {
    for (;;) {
        const double middle = low + (high - low) / 2;
        // Once the ends are neighbouring doubles the middle rounds to one of them and the halving
        // stops. The upper end is returned because the polynomial is not positive there.
        if (!(middle > low && middle < high))
            return high;
        (valueOf(p, middle) > 0 ? low : high) = middle;
    }
}

/// Up to `Count` places along a ray, in order.
template <std::size_t Count>
struct Places {
    std::array<double, Count> at{};
    std::size_t count = 0;

    // There is no bounds check, so a caller must not add more than `Count` places. The sign search
    // keeps to this: at most `Degree` − 1 turns make at most `Degree` stretches, and a stretch
    // adds at most one place.
    void add(double place) { at[count++] = place; }
};

/// The places strictly between `low` and `high`, in order, where a polynomial changes sign (at most `Degree` of
/// them): between the places where its derivative changes sign it is monotone, so each such stretch holds at most
/// one.
template <std::size_t Degree>
Places<Degree> signChanges(const Polynomial<Degree>& p, double low, double high) {
    Places<Degree> changes;
    // The straight line ends the recursion and is solved directly; with a slope of zero it never
    // changes sign.
    if constexpr (Degree == 1) {
        if (p[1] != 0) {
            const double root = -p[0] / p[1];
            if (root > low && root < high)
                changes.add(root);
        }
    } else {
        const Places<Degree - 1> turns = signChanges(derivativeOf(p), low, high);
        double from = low;
        double fromValue = valueOf(p, low);
        for (std::size_t k = 0; k <= turns.count; ++k) {
            const double to = k < turns.count ? turns.at[k] : high;
            const double toValue = valueOf(p, to);
            if (fromValue > 0 && toValue < 0) {
                changes.add(crossingOf(p, from, to));
            } else if (fromValue < 0 && toValue > 0) {
                // The bisection expects a positive value at the lower end, so a rising stretch is
                // searched with all signs turned round.
                Polynomial<Degree> negated;
                for (std::size_t i = 0; i <= Degree; ++i)
                    negated.coefficients[i] = -p[i];
                changes.add(crossingOf(negated, from, to));
            } else if (fromValue == 0 && k > 0) {
                // A zero that falls exactly on a turn shows no opposite signs at the ends of
                // either stretch beside it. For t³ on [−1, 1] the derivative 3t² gives the turn 0,
                // and this branch is what records the place 0. The test on k leaves out `low`,
                // which is not strictly inside.
                changes.add(from);
            }
            from = to;
            fromValue = toValue;
        }
    }
    return changes;
}

/// The first place in [low, high] where a polynomial is zero or below, found on the stretches where it is
/// monotone, so that no dip below zero is missed however short; none when it stays above zero.
template <std::size_t Degree>
std::optional<double> firstNonPositive(const Polynomial<Degree>& p, double low, double high) {
    if (!(valueOf(p, low) > 0))
        return low;
    const Places<Degree - 1> turns = signChanges(derivativeOf(p), low, high);
    double from = low;
    for (std::size_t k = 0; k <= turns.count; ++k) {
        const double to = k < turns.count ? turns.at[k] : high;
        // The value at `from` is known to be positive here, as the bisection requires, since an
        // earlier end that was not would already have returned.
        if (!(valueOf(p, to) > 0))
            return crossingOf(p, from, to);
        from = to;
    }
    return std::nullopt;
}

}  // namespace

// The corners run counter-clockwise seen from above, so edge × (apex − corner) points outwards as
// long as `height` is positive. A side plane's offset comes from a corner that lies on it.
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
        // A side's normal points at the angle halfway between its two corners. With 4 sides the
        // first is at 45°, and corner 0 gives it an offset of about 0.707 of the radius.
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
        // A face must have at least three valid indices, and its first three vertices must not lie
        // on one line, or no normal comes out. Clockwise order would turn the half-space inside
        // out.
        const Vector3 a = vertices[face[0]];
        const Vector3 normal = normalized(cross(vertices[face[1]] - a, vertices[face[2]] - a));
        shape.planes.push_back({normal, dot(normal, a)});
    }
    return shape;
}

// Clips the ray against one half-space after another and keeps the stretch from `near` to `far`
// that lies in all of them. From (0, 0, 1) on the top of a prism of height 1, looking up, the top
// plane gives far = 0 and the bottom near = −1; 0 is below the threshold, so the face does not
// hide its own point.
bool ConvexPolyhedronShape::occludes(Vector3 origin, Vector3 direction) const {
    double near = -kInfinity;
    double far = kInfinity;
    for (const Plane& plane : planes) {
        const double s = dot(plane.normal, direction);
        const double q = plane.offset - dot(plane.normal, origin);
        // A ray parallel to the plane never crosses it: it misses the solid if it starts outside
        // and is not limited by this plane otherwise.
        if (std::abs(s) < kZeroComponent) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / s;
        // With s > 0 the ray leaves the half-space at t, with s < 0 it enters there.
        if (s > 0)
            far = std::min(far, t);
        else
            near = std::max(near, t);
    }
    return !(far < kMinDistance || far < near);
}

// The box is centred on the origin. Its three pairs of faces are treated as slabs, and the ray
// meets the box where it is within all three at once.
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
        // Which face is met first depends on the sign of d, hence the ordering of t1 and t2. With
        // p = −3, d = 1 and e = 1 the slab is entered at 2 and left at 4.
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
    // The larger root, where the ray leaves the sphere, decides. From the top of a unit sphere
    // looking up it is 0 and nothing is hidden; looking down it is 2 and the point is hidden.
    return discriminant >= 0 && (-b + std::sqrt(discriminant)) / (2 * a) >= kMinDistance;
}

// The base lies in z = 0 and the apex at z = height, so the side satisfies x² + y² = k(height −
// z)². `height` must not be zero. Here b is half the usual linear coefficient, which is why the
// discriminant reads b² − ac.
bool HiddenLineRemoval::coneOccludes(Vector3 o, Vector3 d, double radius, double height) {
    const double k = (radius / height) * (radius / height);
    const double depth = height - o.z;
    const double a = d.x * d.x + d.y * d.y - k * d.z * d.z;
    const double b = o.x * d.x + o.y * d.y + k * depth * d.z;
    const double c = o.x * o.x + o.y * o.y - k * depth * depth;
    const auto onSide = [&](double t) {
        // The equation also describes the mirrored cone above the apex and the side continued
        // below the base; the range of z rejects hits on those.
        const double z = o.z + t * d.z;
        return t > kMinDistance && z >= 0 && z <= height;
    };
    if (std::abs(a) > kZeroComponent && b * b - a * c >= 0) {
        const double root = std::sqrt(b * b - a * c);
        // Both roots are tried because a may be negative, which swaps their order, and either may
        // fall outside the cone's height.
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
    // Side and cap hits arrive in no particular order, so the smallest is kept.
    const auto consider = [&](double t) {
        if (!nearest || t < *nearest)
            nearest = t;
    };
    const double a = d.x * d.x + d.y * d.y;
    // A ray parallel to the axis cannot cross the side and is left to the caps.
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
        // With caps at 0 and 2, a ray from (0, 0, 5) straight down reaches them at t = 5 and t =
        // 3, so 3 is returned if nothing nearer was found.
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
    // The sphere that just holds the torus limits the stretch of the ray on which the quartic has
    // to be searched; a ray that misses it is settled without the quartic.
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
    // A ray starting inside the bounding sphere has its entry behind it, so the search begins at
    // the least distance instead.
    const double near = std::max((-b - std::sqrt(discriminant)) / (2 * a), kMinDistance);
    if (!(near < far))
        return std::nullopt;
    // Along the ray, (|x|² + R² − r²)² − 4R²(x² + y²) is a quartic in t with the sign of the distance from the
    // tube's centre circle less r: negative inside, zero on the surface.
    const double rr = majorRadius * majorRadius;
    // Along the ray, lift2·t² + lift1·t + lift0 is |x|² + R² − r² and the flat terms give x² + y²
    // likewise; the quartic's coefficients are the square of the first less 4R² times the second,
    // gathered by power of t.
    const double lift2 = a, lift1 = b, lift0 = dot(o, o) + rr - minorRadius * minorRadius;
    const double flat2 = d.x * d.x + d.y * d.y, flat1 = 2 * (o.x * d.x + o.y * d.y), flat0 = o.x * o.x + o.y * o.y;
    const Polynomial<4> quartic{{lift0 * lift0 - 4 * rr * flat0, 2 * lift1 * lift0 - 4 * rr * flat1,
                                 lift1 * lift1 + 2 * lift2 * lift0 - 4 * rr * flat2, 2 * lift2 * lift1,
                                 lift2 * lift2}};
    // With R = 2 and r = 1, a ray from (5, 0, 0) along −x is searched from 2 to 8; the quartic is
    // already zero at 2, which is the outer edge of the tube, so 2 is returned.
    return firstNonPositive(quartic, near, far);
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
        // Rounding up keeps the pieces within the limit: a distance of 2.5 at a limit of 1 gives 3
        // pieces. The limit must be above zero. The last piece ends at the original vertex, so
        // corners are kept.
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
        // One end stays visible and the other hidden throughout, and the visible one is returned,
        // so a run never ends on a point that tested hidden.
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
    // A worker writes to its own line's entry of a vector sized beforehand, so the results need no
    // lock and keep the order of the lines.
    platform::TaskPool::shared().forEachIndex(
        platform::TaskPriority::userInitiated, polylines.size(), [&](std::size_t line) {
            if (cancellation.isCancelled())
                return;
            std::vector<Polyline3>& out = runsOfLine[line];
            Polyline3 samples = resample(polylines[line], maxSegmentLength);
            if (samples.size() < 2)
                return;
            const bool closed = length(samples.front() - samples.back()) < kLoopClosure;
            // The repeated end point is dropped so that stepping round with the remainder goes
            // from the last sample straight to the first.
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
                    // A loop without a hidden sample has no place to start from and is returned
                    // whole, closed again with its first point.
                    samples.push_back(samples.front());
                    out.push_back(std::move(samples));
                    return;
                }
                // Starting at a hidden sample keeps the seam from cutting a run. If samples 0 and
                // 3 of four are visible, the walk goes 1, 2, 3, 0, 1 and yields one run through 3
                // and 0.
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
                        // The arguments are swapped against the case above because the visible
                        // sample must come first.
                        run.push_back(edgeBetween(samples[i], samples[before]));
                    }
                }
                if (visible[i] && j < count)
                    run.push_back(samples[i]);
            }
            // An open line may end while still visible, and its last run is closed here; a loop
            // ends on a hidden sample, so its run is already empty.
            emit(run, out, shortest);
        });
    // Cancelled workers leave their entries empty, so the collected runs may be incomplete and are
    // dropped altogether.
    if (cancellation.isCancelled())
        return {};
    std::vector<Polyline3> out;
    for (std::vector<Polyline3>& runs : runsOfLine)
        std::ranges::move(runs, std::back_inserter(out));
    return out;
}

}  // namespace penloom
