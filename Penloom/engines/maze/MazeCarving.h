#pragma once

#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/maze/MazeCellGraph.h"
#include "platform/system/CancellationToken.h"

#include <span>

namespace penloom {

// Each function opens the passages of a random spanning tree in a connected graph. The `preVisited` cells count as
// part of the maze from the outset. Once cancelled they return, and what is carved stays open. Saved mazes depend on
// the order of their draws.

/// A depth-first walk that never enters `preVisited`: long winding corridors.
void carveBacktracker(MazeCellGraph& graph, int start, std::span<const int> preVisited, SeededGenerator& random,
                      const platform::CancellationToken& cancellation);

/// Loop-erased random walks: every possible maze is equally likely.
void carveWilson(MazeCellGraph& graph, int start, std::span<const int> preVisited, SeededGenerator& random,
                 const platform::CancellationToken& cancellation);

/// Opens walls in random order wherever they part two regions: many short dead ends.
void carveKruskal(MazeCellGraph& graph, std::span<const int> preVisited, SeededGenerator& random,
                  const platform::CancellationToken& cancellation);

/// Grows through a random wall of the frontier: passages radiate from the start.
void carvePrim(MazeCellGraph& graph, int start, std::span<const int> preVisited, SeededGenerator& random,
               const platform::CancellationToken& cancellation);

}  // namespace penloom
