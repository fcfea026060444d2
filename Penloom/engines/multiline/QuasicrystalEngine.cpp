#include "Penloom/engines/multiline/QuasicrystalEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/ValueRange.h"
#include "Penloom/geometry/CornerCutting.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/contours/ContourPolyline.h"
#include "Penloom/geometry/contours/MarchingSquares.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

constexpr int kMinGridResolution = 4;
constexpr int kSmoothingPasses = 2;

/// Columns and rows: `resolution` cells along the longer side, at least 4 along the shorter.
std::pair<int, int> gridSize(const platform::Rect& rect, int resolution) {
    const double aspect = rect.width / rect.height;
    if (aspect >= 1)
        return {resolution, std::max(static_cast<int>(std::round(resolution / aspect)), kMinGridResolution)};
    return {std::max(static_cast<int>(std::round(aspect * resolution)), kMinGridResolution), resolution};
}

}  // namespace

std::vector<double> QuasicrystalEngine::fieldValues(int columns, int rows) const {
    const int waves = std::clamp(symmetry, 1, kMaxSymmetry);
    std::vector<platform::Point> directions;
    for (int k = 0; k < waves; ++k)
        directions.push_back({std::cos(k * std::numbers::pi / waves), std::sin(k * std::numbers::pi / waves)});
    const double scale = std::max(columns, rows) * 0.5;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1));
    for (int j = 0; j <= rows; ++j) {
        const double y = (j - rows * 0.5) / scale;
        for (int i = 0; i <= columns; ++i) {
            const double x = (i - columns * 0.5) / scale;
            double sum = 0;
            for (const platform::Point direction : directions)
                sum += std::cos(phase + frequency * (x * direction.x + y * direction.y));
            values.push_back(sum);
        }
    }
    return values;
}

std::vector<double> QuasicrystalEngine::levelValues(double minimum, double maximum) const {
    const int count = std::min(contourLevels, kMaxContourLevels);
    if (count < 1)
        return {};
    const double span = maximum - minimum;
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
    const auto [columns, rows] = gridSize(rect, std::min(gridResolution, kMaxGridResolution));
    const std::vector<double> field = fieldValues(columns, rows);
    if (cancellation.isCancelled())
        return {};
    const auto range = valueRange(field);
    if (!(range.lower < range.upper))
        return {};

    const double minimumLength = pointsFromMillimeters(minPolylineLengthMM);
    const double tolerance = pointsFromMillimeters(simplifyToleranceMM);
    const SampleGrid grid{field, static_cast<std::size_t>(columns), static_cast<std::size_t>(rows), rect};
    platform::Path path;
    for (const double level : selectedLevels(levelValues(range.lower, range.upper))) {
        std::vector<Polyline> contours = MarchingSquares::isolines(grid, level, cancellation);
        if (cancellation.isCancelled())
            break;
        for (Polyline& contour : contours) {
            contour = cutCorners(std::move(contour), kSmoothingPasses);
            if (tolerance > 0 && contour.size() >= 3)
                contour = simplifyPolyline(contour, tolerance);
            if (minimumLength > 0 && (contour.size() < 2 || polylineLength(contour) < minimumLength))
                continue;
            appendContourPolyline(contour, path);
        }
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
