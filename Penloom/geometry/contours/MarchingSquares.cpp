#include "Penloom/geometry/contours/MarchingSquares.h"

#include "Penloom/geometry/contours/ContourJoiner.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace penloom {

namespace {

using Crossing = ContourJoiner::Crossing;

constexpr double kMinSampleDifference = 1e-12;

/// The corners of a cell that are at or above the level, as bits.
enum Corner : unsigned { bottomLeft = 1, bottomRight = 2, topRight = 4, topLeft = 8, allCorners = 15 };

/// Traces one level, row by row.
class LevelTracer {
public:
    LevelTracer(const SampleGrid& grid, double level, ContourJoiner& joiner)
        : samples_(grid.samples), stride_(grid.columns + 1),
          level_(level), origin_{grid.rect.minX(), grid.rect.minY()}, cell_{std::abs(grid.rect.width) /
                                                                                static_cast<double>(grid.columns),
                                                                            std::abs(grid.rect.height) /
                                                                                static_cast<double>(grid.rows)},
          joiner_(joiner), aboveTop_(stride_ / 64 + 2), aboveBottom_(stride_ / 64 + 2) {}

    /// Traces the cells between sample rows `row` and `row + 1`, left to right. The rows are taken in order.
    void traceRow(std::size_t row) {
        if (row == 0)
            markAbove(0, aboveBottom_);
        std::swap(aboveTop_, aboveBottom_);
        markAbove(row + 1, aboveBottom_);
        // A cell needs tracing where its corners differ: along its top, along its bottom, or down its left side. Only
        // those cells are visited, by the set bits of whole words of them.
        const std::size_t cells = stride_ - 1;
        for (std::size_t word = 0; word * 64 < cells; ++word) {
            const std::uint64_t top = aboveTop_[word], bottom = aboveBottom_[word];
            // Bit i of these is the sample right of sample i.
            const std::uint64_t topNext = (top >> 1) | (aboveTop_[word + 1] << 63);
            const std::uint64_t bottomNext = (bottom >> 1) | (aboveBottom_[word + 1] << 63);
            std::uint64_t mixed = (top ^ topNext) | (bottom ^ bottomNext) | (top ^ bottom);
            if (cells - word * 64 < 64)
                mixed &= (std::uint64_t(1) << (cells - word * 64)) - 1;
            for (; mixed != 0; mixed &= mixed - 1) {
                const int bit = std::countr_zero(mixed);
                const auto corner = [bit](std::uint64_t bits, unsigned value) {
                    return unsigned(bits >> bit & 1) * value;
                };
                traceCell(word * 64 + std::size_t(bit), row,
                          corner(top, topLeft) + corner(topNext, topRight) + corner(bottomNext, bottomRight) +
                              corner(bottom, bottomLeft));
            }
        }
    }

    [[nodiscard]] std::vector<Polyline> polylines() const { return joiner_.polylines(); }

private:
    void traceCell(std::size_t column, std::size_t row, unsigned corners) {
        const auto top = [&] { return horizontalCrossing(column, row); };
        const auto bottom = [&] { return horizontalCrossing(column, row + 1); };
        const auto left = [&] { return verticalCrossing(column, row); };
        const auto right = [&] { return verticalCrossing(column + 1, row); };

        // A cell and its inverse have the same segments, so the corners are taken relative to the top left one.
        const bool topLeftAbove = (corners & topLeft) != 0;
        switch (topLeftAbove ? corners ^ allCorners : corners) {
        case bottomLeft:
            return joiner_.addSegment(left(), bottom());
        case bottomRight:
            return joiner_.addSegment(bottom(), right());
        case bottomLeft | bottomRight:
            return joiner_.addSegment(left(), right());
        case topRight:
            return joiner_.addSegment(top(), right());
        case topRight | bottomRight:
            return joiner_.addSegment(top(), bottom());
        case topRight | bottomRight | bottomLeft:
            return joiner_.addSegment(left(), top());
        default:  // A saddle: the two corners that differ from the cell's centre are cut off.
            if (isCentreAbove(column, row) != topLeftAbove) {
                joiner_.addSegment(left(), top());
                joiner_.addSegment(right(), bottom());
            } else {
                joiner_.addSegment(left(), bottom());
                joiner_.addSegment(top(), right());
            }
        }
    }

