#pragma once

namespace penloom {

/// What a polygon mandala's configuration stores and its engine draws. Lengths are relative: the engine scales the
/// figure to the rectangle.
struct PolygonMandalaParameters {
    int mainCount = 8;    ///< Spokes around the centre; below 1 counts as 1.
    int subCount = 12;    ///< Polygons along each spoke; below 1 counts as 1.
    int polygonSides = 6; ///< Below 3 counts as 3.
    double polygonRadius = 30;  ///< Circumradius of a spoke's first polygon.
    double mainRadius = 40;     ///< Distance of a spoke's first polygon from the centre.
    double subAngleStepDegrees = 4;  ///< Direction added from one polygon of a spoke to the next.
    double subRotStepDegrees = 6;    ///< Turn of the polygon added from one to the next.
    double subRadiusStep = 1;        ///< Centre distance added from one to the next.
    double polygonRadiusStep = -1;   ///< Polygon radius added from one to the next.
    double rotationOffsetDegrees = 0;

    bool operator==(const PolygonMandalaParameters&) const = default;
};

}  // namespace penloom
