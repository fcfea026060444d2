#include "Penloom/engines/simulation/ContourFieldEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/ValueRange.h"
#include "Penloom/engines/fields/PerlinLanes.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/contours/ContourPolyline.h"
#include "Penloom/geometry/contours/MarchingSquares.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace penloom {
using platform::Point;

namespace {

constexpr std::size_t kLeastRowsPerRun = 8;
/// Below this the levels' curves are written by one thread: writing them takes less than handing them out.
constexpr std::size_t kLeastPointsToWriteApart = 1 << 16;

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

/// A key of a finite value that sorts as the value does, −0 just before +0.
std::uint64_t contourOrderKey(double value) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return bits >> 63 != 0 ? ~bits : bits | (std::uint64_t(1) << 63);
}

/// The values that would stand at `ranks` (ascending, each below the count) were the finite `values` sorted, −0 just
/// before +0: the values are counted into buckets of equal width between the lowest and the highest, and only the
/// buckets that hold a rank are ordered. Subtracting the lowest and scaling keep the order of the values, so each
/// bucket holds a run of the sorted values, about four of them where the values spread evenly.
std::vector<double> valuesAtRanks(std::span<const double> values, std::span<const std::size_t> ranks) {
    constexpr std::size_t kMostContourBuckets = std::size_t(1) << 16;
    const auto [lowest, highest] = valueRange(values);
    std::size_t buckets = std::clamp<std::size_t>(values.size() / 4, 1, kMostContourBuckets);
    const double scale = double(buckets) / (highest - lowest);
    // A range too wide or too narrow to scale puts all values into one bucket.
    if (!(std::isfinite(scale) && scale > 0))
        buckets = 1;
    // The scaled offsets of finite values lie from 0 to the bucket count, give or take rounding, where converting
    // truncates as `saturatingCast` would, without a call to `trunc` for each value.
    const auto bucketOf = [&](double value) {
        return buckets == 1 ? 0 : std::min(static_cast<std::size_t>((value - lowest) * scale), buckets - 1);
    };
    std::vector<std::uint32_t> firstOfBucket(buckets + 1);
    for (const double value : values)
        ++firstOfBucket[bucketOf(value)];
    std::uint32_t before = 0;
    for (std::uint32_t& first : firstOfBucket)
        before += std::exchange(first, before);
    // The bucket of each rank, and a list for each bucket that holds one.
    constexpr std::uint32_t kUnwanted = UINT32_MAX;
    std::vector<std::uint32_t> listOfBucket(buckets, kUnwanted);
    std::vector<std::size_t> bucketOfRank;
    std::vector<std::vector<double>> lists;
    std::size_t bucket = 0;
    for (const std::size_t rank : ranks) {
        while (firstOfBucket[bucket + 1] <= rank)
            ++bucket;
        bucketOfRank.push_back(bucket);
        if (listOfBucket[bucket] == kUnwanted) {
            listOfBucket[bucket] = std::uint32_t(lists.size());
            lists.emplace_back().reserve(firstOfBucket[bucket + 1] - firstOfBucket[bucket]);
        }
    }
    for (const double value : values)
        if (const std::uint32_t list = listOfBucket[bucketOf(value)]; list != kUnwanted)
            lists[list].push_back(value);
    std::vector<double> found;
    found.reserve(ranks.size());
    for (std::size_t k = 0; k < ranks.size(); ++k) {
        std::vector<double>& list = lists[listOfBucket[bucketOfRank[k]]];
        const auto nth = list.begin() + std::ptrdiff_t(ranks[k] - firstOfBucket[bucketOfRank[k]]);
        std::ranges::nth_element(list, nth, {}, contourOrderKey);
        found.push_back(*nth);
    }
    return found;
}

/// Two passes of Chaikin's corner cutting in one, into `result`: each point of the first pass is cut, with the one
/// before it, as soon as it is known, by the same arithmetic as a second pass over all of them.
template <bool kClosed>
void twiceChaikinCut(const Polyline& points, Polyline& result) {
    result.clear();
    const auto cut = [&result](Point s, Point e) {
        result.push_back(s * 0.75 + e * 0.25);
        result.push_back(s * 0.25 + e * 0.75);
    };
    if (kClosed) {
        // Each pass cuts every segment of the line without its repeated last point, the last back to the first, and
        // repeats its first point.
        const std::size_t count = points.size() - 1;
        result.reserve(4 * count + 1);
        const Point first = points[0] * 0.75 + points[1 % count] * 0.25;
        Point previous = first;
        for (std::size_t k = 0; k < count; ++k) {
            const Point s = points[k];
            const Point e = points[(k + 1) % count];
            const Point a = s * 0.75 + e * 0.25;
            const Point b = s * 0.25 + e * 0.75;
            if (k > 0)
                cut(previous, a);
            cut(a, b);
            previous = b;
        }
        cut(previous, first);
        result.push_back(result.front());
    } else {
        // Each pass keeps the ends and cuts every segment between them.
        result.reserve(4 * points.size());
        result.push_back(points.front());
        Point previous = points.front();
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            const Point a = points[k] * 0.75 + points[k + 1] * 0.25;
            const Point b = points[k] * 0.25 + points[k + 1] * 0.75;
            cut(previous, a);
            cut(a, b);
            previous = b;
        }
        cut(previous, points.back());
        result.push_back(points.back());
    }
}

/// `smoothContour` into `result`, for a polyline of at least 3 points.
void smoothContourInto(const Polyline& polyline, Polyline& result) {
    if (polyline.front() == polyline.back())
        twiceChaikinCut<true>(polyline, result);
    else
        twiceChaikinCut<false>(polyline, result);
}

