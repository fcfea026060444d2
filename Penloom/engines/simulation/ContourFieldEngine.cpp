#include "Penloom/engines/simulation/ContourFieldEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/ValueRange.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/contours/ContourPolyline.h"
#include "Penloom/geometry/contours/MarchingSquares.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace penloom {
using platform::Point;

namespace {

constexpr std::size_t kLeastRowsPerRun = 8;

std::int64_t offsetSeed(std::int64_t seed, std::uint64_t offset) noexcept {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) + offset);
}

/// A sample grid's cells: `resolution` along the longer side, at least 4 along the shorter.
std::pair<std::size_t, std::size_t> gridSize(double width, double height, int resolution) {
    const double aspect = width / height;
    if (aspect >= 1)
        return {std::size_t(resolution), std::size_t(std::max(std::round(resolution / aspect), 4.0))};
    return {std::size_t(std::max(std::round(aspect * resolution), 4.0)), std::size_t(resolution)};
}

Polyline chaikinPass(const Polyline& points, bool closed) {
    Polyline result;
    const auto cut = [&result](Point s, Point e) {
        result.push_back(s * 0.75 + e * 0.25);
        result.push_back(s * 0.25 + e * 0.75);
    };
    if (closed) {
        const std::size_t count = points.size() - 1;
        result.reserve(2 * count + 1);
        for (std::size_t k = 0; k < count; ++k)
            cut(points[k], points[(k + 1) % count]);
        result.push_back(result.front());
    } else {
        result.reserve(2 * points.size());
        result.push_back(points.front());
        for (std::size_t k = 0; k + 1 < points.size(); ++k)
            cut(points[k], points[k + 1]);
        result.push_back(points.back());
    }
    return result;
}

}  // namespace

std::vector<double> sampleScalarField(const ScalarField& field, std::size_t columns, std::size_t rows,
                                      const platform::CancellationToken& cancellation) {
    // Rows are independent, so runs of them are sampled apart. The runs own or share what they touch, as a cancel
    // may leave some running after the return.
    const std::size_t width = columns + 1;
    const auto samples = std::make_shared<std::vector<double>>((rows + 1) * width);
    ChunkedRange::of(rows + 1, kLeastRowsPerRun)
        .forEach(cancellation, [field, columns, rows, width, samples, cancellation](std::size_t, std::size_t first,
                                                                                    std::size_t last) {
            for (std::size_t j = first; j < last; ++j) {
                if (cancellation.isCancelled())
                    return;
                const double v = double(j) / double(rows);
                double* row = samples->data() + j * width;
                for (std::size_t i = 0; i <= columns; ++i)
                    row[i] = field.value(double(i) / double(columns), v);
            }
        });
    // Not cancelled: every run has ended.
    if (cancellation.isCancelled())
        return {};
    return std::move(*samples);
}

Polyline smoothContour(Polyline polyline) {
    if (polyline.size() < 3)
        return polyline;
    const bool closed = polyline.front() == polyline.back();
    for (int pass = 0; pass < 2; ++pass)
        polyline = chaikinPass(polyline, closed);
    return polyline;
}

ScalarField ContourFieldEngine::makeField() const {
    const int octaves = std::clamp(perlinOctaves, 1, 8);
    const int count = std::clamp(pointCount, 1, kMaxPointCount);
    const PerlinField perlin{perlinFrequency, octaves, perlinPersistence, ImprovedPerlin(seed)};
    switch (source) {
    case ContourFieldSource::perlin:
        return perlin;
    case ContourFieldSource::ridgedPerlin:
        return RidgedPerlinField{perlin};
    case ContourFieldSource::warpedPerlin:
        return WarpedPerlinField{
            perlin, PerlinField{perlinFrequency * 0.5, 2, 0.5, ImprovedPerlin(offsetSeed(seed, 1001))},
            PerlinField{perlinFrequency * 0.5, 2, 0.5, ImprovedPerlin(offsetSeed(seed, 2003))}, 0.3};
    case ContourFieldSource::metaballs:
        return MetaballField{MetaballField::makeBlobs(count, seed)};
    case ContourFieldSource::waves:
        return WavesField{WavesField::makeWaves(seed, waveFrequency)};
    case ContourFieldSource::distancePoints:
        return DistancePointsField{DistancePointsField::makePoints(count, seed)};
    }
    return perlin;
}

