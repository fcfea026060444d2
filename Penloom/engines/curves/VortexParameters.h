#pragma once

#include <cstdint>

namespace penloom {

/// What a vortex configuration stores and its engine draws.
struct VortexParameters {
    std::int64_t sides = 5;      ///< Sides of the underlying polygon; fewer than 3 draw nothing.
    double twistDegrees = 2;     ///< Extra turn per edge, at least 0.2; it also sets how fast the edges shrink.
    double curve = 0;            ///< Share of each edge's turn spread along it as an arc; 0 keeps edges straight.
    double swayDegrees = 0;      ///< Amplitude of a sine that varies the turn from edge to edge.
    std::int64_t petals = 5;     ///< Sway periods per nominal revolution.
    double pinwheelDegrees = 0;  ///< Added on even edges, subtracted on odd ones.
    bool doubleReturn = false;   ///< Also walks a second spiral outward from the start.
    std::int64_t seed = 0;       ///< Start heading and sway phase; taken by its bit pattern.

    bool operator==(const VortexParameters&) const = default;
};

}  // namespace penloom
