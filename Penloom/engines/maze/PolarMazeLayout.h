#pragma once

#include "Penloom/engines/maze/PolarMazeGrid.h"
#include "platform/graphics/Path.h"

namespace penloom {

/// Where the cells and walls of a round maze lie: a central room and equal rings in the rectangle's largest circle.
class PolarMazeLayout {
public:
    PolarMazeLayout(const platform::Rect& rect, int rings, int spokes);

    [[nodiscard]] platform::Point center(int cell) const;
    /// One subpath for each wall. The rim is open at spoke 0, with a forecourt inside it and another near the centre.
    [[nodiscard]] platform::Path walls(const PolarMazeGrid& grid) const;

private:
    [[nodiscard]] double outerRadius(int ring) const;
    /// The point at a distance from the middle and an angle measured in spokes.
    [[nodiscard]] platform::Point point(double radius, double spoke) const;
    void addOuterArc(int ring, int spoke, platform::Path& path) const;
    void addSpokeWalls(const PolarMazeGrid& grid, platform::Path& path) const;
    void addRingWalls(const PolarMazeGrid& grid, platform::Path& path) const;

    platform::Point middle_;
    int rings_;
    int spokes_;
    double ringWidth_;
    double spokeAngle_;  ///< Radians.
};

}  // namespace penloom
