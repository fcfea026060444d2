#include "Penloom/engines/SeedPoints.h"

#include "Penloom/engines/SeededGenerator.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace penloom {

using platform::Point;
using platform::Rect;

namespace {

constexpr double kMaxGridCells = 1 << 25;
constexpr std::int64_t kMinHaltonBase = 2;

/// `count` points at the fractions of the rectangle's sides that `fractionsOf` gives for the numbers 1 to `count`.
std::vector<Point> placePoints(std::int64_t count, const Rect& rect, auto fractionsOf) {
    if (count < 1 || !rect.isFinite())
        return {};
    const Rect area = rect.standardized();
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(count));
    for (std::int64_t number = 1; number <= count; ++number) {
        const Point fractions = fractionsOf(number);
        points.push_back({area.x + area.width * fractions.x, area.y + area.height * fractions.y});
    }
    return points;
}

/// The digits of `number` in `base`, mirrored about the radix point.
double radicalInverse(std::int64_t number, std::int64_t base) {
    double weight = 1;
    double value = 0;
    for (; number > 0; number /= base) {
        weight /= static_cast<double>(base);
        value += weight * static_cast<double>(number % base);
    }
    return value;
}

/// `roughUnitVector` is within this of the cosine and sine: its series are within 1.8e-9, its roundings far less.
constexpr double kRoughUnitVectorError = 1e-8;

