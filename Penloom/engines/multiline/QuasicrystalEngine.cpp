/*
 * Sums plane cosine waves over a sample grid and draws contour lines of the resulting field. The
 * field comes first, since the contour levels are spaced within its measured range; each level is
 * then traced, smoothed, thinned and filtered by length apart from the others. Finished fields up
 * to a size limit are kept under their inputs, so changing only levels or line settings can skip
 * the summing. Work runs in chunks that share ownership of their data, and a cancel noticed at any
 * stage gives an empty path.
 */
#include "Penloom/engines/multiline/QuasicrystalEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/KeptResult.h"
#include "Penloom/engines/ValueRange.h"
#include "Penloom/geometry/CornerCutting.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/contours/ContourPolyline.h"
#include "Penloom/geometry/contours/MarchingSquares.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace penloom {
namespace {

constexpr int kMinGridResolution = 4;
constexpr int kSmoothingPasses = 2;
constexpr std::size_t kLeastRowsPerChunk = 8;
constexpr int kSamplesPerCancellationCheck = 128;

/// Columns and rows: `resolution` cells along the longer side, at least 4 along the shorter.
std::pair<int, int> sampleGridSize(const platform::Rect& rect, int resolution) {
    // Keeps the cells nearly square. A 300 × 200 rectangle at resolution 100 has aspect 1.5 and
    // gets 100 columns and round(66.7) = 67 rows; 1000 × 10 would get 1 row and is raised to 4.
    // The height must be positive.
    const double aspect = rect.width / rect.height;
    if (aspect >= 1)
        return {resolution, std::max(static_cast<int>(std::round(resolution / aspect)), kMinGridResolution)};
    return {std::max(static_cast<int>(std::round(aspect * resolution)), kMinGridResolution), resolution};
}

/// Fields kept only up to this many samples, so that the largest grids keep nothing between drawings.
constexpr std::size_t kMostKeptSamples = 1 << 18;

using FieldKey = std::array<std::uint64_t, 5>;

KeptResult<FieldKey, std::vector<double>>& keptFields() {
    static KeptResult<FieldKey, std::vector<double>> kept;
    return kept;
}

}  // namespace

std::vector<double> QuasicrystalEngine::fieldValues(int columns, int rows,
                                                    const platform::CancellationToken& cancellation) const {
    const int waves = std::clamp(symmetry, 1, kMaxSymmetry);
    // Directions spread over half a turn, so 5 waves lie at 0°, 36°, 72°, 108° and 144°. At phase
    // 0 a wave in the opposite direction would only repeat the same values.
    std::vector<platform::Point> directions;
    for (int k = 0; k < waves; ++k)
        directions.push_back({std::cos(k * std::numbers::pi / waves), std::sin(k * std::numbers::pi / waves)});
    // Half the longer side in cells, so that side runs from −1 to 1 and the wave count across it
    // does not depend on the resolution. With 100 × 67 cells the scale is 50 and y runs from −0.67
    // to 0.67.
    const double scale = std::max(columns, rows) * 0.5;
    const auto width = static_cast<std::size_t>(columns) + 1;
    // Shared with the runs, which a cancel may leave running after the return.
    const auto values = std::make_shared<std::vector<double>>(width * (static_cast<std::size_t>(rows) + 1));
    // Rows are independent, so runs of them are summed apart. A row holds up to 64 000 cosines, so parts of it poll.
    ChunkedRange::of(static_cast<std::size_t>(rows) + 1, kLeastRowsPerChunk)
        .forEach(cancellation, [values, directions, columns, rows, scale, width, phase = phase, frequency = frequency,
                                cancellation](std::size_t, std::size_t first, std::size_t last) {
            for (std::size_t j = first; j < last; ++j) {
                const double y = (static_cast<int>(j) - rows * 0.5) / scale;
                double* row = values->data() + j * width;
                for (int i = 0; i <= columns; ++i) {
                    if (i % kSamplesPerCancellationCheck == 0 && cancellation.isCancelled())
                        return;
                    const double x = (i - columns * 0.5) / scale;
                    double sum = 0;
                    for (const platform::Point direction : directions)
                        sum += std::cos(phase + frequency * (x * direction.x + y * direction.y));
                    row[i] = sum;
                }
            }
        });
    // Not cancelled: every run has ended.
    if (cancellation.isCancelled())
        return {};
    // Taking the samples out of the shared vector is possible only after the check above, as a run
    // still going would write into it.
    return std::move(*values);
}

