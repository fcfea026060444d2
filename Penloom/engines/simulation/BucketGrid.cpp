#include "Penloom/engines/simulation/BucketGrid.h"

#include <algorithm>

namespace penloom {

BucketGrid::BucketGrid(double requestedCellSize, const platform::Rect& bounds)
    : originX(bounds.minX()), originY(bounds.minY()), cellSize(requestedCellSize > 1 ? requestedCellSize : 1) {
    const double width = std::max(bounds.width, 0.0);
    const double height = std::max(bounds.height, 0.0);
    // A rectangle thousands of times the engine's scale would ask for more buckets than memory holds.
    if (const double cells = std::ceil(width / cellSize) * std::ceil(height / cellSize); cells > kMaxCells)
        cellSize *= std::sqrt(cells / kMaxCells) * 1.01;
    columns = std::max<std::int64_t>(std::int64_t(std::ceil(width / cellSize)), 1);
    rows = std::max<std::int64_t>(std::int64_t(std::ceil(height / cellSize)), 1);
}

}  // namespace penloom
