#pragma once

namespace penloom {

/// The user's default speeds for plot-server jobs, in the server's own units.
struct InkrelaySpeedDefaults {
    int speedPendown = 0;
    int speedPenup = 0;
    int acceleration = 0;

    bool operator==(const InkrelaySpeedDefaults&) const = default;
};

}  // namespace penloom
