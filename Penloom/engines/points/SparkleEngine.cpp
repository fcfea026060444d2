#include "Penloom/engines/points/SparkleEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/elements/ElementShape.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace penloom {

using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kSparkleJitter = 0.2;  ///< The largest shift of a sparkle, in cells.

/// The weights (cos^e φ, sin^e φ) of a side's points, from φ = 0 to a quarter turn: the same for every side.
struct SideWeights {
    std::array<double, SparkleEngine::kSideSegments + 1> from;
    std::array<double, SparkleEngine::kSideSegments + 1> to;

    explicit SideWeights(double exponent) {
        for (int t = 0; t <= SparkleEngine::kSideSegments; ++t) {
            const double phi = t / static_cast<double>(SparkleEngine::kSideSegments) * (platform::kPi / 2);
            from[static_cast<std::size_t>(t)] = std::pow(std::cos(phi), exponent);
            to[static_cast<std::size_t>(t)] = std::pow(std::sin(phi), exponent);
        }
    }
};

/// Appends one closed outline through the `directions` at `radius`: side i bends from point i to point i + 1 along
/// (cos^e φ, sin^e φ), a straight chord for e = 2 and an ever thinner ray beyond.
void addOutline(Path& path, Point center, double radius, std::span<const Point> directions,
                const SideWeights& weights) {
    const std::size_t count = directions.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point from = directions[i];
        const Point to = directions[(i + 1) % count];
        for (int t = i == 0 ? 0 : 1; t <= SparkleEngine::kSideSegments; ++t) {
            const double a = weights.from[static_cast<std::size_t>(t)];
            const double b = weights.to[static_cast<std::size_t>(t)];
            const Point p{center.x + radius * (from.x * a + to.x * b), center.y + radius * (from.y * a + to.y * b)};
            if (i == 0 && t == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
    }
    path.close();
}

}  // namespace

Path SparkleEngine::generatePath(const Rect& rect, const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || columns < 1 || rows < 1)
        return {};
    const std::int64_t outlines = std::max<std::int64_t>(std::int64_t{rings} + 1, 1);
    const int fewest = std::max(std::min(pointsMin, pointsMax), 3);
    const int most = std::max(std::max(pointsMin, pointsMax), 3);
    const double cells = static_cast<double>(columns) * rows;
    if (cells > kMaxElementCount || cells * static_cast<double>(outlines) * most * kSideSegments > kMaxSegmentCount)
        return {};

    const double share = std::max(1 - gap, 0.0);
    const double overhang = std::max(share * (sizeVariation * 2.5 + 1) + kSparkleJitter - 0.5, 0.0);
    const double cell = std::min(rect.width / (2 * overhang + columns), rect.height / (2 * overhang + rows));
    const Point origin{rect.midX() + cell * columns * -0.5, rect.midY() + cell * rows * -0.5};
    const double exponent = sharpness < 1 ? std::max(sharpness, 0.0) * 6 + 2 : 8;

    const SideWeights weights(exponent);
    // The directions of the points of a sparkle with `fewest` + i points.
    std::vector<std::vector<Point>> directionsOfCount(static_cast<std::size_t>(most - fewest + 1));
    Path path;
    SeededGenerator random(seed);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if ((r * columns + c) % kElementsPerCancellationCheck == 0 && cancellation.isCancelled())
                return finiteOrEmpty(std::move(path));
            // Every cell takes its five draws, drawn or not, so that the density only decides which cells show.
            const double q = random.nextDouble(0, 1);
            const double jx = random.nextDoubleInClosed(-1, 1);
            const double jy = random.nextDoubleInClosed(-1, 1);
            const double u = random.nextDoubleInClosed(0, 1);
            const int points = random.nextInt(fewest, most + 1);
            if (density <= q)
                continue;
            const Point center{origin.x + cell * (c + 0.5) + cell * (kSparkleJitter * jx),
                               origin.y + cell * (r + 0.5) + cell * (kSparkleJitter * jy)};
            const double radius = share * cell * std::max(sizeVariation * (u * 3 - 0.5) + 1, 0.05);
            std::vector<Point>& directions = directionsOfCount[static_cast<std::size_t>(points - fewest)];
            if (directions.empty())
                for (int i = 0; i < points; ++i)
                    directions.push_back(platform::unitVector(i * 2 * platform::kPi / points + platform::kPi / 2));
            for (std::int64_t k = outlines; k >= 1; --k)
                addOutline(path, center, radius * static_cast<double>(k) / static_cast<double>(outlines), directions,
                           weights);
        }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
