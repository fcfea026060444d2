#pragma once

#include "Penloom/geometry/PolygonOperations.h"
#include "Penloom/styles/fills/Intervals.h"

namespace penloom {

/// Cuts shapes with horizontal lines. The lines must come in ascending order of y: each looks only at the edges that
/// are near it, so the cost follows the size of the result.
class EdgeSweep {
public:
    /// `bandWidth` is how far `boundaryBand` reaches to either side of an edge. Coordinates must be finite.
    explicit EdgeSweep(std::span<const Polygon> shapes, double bandWidth = 0);

    /// The stretches of the line that are inside an odd number of shapes, ascending.
    [[nodiscard]] std::vector<LineInterval> inside(double y);
    /// The stretches of the line within the band width of an edge, merged.
    [[nodiscard]] std::vector<LineInterval> boundaryBand(double y);

private:
    void advanceTo(double y);

    double bandWidth_;
    std::vector<Segment> waiting_;  ///< Edges run towards greater y; the next to be reached is last.
    std::vector<Segment> active_;
    std::vector<double> crossings_;
};

}  // namespace penloom
