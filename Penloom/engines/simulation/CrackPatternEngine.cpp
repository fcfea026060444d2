#include "Penloom/engines/simulation/CrackPatternEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/SeedPoints.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/simulation/SegmentGrid.h"
#include "Penloom/engines/simulation/SourceGrid.h"
#include "platform/graphics/Angle.h"
#include "platform/graphics/BoundsBuilder.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <vector>

namespace penloom {
using platform::Point;

namespace {

using platform::kPi;

struct Head {
    Point position;
    double heading = 0;
    std::int64_t depth = 0;
    bool pathStarted = false;
    std::int64_t stepsTaken = 0;
    Point direction;          ///< Of the heading, worked out once; field tips only, which steer by it.
    double branchChance = 0;  ///< Of each step, by the depth.
};

/// `angle` brought into (−π, π], by whole turns; far-off angles by a remainder so that the loop stays short.
double wrappedAngle(double angle) noexcept {
    if (!std::isfinite(angle))
        return 0;
    if (std::abs(angle) > 64 * kPi)
        angle = std::remainder(angle, 2 * kPi);
    while (angle > kPi)
        angle -= 2 * kPi;
    while (angle <= -kPi)
        angle += 2 * kPi;
    return angle;
}

double clampedTurn(double turn, double limit) noexcept {
    return std::max(std::min(turn, limit), -limit);
}

/// The points of a drawing in runs of at least this many, for spreading the work on them over the task pool.
constexpr std::size_t kCrackPointsPerRun = 16384;

/// `points` moved so that `bounds`, their bounding box, is centred in `rect`, as a path of lines through them would be;
/// unchanged when the box has no area or is not finite.
void centerPoints(platform::Path::Points& points, const platform::BoundsBuilder& bounds, const platform::Rect& rect) {
    const platform::Rect box = bounds.rect();
    if (box.isEmpty() || !box.isFinite())
        return;
    const auto move = platform::AffineTransform::translation(rect.midX() - box.midX(), rect.midY() - box.midY());
    ChunkedRange::of(points.size(), kCrackPointsPerRun).forEach([&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t k = first; k < last; ++k)
            points[k] = move.apply(points[k]);
    });
}

/// What one growth type fixes before its heads move.
struct Growth {
    double stepLength = 0;
    std::int64_t stepLimit = 0;
    std::deque<Head> heads;
    SegmentGrid segments;
    /// The points of the drawn path: each head's start, then the end of each of its segments.
    platform::Path::Points points;
    platform::BoundsBuilder bounds;  ///< Of `points`, grown as they are drawn.
    /// The indices in `points` of the heads' starts, where the subpaths begin.
    std::vector<std::size_t> subpathStarts;
    std::optional<SourceGrid> sources;  ///< field only
    double attractionRadius = 0;
    double claimRadius = 0;
    Point centre;
    double reachRadius = 0;  ///< watershed only
};

class CrackGrowth {
public:
    CrackGrowth(const CrackPatternEngine& engine, const platform::Rect& rect)
        : engine_(engine), rect_(rect), random_(engine.seed), maxTurn_(std::abs(engine.maxTurnDegrees) * kPi / 180),
          branchAngle_(engine.branchAngleDegrees * kPi / 180),
          cosHalfCone_(std::cos(engine.fovDegrees * kPi / 180 * 0.5)), cosFullTurn_(std::cos(kPi)) {}

