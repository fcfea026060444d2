#pragma once

#include "Penloom/geometry/Polyline.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// Values sampled at the corners of `columns` × `rows` equal cells that cover a rectangle.
struct SampleGrid {
    std::span<const double> samples;  ///< (columns + 1) × (rows + 1) values, row by row from the minimum corner.
    std::size_t columns = 0;
    std::size_t rows = 0;
    platform::Rect rect;
};

/// Traces contour lines through sampled values.
struct MarchingSquares {
    /// The lines that separate the samples at or above `level` from the others. A closed line ends with a copy of its
    /// first point. Empty when cancelled or when the number of samples does not fit the grid.
    [[nodiscard]] static std::vector<Polyline> isolines(const SampleGrid& grid, double level,
                                                        const platform::CancellationToken& cancellation);
};

}  // namespace penloom
