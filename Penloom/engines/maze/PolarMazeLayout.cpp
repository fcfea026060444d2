/*
 * Maps rings and spokes to points around the middle of the rectangle and draws the walls that
 * still stand. Each wall is drawn from one side only: a cell accounts for the arc outside it and
 * the line towards its next spoke. Some walls near spoke 0 are left out of the drawing whatever
 * the grid says, which forms the forecourts.
 */
#include "Penloom/engines/maze/PolarMazeLayout.h"

#include "platform/graphics/Angle.h"

namespace penloom {

using platform::Path;
using platform::Point;

namespace {

/// The radius of the central room, in ring widths.
constexpr double kCenterRadius = 2.5;

}  // namespace

// The outermost radius is half the shorter side. With 10 rings and a side of 230, a ring is 115 /
// (9 + 2.5) = 10 wide, and the rim lies at (2.5 + 9) * 10 = 115.
PolarMazeLayout::PolarMazeLayout(const platform::Rect& rect, int rings, int spokes)
    : middle_(rect.center()), rings_(rings), spokes_(spokes),
      ringWidth_(std::min(rect.width, rect.height) / 2 / (rings - 1 + kCenterRadius)),
      spokeAngle_(platform::kTwoPi / spokes) {}

Point PolarMazeLayout::center(int cell) const {
    const int ring = cell / spokes_;
    // Ring 0 has no ring inside it and reaches to the middle.
    const double innerRadius = ring == 0 ? 0 : outerRadius(ring - 1);
    return point((innerRadius + outerRadius(ring)) / 2, cell % spokes_ + 0.5);
}

Path PolarMazeLayout::walls(const PolarMazeGrid& grid) const {
    Path path;
    // Starting at 1 leaves the gap in the rim at spoke 0.
    for (int spoke = 1; spoke < spokes_; ++spoke)
        addOuterArc(rings_ - 1, spoke, path);
    addSpokeWalls(grid, path);
    addRingWalls(grid, path);
    return path;
}

double PolarMazeLayout::outerRadius(int ring) const {
    return (kCenterRadius + ring) * ringWidth_;
}

Point PolarMazeLayout::point(double radius, double spoke) const {
    return middle_ + radius * platform::unitVector(spoke * spokeAngle_);
}

void PolarMazeLayout::addOuterArc(int ring, int spoke, Path& path) const {
    path.moveTo(point(outerRadius(ring), spoke));
    path.addArc(middle_, outerRadius(ring), spoke * spokeAngle_, spokeAngle_);
}

void PolarMazeLayout::addSpokeWalls(const PolarMazeGrid& grid, Path& path) const {
    for (int ring = 1; ring < rings_; ++ring) {
        for (int spoke = 0; spoke < spokes_; ++spoke) {
            // The line drawn for a cell lies at `spoke + 1`, so spoke 0 and the last spoke stand
            // for the two sides of the cells at spoke 0.
            const bool inForecourt = ring >= rings_ - 2 && (spoke == 0 || spoke == spokes_ - 1);
            if (inForecourt || grid.isOpen(grid.cellAt(ring, spoke), grid.cellAt(ring, spoke + 1)))
                continue;
            path.moveTo(point(outerRadius(ring - 1), spoke + 1));
            path.lineTo(point(outerRadius(ring), spoke + 1));
        }
    }
}

void PolarMazeLayout::addRingWalls(const PolarMazeGrid& grid, Path& path) const {
    for (int ring = 0; ring + 1 < rings_; ++ring) {
        for (int spoke = 0; spoke < spokes_; ++spoke) {
            // Spoke 0 is open here through the fixed passages. Leaving out the arcs on both sides
            // of it widens the gap to three cells.
            const bool inForecourt = (ring == 1 || ring == rings_ - 2) && (spoke == 1 || spoke == spokes_ - 1);
            if (!inForecourt && !grid.isOpen(grid.cellAt(ring, spoke), grid.cellAt(ring + 1, spoke)))
                addOuterArc(ring, spoke, path);
        }
    }
}

}  // namespace penloom
