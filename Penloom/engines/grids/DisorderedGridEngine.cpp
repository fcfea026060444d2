#include "Penloom/engines/grids/DisorderedGridEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/SeededGenerator.h"
#include "platform/graphics/Angle.h"

#include <numbers>

namespace penloom {

using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kMinCellShare = 0.05;
constexpr double kMinScale = 0.05;

/// The circumradius of the shape whose size is 2: a square's or triangle's side, a star's or pentagon's width.
double radiusFactor(ElementShape shape) {
    switch (shape) {
    case ElementShape::square:
        return std::numbers::sqrt2;
    case ElementShape::triangle:
        return 2 * std::numbers::inv_sqrt3;
    case ElementShape::star:
    case ElementShape::pentagon:
        return 1.0514622242382672;  // 1 / sin 72°
    case ElementShape::circle:
    case ElementShape::hexagon:
    case ElementShape::line:
        break;
    }
    return 1;
}

double cellShare(const DisorderedGridParameters& grid) {
    return std::max(1 - grid.gap, kMinCellShare);
}

/// How far the outermost elements can stick out of the grid, in cells.
double overhang(const DisorderedGridParameters& grid) {
    const double halfSize = (1 + grid.scaleDisorder / 2) * cellShare(grid) / 2;
    double reach = halfSize * radiusFactor(grid.shape);
    // A square's corners count only as far as it may turn.
    if (grid.shape == ElementShape::square)
        reach = halfSize + (reach - halfSize) * std::min(2 * grid.rotationDisorder, 1.0);
    return std::max(0.0, reach + grid.positionDisorder / 2 - 0.5);
}

struct Cell {
    Point center;
    double side;
    double weight;  ///< How much of the disorder applies here.
};

/// Draws four numbers for each copy whatever the weight, so that a change of falloff reshuffles nothing.
void addCell(Path& path, const DisorderedGridParameters& grid, const Cell& cell, int copies, SeededGenerator& random) {
    const auto disturbance = [&](double disorder) {
        return cell.weight * disorder * random.nextDoubleInClosed(-1, 1) / 2;
    };
    const double fullRadius = cellShare(grid) * cell.side * radiusFactor(grid.shape) / 2;
    for (int copy = 0; copy < copies; ++copy) {
        const Point offset{disturbance(grid.positionDisorder), disturbance(grid.positionDisorder)};
        const double rotation = disturbance(grid.rotationDisorder) * platform::kPi;
        const double scale = std::max(1 + disturbance(grid.scaleDisorder), kMinScale);
        const double radius = fullRadius * (copies - copy) / copies * scale;
        addElement(path, grid.shape, cell.center + offset * cell.side, radius, rotation);
    }
}

}  // namespace

Path DisorderedGridEngine::generatePath(const Rect& rect, const platform::CancellationToken& cancellation) const {
    const double copies = std::max(concentricRings + 1.0, 1.0);
    if (columns < 1 || rows < 1 || copies * columns * rows > kMaxElementCount || rect.isEmpty())
        return {};
    const Rect area = rect.standardized();
    const double margins = 2 * overhang(*this);
    const double side = std::min(area.width / (margins + columns), area.height / (margins + rows));
    const Point origin = Rect::centeredAt(area.center(), {side * columns, side * rows}).origin();

    Path path;
    SeededGenerator random(seed);
    for (int index = 0; index < columns * rows; ++index) {
        if (index % kElementsPerCancellationCheck == 0 && cancellation.isCancelled())
            break;
        const int row = index / columns;
        const Point center = origin + Point{index % columns + 0.5, row + 0.5} * side;
        addCell(path, *this, {center, side, falloffWeight(*this, center, area)}, static_cast<int>(copies), random);
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
