#include "Penloom/engines/SeedPoints.h"

#include "Penloom/engines/SeededGenerator.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <optional>

namespace penloom {

using platform::Point;
using platform::Rect;

namespace {

constexpr double kMaxGridCells = 1 << 25;
constexpr std::int64_t kMinHaltonBase = 2;

/// `count` points at the fractions of the rectangle's sides that `fractionsOf` gives for the numbers 1 to `count`.
std::vector<Point> placePoints(std::int64_t count, const Rect& rect, auto fractionsOf) {
    if (count < 1 || !rect.isFinite())
        return {};
    const Rect area = rect.standardized();
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(count));
    for (std::int64_t number = 1; number <= count; ++number) {
        const Point fractions = fractionsOf(number);
        points.push_back({area.x + area.width * fractions.x, area.y + area.height * fractions.y});
    }
    return points;
}

/// The digits of `number` in `base`, mirrored about the radix point.
double radicalInverse(std::int64_t number, std::int64_t base) {
    double weight = 1;
    double value = 0;
    for (; number > 0; number /= base) {
        weight /= static_cast<double>(base);
        value += weight * static_cast<double>(number % base);
    }
    return value;
}

/// Points at least a distance apart, indexed by square cells too small to hold two. Positions are given as offsets
/// from the area's minimum corner.
class SpacedPoints {
public:
    /// None when the area would need too many cells.
    static std::optional<SpacedPoints> make(const Rect& area, double minDistance) {
        const double cell = minDistance / std::numbers::sqrt2;
        const double columns = std::max(std::ceil(area.width / cell), 1.0);
        const double rows = std::max(std::ceil(area.height / cell), 1.0);
        if (!(columns * rows <= kMaxGridCells))
            return std::nullopt;
        return SpacedPoints(area, minDistance, cell, static_cast<int>(columns), static_cast<int>(rows));
    }

    [[nodiscard]] std::int64_t count() const { return std::ssize(points_); }

    [[nodiscard]] bool hasRoomAt(Point offset) const {
        if (!Rect{0, 0, area_.width, area_.height}.contains(offset))
            return false;
        const Point point = area_.origin() + offset;
        const int column = cellAt(offset.x);
        const int row = cellAt(offset.y);
        for (int y = std::max(row - kReach, 0); y <= std::min(row + kReach, rows_ - 1); ++y)
            for (int x = std::max(column - kReach, 0); x <= std::min(column + kReach, columns_ - 1); ++x)
                if (const int other = cells_[y * columns_ + x]; other != kNoPoint && isTooClose(points_[other], point))
                    return false;
        return true;
    }

    /// Returns the offset of the point as it was stored, which may differ by rounding.
    Point add(Point offset) {
        const int column = std::min(cellAt(offset.x), columns_ - 1);
        const int row = std::min(cellAt(offset.y), rows_ - 1);
        cells_[row * columns_ + column] = static_cast<int>(points_.size());
        return points_.emplace_back(area_.origin() + offset) - area_.origin();
    }

    [[nodiscard]] std::vector<Point> take() && { return std::move(points_); }

private:
    static constexpr int kNoPoint = -1;
    static constexpr int kReach = 2;  ///< How many cells away a point can still be too close.

    SpacedPoints(const Rect& area, double minDistance, double cell, int columns, int rows)
        : area_(area), minDistance_(minDistance), cell_(cell), columns_(columns), rows_(rows),
          cells_(static_cast<std::size_t>(columns * rows), kNoPoint) {}

    [[nodiscard]] int cellAt(double offset) const { return platform::saturatingCast<int>(offset / cell_); }
    [[nodiscard]] bool isTooClose(Point a, Point b) const { return dot(a - b, a - b) < minDistance_ * minDistance_; }

    Rect area_;
    double minDistance_;
    double cell_;
    int columns_;
    int rows_;
    std::vector<int> cells_;  ///< Row by row, the index of each cell's point.
    std::vector<Point> points_;
};

/// A free place between one and two minimum distances from `base`.
std::optional<Point> findRoomNear(Point base, const SpacedPoints& points, double minDistance, int attempts,
                                  SeededGenerator& generator) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const double radius = minDistance + generator.nextDouble(0, minDistance);
        const double angle = generator.nextDouble(0, platform::kTwoPi);
        const Point candidate = base + platform::unitVector(angle) * radius;
        if (points.hasRoomAt(candidate))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Point> randomPoints(std::int64_t count, std::uint64_t state, const Rect& rect) {
    SeededGenerator generator(state);
    // Braced initialisers are evaluated in order: x is drawn first.
    return placePoints(count, rect, [&](std::int64_t) {
        return Point{generator.nextDouble(), generator.nextDouble()};
    });
}

std::vector<Point> poissonDiskPoints(std::int64_t count, int attempts, std::uint64_t state, double minDistance,
                                     const Rect& rect) {
    if (count < 1 || !(minDistance > 0) || rect.isEmpty() || !rect.isFinite())
        return {};
    const Rect area = rect.standardized();
    auto points = SpacedPoints::make(area, minDistance);
    if (!points)
        return {};

    SeededGenerator generator(state);
    const Point first{generator.nextDouble(0, area.width), generator.nextDouble(0, area.height)};
    std::vector<Point> active{points->add(first)};
    while (!active.empty() && points->count() < count) {
        const auto base = active.begin() + generator.nextInt(std::ssize(active));
        if (const auto place = findRoomNear(*base, *points, minDistance, attempts, generator))
            active.push_back(points->add(*place));
        else
            active.erase(base);
    }
    return std::move(*points).take();
}

std::vector<Point> haltonPoints(std::int64_t count, std::int64_t baseX, std::int64_t baseY, const Rect& rect) {
    return placePoints(count, rect, [&](std::int64_t number) {
        return Point{radicalInverse(number, std::max(baseX, kMinHaltonBase)),
                     radicalInverse(number, std::max(baseY, kMinHaltonBase))};
    });
}

}  // namespace penloom
