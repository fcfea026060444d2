#pragma once

#include "Penloom/geometry/Polyline.h"

namespace penloom {

/// The lengths of a dash and of the gap after it, in the polyline's unit.
struct DashPattern {
    double dash = 0;
    double gap = 0;

    bool operator==(const DashPattern&) const = default;
};

/// A polyline that would fall into more dashes than this stays solid.
inline constexpr double kMaxDashesPerPolyline = 2'000'000;

/// Cuts a polyline into its dashes; the pattern starts with a dash and runs on across the vertices. Unless both
/// lengths are positive the polyline comes back whole. Fewer than two points, or no finite length, give nothing.
[[nodiscard]] std::vector<Polyline> splitPolylineIntoDashes(std::span<const platform::Point> polyline,
                                                            DashPattern pattern);

}  // namespace penloom
