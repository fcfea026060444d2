#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/tilings/SubdivisionParameters.h"

#include <cstddef>

namespace penloom {

/// Splits the rectangle again and again into rectangles, quadrants, triangles, convex polygons or right triangles,
/// stopping by size and by chance; cuts each final cell by the motif, shrinks every piece by half the gap and draws the
/// pieces as closed outlines.
struct SubdivisionEngine final : PatternEngine, SubdivisionParameters {
    /// Once this many cells are final, every further cell is final at once, without a draw.
    static constexpr std::size_t kMaxLeaves = 200'000;

    SubdivisionEngine() = default;
    explicit SubdivisionEngine(const SubdivisionParameters& parameters) : SubdivisionParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
