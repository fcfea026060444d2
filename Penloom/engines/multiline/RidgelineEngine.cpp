/*
 * Turns a grid of heights, generated from a seed or read from a table, into stacked ridge lines.
 * `generatePath` checks the counts, has `rows` choose the source, and gives the grid to
 * `drawRows`, which shrinks it to the rectangle and draws from the front row to the back so that
 * nearer rows can hide farther ones. Cancelling while a grid is generated empties it, and an empty
 * grid gives an empty path.
 */
#include "Penloom/engines/multiline/RidgelineEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/multiline/RidgelineHorizon.h"
#include "Penloom/geometry/Units.h"
#include "platform/system/Bundle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace penloom {
using platform::CancellationToken;
using platform::Path;
using platform::Point;

namespace {

/// The example data set, read and parsed once; empty when the bundle lacks it or it does not parse.
const HeightGrid& pulsarRows() {
    // A failed read is kept as well: the initializer runs once, so later calls get the same empty
    // grid without another attempt.
    static const HeightGrid rows = [] {
        try {
            return parseRidgelineCSV(platform::Bundle::main().read(std::string(RidgelineEngine::kPulsarResource)));
        } catch (const std::exception&) {
            return HeightGrid{};
        }
    }();
    return rows;
}

/// `grid` with every height 0 when all its heights are equal. The reader leaves such a table unscaled, and its raw
/// values (5, or 1e308) would lift every row off the page: a table without relief draws its rows flat.
HeightGrid withoutRelief(HeightGrid grid) {
    const double first = grid.empty() || grid.front().empty() ? 0 : grid.front().front();
    const bool isFlat = std::ranges::all_of(grid, [first](const std::vector<double>& row) {
        return std::ranges::all_of(row, [first](double h) { return h == first; });
    });
    if (isFlat)
        for (std::vector<double>& row : grid)
            std::ranges::fill(row, 0.0);
    return grid;
}

/// Fills each row of `grid` with `fill(index, row)`; rows are independent, so runs of them are filled apart.
template <typename Fill>
void forEachRow(HeightGrid& grid, const CancellationToken& cancellation, const Fill& fill) {
    constexpr std::size_t kLeastRowsPerChunk = 4;
    ChunkedRange::of(grid.size(), kLeastRowsPerChunk).forEach([&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t r = first; r < last; ++r) {
            // Rows not reached stay empty, so a caller must check the token afterwards and discard
            // the grid.
            if (cancellation.isCancelled())
                return;
            fill(r, grid[r]);
        }
    });
}

/// Sample `s` of `n` as a fraction of the width.
double fractionOf(std::int64_t s, std::int64_t n) {
    // Runs from 0 at the first sample to 1 at the last: sample 1 of 5 lies at 0.25. `n` must be at
    // least 2, which `generatePath` ensures.
    return static_cast<double>(s) / static_cast<double>(n - 1);
}

}  // namespace

HeightGrid RidgelineEngine::noiseRows(NoiseStyle style, const CancellationToken& cancellation) const {
    // The low 32 bits of the seed, by bit pattern.
    const auto noiseSeed = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(seed)));
    // The clamp comes before the cast, so a large 64-bit octave count cannot be cut to an
    // unrelated int.
    const NoiseField noise = makeNoise(style, static_cast<int>(std::clamp<std::int64_t>(octaves, 1, 30)), noiseSeed,
                                       persistence);
    const auto scale = static_cast<float>(horizontalScale);
    // The distance between rows in the noise plane. At correlation 1 it is 0, and every row
    // samples the same line.
    const auto rowStep = static_cast<float>((1 - rowCorrelation) * horizontalScale);
    HeightGrid grid(static_cast<std::size_t>(rowCount));
    forEachRow(grid, cancellation, [&](std::size_t r, std::vector<double>& row) {
        row.resize(static_cast<std::size_t>(sampleCount));
        // Positions in single precision, as the noise library of the first drawings took them.
        const float y = static_cast<float>(r) * rowStep;
        for (std::int64_t s = 0; s < sampleCount; ++s) {
            const float x = static_cast<float>(fractionOf(s, sampleCount)) * scale;
            // Maps −1 … 1 to 0 … 1, so −0.5 becomes 0.25. Unlike the other generated sources, this
            // grid is not stretched to its own extremes afterwards.
            row[static_cast<std::size_t>(s)] = 0.5 + 0.5 * noise({x, y});
        }
    });
    return cancellation.isCancelled() ? HeightGrid{} : grid;
}

