#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace penloom {

/// The wall or passage between two adjacent cells.
struct MazeEdge {
    int lowCell = 0;
    int highCell = 0;

    [[nodiscard]] static constexpr MazeEdge between(int a, int b) noexcept { return {std::min(a, b), std::max(a, b)}; }
    bool operator==(const MazeEdge&) const = default;
};

/// A short list of the cells around one cell, held without allocating.
class MazeNeighbors {
public:
    void append(int cell) noexcept { cells_[size_++] = cell; }

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    [[nodiscard]] int operator[](std::size_t index) const noexcept { return cells_[index]; }
    [[nodiscard]] const int* begin() const noexcept { return cells_.data(); }
    [[nodiscard]] const int* end() const noexcept { return cells_.data() + size_; }

private:
    static constexpr std::size_t kCapacity = 6;

    std::array<int, kCapacity> cells_{};
    std::size_t size_ = 0;
};

/// Cells numbered from 0, with a wall or an open passage between each adjacent pair.
class MazeCellGraph {
public:
    virtual ~MazeCellGraph() = default;

    [[nodiscard]] virtual int cellCount() const = 0;
    /// The adjacent cells. Their order decides which cell a random draw picks, so saved mazes depend on it.
    [[nodiscard]] virtual MazeNeighbors neighbors(int cell) const = 0;
    /// Opens the passage between two adjacent cells.
    virtual void removeWall(int a, int b) = 0;
    /// Whether the passage between two adjacent cells is open.
    [[nodiscard]] virtual bool isOpen(int a, int b) const = 0;

    /// Every pair of adjacent cells once, in the order in which a scan of the cells and their neighbours meets them.
    [[nodiscard]] std::vector<MazeEdge> allEdges() const;
    /// The cells of a shortest route, both ends included; empty when there is none.
    [[nodiscard]] std::vector<int> solutionPath(int start, int end) const;
};

}  // namespace penloom
