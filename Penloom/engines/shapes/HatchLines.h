#pragma once

#include "Penloom/geometry/Segment.h"

#include <span>
#include <vector>

namespace penloom {

/// Appends to `lines` parallel lines in the direction `angle` (degrees, on the page) that span the band of
/// `polygon`, at offsets that are whole multiples of `spacing` (points) measured from the page origin, so that
/// neighbouring faces share their line positions. The lines still have to be cut to the polygon. Nothing for fewer
/// than 3 points, a spacing not above 0.001 or values that are not finite.
void hatchLines(std::span<const platform::Point> polygon, double angle, double spacing, std::vector<Segment>& lines);

}  // namespace penloom