/// The direction at `angle` radians, from 0 to 2π, to within `kRoughUnitVectorError`: a fraction of the library's
/// cost, for screening candidates whose exact place is worked out only when the screen cannot tell.
Point roughUnitVector(double angle) noexcept {
    constexpr double kHalfPi = 1.5707963267948966;  // π/2 rounded down, and what rounding left off
    constexpr double kHalfPiRest = 6.123233995736766e-17;
    const int quarter = static_cast<int>(angle * (2 / std::numbers::pi) + 0.5);
    const double y = (angle - quarter * kHalfPi) - quarter * kHalfPiRest;  // within π/4 and a rounding
    // The Taylor series to y⁹ and y¹⁰, summed in pairs for a short chain of dependent steps.
    const double y2 = y * y;
    const double y4 = y2 * y2;
    const double y8 = y4 * y4;
    const double sine = y * ((1 - y2 * (1.0 / 6)) + y4 * (1.0 / 120 - y2 * (1.0 / 5040)) + y8 * (1.0 / 362880));
    const double cosine = (1 - y2 * 0.5) + y4 * (1.0 / 24 - y2 * (1.0 / 720)) +
                          y8 * (1.0 / 40320 - y2 * (1.0 / 3628800));
    // Quarter turns: (c, s), (−s, c), (−c, −s), (s, −c).
    static constexpr double kSigns[][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const bool odd = (quarter & 1) != 0;
    const double* signs = kSigns[quarter & 3];
    return {signs[0] * (odd ? sine : cosine), signs[1] * (odd ? cosine : sine)};
}

/// `coarseUnitVector` is within this of the cosine and sine, as a table of them at the middles of equal slices of
/// a turn is: half a slice's angle, and a little for the roundings.
constexpr std::size_t kCoarseSlices = 1024;
constexpr double kCoarseUnitVectorError = std::numbers::pi / kCoarseSlices * 1.01;

/// The directions at the middles of the slices.
const std::array<Point, kCoarseSlices> kCoarseDirections = [] {
    std::array<Point, kCoarseSlices> table;
    for (std::size_t slice = 0; slice < kCoarseSlices; ++slice)
        table[slice] = platform::unitVector((static_cast<double>(slice) + 0.5) * (platform::kTwoPi / kCoarseSlices));
    return table;
}();

/// The direction at `angle` radians, from 0 to 2π, to within `kCoarseUnitVectorError`, looked up.
Point coarseUnitVector(double angle) noexcept {
    // An angle rounded up to a whole turn falls in the first slice, beside it.
    return kCoarseDirections[static_cast<unsigned>(static_cast<int>(angle * (kCoarseSlices / platform::kTwoPi))) %
                             kCoarseSlices];
}

struct CellOffset {
    int x, y;
};
/// The cells that may hold a point too close to one in the middle cell, nearest first.
constexpr CellOffset kNeighbourhood[] = {
    {0, 0},  {0, -1}, {-1, 0}, {1, 0},   {0, 1},   {-1, -1}, {1, -1},  {-1, 1}, {1, 1},
    {0, -2}, {-2, 0}, {2, 0},  {0, 2},   {-1, -2}, {1, -2},  {-2, -1}, {2, -1}, {-2, 1},
    {2, 1},  {-1, 2}, {1, 2},  {-2, -2}, {2, -2},  {-2, 2},  {2, 2},
};

/// Square cells a fraction of the minimum distance wide, a bit each, set where the whole cell is within a reach of
/// a point: a rough place in a set cell is surely too close to one. Off (nothing set) when built by default.
class CoverageBits {
public:
    CoverageBits() = default;
    /// For offsets within `width` × `height`; `reach` is the distance within which a rough place is surely refused.
    CoverageBits(double width, double height, double minDistance, double reach) {
        constexpr double kMaxBits = 1 << 24;
        const double cell = std::max(minDistance / kCellsPerDistance, std::sqrt(width * height / kMaxBits) * 1.01);
        // Far smaller than the cells, the slack in the cell of a rough place and in the bounds below.
        margin_ = cell * 1e-6;
        reach_ = reach * (1 - 1e-9) - margin_;
        if (!(reach_ > 2 * cell && std::isfinite(reach_)))
            return;
        const double columns = std::ceil(width / cell) + 1;
        const double rows = std::ceil(height / cell) + 1;
        if (!(columns * rows <= 2 * kMaxBits))
            return;
        cellsPerUnit_ = 1 / cell;
        columns_ = static_cast<int>(columns);
        rows_ = static_cast<int>(rows);
        columnLimit_ = columns;
        rowLimit_ = rows;
        wordsPerRow_ = static_cast<std::size_t>(columns_ + 63) / 64;
        spanReach_ = static_cast<int>(std::ceil(reach_ * cellsPerUnit_)) + 1;
        spans_.assign(static_cast<std::size_t>(kParts * kParts * (2 * spanReach_ + 1)), Span{kUnset, kUnset});
        bits_.assign(wordsPerRow_ * static_cast<std::size_t>(rows_), 0);
    }

    [[nodiscard]] bool isCovered(Point rough) const {
        const double x = rough.x * cellsPerUnit_;
        const double y = rough.y * cellsPerUnit_;
        if (!(x >= 0 && y >= 0 && x < columnLimit_ && y < rowLimit_))
            return false;
        const auto column = static_cast<std::uint32_t>(static_cast<int>(x));
        const auto row = static_cast<std::uint32_t>(static_cast<int>(y));
        return ((bits_[std::size_t{row} * wordsPerRow_ + column / 64] >> (column % 64)) & 1) != 0;
    }

    /// Sets the cells that lie, with a margin on every side, within the reach of `point`.
    void cover(Point point) {
        const double x = point.x * cellsPerUnit_;
        const double y = point.y * cellsPerUnit_;
        if (bits_.empty() || !(x >= 0 && y >= 0))
            return;
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        const auto part = [](double within) { return std::min(static_cast<int>(within * kParts), kParts - 1); };
        const Span* spans = spansFor(part(x - column), part(y - row));
        for (int offset = -spanReach_; offset <= spanReach_; ++offset) {
            const Span span = spans[offset + spanReach_];
            const int at = row + offset;
            const int first = std::max(column + span.first, 0);
            const int last = std::min(column + span.last, columns_ - 1);
            if (at < 0 || at >= rows_ || first > last)
                continue;
            std::uint64_t* words = bits_.data() + static_cast<std::size_t>(at) * wordsPerRow_;
            const std::uint64_t fromFirst = ~std::uint64_t{0} << (first % 64);
            const std::uint64_t toLast = ~std::uint64_t{0} >> (63 - last % 64);
            if (first / 64 == last / 64) {
                words[first / 64] |= fromFirst & toLast;
                continue;
            }
            words[first / 64] |= fromFirst;
            std::fill(words + first / 64 + 1, words + last / 64, ~std::uint64_t{0});
            words[last / 64] |= toLast;
        }
    }

    /// Sets nothing more and reports nothing covered.
    void disable() { *this = CoverageBits(); }

private:
    static constexpr double kCellsPerDistance = 8;
    /// A point's place within its cell is taken as one of `kParts` × `kParts` parts of it.
    static constexpr int kParts = 8;

    /// The columns, from that of a point, of the cells in one row that it covers; none when `first` exceeds `last`.
    struct Span {
        int first = 1;
        int last = 0;
    };

    /// The spans of the rows `-spanReach_` to `spanReach_` from that of a point in part (`partX`, `partY`) of its
    /// cell, worked out on first use: those of the part's middle with the reach less half the part's diagonal.
    const Span* spansFor(int partX, int partY) {
        const auto rowCount = static_cast<std::size_t>(2 * spanReach_ + 1);
        Span* spans = spans_.data() + static_cast<std::size_t>(partY * kParts + partX) * rowCount;
        if (spans[rowCount - 1].first != kUnset)
            return spans;
        const double x = (partX + 0.5) / kParts;
        const double y = (partY + 0.5) / kParts;
        const double reach = reach_ * cellsPerUnit_ - 0.7072 / kParts;
        const double margin = margin_ * cellsPerUnit_;
        for (int offset = -spanReach_; offset <= spanReach_; ++offset) {
            Span& span = spans[offset + spanReach_];
            span = {};
            const double dy = std::max(std::abs(offset - margin - y), std::abs(offset + 1 + margin - y));
            if (!(dy < reach))
                continue;
            const double halfWidth = std::sqrt(reach * reach - dy * dy) * (1 - 1e-9);
            // The first cell that starts at or after the disc's left end, and the last that ends at or before its
            // right.
            span.first = static_cast<int>(std::ceil(x - halfWidth + margin));
            span.last = static_cast<int>(std::floor(x + halfWidth - margin)) - 1;
        }
        return spans;
    }

    static constexpr int kUnset = std::numeric_limits<int>::min();

    std::vector<std::uint64_t> bits_;  ///< Row by row, `wordsPerRow_` words each; bit `i % 64` of word `i / 64`.
    double cellsPerUnit_ = 0;
    double margin_ = 0;
    double reach_ = 0;
    int columns_ = 0;  ///< None while off, so that nothing is covered.
    int rows_ = 0;
    double columnLimit_ = 0;  ///< The columns and rows, as the cell coordinates are compared with them.
    double rowLimit_ = 0;
    std::size_t wordsPerRow_ = 0;
    int spanReach_ = 0;
    std::vector<Span> spans_;  ///< Part by part, row by row; a part's last row's `first` is `kUnset` until worked out.
};

/// Points at least a distance apart, indexed by square cells too small to hold two. Positions are given as offsets
/// from the area's minimum corner.
class SpacedPoints {
public:
    /// None when the area would need too many cells.
    static std::optional<SpacedPoints> make(const Rect& area, double minDistance) {
        const double cell = minDistance / std::numbers::sqrt2;
        const double columns = std::max(std::ceil(area.width / cell), 1.0);
        const double rows = std::max(std::ceil(area.height / cell), 1.0);
        if (!(columns * rows <= kMaxGridCells))
            return std::nullopt;
        return SpacedPoints(area, minDistance, cell, static_cast<int>(columns), static_cast<int>(rows));
    }

    [[nodiscard]] std::int64_t count() const { return std::ssize(points_); }

    [[nodiscard]] bool hasRoomAt(Point offset) const {
        if (!Rect{0, 0, area_.width, area_.height}.contains(offset))
            return false;
        const Point point = area_.origin() + offset;
        const int* centre = cells_.data() + cellIndex(cellAt(offset.x), cellAt(offset.y));
        // Nearest cells first: most candidates that fail are too close to a point there. Cells beyond the edges are
        // empty, so that none needs a bounds check.
        return std::ranges::none_of(neighbourhood_, [&](std::ptrdiff_t cell) {
            return isTooClose(positions_[static_cast<std::size_t>(centre[cell])], point);
        });
    }

    /// Whether `hasRoomAt` surely refuses the offset `base + unitVector(angle) × radius`, told from a rough direction
    /// (`roughUnitVector(angle)`) alone; false where the rough place cannot tell, or the screen is off.
    [[nodiscard]] bool surelyRefuses(Point rough) const {
        // Unsure within the slack of either edge, where also the cell is unsure.
        if (!(rough.x >= slack_ && rough.x < area_.width - slack_ && rough.y >= slack_ && rough.y < area_.height - slack_))
            return rough.x < -slack_ || rough.x >= area_.width + slack_ || rough.y < -slack_ ||
                   rough.y >= area_.height + slack_;
        const auto surelyCell = [this](double offset, int& cell) {
            const double at = offset * cellsPerUnit_;
            cell = static_cast<int>(at - cellSpread_);
            return cell == static_cast<int>(at + cellSpread_);
        };
        int column = 0, row = 0;
        if (!surelyCell(rough.x, column) || !surelyCell(rough.y, row))
            return false;
        const Point point = area_.origin() + rough;
        const int* centre = cells_.data() + cellIndex(column, row);
        const auto isClose = [&](std::ptrdiff_t cell) {
            const Point offset = positions_[static_cast<std::size_t>(centre[cell])] - point;
            return dot(offset, offset) < surelyCloseBelow_;
        };
        // The middle cell and the four beside it hold the point that refuses most candidates: they are all looked at,
        // without a branch that the processor would mispredict for each, before the rest one by one.
        bool close = false;
        for (std::size_t k = 0; k < 5; ++k)
            close |= isClose(neighbourhood_[k]);
        return close || std::any_of(neighbourhood_.begin() + 5, neighbourhood_.end(), isClose);
    }

    /// Whether `hasRoomAt` surely refuses the offset `base + unitVector(angle) × radius`, told from the coarse place
    /// `base + coarseUnitVector(angle) × radius` and the cells that the points cover; false where it cannot tell.
    [[nodiscard]] bool isCovered(Point coarse) const { return covered_.isCovered(coarse); }

    /// Returns the offset of the point as it was stored, which may differ by rounding.
    Point add(Point offset) {
        const int column = std::min(cellAt(offset.x), columns_ - 1);
        const int row = std::min(cellAt(offset.y), rows_ - 1);
        int& cell = cells_[cellIndex(column, row)];
        // The coverage holds only points that the neighbourhood of their place finds.
        if (cell != 0 || column != cellAt(offset.x) || row != cellAt(offset.y))
            covered_.disable();
        cell = static_cast<int>(positions_.size());
        positions_.push_back(points_.emplace_back(area_.origin() + offset));
        const Point stored = points_.back() - area_.origin();
        covered_.cover(stored);
        return stored;
    }

    [[nodiscard]] std::vector<Point> take() && { return std::move(points_); }

private:
    /// The cells of the neighbourhood reach this far beyond the grid, and one more at the far edges, where a
    /// position can round up to the next cell.
    static constexpr int kMargin = 2;

    SpacedPoints(const Rect& area, double minDistance, double cell, int columns, int rows)
        : area_(area), minDistance_(minDistance), cell_(cell), columns_(columns), rows_(rows),
          stride_(columns + 2 * kMargin + 1),
          cells_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(rows + 2 * kMargin + 1), 0),
          positions_{kNowhere} {
        std::ranges::transform(kNeighbourhood, neighbourhood_.begin(),
                               [this](CellOffset cell) { return std::ptrdiff_t{cell.y} * stride_ + cell.x; });
        // A rough offset is off by at most half the slack in each coordinate: the direction's error times the
        // largest radius, two minimum distances, and a few roundings of sums within the extent.
        const double extent = area.width + area.height + 4 * minDistance;
        slack_ = 2 * ((kRoughUnitVectorError + 4 * kEpsilon) * 2 * minDistance * (1 + 4 * kEpsilon) + 4 * kEpsilon * extent);
        cellsPerUnit_ = 1 / cell;
        // How far the cell coordinate of a rough offset, at most the larger side's cells, is from the exact one's.
        cellSpread_ = slack_ * cellsPerUnit_ + 4 * kEpsilon * (std::max(columns, rows) + 2 * kMargin + 1) + kEpsilon;
        // A rough point within `reach` of a point is surely within the minimum distance of the exact one, whose
        // squared distance is rounded too.
        const double positionSlack = slack_ + 4 * kEpsilon * (std::abs(area.x) + std::abs(area.y) + extent);
        const double reach = minDistance * (1 - 1e-12) - positionSlack;
        surelyCloseBelow_ = reach * reach * (1 - 1e-12);
        if (!(reach > 0 && std::isfinite(surelyCloseBelow_) && std::isfinite(slack_) && slack_ * cellsPerUnit_ < 0.01))
            slack_ = cellSpread_ = std::numeric_limits<double>::infinity(), surelyCloseBelow_ = -1;
        else
            // Offsets differ from the places that they stand for by far less than this.
            covered_ = CoverageBits(area.width, area.height, minDistance,
                                    reach - 2 * minDistance * kCoarseUnitVectorError -
                                        1e-9 * (minDistance + std::abs(area.x) + std::abs(area.y) + extent));
    }

    static constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

    [[nodiscard]] int cellAt(double offset) const { return platform::saturatingCast<int>(offset / cell_); }
    [[nodiscard]] std::size_t cellIndex(int column, int row) const {
        return static_cast<std::size_t>(row + kMargin) * static_cast<std::size_t>(stride_) +
               static_cast<std::size_t>(column + kMargin);
    }
    [[nodiscard]] bool isTooClose(Point a, Point b) const { return dot(a - b, a - b) < minDistance_ * minDistance_; }

    /// Stands for the point of an empty cell: far from all, yet its squared distances stay finite.
    static constexpr Point kNowhere{1e150, 1e150};

    Rect area_;
    double minDistance_;
    double cell_;
    int columns_;
    int rows_;
    int stride_;
    std::vector<int> cells_;  ///< Row by row with a margin, the index in `positions_` of each cell's point.
    std::vector<Point> positions_;  ///< `kNowhere`, then the points.
    std::array<std::ptrdiff_t, std::size(kNeighbourhood)> neighbourhood_{};
    std::vector<Point> points_;
    double slack_ = 0;             ///< Twice the most that a rough offset is off in a coordinate; infinite when off.
    double cellsPerUnit_ = 0;
    double cellSpread_ = 0;
    double surelyCloseBelow_ = 0;  ///< Squared distances of rough points below this are surely too close.
    CoverageBits covered_;
};

