/*
 * Walks segments of length 1, 2, 3 and so on, turning after each, and fits the figure to the
 * rectangle. The seeded choice of reversed segments comes first, because their number fixes the
 * net turns of a cycle; closure derives from these the angle and the number of cycles; the walk
 * then uses both.
 */
#include "Penloom/engines/curves/SpirolateralEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/PathFitting.h"
#include "Penloom/engines/SeededGenerator.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace penloom {
namespace {

constexpr std::int64_t kFullTurn = 360;

/// `value` mod 360, in 0 … 359.
std::int64_t degreesInTurn(std::int64_t value) {
    // The remainder keeps the sign of the value: -90 gives -90, then 270. Reducing before adding
    // keeps huge values from overflowing.
    return (value % kFullTurn + kFullTurn) % kFullTurn;
}

}  // namespace

std::int64_t SpirolateralEngine::cappedOrder() const {
    // Caps the upper end alone; an order below 1 passes through, and the callers test for it.
    return std::min(order, kMaxOrder);
}

std::vector<std::int64_t> SpirolateralEngine::reversedSegments() const {
    const std::int64_t count = cappedOrder();
    if (count < 1)
        return {};
    // Four segments with two reversals would have net turns of 0 at every angle, so one reversal
    // is kept and the net is 2.
    const std::int64_t reversals = std::clamp<std::int64_t>(reversalCount, 0, count);
    // With half the segments reversed the turns of a cycle would cancel out completely.
    const std::int64_t kept = count == 2 * reversals ? std::max<std::int64_t>(reversals - 1, 0) : reversals;
    std::vector<std::int64_t> segments(static_cast<std::size_t>(count));
    std::iota(segments.begin(), segments.end(), 1);
    SeededGenerator generator(seed);
    // Shuffling the full list and keeping its front gives distinct segments; with the same seed
    // and order, a larger count extends the smaller choice.
    generator.shuffle(segments);
    segments.resize(static_cast<std::size_t>(kept));
    return segments;
}

std::optional<SpirolateralEngine::Closure> SpirolateralEngine::closure(std::int64_t netTurns) const {
    // Reduced first, so that no product overflows; the angle itself is raised as a double.
    const std::int64_t turns = degreesInTurn(netTurns);
    const std::int64_t angle = degreesInTurn(angleDegrees);
    std::int64_t raise = 0;
    // A cycle whose net turn is a multiple of 360° leaves the heading unchanged, so repeating it
    // would drift away instead of closing. At 90° with 4 net turns the angle rises to 91°, the net
    // turn is 4° and 90 cycles are needed. Net turns that are themselves a multiple of 360 fail at
    // every raise and give none.
    while (degreesInTurn(turns * degreesInTurn(angle + raise)) == 0) {
        if (++raise > kFullTurn)
            return std::nullopt;
    }
    const std::int64_t netTurn = degreesInTurn(turns * degreesInTurn(angle + raise));
    // Three segments at 90° turn 270° per cycle; gcd(270, 360) is 90, so the walk closes after 4
    // cycles.
    return Closure{static_cast<double>(angleDegrees) + static_cast<double>(raise),
                   kFullTurn / std::gcd(netTurn, kFullTurn)};
}

platform::Path SpirolateralEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    const std::int64_t count = cappedOrder();
    if (cancellation.isCancelled() || count < 1 || !(rect.width > 0) || !(rect.height > 0))
        return {};
    const std::vector<std::int64_t> reversed = reversedSegments();
    // Segments count from 1, so index 0 stays unused.
    std::vector<bool> isReversed(static_cast<std::size_t>(count) + 1, false);
    for (const std::int64_t segment : reversed)
        isReversed[static_cast<std::size_t>(segment)] = true;
    // A reversal takes away one forward turn and adds one backward, hence the factor 2.
    const auto closes = closure(count - 2 * static_cast<std::int64_t>(reversed.size()));
    if (!closes)
        return {};

    const double turn = platform::toRadians(closes->angleDegrees);
    std::vector<platform::Point> points{{0, 0}};
    points.reserve(kMaxPoints);
    double heading = 0;
    // Both loops watch the limit, so a long walk stops in mid-cycle and stays open.
    for (std::int64_t cycle = 0; cycle < closes->cycles && points.size() < kMaxPoints; ++cycle) {
        for (std::int64_t s = 1; s <= count && points.size() < kMaxPoints; ++s) {
            const double length = static_cast<double>(s);
            points.push_back(points.back() + platform::Point{length * std::cos(heading), length * std::sin(heading)});
            // The turn follows its segment, and the one after the last segment leads into the next
            // cycle.
            heading += isReversed[static_cast<std::size_t>(s)] ? -turn : turn;
        }
    }
    platform::Path path = polylinePath(points, cancellation);
    // Nothing is left to fit when no polyline came back.
    if (path.isEmpty())
        return {};
    return finiteOrEmpty(fitPath(std::move(path), rect));
}

}  // namespace penloom
