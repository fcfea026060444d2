#pragma once

#include "Penloom/engines/PatternEngine.h"

#include <vector>

namespace penloom {

/// Up to five rings, each stepping one polygon around a Lissajous orbit and turning it a little at every step. Every
/// copy hides the parts of later copies of its section that fall inside its convex outline, so the stack reads as a
/// twisted ribbon.
struct MultiTwistedEngine final : PatternEngine {
    std::vector<double> ringDiameters;  ///< Per ring: the orbit's radius, in model units.
    std::vector<int> ringSides;         ///< Per ring: the polygon's sides; below 3 counts as 3.
    double polygonRadius = 20;          ///< Circumradius of every polygon, in model units.
    int stepsPerRing = 200;             ///< Copies per ring, evenly around the orbit.
    int overlap = 20;                   ///< Steps at the start of a section that hide without being drawn.
    double twist = 5;                   ///< Turn over one orbit, in 1/sides of a full turn.
    int lissajousFrequency = 1;         ///< Of the orbit's vertical motion against its horizontal one.
    int polygonLissajousFrequency = 1;  ///< Of the outline's horizontal motion against its vertical one.
    int rotationOffsetEighths = 0;      ///< Start angle of every orbit, in steps of π/8.
    double phaseOffset = 0;             ///< Ring i runs this × (i + 1) steps ahead.
    int sections = 1;                   ///< Parts of the orbit whose copies hide one another; below 1 counts as 1.

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
