#pragma once

#include <numeric>
#include <utility>
#include <vector>

namespace penloom {

/// Which cells are joined already: a union–find structure with ranks and path halving.
class MazeDisjointSet {
public:
    /// Every cell in a set of its own.
    explicit MazeDisjointSet(int cellCount) : parent_(cellCount), rank_(cellCount) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    /// The cell that stands for the set of `cell`.
    [[nodiscard]] int find(int cell) {
        while (parent_[cell] != cell) {
            parent_[cell] = parent_[parent_[cell]];
            cell = parent_[cell];
        }
        return cell;
    }

    /// Merges the sets of two cells; false when they were one set already.
    bool unite(int a, int b) {
        int root = find(a);
        int child = find(b);
        if (root == child)
            return false;
        if (rank_[root] < rank_[child])
            std::swap(root, child);
        parent_[child] = root;
        if (rank_[root] == rank_[child])
            ++rank_[root];
        return true;
    }

private:
    std::vector<int> parent_;
    std::vector<int> rank_;
};

}  // namespace penloom