/// A list that keeps its order and removes any element in logarithmic time: elements stay in their slots, and a
/// Fenwick tree over the slots counts the live ones, which finds the element at a position.
class OrderedList {
public:
    [[nodiscard]] std::int64_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }

    void push_back(Point element) {
        slots_.push_back(element);
        const std::size_t slot = slots_.size();
        if (counts_.size() < 2 * std::bit_floor(slot))
            counts_.resize(2 * std::bit_floor(slot), kBeyond);
        // A new node counts its own slot and those below it that it covers: `slot - lowest bit` up to `slot - 1`.
        std::int32_t covered = 1;
        for (std::size_t below = slot - 1, end = slot - (slot & -slot); below > end; below -= below & -below)
            covered += counts_[below - 1];
        counts_[slot - 1] = covered;
        ++size_;
    }

    /// The slot of the element at `position`, which is below `size()`.
    [[nodiscard]] std::size_t slotAt(std::int64_t position) const {
        std::size_t slot = 0;
        // Nodes beyond the slots count more than any position: the descent, without a branch that the processor
        // would mispredict at every level, never takes them.
        for (std::size_t step = std::bit_floor(slots_.size()); step > 0; step /= 2) {
            const std::int64_t count = counts_[slot + step - 1];  // widened, as positions are
            const auto past = static_cast<std::size_t>(count <= position);
            slot += step & (0 - past);
            position -= count & -static_cast<std::int64_t>(past);
        }
        return slot;
    }

    [[nodiscard]] Point operator[](std::size_t slot) const { return slots_[slot]; }

    void erase(std::size_t slot) {
        for (std::size_t node = slot + 1; node <= slots_.size(); node += node & -node)
            --counts_[node - 1];
        --size_;
    }

