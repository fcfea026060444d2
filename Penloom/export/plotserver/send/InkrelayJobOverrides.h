#pragma once

#include "Penloom/export/plotserver/api/InkrelayServerSettings.h"

#include <cstdint>

namespace penloom {

/// The options of one plot job.
struct InkrelayJobOverrides {
    bool autoPlot = false;  ///< Starts the plotter without asking.
    bool pauseBetweenLayers = false;
    bool pauseAfterJob = false;
    bool deleteOnComplete = false;
    bool optimizeSvg = false;
    double optimizeSvgToleranceMm = 0;
    bool optimizeLinemerge = false;
    bool optimizeLinesimplify = false;
    bool optimizeLinesort = false;
    bool optimizeReloop = false;
    std::int64_t speedPendown = 0;
    std::int64_t speedPenup = 0;
    std::int64_t acceleration = 0;

    /// The server's defaults, without an automatic start.
    [[nodiscard]] static InkrelayJobOverrides fromServer(const DTO::InkrelayServerSettings& settings,
                                                         double toleranceMM);

    /// Switching optimisation on switches all four of its steps on; switching it off keeps them.
    void setOptimizeSvg(bool isOn);
    /// Sets one of the four steps. Optimisation goes off together with the last of them.
    void setOptimizeStep(bool InkrelayJobOverrides::*step, bool isOn);

    bool operator==(const InkrelayJobOverrides&) const = default;
};

}  // namespace penloom
