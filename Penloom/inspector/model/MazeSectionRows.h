#pragma once

#include "Penloom/engines/maze/MazeParameters.h"
#include "Penloom/foundation/parameters/ParameterDescriptor.h"

#include <optional>
#include <vector>

namespace penloom {

class MazeConfig;
class PatternConfig;

/// The rows of the maze section: the grid type, the algorithms that the grid offers, the render mode, the grid's size
/// rows, the smooth-lines switch of a drawn solution and the variation row.
struct MazeSectionRows {
    /// The algorithms on offer for a grid, in menu order: recursive division only for the straight grid.
    [[nodiscard]] static std::vector<MazeAlgorithm> algorithms(MazeType type);
    /// The algorithm at a place of the grid's menu; none for a place that the menu does not have, so that a choice
    /// made in a longer menu than the grid's never reads past its end.
    [[nodiscard]] static std::optional<MazeAlgorithm> algorithmAt(MazeType type, int index);
    /// The configuration on another grid: recursive division gives way to the backtracker off the straight grid.
    [[nodiscard]] static MazeConfig withType(const MazeConfig& config, MazeType type);

    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