std::vector<double> ContourFieldEngine::contourLevels(std::span<const double> values, double minimum,
                                                      double maximum) const {
    const int count = std::min(levelCount, kMaxLevelCount);
    if (count < 1 || values.empty())
        return {};
    std::vector<double> levels;
    levels.reserve(std::size_t(count));
    const auto fraction = [count](int k) { return count == 1 ? 0.5 : double(k) / double(count - 1); };
    if (levelDistribution == ContourLevelDistribution::linear) {
        const double margin = (maximum - minimum) * 0.05;
        const double a = minimum + margin;
        const double b = maximum - margin;
        for (int k = 0; k < count; ++k)
            levels.push_back(a + (b - a) * fraction(k));
        return levels;
    }
    std::vector<double> sorted(values.begin(), values.end());
    // Not-a-number sorts as the largest value, so the order stays strict.
    std::ranges::sort(sorted, {}, [](double value) { return std::isnan(value) ? HUGE_VAL : value; });
    const double last = double(sorted.size() - 1);
    for (int k = 0; k < count; ++k) {
        const double q = count == 1 ? 0.5 : fraction(k) * 0.9 + 0.05;
        const auto index = std::size_t(std::clamp(std::round(q * last), 0.0, last));
        levels.push_back(sorted[index]);
    }
    return levels;
}

std::vector<double> ContourFieldEngine::applyLevelIndexRange(std::vector<double> levels) const {
    if (!levelIndexRange || levels.empty())
        return levels;
    const auto count = std::int64_t(levels.size());
    const std::int64_t first = std::max<std::int64_t>(levelIndexRange->lower, 0);
    const std::int64_t last = std::min<std::int64_t>(levelIndexRange->upper, count - 1);
    if (last < first)
        return {};
    return {levels.begin() + first, levels.begin() + last + 1};
}

platform::Path ContourFieldEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    platform::Path path;
    if (levelCount < 1 || gridResolution < 4 || !(rect.width > 0) || !(rect.height > 0) || cancellation.isCancelled())
        return path;
    const auto [columns, rows] = gridSize(rect.width, rect.height, std::min(gridResolution, kMaxGridResolution));
    // What the runs below touch is shared with them, as a cancel may leave some running after the return.
    const auto samples =
        std::make_shared<const std::vector<double>>(sampleScalarField(makeField(), columns, rows, cancellation));
    if (cancellation.isCancelled())
        return path;
    const auto [lowest, highest] = valueRange(*samples);
    if (!(lowest < highest))
        return path;
    const std::vector<double> levels = applyLevelIndexRange(contourLevels(*samples, lowest, highest));
    const double minLength = pointsFromMillimeters(minPolylineLengthMM);
    const double tolerance = pointsFromMillimeters(simplifyToleranceMM);
    const SampleGrid grid{*samples, columns, rows, rect};
    // Levels are traced apart and their contours drawn in level order.
    const auto contoursOfLevel = std::make_shared<std::vector<std::vector<Polyline>>>(levels.size());
    ChunkedRange::of(levels.size(), 1)
        .forEach(cancellation, [samples, grid, levels, contoursOfLevel, minLength, tolerance,
                                cancellation](std::size_t, std::size_t first, std::size_t last) {
            for (std::size_t level = first; level < last; ++level) {
                if (cancellation.isCancelled())
                    return;
                std::vector<Polyline>& kept = (*contoursOfLevel)[level];
                for (Polyline& traced : MarchingSquares::isolines(grid, levels[level], cancellation)) {
                    Polyline polyline = smoothContour(std::move(traced));
                    if (tolerance > 0 && polyline.size() >= 3)
                        polyline = simplifyPolyline(polyline, tolerance);
                    if (minLength > 0 && (polyline.size() < 2 || polylineLength(polyline) < minLength))
                        continue;
                    if (polyline.size() >= 2)
                        kept.push_back(std::move(polyline));
                }
            }
        });
    // Not cancelled: every run has ended.
    if (cancellation.isCancelled())
        return path;
    for (const std::vector<Polyline>& contours : *contoursOfLevel) {
        if (cancellation.isCancelled())
            return path;
        for (const Polyline& polyline : contours)
            appendContourPolyline(polyline, path);
    }
    return path;
}

}  // namespace penloom