// Places one set of bell-shaped pulses for the whole drawing, then shifts and scales them a little
// for each row. The order of the random draws, position before amplitude, is part of what a seed
// means: changing it changes existing drawings.
HeightGrid RidgelineEngine::pulseRows(const CancellationToken& cancellation) const {
    struct Pulse {
        double position;
        double baseAmplitude;
    };
    const auto stateOfSeed = static_cast<std::uint64_t>(seed);
    SeededGenerator generator(stateOfSeed);
    std::vector<Pulse> pulses(static_cast<std::size_t>(std::max<std::int64_t>(pulseCount, 1)));
    for (Pulse& pulse : pulses) {
        pulse.position = generator.nextDoubleInClosed(0.15, 0.85);
        pulse.baseAmplitude = generator.nextDoubleInClosed(0.5, 1.0);
    }
    // The floor keeps the division by the width below away from zero.
    const double width = std::max(pulseWidth, 0.005);
    // How far rows stray from the shared pulses. A correlation of 0.8 gives 0.2: positions move by
    // at most 0.012 and amplitudes by at most 7 %. At 1 all rows are alike.
    const double k = std::max(1 - rowCorrelation, 0.0);
    HeightGrid grid(static_cast<std::size_t>(rowCount));
    forEachRow(grid, cancellation, [&](std::size_t r, std::vector<double>& row) {
        // Each row draws from its own generator; the arithmetic wraps like the generator's.
        SeededGenerator rowGenerator(stateOfSeed + 1 + static_cast<std::uint64_t>(r));
        std::vector<Pulse> moved(pulses.size());
        for (std::size_t i = 0; i < pulses.size(); ++i) {
            const double dp = rowGenerator.nextDoubleInClosed(-0.06, 0.06);
            const double da = rowGenerator.nextDoubleInClosed(-0.35, 0.35);
            moved[i] = {pulses[i].position + k * dp, pulses[i].baseAmplitude * (1 + k * da)};
        }
        row.resize(static_cast<std::size_t>(sampleCount));
        for (std::int64_t s = 0; s < sampleCount; ++s) {
            const double x = fractionOf(s, sampleCount);
            double value = 0;
            for (const Pulse& pulse : moved) {
                const double z = (x - pulse.position) / width;
                // One width from its centre a pulse has fallen to about 37 % of its amplitude.
                value += pulse.baseAmplitude * std::exp(-(z * z));
            }
            row[static_cast<std::size_t>(s)] = value;
        }
    });
    // Overlapping pulses add up and can pass 1, so the sum is scaled back to 0 … 1.
    return cancellation.isCancelled() ? HeightGrid{} : normalizedHeightGrid(std::move(grid));
}

HeightGrid RidgelineEngine::waveRows(const CancellationToken& cancellation) const {
    const double omega = std::max(waveFrequency, 0.1) * 2 * std::numbers::pi;
    const std::int64_t harmonics = std::max<std::int64_t>(waveHarmonics, 1);
    HeightGrid grid(static_cast<std::size_t>(rowCount));
    forEachRow(grid, cancellation, [&](std::size_t r, std::vector<double>& row) {
        // Without correlation each row advances by an eighth of a turn, so the pattern repeats
        // every eight rows; at correlation 1 it stands still.
        const double phi = (1 - rowCorrelation) * 0.25 * std::numbers::pi * static_cast<double>(r);
        row.resize(static_cast<std::size_t>(sampleCount));
        for (std::int64_t s = 0; s < sampleCount; ++s) {
            const double x = fractionOf(s, sampleCount);
            double value = std::sin(phi + omega * x);
            for (std::int64_t h = 2; h <= harmonics; ++h) {
                const auto hd = static_cast<double>(h);
                // Scaling `phi` by the harmonic's number moves all harmonics together, so the wave
                // travels from row to row without changing shape. The constant offset keeps them
                // from all starting in step.
                value += (1 / hd) * std::sin(hd * omega * x + hd * phi + 0.17 * (hd - 1));
            }
            row[static_cast<std::size_t>(s)] = value;
        }
    });
    return cancellation.isCancelled() ? HeightGrid{} : normalizedHeightGrid(std::move(grid));
}

