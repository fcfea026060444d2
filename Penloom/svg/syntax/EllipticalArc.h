#pragma once

#include "platform/graphics/Path.h"

namespace penloom::svg {

/// An arc as path data gives it: by its ends, its ellipse and a choice among the four arcs that fit.
struct EllipticalArc {
    platform::Point start;
    platform::Point end;
    double radiusX = 0;
    double radiusY = 0;
    double rotationDegrees = 0;  ///< Of the ellipse's x axis.
    bool largeArc = false;       ///< More than half the ellipse.
    bool sweep = false;          ///< Runs from the x axis towards the y axis.
};

/// Appends the arc as cubics of at most a quarter turn each. Radii too small to span the ends grow until they do;
/// a zero radius, or numbers too extreme to compute with, give a straight line; equal ends give nothing.
void appendArc(platform::Path& path, const EllipticalArc& arc);

}  // namespace penloom::svg
