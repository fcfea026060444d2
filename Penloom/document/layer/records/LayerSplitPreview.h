#pragma once

#include <cstdint>
#include <optional>
#include <variant>

namespace penloom {
namespace split {

/// What the layer draws from a fraction of its path range on (`Layer::visiblePathFrom`).
struct ByPosition {
    double fraction = 0;
    bool operator==(const ByPosition&) const = default;
};

/// The nested outlines from one index to the last.
struct ByOutline {
    std::int64_t splitIndex = 0;
    bool operator==(const ByOutline&) const = default;
};

/// The subpaths dealt into classes, in turn or by a seeded hash.
struct Interleave {
    std::int64_t cycleLength = 0;
    std::optional<std::uint64_t> randomSeed;
    bool operator==(const Interleave&) const = default;
};

/// The contours from one level up.
struct ByContourLevel {
    std::int64_t threshold = 0;
    bool operator==(const ByContourLevel&) const = default;
};

/// The cells whose area rank (0 to 1) is at least the threshold.
struct ByCellArea {
    double threshold = 0;
    bool operator==(const ByCellArea&) const = default;
};

/// The tiles of one orientation, 0 or 1.
struct ByTileOrientation {
    std::int64_t orientation = 0;
    bool operator==(const ByTileOrientation&) const = default;
};

/// The packed shapes whose size rank (0 to 1) is at least the threshold.
struct ByPackingSize {
    double threshold = 0;
    bool operator==(const ByPackingSize&) const = default;
};

/// The branches from one generation on.
struct ByGeneration {
    std::int64_t threshold = 0;
    bool operator==(const ByGeneration&) const = default;
};

/// The fill of the render style.
struct Decoration {
    bool operator==(const Decoration&) const = default;
};

}  // namespace split

/// A pending split of a layer, named by the part that it would move to new layers. Never saved.
using LayerSplitPreview =
    std::variant<split::ByPosition, split::ByOutline, split::Interleave, split::ByContourLevel, split::ByCellArea,
                 split::ByTileOrientation, split::ByPackingSize, split::ByGeneration, split::Decoration>;

}  // namespace penloom
