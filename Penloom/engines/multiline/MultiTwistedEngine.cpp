#include "Penloom/engines/multiline/MultiTwistedEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/FinitePath.h"
#include "Penloom/geometry/PolygonOperations.h"
#include "Penloom/geometry/clipping/OccluderSilhouette.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace penloom {
namespace {

using platform::kPi;
using platform::kTwoPi;

constexpr std::size_t kSidesPerCancellationCheck = 256;
constexpr std::size_t kLeastSidesPerRun = 32;
/// Shorter sides, in points, are corners that meet but for rounding.
constexpr double kLeastSideLength = 1e-6;
// Later sides have more copies in front of them, so the runs are short enough for the processors to share the work.
constexpr std::size_t kRunsPerProcessor = 16;

/// Whether looking through all the copies for one that hides a side whole pays: in each window of sides the first
/// searches are a trial, and the rest of the window searches only if they found a copy often enough. Small copies
/// against long sides seldom hide one whole.
class HiderSearch {
public:
    [[nodiscard]] bool isWorthwhile() noexcept {
        if (++sides_ > kWindow)
            sides_ = 1, searches_ = found_ = 0;
        return searches_ < kTrialSearches || found_ * kLeastFindingShare >= searches_;
    }
    void record(bool found) noexcept {
        ++searches_;
        found_ += found ? 1 : 0;
    }

private:
    static constexpr std::size_t kWindow = 256;
    static constexpr std::size_t kTrialSearches = 16;
    static constexpr std::size_t kLeastFindingShare = 8;  ///< At least one search in this many finds a copy.
    std::size_t sides_ = 0;
    std::size_t searches_ = 0;
    std::size_t found_ = 0;
};

/// A side of a drawn copy, and how many of the section's first copies may hide it.
struct DrawnSide {
    Segment side;
    std::size_t occluderCount;
};

}  // namespace

platform::Path MultiTwistedEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled())
        return {};
    const std::size_t ringCount = std::min(ringDiameters.size(), ringSides.size());
    if (ringCount == 0 || stepsPerRing < 1 || rect.isEmpty())
        return {};
    const double extent = polygonRadius + *std::ranges::max_element(ringDiameters.begin(),
                                                                     ringDiameters.begin() + ringCount);
    if (!(extent > 0) || !std::isfinite(extent))
        return {};
    const double scale = std::min(rect.width / 2, rect.height / 2) / extent;
    const platform::Point centre = rect.center();
    const int steps = stepsPerRing;
    const int sectionCount = sections >= 1 ? std::min(sections, steps) : 1;
    const int sectionLength = std::max(steps / sectionCount, 1);
    // A negative overlap would take copies away from the section; it hides nothing instead.
    const int hiddenSteps = std::max(overlap, 0);
    if (cancellation.isCancelled())
        return {};

    const double startAngle = rotationOffsetEighths * kPi / 8;
    std::vector<OccluderSilhouette> occluders;
    std::vector<platform::Point> vertices;
    std::vector<DrawnSide> sides;
    platform::Path path;
    for (int sectionStart = 0;;) {
        const int length = std::min(sectionLength, steps - sectionStart);
        const int count = hiddenSteps + length;
        occluders.clear();
        sides.clear();
        for (std::size_t ring = 0; ring < ringCount; ++ring) {
            const int sideCount = std::max(ringSides[ring], 3);
            const double diameter = ringDiameters[ring];
            const double phase = phaseOffset * static_cast<double>(ring + 1);
            const double turnPerStep = twist / sideCount / steps;
            for (int j = 0; j < count; ++j) {
                const int k = sectionStart + j;
                const double theta = startAngle + kTwoPi * (k + phase) / steps;
                const platform::Point c{centre.x + scale * diameter * std::cos(theta),
                                        centre.y + scale * diameter * std::sin(lissajousFrequency * theta)};
                vertices.clear();
                for (int v = 0; v < sideCount; ++v) {
                    const double phi = kTwoPi * (static_cast<double>(v) / sideCount + turnPerStep * k);
                    vertices.push_back({c.x + scale * polygonRadius * std::cos(polygonLissajousFrequency * phi),
                                        c.y + scale * polygonRadius * std::sin(phi)});
                }
                if (j >= hiddenSteps)
                    for (int e = 0; e < sideCount; ++e) {
                        const Segment side{vertices[static_cast<std::size_t>(e)],
                                           vertices[static_cast<std::size_t>((e + 1) % sideCount)]};
                        // Corners that meet, where the polygon's Lissajous figure folds back, draw no side: only
                        // a dot where no copy hides it.
                        if (distance(side.start, side.end) >= kLeastSideLength)
                            sides.push_back({side, occluders.size()});
                    }
                const Polygon hull = convexHull(vertices);
                if (hull.size() >= 3)
                    occluders.emplace_back(hull);
            }
            if (cancellation.isCancelled())
                return {};
        }
        // Each side is hidden only by the copies before it, which are all known now, so runs of sides are clipped
        // apart and joined in order.
        const ChunkedRange runs = ChunkedRange::of(sides.size(), kLeastSidesPerRun, kRunsPerProcessor);
        std::vector<std::vector<Segment>> visibleOfRun(runs.chunks);
        runs.forEach([&](std::size_t run, std::size_t first, std::size_t last) {
            std::vector<Segment> visible;
            std::vector<Segment> scratch;
            std::vector<Segment>& kept = visibleOfRun[run];
            std::size_t lastHider = 0;
            HiderSearch search;
            for (std::size_t i = first; i < last; ++i) {
                if ((i - first) % kSidesPerCancellationCheck == 0 && cancellation.isCancelled())
                    return;
                const Segment& side = sides[i].side;
                const std::span<const OccluderSilhouette> before = std::span(occluders).first(sides[i].occluderCount);
                // A copy that hides the whole side leaves nothing of it in any order, so it need not be clipped.
                if (lastHider < before.size() && before[lastHider].hides(side))
                    continue;
                if (search.isWorthwhile()) {
                    const auto hider = OccluderSilhouette::wholeHider(side, before, before.size());
                    search.record(hider.has_value());
                    if (hider) {
                        lastHider = *hider;
                        continue;
                    }
                }
                OccluderSilhouette::visibleParts(sides[i].side, before, visible, scratch);
                kept.insert(kept.end(), visible.begin(), visible.end());
            }
        });
        if (cancellation.isCancelled())
            return {};
        for (const std::vector<Segment>& visible : visibleOfRun)
            for (const Segment& part : visible) {
                path.moveTo(part.start);
                path.lineTo(part.end);
            }
        sectionStart += length;
        if (sectionStart >= steps)
            break;
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