    /// One bit for each sample of `row`, set where it is at or above the level, and a clear word after them.
    void markAbove(std::size_t row, std::vector<std::uint64_t>& bits) const {
        const auto samples = samples_.subspan(row * stride_, stride_);
        std::ranges::fill(bits, 0);
        // Each word is gathered in a register, not in memory, so that no bit waits for the one before to be stored.
        for (std::size_t first = 0; first < samples.size(); first += 64) {
            const std::size_t count = std::min<std::size_t>(64, samples.size() - first);
            std::uint64_t word = 0;
            for (std::size_t i = 0; i < count; ++i)
                word |= std::uint64_t(samples[first + i] >= level_) << i;
            bits[first / 64] = word;
        }
    }

    [[nodiscard]] bool isCentreAbove(std::size_t column, std::size_t row) const {
        const std::size_t top = row * stride_ + column;
        const std::size_t bottom = top + stride_;
        return (samples_[top] + samples_[top + 1] + samples_[bottom + 1] + samples_[bottom]) * 0.25 >= level_;
    }

    /// The crossing of the edge that runs right from a sample. Both cells that share an edge give it the same key.
    [[nodiscard]] Crossing horizontalCrossing(std::size_t column, std::size_t row) const {
        const std::size_t sample = row * stride_ + column;
        return {2 * sample,
                position(static_cast<double>(column) + fraction(sample, sample + 1), static_cast<double>(row))};
    }

    /// The crossing of the edge that runs down from a sample.
    [[nodiscard]] Crossing verticalCrossing(std::size_t column, std::size_t row) const {
        const std::size_t sample = row * stride_ + column;
        return {2 * sample + 1,
                position(static_cast<double>(column), static_cast<double>(row) + fraction(sample, sample + stride_))};
    }

    /// How far from one sample to another the level is reached; half-way when their values cannot tell.
    [[nodiscard]] double fraction(std::size_t from, std::size_t to) const {
        const double difference = samples_[to] - samples_[from];
        const double t = (level_ - samples_[from]) / difference;
        return std::abs(difference) < kMinSampleDifference || std::isnan(t) ? 0.5 : std::clamp(t, 0.0, 1.0);
    }

    [[nodiscard]] platform::Point position(double column, double row) const {
        return {origin_.x + cell_.width * column, origin_.y + cell_.height * row};
    }

    std::span<const double> samples_;
    std::size_t stride_;  ///< Samples per row.
    double level_;
    platform::Point origin_;
    platform::Size cell_;
    ContourJoiner& joiner_;
    std::vector<std::uint64_t> aboveTop_;  ///< `markAbove` of the row above the cells traced, then of the one below.
    std::vector<std::uint64_t> aboveBottom_;
};

bool isTraceable(const SampleGrid& grid) {
    const std::size_t count = grid.samples.size();
    return grid.columns > 0 && grid.columns < count && grid.rows > 0 && grid.rows < count &&
           (grid.columns + 1) * (grid.rows + 1) == count && grid.rect.isFinite();
}

}  // namespace

std::vector<Polyline> MarchingSquares::isolines(const SampleGrid& grid, double level,
                                                const platform::CancellationToken& cancellation) {
    if (!isTraceable(grid))
        return {};
    // The joiner's room is the thread's own, kept from one level to the next, where the grid is small enough for the
    // room to be worth keeping.
    constexpr std::size_t kMostKeysKept = std::size_t(1) << 20;
    const std::size_t keys = 2 * grid.samples.size();
    thread_local ContourJoiner kept(0);
    ContourJoiner own(0);
    ContourJoiner& joiner = keys <= kMostKeysKept ? kept : own;
    joiner.restart(keys);
    LevelTracer tracer(grid, level, joiner);
    for (std::size_t row = 0; row < grid.rows; ++row) {
        if (cancellation.isCancelled())
            return {};
        tracer.traceRow(row);
    }
    return tracer.polylines();
}

}  // namespace penloom
