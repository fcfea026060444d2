#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/grids/WarpedGridParameters.h"
#include "Penloom/geometry/Polyline.h"

#include <vector>

namespace penloom {

/// A grid of lines bent by noise: a square grid (solid or woven) or a polar one of rings and spokes, displaced by two
/// noise fields, or a square grid whose crossings drift along the level lines of one field. Rows (or rings) first.
struct WarpedGridEngine final : PatternEngine, WarpedGridParameters {
    // Counts beyond these are drawn as these, so that time and memory stay bounded; documents keep their values.
    static constexpr std::int64_t kMaxCellCount = 200;
    static constexpr std::int64_t kMaxRings = 200;
    static constexpr std::int64_t kMaxSpokes = 360;
    static constexpr std::int64_t kMaxIterations = 12;
    /// Added to the seed of the second noise field.
    static constexpr std::int32_t kSecondNoiseOffset = 104729;

    /// Grid points across and down: the longer side has `cellCount` cells; both at least 2.
    struct GridCounts {
        int across;
        int down;
        bool operator==(const GridCounts&) const = default;
    };

    WarpedGridEngine() = default;
    explicit WarpedGridEngine(const WarpedGridParameters& parameters) : WarpedGridParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    [[nodiscard]] GridCounts gridCounts(const platform::Rect& rect) const;

    /// Draws one line, clipped and smoothed as the switches say; a line of fewer than two points draws nothing.
    void appendPolyline(std::span<const platform::Point> line, const platform::Rect& rect, platform::Path& path) const;
};

}  // namespace penloom