private:
    static constexpr std::int32_t kBeyond = std::numeric_limits<std::int32_t>::max();

    std::vector<Point> slots_;
    /// Node `i` (from one) counts the live slots after `i - lowest bit of i`; up to twice the largest power of two
    /// within the slots, the nodes beyond them count `kBeyond`.
    /// Half as wide as positions, so that the descent's reads stay near: a list holds at most a point per cell of the
    /// spacing grid, far fewer than `kBeyond`.
    std::vector<std::int32_t> counts_;
    std::int64_t size_ = 0;
};

/// A free place between one and two minimum distances from `base`.
std::optional<Point> findRoomNear(Point base, const SpacedPoints& points, double minDistance, int attempts,
                                  SeededGenerator& generator) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const double radius = minDistance + generator.nextDouble(0, minDistance);
        const double angle = generator.nextDouble(0, platform::kTwoPi);
        // Most candidates fall too close to a point: a coarse place in the cells that the points cover tells most
        // of them, a rough place most of the rest, without the exact one.
        if (points.isCovered(base + coarseUnitVector(angle) * radius) ||
            points.surelyRefuses(base + roughUnitVector(angle) * radius))
            continue;
        const Point candidate = base + platform::unitVector(angle) * radius;
        if (points.hasRoomAt(candidate))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Point> randomPoints(std::int64_t count, std::uint64_t state, const Rect& rect) {
    SeededGenerator generator(state);
    // Braced initialisers are evaluated in order: x is drawn first.
    return placePoints(count, rect, [&](std::int64_t) {
        return Point{generator.nextDouble(), generator.nextDouble()};
    });
}

