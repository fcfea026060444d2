#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/fields/ScalarField.h"
#include "Penloom/engines/simulation/ContourFieldParameters.h"
#include "Penloom/geometry/Polyline.h"

#include <optional>
#include <span>
#include <vector>

namespace penloom {

/// The contour lines of a scalar field over the unit square stretched onto the rectangle, level after level.
struct ContourFieldEngine final : PatternEngine, ContourFieldParameters {
    /// Caps on counts from documents: a grid of at most 1001 × 1001 samples, the levels traced through it, and the
    /// blobs or points that every sample visits.
    static constexpr int kMaxGridResolution = 1000;
    static constexpr int kMaxLevelCount = 400;
    static constexpr int kMaxPointCount = 400;

    ContourFieldEngine() = default;
    explicit ContourFieldEngine(const ContourFieldParameters& parameters) : ContourFieldParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The field of `source`, with octaves taken as 1 … 8 and at least one blob or point.
    [[nodiscard]] ScalarField makeField() const;
    /// The levels over samples from `minimum` to `maximum`; none when there are no levels.
    [[nodiscard]] std::vector<double> contourLevels(std::span<const double> values, double minimum,
                                                    double maximum) const;
    /// The levels that `levelIndexRange` selects, in order.
    [[nodiscard]] std::vector<double> applyLevelIndexRange(std::vector<double> levels) const;
};

/// The field at i ÷ columns, j ÷ rows for j = 0 … rows and i = 0 … columns, row by row; empty once cancelled.
[[nodiscard]] std::vector<double> sampleScalarField(const ScalarField& field, std::size_t columns, std::size_t rows,
                                                    const platform::CancellationToken& cancellation);

/// Two passes of Chaikin corner cutting; a polyline whose ends are equal stays closed. Fewer than 3 points stay.
[[nodiscard]] Polyline smoothContour(Polyline polyline);

/// A traced contour as it is drawn: smoothed, then simplified to `tolerance` where that is positive and the contour
/// has 3 points or more; none when a positive `minLength` is longer than the result.
[[nodiscard]] std::optional<Polyline> finishedContour(Polyline traced, double tolerance, double minLength);

}  // namespace penloom
