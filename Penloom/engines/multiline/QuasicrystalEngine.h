#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/multiline/QuasicrystalParameters.h"

#include <vector>

namespace penloom {

/// The contour lines of Σ_k cos(phase + frequency · (x cos kπ/n + y sin kπ/n)), sampled on a grid over the
/// rectangle, traced by marching squares, smoothed, simplified and filtered by length.
struct QuasicrystalEngine final : PatternEngine, QuasicrystalParameters {
    // Bounds on what a document may ask for: the field costs (C + 1)(R + 1)·n cosines.
    static constexpr int kMaxSymmetry = 64;
    static constexpr int kMaxContourLevels = 200;
    static constexpr int kMaxGridResolution = 1000;

    double phase = 0;  ///< Radians, the same for every wave.

    QuasicrystalEngine() = default;
    QuasicrystalEngine(const QuasicrystalParameters& parameters, double phase)
        : QuasicrystalParameters(parameters), phase(phase) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The field at the (columns + 1) × (rows + 1) grid points, row by row; empty once cancelled.
    [[nodiscard]] std::vector<double> fieldValues(
        int columns, int rows, const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;
    /// The `contourLevels` levels between the two values, avoiding 5 % of the span at either end.
    [[nodiscard]] std::vector<double> levelValues(double minimum, double maximum) const;
    /// The levels whose indices lie in `levelIndexRange`, in order.
    [[nodiscard]] std::vector<double> selectedLevels(const std::vector<double>& levels) const;

    bool operator==(const QuasicrystalEngine&) const = default;
};

}  // namespace penloom