    std::optional<Growth> start() {
        if (!(rect_.width > 0) || !(rect_.height > 0))
            return std::nullopt;
        const double area = rect_.width * rect_.height;
        if (!std::isfinite(area))
            return std::nullopt;
        const std::int64_t seedCount = std::min(engine_.seedCount, CrackPatternEngine::kMaxSeedCount);
        const Point centre = rect_.center();
        if (engine_.type == CrackPatternType::field) {
            const int density = std::min(engine_.sourceDensity, CrackPatternEngine::kMaxSourceDensity);
            const double d = std::sqrt(area / density) * 0.85;
            auto points = poissonDiskPoints(density, 30, std::uint64_t(engine_.seed), d, rect_);
            if (points.empty())
                return std::nullopt;
            Growth growth{.stepLength = 0.55 * d,
                          .stepLimit = 300,
                          .segments = SegmentGrid(3 * d, rect_, 0.55 * d),
                          .sources = SourceGrid(std::move(points), 3 * d, rect_),
                          .attractionRadius = 3 * d,
                          .claimRadius = 0.7 * d,
                          .centre = centre};
            for (const Point start : randomPoints(seedCount, std::uint64_t(engine_.seed) + 1, rect_))
                growth.heads.push_back(headAt(start, random_.nextDouble(0, 2 * kPi)));
            return growth;
        }
        const double s = std::sqrt(area) / 200;
        const bool watershed = engine_.type == CrackPatternType::watershed;
        Growth growth{.stepLength = s,
                      .stepLimit = watershed ? 400 : 300,
                      // The last step of a watershed tip runs on to the centre from up to the reach radius away.
                      .segments = SegmentGrid(6 * s, rect_, 2 * s),
                      .centre = centre,
                      .reachRadius = 2 * s};
        const double sector = 2 * kPi / double(seedCount);
        const double jitterLimit = sector * 0.15;
        const double ring = std::sqrt(area) * 0.45;
        for (std::int64_t k = 0; k < seedCount; ++k) {
            const double angle = sector * double(k) + random_.nextDoubleInClosed(-jitterLimit, jitterLimit);
            if (!watershed) {
                growth.heads.push_back(headAt(centre, angle));
                continue;
            }
            const Point start{centre.x + ring * std::cos(angle), centre.y + ring * std::sin(angle)};
            growth.heads.push_back(headAt(start, std::atan2(centre.y - start.y, centre.x - start.x)));
        }
        return growth;
    }

    /// The path, or none once cancelled.
    std::optional<platform::Path> grow(Growth& growth, const platform::CancellationToken& cancellation) {
        std::int64_t attempts = 0;
        // Room for the most points that the step budget lets a drawing have, taken once, so that a growing drawing is
        // never moved to larger memory: only the pages that it fills are ever touched.
        growth.points.reserve(2 * std::size_t(CrackPatternEngine::kMaxSteps) + 2);
        while (!growth.heads.empty()) {
            Head head = growth.heads.front();
            growth.heads.pop_front();
            while (head.stepsTaken < growth.stepLimit) {
                if (++attempts % 1024 == 0 && cancellation.isCancelled())
                    return std::nullopt;
                if (attempts > CrackPatternEngine::kMaxSteps || work(growth) > CrackPatternEngine::kMaxWork)
                    return drawnPath(growth);
                if (!step(growth, head))
                    break;
            }
        }
        return drawnPath(growth);
    }

    /// The drawn segments and the sources looked at so far.
    static std::size_t work(const Growth& growth) noexcept {
        return growth.segments.testedCount() + (growth.sources ? growth.sources->visitedCount() : 0);
    }

private:
    [[nodiscard]] Head headAt(Point position, double heading, std::int64_t depth = 0) {
        return {.position = position,
                .heading = heading,
                .depth = depth,
                .direction = engine_.type == CrackPatternType::field ? platform::unitVector(heading) : Point{},
                .branchChance = branchChance(depth)};
    }

    /// The branch chance of each step at `depth`, worked out once for each depth.
    double branchChance(std::int64_t depth) {
        while (branchChances_.size() <= std::size_t(depth))
            branchChances_.push_back(engine_.branchProbability *
                                     std::pow(engine_.branchDecay, double(branchChances_.size())));
        return branchChances_[std::size_t(depth)];
    }

    /// The drawn segments as lines, each head's in a subpath of its own, centred in the rectangle.
    platform::Path drawnPath(Growth& growth) const {
        centerPoints(growth.points, growth.bounds, rect_);
        return platform::Path::ofLines(std::move(growth.points), growth.subpathStarts);
    }