std::vector<Point> poissonDiskPoints(std::int64_t count, int attempts, std::uint64_t state, double minDistance,
                                     const Rect& rect) {
    if (count < 1 || !(minDistance > 0) || rect.isEmpty() || !rect.isFinite())
        return {};
    const Rect area = rect.standardized();
    auto points = SpacedPoints::make(area, minDistance);
    if (!points)
        return {};

    SeededGenerator generator(state);
    const Point first{generator.nextDouble(0, area.width), generator.nextDouble(0, area.height)};
    OrderedList active;
    active.push_back(points->add(first));
    while (!active.empty() && points->count() < count) {
        const std::size_t base = active.slotAt(generator.nextInt(active.size()));
        if (const auto place = findRoomNear(active[base], *points, minDistance, attempts, generator))
            active.push_back(points->add(*place));
        else
            active.erase(base);
    }
    return std::move(*points).take();
}

std::vector<Point> haltonPoints(std::int64_t count, std::int64_t baseX, std::int64_t baseY, const Rect& rect) {
    return placePoints(count, rect, [&](std::int64_t number) {
        return Point{radicalInverse(number, std::max(baseX, kMinHaltonBase)),
                     radicalInverse(number, std::max(baseY, kMinHaltonBase))};
    });
}

}  // namespace penloom