std::vector<double> QuasicrystalEngine::levelValues(double minimum, double maximum) const {
    const int count = std::min(contourLevels, kMaxContourLevels);
    if (count < 1)
        return {};
    const double span = maximum - minimum;
    // The margin of 5 % at both ends keeps levels off the extremes, where contours shrink towards
    // points. A range of −5 to 5 with 3 levels gives −4.5, 0 and 4.5. A single level takes the
    // middle, which also avoids dividing by count − 1 = 0.
    const double low = minimum + span * 0.05;
    const double high = maximum - span * 0.05;
    std::vector<double> levels;
    for (int i = 0; i < count; ++i) {
        const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
        levels.push_back(low + (high - low) * t);
    }
    return levels;
}

std::vector<double> QuasicrystalEngine::selectedLevels(const std::vector<double>& levels) const {
    if (!levelIndexRange)
        return levels;
    if (levels.empty())
        return {};
    // Both bounds are inclusive indices from 0, cut to the levels that exist: 2 to 9 of 5 levels
    // selects 2, 3 and 4. Choosing from the full list keeps each level's value the same whatever
    // the selection.
    const long lower = std::max(levelIndexRange->lower, 0);
    const long upper = std::min<long>(levelIndexRange->upper, static_cast<long>(levels.size()) - 1);
    if (upper < lower)
        return {};
    return {levels.begin() + lower, levels.begin() + upper + 1};
}

platform::Path QuasicrystalEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    if (contourLevels < 1 || gridResolution < kMinGridResolution || !(rect.width > 0) || !(rect.height > 0) ||
        !rect.isFinite() || cancellation.isCancelled())
        return {};
    const auto [columns, rows] = sampleGridSize(rect, std::min(gridResolution, kMaxGridResolution));
    // A step of another input than the waves, their frequency, phase and grid draws from the field it had. What the
    // runs below touch is shared with them, as a cancel may leave some running after the return.
    const FieldKey key = bitKey(std::clamp(symmetry, 1, kMaxSymmetry), frequency, phase, columns, rows);
    std::shared_ptr<const std::vector<double>> field = keptFields().find(key);
    if (!field) {
        auto values = std::make_shared<const std::vector<double>>(fieldValues(columns, rows, cancellation));
        // Empty means cancelled, since a finished grid has at least 5 × 5 samples. Returning here
        // keeps an unfinished field out of the store.
        if (values->empty())
            return {};
        if (values->size() <= kMostKeptSamples)
            keptFields().keep(key, values);
        field = std::move(values);
    }
    const auto range = valueRange(*field);
    // A flat field, such as frequency 0 gives, has no contours. The negated comparison stops NaN
    // bounds too.
    if (!(range.lower < range.upper))
        return {};

    const double minimumLength = pointsFromMillimeters(minPolylineLengthMM);
    const double tolerance = pointsFromMillimeters(simplifyToleranceMM);
    const SampleGrid grid{*field, static_cast<std::size_t>(columns), static_cast<std::size_t>(rows), rect};
    // Levels are traced apart and their contours drawn in level order.
    const std::vector<double> levels = selectedLevels(levelValues(range.lower, range.upper));
    // One slot per level, allotted before the runs start. Each run writes only to its own levels'
    // slots, so they need no lock and the drawing order does not depend on which run ends first.
    const auto contoursOfLevel = std::make_shared<std::vector<std::vector<Polyline>>>(levels.size());
    ChunkedRange::of(levels.size(), 1)
        .forEach(cancellation, [field, grid, levels, contoursOfLevel, minimumLength, tolerance,
                                cancellation](std::size_t, std::size_t first, std::size_t last) {
            for (std::size_t level = first; level < last; ++level) {
                // Each level sets up a tracer as large as the grid before it polls.
                if (cancellation.isCancelled())
                    return;
                std::vector<Polyline> contours = MarchingSquares::isolines(grid, levels[level], cancellation);
                std::vector<Polyline>& kept = (*contoursOfLevel)[level];
                for (Polyline& contour : contours) {
                    if (cancellation.isCancelled())
                        return;
                    // Corner cutting adds points, so it precedes the simplification that thins
                    // them out again. A tolerance of 0 skips the thinning.
                    contour = cutCorners(std::move(contour), kSmoothingPasses);
                    if (tolerance > 0 && contour.size() >= 3)
                        contour = simplifyPolyline(contour, tolerance);
                    // The length is that of the final shape, after smoothing and thinning have
                    // changed it. A minimum of 0 keeps every contour.
                    if (minimumLength > 0 && (contour.size() < 2 || polylineLength(contour) < minimumLength))
                        continue;
                    kept.push_back(std::move(contour));
                }
            }
        });
    // Must precede reading the slots: after a cancel some runs may still be filling them, and
    // others may have stopped midway through a level.
    if (cancellation.isCancelled())
        return {};
    platform::Path path;
    for (const std::vector<Polyline>& contours : *contoursOfLevel) {
        if (cancellation.isCancelled())
            return {};
        for (const Polyline& contour : contours)
            appendContourPolyline(contour, path);
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