    /// One step of `head`; false when the head ends.
    bool step(Growth& growth, Head& head) {
        const auto draw = [&](Point to) {
            if (!head.pathStarted) {
                growth.subpathStarts.push_back(growth.points.size());
                growth.points.push_back(head.position);
                growth.bounds.add(head.position);
            }
            growth.points.push_back(to);
            growth.bounds.add(to);
            growth.segments.insert(head.position, to);
        };
        if (engine_.type == CrackPatternType::watershed && reachesCentre(head.position, growth)) {
            draw(growth.centre);
            return false;
        }
        double heading = 0;
        if (!newHeading(growth, head, heading))
            return false;
        const Point direction{std::cos(heading), std::sin(heading)};
        const Point next = head.position + direction * growth.stepLength;
        if (!rect_.contains(next))
            return false;
        if (const auto hit = growth.segments.firstHit(head.position, next)) {
            draw(*hit);
            return false;
        }
        draw(next);
        if (growth.sources)
            growth.sources->consume(next, growth.claimRadius);
        if (random_.nextDouble() < head.branchChance) {
            const double sign = random_.nextBool() ? 1 : -1;
            growth.heads.push_back(headAt(next, heading + sign * branchAngle_, head.depth + 1));
        }
        head.position = next;
        head.heading = heading;
        head.direction = direction;
        head.pathStarted = true;
        ++head.stepsTaken;
        return true;
    }

    /// Whether `p` lies within the reach radius of the centre, by the rounded length of its offset: the squared
    /// length tells it where it is clear by far more than its rounding.
    static bool reachesCentre(Point p, const Growth& growth) noexcept {
        const double dx = p.x - growth.centre.x;
        const double dy = p.y - growth.centre.y;
        const double squared = dx * dx + dy * dy;
        const double reachSquared = growth.reachRadius * growth.reachRadius;
        if (squared < reachSquared * (1 - 1e-9))
            return true;
        if (squared > reachSquared * (1 + 1e-9))
            return false;
        return std::hypot(dx, dy) < growth.reachRadius;
    }

    /// The heading of the next step of `head` into `heading`; false when there is none. Not an optional: its spilled
    /// flag and value, read back as one, stalled every step.
    bool newHeading(const Growth& growth, const Head& head, double& heading) {
        switch (engine_.type) {
        case CrackPatternType::field: {
            const bool first = head.depth == 0 && head.stepsTaken == 0;
            const auto angle = growth.sources->attractionAngle(head.position, head.direction, growth.attractionRadius,
                                                               first ? cosFullTurn_ : cosHalfCone_);
            if (!angle)
                return false;
            heading = first ? *angle : head.heading + clampedTurn(wrappedAngle(*angle - head.heading), maxTurn_);
            return true;
        }
        case CrackPatternType::lichtenberg:
            heading = head.heading + random_.nextDoubleInClosed(-maxTurn_, maxTurn_);
            return true;
        case CrackPatternType::watershed: {
            const double desired = std::atan2(growth.centre.y - head.position.y, growth.centre.x - head.position.x);
            const double steer = clampedTurn(wrappedAngle(desired - head.heading), maxTurn_);
            const double noise = random_.nextDoubleInClosed(-maxTurn_, maxTurn_);
            heading = head.heading + clampedTurn(steer * 0.5 + noise * 0.5, maxTurn_);
            return true;
        }
        }
        return false;
    }

    const CrackPatternEngine& engine_;
    platform::Rect rect_;
    SeededGenerator random_;
    double maxTurn_;
    double branchAngle_;
    double cosHalfCone_;  ///< Of half the field of view, and of half a full turn for a tip's first step.
    double cosFullTurn_;
    std::vector<double> branchChances_;  ///< By depth, as far as the heads have gone.
};

}  // namespace

platform::Path CrackPatternEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || sourceDensity < 1 || seedCount < 1 || !rect.isFinite())
        return {};
    CrackGrowth growth(*this, rect);
    std::optional<Growth> started = growth.start();
    if (!started)
        return {};
    std::optional<platform::Path> path = growth.grow(*started, cancellation);
    return path ? std::move(*path) : platform::Path{};
}

}  // namespace penloom
