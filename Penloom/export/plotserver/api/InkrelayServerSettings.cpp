/*
 * Turns the server's settings answer into job options once, in `fromJson`, and derives two views
 * from that stored copy: the three speeds for the user's settings and a complete set of options
 * for a job.
 */
#include "Penloom/export/plotserver/api/InkrelayServerSettings.h"

namespace penloom::DTO {

InkrelaySpeedDefaults InkrelayServerSettings::speedDefaults() const {
    // The speeds were read as `int`, so they convert back exactly.
    return {static_cast<int>(defaults.speedPendown), static_cast<int>(defaults.speedPenup),
            static_cast<int>(defaults.acceleration)};
}

InkrelayJobOptions InkrelayServerSettings::jobOptions(double toleranceMM) const {
    InkrelayJobOptions options = defaults;
    // `defaults` is a public field, so the automatic start is cleared again here rather than taken
    // from it.
    options.autoPlot = false;
    options.optimizeSvgToleranceMm = toleranceMM;
    return options;
}

InkrelayServerSettings InkrelayServerSettings::fromJson(const platform::JsonReader& json) {
    // Read in this order, so that the first missing key is the one reported.
    InkrelayJobOptions options;
    options.pauseBetweenLayers = json.required<bool>("pauseBetweenLayersDefault");
    options.pauseAfterJob = json.required<bool>("pauseAfterJobDefault");
    options.deleteOnComplete = json.required<bool>("deleteOnCompleteDefault");
    // `speedDefaults` relies on all three speeds being read as `int`; a wider read would let
    // through values that its casts cannot hold.
    options.speedPendown = json.required<int>("speedPendownDefault");
    options.speedPenup = json.required<int>("speedPenupDefault");
    options.acceleration = json.required<int>("accelerationDefault");
    options.optimizeSvg = json.required<bool>("optimizeSvgDefault");
    options.optimizeSvgLinemerge = json.required<bool>("optimizeSvgLinemergeDefault");
    options.optimizeSvgLinesimplify = json.required<bool>("optimizeSvgLinesimplifyDefault");
    options.optimizeSvgLinesort = json.required<bool>("optimizeSvgLinesortDefault");
    options.optimizeSvgReloop = json.required<bool>("optimizeSvgReloopDefault");
    return {.defaults = options};
}

}  // namespace penloom::DTO
