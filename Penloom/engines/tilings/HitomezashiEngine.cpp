/*
 * Turns two 0/1 sequences, one for the rows and one for the columns, into a stitch graph on a
 * square grid and draws it as few long polylines. Along a grid line stitches and gaps alternate,
 * so a vertex has at most one horizontal and one vertical stitch. The graph therefore falls apart
 * into simple chains and loops, which the walks follow without meeting a branch. All stitches must
 * be added before tracing, because tracing finds chain ends by their degree.
 */
#include "Penloom/engines/tilings/HitomezashiEngine.h"

#include "Penloom/engines/SeededGenerator.h"
#include "platform/base/Conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace penloom {
namespace {

// Sequences of `thueMorse` and `fibonacci` start at one of this many offsets.
constexpr std::uint64_t kOffsetCount = 97;

/// Stitches of one grid vertex, in the order they were added: horizontal ones before vertical ones.
struct VertexStitches {
    std::array<std::int64_t, 4> neighbour{};
    std::array<std::int64_t, 4> stitch{};
    int count = 0;

    // Does not check for room: the arrays hold four entries, one for each neighbour a grid vertex
    // can have.
    void add(std::int64_t other, std::int64_t id) {
        neighbour[count] = other;
        stitch[count] = id;
        ++count;
    }
};

/// The stitch graph and which stitches the walks have taken.
class StitchGraph {
public:
    explicit StitchGraph(std::size_t vertexCount) : vertices_(vertexCount) {}

    // The id is the stitch's index in `walked_` and is stored at both ends, so walking it from one
    // side also marks it for the other.
    void addStitch(std::int64_t a, std::int64_t b) {
        const auto id = static_cast<std::int64_t>(walked_.size());
        walked_.push_back(false);
        vertices_[a].add(b, id);
        vertices_[b].add(a, id);
    }

    [[nodiscard]] std::size_t vertexCount() const noexcept { return vertices_.size(); }
    [[nodiscard]] int degree(std::int64_t vertex) const noexcept { return vertices_[vertex].count; }

    [[nodiscard]] bool hasUnwalkedStitch(std::int64_t vertex) const noexcept {
        const VertexStitches& stitches = vertices_[vertex];
        for (int k = 0; k < stitches.count; ++k)
            if (!walked_[stitches.stitch[k]])
                return true;
        return false;
    }