// Rows are made in sequence here, not in chunks: they share one generator, and each blends with
// the finished row before it.
HeightGrid RidgelineEngine::randomWalkRows(const CancellationToken& cancellation) const {
    SeededGenerator generator(static_cast<std::uint64_t>(seed));
    const double step = std::max(walkStepSize, 0.001);
    const double c = rowCorrelation;
    HeightGrid grid;
    grid.reserve(static_cast<std::size_t>(rowCount));
    for (std::int64_t r = 0; r < rowCount; ++r) {
        if (cancellation.isCancelled())
            return {};
        std::vector<double>& row = grid.emplace_back(static_cast<std::size_t>(sampleCount));
        double v = 0;
        for (double& value : row) {
            v = v + step * generator.nextDoubleInClosed(-1, 1);
            value = v;
        }
        if (r > 0 && c > 0) {
            const std::vector<double>& previous = grid[grid.size() - 2];
            for (std::size_t s = 0; s < row.size(); ++s)
                row[s] = c * previous[s] + (1 - c) * row[s];
        }
    }
    return normalizedHeightGrid(std::move(grid));
}

HeightGrid RidgelineEngine::rows(const CancellationToken& cancellation) const {
    switch (source.kind) {
    case RidgelineSourceKind::noise:
        return noiseRows(source.style, cancellation);
    case RidgelineSourceKind::pulses:
        return pulseRows(cancellation);
    case RidgelineSourceKind::waves:
        return waveRows(cancellation);
    case RidgelineSourceKind::randomWalk:
        return randomWalkRows(cancellation);
    case RidgelineSourceKind::custom:
        break;
    }
    // Attached rows win over the name, so an imported file that happens to be called the same is
    // drawn from its own data.
    if (source.asset.rows().empty() && source.asset.originalFilename == RidgelineDataAsset::kPulsarFilename)
        return pulsarRows();
    return withoutRelief(source.asset.rows());
}

Path RidgelineEngine::drawRows(const HeightGrid& grid, const platform::Rect& rect,
                               const CancellationToken& cancellation) const {
    const std::size_t rowTotal = grid.size();
    const std::size_t n = grid.front().size();
    const double a = pointsFromMillimeters(amplitudeMM);
    const double d = pointsFromMillimeters(rowSpacingMM);
    // Full height of the drawing: the baselines plus one amplitude above and one below. For a
    // height of 100, amplitude 20, spacing 4 and 40 rows it is 196, so the scale is 98 / 196 =
    // 0.5. A drawing that fits is never enlarged.
    const double needed = 2 * a + d * static_cast<double>(rowTotal - 1);
    const double scale = needed > 0 && 0.98 * rect.height < needed ? 0.98 * rect.height / needed : 1;
    const double rowStep = d * scale;
    const double raised = a * scale;
    const double top = rect.midY() - (rowStep * static_cast<double>(rowTotal - 1)) / 2;
    const double usedWidth = rect.width * std::clamp(widthFraction, 0.05, 1.0);
    const double left = rect.minX() + (rect.width - usedWidth) / 2;
    // Extreme settings can overflow to infinity or NaN; nothing is drawn then.
    if (!std::isfinite(top) || !std::isfinite(rowStep) || !std::isfinite(raised) || !std::isfinite(left))
        return {};

    // One entry per sample, carried through all rows. Infinity lies below every point, as no row
    // stands in front yet.
    std::vector<double> horizon(n, std::numeric_limits<double>::infinity());
    std::vector<Point> points;
    Path path;
    // The last row is the front one. Testing before decrementing lets the unsigned index reach 0
    // without wrapping.
    for (std::size_t r = rowTotal; r-- > 0;) {
        if (cancellation.isCancelled())
            return {};
        const std::vector<double>& row = grid[r];
        const double baseY = top + rowStep * static_cast<double>(r);
        points.clear();
        points.reserve(row.size());
        for (std::size_t s = 0; s < row.size(); ++s) {
            const double x = left + usedWidth * static_cast<double>(std::min(s, n - 1)) / static_cast<double>(n - 1);
            // y grows downwards, so a height is subtracted to lift the point above its baseline.
            points.push_back({x, baseY - raised * row[s]});
        }
        if (!occlusion) {
            path.addLines(points);
            continue;
        }
        for (const std::vector<Point>& run : clipAgainstHorizon(points, horizon))
            path.addLines(run);
    }
    return path;
}

Path RidgelineEngine::generatePath(const platform::Rect& rect, const CancellationToken& cancellation) const {
    // Rejects counts that would wrap when cast to an unsigned size or make `fractionOf` divide by
    // zero.
    if (rowCount < 1 || sampleCount < 2)
        return {};
    const HeightGrid grid = rows(cancellation);
    // Covers a cancelled run and a table without data; `drawRows` reads the first row and divides
    // by its length less one.
    if (grid.empty() || grid.front().size() < 2)
        return {};
    return drawRows(grid, rect, cancellation);
}

}  // namespace penloom
