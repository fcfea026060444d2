/*
 * Lists the edges of a graph and searches it breadth first, using only the virtual queries, so one
 * implementation serves grids of different shapes.
 */
#include "Penloom/engines/maze/MazeCellGraph.h"

namespace penloom {

std::vector<MazeEdge> MazeCellGraph::allEdges() const {
    std::vector<MazeEdge> edges;
    for (int cell = 0; cell < cellCount(); ++cell)
        for (const int neighbor : neighbors(cell))
            if (neighbor > cell)
                edges.push_back({cell, neighbor});
    return edges;
}

std::vector<int> MazeCellGraph::solutionPath(int start, int end) const {
    constexpr int kUnreached = -1;
    std::vector<int> parent(cellCount(), kUnreached);
    // The start is its own parent, which marks it as reached; when it is also the end, the route
    // is that one cell.
    parent[start] = start;
    std::vector<int> queue{start};
    // Cells leave the queue in order of distance, so the first parent a cell gets lies on a
    // shortest route.
    for (std::size_t head = 0; head < queue.size() && parent[end] == kUnreached; ++head) {
        const int cell = queue[head];
        for (const int neighbor : neighbors(cell)) {
            if (parent[neighbor] == kUnreached && isOpen(cell, neighbor)) {
                parent[neighbor] = cell;
                queue.push_back(neighbor);
            }
        }
    }
    if (parent[end] == kUnreached)
        return {};

    // Parents lead only backwards, so the route is collected from the end and then reversed.
    std::vector<int> route{end};
    while (route.back() != start)
        route.push_back(parent[route.back()]);
    std::ranges::reverse(route);
    return route;
}

}  // namespace penloom
