/*
 * Opens walls of a cell graph until its cells hang together as a tree, by four methods that share
 * their inputs. Three of them keep a flag for each cell and open a wall only where one side is not
 * yet in the maze; the fourth compares joined regions instead. The walk, the frontier and the
 * shuffle all draw from the caller's generator, so a change in the order of edges, neighbours or
 * draws changes the maze that a seed gives.
 */
#include "Penloom/engines/maze/MazeCarving.h"

#include "Penloom/engines/maze/MazeDisjointSet.h"

namespace penloom {
namespace {

/// One flag for each cell, set for those that are in the maze before carving.
std::vector<bool> initialCells(const MazeCellGraph& graph, int start, std::span<const int> preVisited) {
    std::vector<bool> inMaze(graph.cellCount());
    inMaze[start] = true;
    for (const int cell : preVisited)
        inMaze[cell] = true;
    return inMaze;
}

MazeNeighbors neighborsOutside(const MazeCellGraph& graph, int cell, const std::vector<bool>& inMaze) {
    MazeNeighbors outside;
    for (const int neighbor : graph.neighbors(cell))
        if (!inMaze[neighbor])
            outside.append(neighbor);
    return outside;
}

int pick(const MazeNeighbors& cells, SeededGenerator& random) {
    return cells[random.nextInt(cells.size())];
}

}  // namespace

void carveBacktracker(MazeCellGraph& graph, int start, std::span<const int> preVisited, SeededGenerator& random,
                      const platform::CancellationToken& cancellation) {
    std::vector<bool> inMaze = initialCells(graph, start, preVisited);
    // Only the start goes on the stack, so the walk never branches out of the other flagged cells.
    std::vector<int> stack{start};
    while (!stack.empty() && !cancellation.isCancelled()) {
        const MazeNeighbors candidates = neighborsOutside(graph, stack.back(), inMaze);
        if (candidates.empty()) {
            // A dead end: the cell before it becomes the top again, and its neighbours are looked
            // up afresh because some may have joined the maze since.
            stack.pop_back();
            continue;
        }
        const int next = pick(candidates, random);
        graph.removeWall(stack.back(), next);
        inMaze[next] = true;
        stack.push_back(next);
    }
}

void carveWilson(MazeCellGraph& graph, int start, std::span<const int> preVisited, SeededGenerator& random,
                 const platform::CancellationToken& cancellation) {
    std::vector<bool> inMaze = initialCells(graph, start, preVisited);
    // Keeping only the way by which a walk last left each cell erases its loops.
    std::vector<int> lastExit(graph.cellCount());
    // A cell that is in the maze already skips both loops and draws nothing.
    for (int first = 0; first < graph.cellCount(); ++first) {
        for (int cell = first; !inMaze[cell]; cell = lastExit[cell]) {
            // A walk has no fixed length, so this is checked at each step. The walk under way has
            // opened nothing yet and is dropped whole.
            if (cancellation.isCancelled())
                return;
            // A later visit overwrites the exit. If a walk goes 4, 5, 8, 5, 6 and 6 is in the
            // maze, the exit of 5 ends as 6, and the second loop carves 4, 5, 6 without 8.
            lastExit[cell] = pick(graph.neighbors(cell), random);
        }
        for (int cell = first; !inMaze[cell]; cell = lastExit[cell]) {
            graph.removeWall(cell, lastExit[cell]);
            inMaze[cell] = true;
        }
    }
}

void carveKruskal(MazeCellGraph& graph, std::span<const int> preVisited, SeededGenerator& random,
                  const platform::CancellationToken& cancellation) {
    std::vector<MazeEdge> edges = graph.allEdges();
    random.shuffle(edges);
    MazeDisjointSet regions(graph.cellCount());
    // Joined beforehand, these cells get no passages carved between them. An empty span never
    // reaches `front()`.
    for (const int cell : preVisited)
        regions.unite(preVisited.front(), cell);
    for (const auto [low, high] : edges) {
        if (cancellation.isCancelled())
            return;
        // Two cells of one region are linked already, and a passage between them would close a
        // loop.
        if (regions.unite(low, high))
            graph.removeWall(low, high);
    }
}

void carvePrim(MazeCellGraph& graph, int start, std::span<const int> preVisited, SeededGenerator& random,
               const platform::CancellationToken& cancellation) {
    std::vector<bool> inMaze = initialCells(graph, start, preVisited);
    std::vector<MazeEdge> frontier;
    const auto extendFrontier = [&](int cell) {
        for (const int neighbor : neighborsOutside(graph, cell, inMaze))
            frontier.push_back(MazeEdge::between(cell, neighbor));
    };
    // Scanning by cell number makes the frontier's order independent of the order of `preVisited`
    // and of duplicates in it.
    for (int cell = 0; cell < graph.cellCount(); ++cell)
        if (inMaze[cell])
            extendFrontier(cell);

    while (!frontier.empty() && !cancellation.isCancelled()) {
        // Moving the drawn edge to the back lets it be removed without shifting the rest.
        std::swap(frontier[random.nextInt(frontier.size())], frontier.back());
        const auto [low, high] = frontier.back();
        frontier.pop_back();
        // A cell can be on the frontier through several edges. Once one of them has brought it in,
        // both sides of the others are in the maze, and opening them would make loops.
        if (inMaze[low] == inMaze[high])
            continue;
        const int added = inMaze[low] ? high : low;
        graph.removeWall(low, high);
        inMaze[added] = true;
        extendFrontier(added);
    }
}

}  // namespace penloom
