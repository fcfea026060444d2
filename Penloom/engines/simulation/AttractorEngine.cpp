/*
 * Follows a system of three differential equations step by step and draws its trajectory as one
 * path fitted into the rectangle. The type chooses the equations, the time step and the starting
 * point, while the engine's own constants shape the motion. The work takes two passes, because the
 * scale depends on the bounds of the whole trajectory: the first integrates, projects and
 * measures, the second maps the stored points.
 */
#include "Penloom/engines/simulation/AttractorEngine.h"

#include <cmath>
#include <limits>
#include <vector>

namespace penloom {
namespace {

struct State {
    double x, y, z;
};

// The step and start are fixed for each type and cannot be set through the constants.
struct System {
    double dt;
    State start;
};

System systemOf(AttractorType type) {
    switch (type) {
    case AttractorType::lorenz:
        return {0.005, {0.1, 0.1, 0.1}};
    case AttractorType::rossler:
        return {0.01, {1.0, 0, 0}};
    case AttractorType::aizawa:
        return {0.01, {0.1, 0, 0}};
    case AttractorType::thomas:
        return {0.05, {1.1, 1.1, -0.1}};
    case AttractorType::halvorsen:
        return {0.005, {-1.48, -1.51, 2.04}};
    case AttractorType::noseHoover:
        return {0.02, {0.1, 0, 0}};
    case AttractorType::dadras:
        return {0.005, {1.1, 2.1, -2.0}};
    case AttractorType::chen:
        return {0.002, {-0.1, 0.5, -0.6}};
    }
    // With a step of 0 the state would stay at the origin.
    return {0, {0, 0, 0}};
}

// The groupings are the reference's: a drawing depends on every rounding of a chaotic trajectory.
State derivative(const AttractorParameters& p, const State& s) {
    const auto [x, y, z] = s;
    // Only aizawa and dadras read all four; thomas, halvorsen and noseHoover read `a` alone, and
    // the others leave `d` unused.
    const double a = p.a, b = p.b, c = p.c, d = p.d;
    switch (p.type) {
    case AttractorType::lorenz:
        return {(y - x) * a, x * (b - z) - y, x * y - z * c};
    case AttractorType::rossler:
        return {-y - z, x + y * a, b + z * (x - c)};
    case AttractorType::aizawa:
        return {x * (z - b) - y * d, x * d + y * (z - b),
                x * (x * ((z * 0.1) * x)) + (((c + z * a) + z * (z * z) / (-3)) - (z * 0.25 + 1) * (x * x + y * y))};
    case AttractorType::thomas:
        return {std::sin(y) - x * a, std::sin(z) - y * a, std::sin(x) - z * a};
    case AttractorType::halvorsen:
        return {((-(a * x) - y * 4) - z * 4) - y * y, ((-(a * y) - z * 4) - x * 4) - z * z,
                ((-(a * z) - x * 4) - y * 4) - x * x};
    case AttractorType::noseHoover:
        return {y, z * y - x, a - y * y};
    case AttractorType::dadras:
        return {(y - x * a) + z * (y * b), z + (y * c - z * x), y * (x * d) + z * (-9)};
    case AttractorType::chen:
        return {(y - x) * a, y * c + (x * (c - a) - z * x), x * y - z * b};
    }
    return {0, 0, 0};
}

platform::Point project(AttractorProjection projection, const State& s) {
    switch (projection) {
    case AttractorProjection::xy:
        return {s.x, s.y};
    case AttractorProjection::xz:
        return {s.x, s.z};
    case AttractorProjection::yz:
        return {s.y, s.z};
    // The factors are cos 30° and sin 30°: x and z run up to the right and left, y straight along
    // the second coordinate. (1, 0, 0) maps to (0.866, 0.5) and (0, 0, 1) to (−0.866, 0.5), so
    // unit steps along each axis keep length 1.
    case AttractorProjection::isometric:
        return {(s.x - s.z) * 0.8660254037844386, s.y + (s.z + s.x) * 0.5};
    }
    return {};
}

}  // namespace

std::array<double, 4> presetConstants(AttractorType type) noexcept {
    switch (type) {
    case AttractorType::lorenz:
        return {2.0, 5.0, 0.5, 0};
    case AttractorType::rossler:
        return {0.05, 0.05, 1.0, 0};
    case AttractorType::aizawa:
        return {0.1, 0.1, 0.1, 0.5};
    case AttractorType::thomas:
        return {0.05, 0, 0, 0};
    case AttractorType::halvorsen:
        return {0.3, 0, 0, 0};
    case AttractorType::noseHoover:
        return {0.5, 0, 0, 0};
    case AttractorType::dadras:
        return {0.5, 0.3, 0.2, 0.3};
    case AttractorType::chen:
        return {3.0, 0.5, 3.0, 0};
    }
    return {};
}

platform::Path AttractorEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    // This must precede the `reserve`, where a negative count would convert to a huge size.
    if (iterations < 1)
        return {};
    const System system = systemOf(type);
    State state = system.start;
    std::vector<platform::Point> points;
    points.reserve(static_cast<std::size_t>(iterations));
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The inverted infinities let the first point set all four bounds.
    double minU = kInfinity, maxU = -kInfinity, minV = kInfinity, maxV = -kInfinity;
    for (std::int64_t i = 0; i < iterations; ++i) {
        // Polled before the first step and then every 1024; a cancelled run gives an empty path,
        // not a partial one.
        if (i % 1024 == 0 && cancellation.isCancelled())
            return {};
        // All three rates come from the old state before any coordinate moves, as an Euler step
        // requires. With lorenz and its preset constants, the start (0.1, 0.1, 0.1) has rates (0,
        // 0.39, −0.04) and moves to (0.1, 0.10195, 0.0998).
        const State rate = derivative(*this, state);
        state.x += rate.x * system.dt;
        state.y += rate.y * system.dt;
        state.z += rate.z * system.dt;
        // A coordinate that has become infinite or NaN cannot turn finite again by addition, so a
        // diverging run adds no more points but keeps those it has.
        if (!std::isfinite(state.x) || !std::isfinite(state.y) || !std::isfinite(state.z))
            continue;
        const platform::Point p = project(projection, state);
        points.push_back(p);
        if (p.x < minU)
            minU = p.x;
        if (p.x >= maxU)
            maxU = p.x;
        if (p.y < minV)
            minV = p.y;
        if (p.y >= maxV)
            maxV = p.y;
    }
    if (points.empty())
        return {};

    double spanU = maxU - minU;
    double spanV = maxV - minV;
    // A single point or a straight line along an axis has no extent one way; the floor keeps the
    // divisions below finite.
    if (!(spanU > 0.001))
        spanU = 0.001;
    if (!(spanV > 0.001))
        spanV = 0.001;
    const double widthRatio = rect.width / spanU;
    const double heightRatio = rect.height / spanV;
    // The smaller ratio fits both ways without distortion: spans of 4 by 4 in a 200 by 100
    // rectangle give 50 and 25, so the drawing is 100 by 100.
    const double scale = heightRatio < widthRatio ? heightRatio : widthRatio;
    const platform::Point centre{(minU + maxU) * 0.5, (minV + maxV) * 0.5};
    const platform::Point middle = rect.center();

    platform::Path path;
    path.reserve(points.size());
    for (const platform::Point p : points) {
        const platform::Point mapped{middle.x + scale * (p.x - centre.x), middle.y + scale * (p.y - centre.y)};
        path.extendTo(mapped);
    }
    return path;
}

}  // namespace penloom