    /// Follows the first unwalked stitch of each vertex from `start` until none is left.
    [[nodiscard]] std::vector<std::int64_t> walk(std::int64_t start) {
        // A loop comes back to `start` and stops there because both its stitches are used; a
        // square of 4 stitches yields 5 vertices, the first repeated at the end.
        std::vector<std::int64_t> result{start};
        std::int64_t current = start;
        while (true) {
            const VertexStitches& stitches = vertices_[current];
            int k = 0;
            while (k < stitches.count && walked_[stitches.stitch[k]])
                ++k;
            if (k == stitches.count)
                return result;
            walked_[stitches.stitch[k]] = true;
            current = stitches.neighbour[k];
            result.push_back(current);
        }
    }

private:
    std::vector<VertexStitches> vertices_;
    std::vector<bool> walked_;
};

/// Open chains from their lower-index end first, then the loops by their lowest vertex. Empty once cancelled.
std::vector<std::vector<std::int64_t>> traceStitches(StitchGraph& graph,
                                                     const platform::CancellationToken& cancellation) {
    std::vector<std::vector<std::int64_t>> polylines;
    const auto count = static_cast<std::int64_t>(graph.vertexCount());
    // Chains must go first. Begun at an inner vertex, a chain would be split into two polylines;
    // once all are walked from an end, only loops have stitches left for the second pass.
    for (const bool openChains : {true, false}) {
        for (std::int64_t vertex = 0; vertex < count; ++vertex) {
            if (vertex % 4096 == 0 && cancellation.isCancelled())
                return {};
            // The unwalked test skips the far end of a chain already traced, and vertices without
            // stitches, which would yield a lone point.
            if ((!openChains || graph.degree(vertex) == 1) && graph.hasUnwalkedStitch(vertex))
                polylines.push_back(graph.walk(vertex));
        }
    }
    return polylines;
}

/// The magnitude of a signed value, which for the lowest value is 2^63.
std::uint64_t magnitude(std::int64_t value) noexcept {
    // Negating the unsigned bits wraps around, whereas negating the lowest signed value would
    // overflow.
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

}  // namespace

std::vector<int> HitomezashiEngine::fibonacciWord(std::int64_t length) {
    std::vector<int> word{0};
    if (length <= 0)
        return {};
    // Rewrites 0 as 01 and 1 as 0 until the word is long enough. Each word begins with the one
    // before it, so cutting the end is harmless: for length 4 it goes 0, 01, 010, 01001 and is cut
    // to 0100.
    while (static_cast<std::int64_t>(word.size()) < length) {
        std::vector<int> next;
        next.reserve(word.size() * 2);
        for (const int symbol : word) {
            next.push_back(0);
            if (symbol == 0)
                next.push_back(1);
        }
        word = std::move(next);
    }
    word.resize(static_cast<std::size_t>(length));
    return word;
}

std::vector<int> HitomezashiEngine::sequence(std::int64_t count, int axis, HitomezashiType type, std::int64_t period,
                                             std::int64_t seed) {
    if (count <= 0)
        return {};
    // Wrapping arithmetic on the bit patterns: one seed, one drawing.
    const std::uint64_t mix =
        static_cast<std::uint64_t>(axis) * 9'176'173 + static_cast<std::uint64_t>(seed) * 1'000'003;
    // The axis term gives rows and columns different offsets: seed 0 yields 0 for the rows and
    // 9,176,173 mod 97 = 70 for the columns. Taking the magnitude makes seeds 1 and −1 share
    // offset 30 for the rows.
    const std::uint64_t offset = magnitude(static_cast<std::int64_t>(mix)) % kOffsetCount;
    std::vector<int> values(static_cast<std::size_t>(count));
    switch (type) {
    case HitomezashiType::random: {
        SeededGenerator coins(mix);
        for (int& value : values)
            value = coins.nextBool() ? 1 : 0;
        break;
    }
    case HitomezashiType::periodic: {
        // Coins past the count are never read, so a huge period draws no more than the count.
        const std::int64_t p = std::max<std::int64_t>(period, 2);
        SeededGenerator coins(mix);
        std::vector<int> unit(static_cast<std::size_t>(std::min(p, count)));
        for (int& coin : unit)
            coin = coins.nextBool() ? 1 : 0;
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = unit[static_cast<std::uint64_t>(i) % static_cast<std::uint64_t>(p)];
        break;
    }
    case HitomezashiType::thueMorse:
        // A value is the parity of the one bits in the index: offset 0 starts 0, 1, 1, 0.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::popcount(i + offset) % 2;
        break;
    case HitomezashiType::fibonacci: {
        // The highest index read is count − 1 + offset, so this length covers it.
        const std::vector<int> word = fibonacciWord(count + static_cast<std::int64_t>(offset) + 1);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = word[i + offset];
        break;
    }
    }
    return values;
}

platform::Path HitomezashiEngine::generatePath(const platform::Rect& rect,
                                               const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled())
        return {};
    const std::int64_t columns = std::clamp<std::int64_t>(density, 2, kMaxColumns);
    if (!(rect.width > 0) || !(rect.height > 0) || !std::isfinite(rect.width) || !std::isfinite(rect.height))
        return {};
    const double s = rect.width / static_cast<double>(columns);
    // Cells stay square, so the height is rounded to whole rows: 240 × 125 with 24 columns gives s
    // = 10 and 13 rows, 130 points high. The saturating cast keeps an enormous quotient in range
    // until the clamp.
    const std::int64_t rows =
        std::clamp<std::int64_t>(platform::saturatingCast<std::int64_t>(std::round(rect.height / s)), 2, kMaxRows);
    // Vertices are numbered row by row with columns + 1 in each, so vertex = row · stride +
    // column; `position` undoes this.
    const std::int64_t stride = columns + 1;

    const std::vector<int> rowStarts = sequence(rows + 1, 0, type, period, seed);
    const std::vector<int> columnStarts = sequence(columns + 1, 1, type, period, seed);

    StitchGraph graph(static_cast<std::size_t>(stride * (rows + 1)));
    // Start value 0 puts stitches on cells 0, 2, 4 and so on, 1 on cells 1, 3, 5. One line more
    // than there are cells is needed to close the far border.
    for (std::int64_t i = 0; i <= rows; ++i) {
        if (cancellation.isCancelled())
            return {};
        for (std::int64_t j = 0; j < columns; ++j)
            if ((j + rowStarts[i]) % 2 == 0)
                graph.addStitch(i * stride + j, i * stride + j + 1);
    }
    for (std::int64_t i = 0; i <= columns; ++i) {
        if (cancellation.isCancelled())
            return {};
        for (std::int64_t j = 0; j < rows; ++j)
            if ((j + columnStarts[i]) % 2 == 0)
                graph.addStitch(j * stride + i, (j + 1) * stride + i);
    }

    const auto polylines = traceStitches(graph, cancellation);
    // An empty trace alone does not tell cancellation from a finished result, so the token is
    // asked again.
    if (cancellation.isCancelled())
        return {};

    // Centring shares out the rounding difference: 13 rows of 10 points in a height of 125 reach
    // 2.5 points beyond the top and bottom edges.
    const double originX = rect.center().x - s * static_cast<double>(columns) / 2;
    const double originY = rect.center().y - s * static_cast<double>(rows) / 2;
    const auto position = [&](std::int64_t vertex) {
        return platform::Point{originX + s * static_cast<double>(vertex % stride),
                               originY + s * static_cast<double>(vertex / stride)};
    };
    platform::Path path;
    for (std::size_t k = 0; k < polylines.size(); ++k) {
        // From here on cancelling returns the polylines drawn so far rather than an empty path.
        if (k % 1024 == 0 && cancellation.isCancelled())
            return path;
        const auto& polyline = polylines[k];
        if (polyline.empty())
            continue;
        // Loops end on their first vertex and are not closed.
        path.moveTo(position(polyline.front()));
        for (std::size_t v = 1; v < polyline.size(); ++v)
            path.lineTo(position(polyline[v]));
    }
    return path;
}

}  // namespace penloom