/// Whether a traced polyline is shorter than `length` by more than rounding could make up in `finishedContour`.
/// Smoothing and simplifying put chords in place of runs of a line, which never lengthens it, but each point they
/// work out strays from where it lies exactly by a few units in the last place of the largest coordinate, the
/// polyline's reach, and each length summed rounds: for n points the drawn line can come out longer by some
/// n × (reach + length) × 2⁻⁴⁶ at most, far below the slack allowed here.
bool isSurelyShorterThan(std::span<const Point> polyline, double length) {
    if (polyline.size() < 2)
        return true;
    if (surelyReaches(polyline, length))
        return false;
    double total = 0;
    double reach = std::max(std::abs(polyline[0].x), std::abs(polyline[0].y));
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        // Not a number never reaches the length, and the total stays not a number, shorter than nothing.
        if ((total += distance(polyline[i - 1], polyline[i])) >= length)
            return false;
        reach = std::max({reach, std::abs(polyline[i].x), std::abs(polyline[i].y)});
    }
    const double slack = (reach + length) * double(polyline.size()) * 0x1p-40 + 0x1p-1000;
    return total < length - slack;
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
            std::vector<double> xs(width);
            for (std::size_t i = 0; i <= columns; ++i)
                xs[i] = double(i) / double(columns);
            for (std::size_t j = first; j < last; ++j) {
                if (cancellation.isCancelled())
                    return;
                const double v = double(j) / double(rows);
                const std::span<double> row(samples->data() + j * width, width);
                if (!perlinValuesAlongRow(field.variant(), xs, v, row))
                    for (std::size_t i = 0; i <= columns; ++i)
                        row[i] = field.value(xs[i], v);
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
    Polyline smoothed;
    smoothContourInto(polyline, smoothed);
    return smoothed;
}

std::optional<Polyline> finishedContour(Polyline traced, double tolerance, double minLength) {
    // A line too short before smoothing is too short after it, without the work.
    if (minLength > 0 && isSurelyShorterThan(traced, minLength))
        return std::nullopt;
    Polyline polyline;
    if (tolerance > 0 && traced.size() >= 3) {
        // The smoothed points are only read by the simplification, so they take the thread's own room, kept from one
        // polyline to the next.
        thread_local Polyline smoothed;
        smoothContourInto(traced, smoothed);
        // The traced points are read no more, so the kept ones take their room.
        simplifyPolyline(smoothed, tolerance, traced);
        polyline = std::move(traced);
    } else {
        polyline = smoothContour(std::move(traced));
    }
    if (minLength > 0 && (polyline.size() < 2 || isShorterThan(polyline, minLength)))
        return std::nullopt;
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
    const double last = double(values.size() - 1);
    std::vector<std::size_t> ranks;
    ranks.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k) {
        const double q = count == 1 ? 0.5 : fraction(k) * 0.9 + 0.05;
        ranks.push_back(std::size_t(std::clamp(std::round(q * last), 0.0, last)));
    }
    if (std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        return valuesAtRanks(values, ranks);
    std::vector<double> sorted(values.begin(), values.end());
    // Not-a-number sorts as the largest value, so the order stays strict.
    std::ranges::sort(sorted, {}, [](double value) { return std::isnan(value) ? HUGE_VAL : value; });
    for (const std::size_t rank : ranks)
        levels.push_back(sorted[rank]);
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
    // Levels are traced apart, and their curves written side by side straight into the path once every level has
    // counted what its curves take. Each level is a run of its own, taken by whichever thread is free, as the levels
    // through the middle of the field take longest.
    const auto keptOfLevel = std::make_shared<std::vector<std::vector<Polyline>>>(levels.size());
    const auto sizeOfLevel = std::make_shared<std::vector<platform::PathPartSize>>(levels.size());
    ChunkedRange::of(levels.size(), 1, levels.size())
        .forEach(cancellation, [samples, grid, levels, keptOfLevel, sizeOfLevel, minLength, tolerance,
                                cancellation](std::size_t, std::size_t first, std::size_t last) {
            for (std::size_t level = first; level < last; ++level) {
                if (cancellation.isCancelled())
                    return;
                std::vector<Polyline>& kept = (*keptOfLevel)[level];
                kept = MarchingSquares::isolines(grid, levels[level], cancellation);
                platform::PathPartSize counted;
                std::erase_if(kept, [&](Polyline& polyline) {
                    std::optional<Polyline> finished = finishedContour(std::move(polyline), tolerance, minLength);
                    if (!finished)
                        return true;
                    polyline = std::move(*finished);
                    const platform::PathPartSize size = contourPolylineSize(polyline);
                    counted.verbs += size.verbs;
                    counted.points += size.points;
                    return false;
                });
                (*sizeOfLevel)[level] = counted;
            }
        });
    // Not cancelled: every run has ended.
    if (cancellation.isCancelled())
        return path;
    std::size_t points = 0;
    for (const platform::PathPartSize& size : *sizeOfLevel)
        points += size.points;
    std::vector<std::vector<Polyline>>& kept = *keptOfLevel;
    return platform::Path::inParts(
        *sizeOfLevel,
        [&kept](std::size_t level, platform::Path::PartWriter& writer) {
            for (const Polyline& polyline : kept[level])
                appendContourPolyline(polyline, writer);
            // Let go of the level's lines on the thread that wrote them, not all at once after.
            std::vector<Polyline>().swap(kept[level]);
        },
        [points](std::size_t count, const auto& write) {
            const ChunkedRange runs =
                points >= kLeastPointsToWriteApart ? ChunkedRange::of(count, 1, count) : ChunkedRange{count, 1};
            runs.forEach([&write](std::size_t, std::size_t first, std::size_t last) {
                for (std::size_t level = first; level < last; ++level)
                    write(level);
            });
        });
}

}  // namespace penloom
