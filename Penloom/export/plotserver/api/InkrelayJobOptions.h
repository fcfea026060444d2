#pragma once

#include <cstdint>

namespace penloom {

/// The options of one plot job: what the server keeps defaults for, what the user changes before sending and what the
/// job's metadata carries. The names are those of the wire, where the server's defaults add "Default" and the
/// metadata's keys become snake case. Speeds are in the server's own units.
struct InkrelayJobOptions {
    bool autoPlot = false;  ///< Starts the plotter without asking. The server has no default for it.
    bool pauseBetweenLayers = false;
    bool pauseAfterJob = false;
    bool deleteOnComplete = false;
    bool optimizeSvg = false;
    double optimizeSvgToleranceMm = 0;  ///< The export resolution; the server has no default for it.
    bool optimizeSvgLinemerge = false;
    bool optimizeSvgLinesimplify = false;
    bool optimizeSvgLinesort = false;
    bool optimizeSvgReloop = false;
    std::int64_t speedPendown = 0;
    std::int64_t speedPenup = 0;
    std::int64_t acceleration = 0;

    /// Switching optimisation on switches all four of its steps on; switching it off keeps them.
    void setOptimizeSvg(bool isOn);
    /// Sets one of the four steps. Optimisation goes off together with the last of them.
    void setOptimizeStep(bool InkrelayJobOptions::*step, bool isOn);

    bool operator==(const InkrelayJobOptions&) const = default;
};

}  // namespace penloom
