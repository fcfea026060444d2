#pragma once

#include "Penloom/engines/simulation/BucketGrid.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace penloom {

/// Drawn segments bucketed by the cells that their bounding boxes cover, for finding where a new step crosses one.
///
/// The work is counted on cells of the size asked for. The crossings are looked for in the same cells, or in cells of
/// half their side, which hold about a quarter as many segments, where the segments are short enough for the
/// crossing test to round its t and u by far less than its margin of 0.1 %: then every pair that the test takes
/// truly crosses, and a pair that crosses shares a cell in any layout, so the same crossing is found.
class SegmentGrid {
public:
    /// Looks for crossings in the cells that count the work.
    SegmentGrid(double cellSize, const platform::Rect& bounds);
    /// Looks for crossings in finer cells where segments of at most `longestSegment` allow it.
    SegmentGrid(double cellSize, const platform::Rect& bounds, double longestSegment);

    void insert(platform::Point a, platform::Point b);
    /// The crossing with a drawn segment nearest to `a`; touching near either segment's ends is no crossing.
    [[nodiscard]] std::optional<platform::Point> firstHit(platform::Point a, platform::Point b) const;

    /// The drawn segments that `firstHit` has tested so far, a measure of the work done.
    [[nodiscard]] std::size_t testedCount() const noexcept { return tested_; }

    /// The cells by which the work is counted.
    [[nodiscard]] const BucketGrid& layout() const noexcept { return grid_; }

private:
    /// The cells of `layout` that the bounding box of a → b covers, clipped to the grid.
    struct CellBox {
        std::int64_t i0, i1, j0, j1;
        [[nodiscard]] bool isEmpty() const noexcept { return i1 < i0 || j1 < j0; }
    };
    [[nodiscard]] static CellBox cellBox(const BucketGrid& layout, platform::Point a, platform::Point b) noexcept;
    /// The cells of a → b in the layout that counts the work and in the one searched, as `cellBox` finds them: where
    /// the search cells halve the others from the same origin, a quotient by the larger side doubled is the one by the
    /// smaller, so each coordinate is divided once.
    struct CellBoxes {
        CellBox counted, searched;
    };
    [[nodiscard]] CellBoxes cellBoxes(platform::Point a, platform::Point b) const noexcept;
    /// How many segments a cell of the counting layout holds.
    ///
    /// A query over several cells meets a segment first in the first column and row of the segment's own cells
    /// within it, so a cell counts the segments whose cells start at its column, at its row, and at both: the
    /// segments that a query meets for the first time there, without a look at any of them.
    struct Tally {
        std::size_t count = 0;
        std::size_t fromColumn = 0, fromRow = 0, fromBoth = 0;

        void add(bool isFirstColumn, bool isFirstRow) noexcept {
            ++count;
            fromColumn += isFirstColumn ? 1 : 0;
            fromRow += isFirstRow ? 1 : 0;
            fromBoth += isFirstColumn && isFirstRow ? 1 : 0;
        }
        /// The segments here not met before in a query whose first column or row this cell's is, or neither.
        [[nodiscard]] std::size_t newTo(bool isQueryColumn, bool isQueryRow) const noexcept {
            return isQueryColumn ? (isQueryRow ? count : fromRow) : (isQueryRow ? fromColumn : fromBoth);
        }
    };
    /// The segments of a cell of the search layout in blocks of four: the starts' x, the starts' y, and the x and y of
    /// the ends less the starts, four lanes each, so that a cell is read straight through four at a time; lanes after
    /// the last segment hold NaN, which crosses nothing. The blocks lie in the grid's `LaneStore`.
    struct Cell {
        double* lanes = nullptr;
        std::uint32_t blocks = 0;  ///< Begun, the last one maybe in part.
        std::uint32_t order = 0;   ///< Room for 2^order blocks, once `lanes` is taken.
        std::size_t count = 0;

        [[nodiscard]] const double* end() const noexcept { return lanes + std::size_t(blocks) * kBlock; }
    };
    /// Room for the cells' blocks, handed out in runs of a power of two of blocks from large slabs that are all freed
    /// with the grid: a cell that outgrows its run moves to one twice as large and gives the old one back for the next
    /// cell that grows to its size, so the runs in use stay few and warm, and the grid is freed in a few calls.
    class LaneStore {
    public:
        /// Room for 2^`order` blocks, unwritten.
        [[nodiscard]] double* take(unsigned order);
        /// A run that `take(order)` gave, for it to give again.
        void giveBack(double* run, unsigned order) { unused_[order].push_back(run); }

    private:
        static constexpr std::size_t kSlabLanes = std::size_t{1} << 16;
        static constexpr unsigned kOrders = 32;
        std::vector<std::unique_ptr<double[]>> slabs_;
        std::vector<double*> unused_[kOrders];
        double* next_ = nullptr;
        std::size_t left_ = 0;
    };
    /// `start` and `span` filed in `cell`, in a new block of NaN where the last one is full.
    void append(Cell& cell, platform::Point start, platform::Point span);
    static constexpr std::size_t kLanes = 4;
    static constexpr std::size_t kBlock = 4 * kLanes;
    /// Room made in a cell for its first segments, 2^order blocks, so that it seldom grows.
    static constexpr unsigned kFirstCellOrder = 1;
    /// Search cells along a side of a counting cell, where they are finer.
    static constexpr double kSearchCellsPerSide = 2;

    /// Whether the crossing test takes only pairs that truly cross, for segments of at most `longest` in cells of
    /// `cellSize`.
    [[nodiscard]] static bool takesOnlyTrueCrossings(double cellSize, double longest) noexcept;

    /// The least t of a crossing with the segments of the cells of `box`, all tested one by one; `kNoCrossing` for
    /// none.
    [[nodiscard]] double firstCrossing(const CellBox& box, platform::Point a, platform::Point d) const noexcept;
#if defined(__x86_64__)
    /// The same, four segments at a time, for processors with AVX2.
    [[nodiscard]] double firstCrossingFourAtATime(const CellBox& box, platform::Point a,
                                                  platform::Point d) const noexcept;
#endif
    static constexpr double kNoCrossing = std::numeric_limits<double>::infinity();

    BucketGrid grid_;
    BucketGrid search_;
    bool searchesFiner_ = false;
    bool searchHalvesCells_ = false;  ///< The search cells are half as wide as the counting cells, from their origin.
    bool testsFourLanes_ = false;     ///< The processor has the instructions that test four segments at once.
    std::vector<Tally> tallies_;
    std::vector<Cell> cells_;
    LaneStore lanes_;
    /// The cells of the last query, which a step then drawn as asked inserts into; ends that equal none before the
    /// first.
    struct LastQuery {
        platform::Point a, b;
        CellBox counted, searched;
    };
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    mutable LastQuery lastQuery_{{kNone, kNone}, {kNone, kNone}, {0, -1, 0, -1}, {0, -1, 0, -1}};
    mutable std::size_t tested_ = 0;
};

}  // namespace penloom
