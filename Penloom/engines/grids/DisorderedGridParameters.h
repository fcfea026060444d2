#pragma once

#include "Penloom/engines/elements/ElementShape.h"
#include "Penloom/engines/fields/Falloff.h"

namespace penloom {

/// What a disordered grid's configuration stores and its engine draws. The falloff says where the disorder applies.
struct DisorderedGridParameters : FalloffSettings {
    int columns = 12;
    int rows = 18;
    double positionDisorder = 0.3;  ///< An element moves up to half this many cells along each axis.
    double rotationDisorder = 0.3;  ///< The largest turn either way, in quarter turns.
    double scaleDisorder = 0;       ///< An element grows or shrinks by up to half this fraction.
    ElementShape shape = ElementShape::square;
    int concentricRings = 0;  ///< Smaller copies inside each element.
    double gap = 0.1;         ///< The fraction of a cell left free around its element.
    std::int64_t seed = 0;

    bool operator==(const DisorderedGridParameters&) const = default;
};

}  // namespace penloom
