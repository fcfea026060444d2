/*
 * Ties a job's optimisation switch to its four steps while the options are edited.
 */
#include "Penloom/export/plotserver/send/InkrelayJobOverrides.h"

namespace penloom {

InkrelayJobOverrides InkrelayJobOverrides::fromServer(const DTO::InkrelayServerSettings& settings, double toleranceMM) {
    return {.autoPlot = false,
            .pauseBetweenLayers = settings.pauseBetweenLayersDefault,
            .pauseAfterJob = settings.pauseAfterJobDefault,
            .deleteOnComplete = settings.deleteOnCompleteDefault,
            .optimizeSvg = settings.optimizeSvgDefault,
            .optimizeSvgToleranceMm = toleranceMM,
            .optimizeLinemerge = settings.optimizeSvgLinemergeDefault,
            .optimizeLinesimplify = settings.optimizeSvgLinesimplifyDefault,
            .optimizeLinesort = settings.optimizeSvgLinesortDefault,
            .optimizeReloop = settings.optimizeSvgReloopDefault,
            .speedPendown = settings.speedPendownDefault,
            .speedPenup = settings.speedPenupDefault,
            .acceleration = settings.accelerationDefault};
}

void InkrelayJobOverrides::setOptimizeSvg(bool isOn) {
    optimizeSvg = isOn;
    // Switching off leaves the steps alone, but switching on again overwrites them, so an earlier
    // choice such as linesort alone is lost.
    if (isOn)
        optimizeLinemerge = optimizeLinesimplify = optimizeLinesort = optimizeReloop = true;
}

// The pointer's type also admits other flags, such as `autoPlot`; callers must pass one of the
// four steps.
void InkrelayJobOverrides::setOptimizeStep(bool InkrelayJobOverrides::*step, bool isOn) {
    this->*step = isOn;
    // Tested after the write, so that the new value counts. With linesort alone on, turning it off
    // clears the switch; turning it on again sets just the step.
    if (!optimizeLinemerge && !optimizeLinesimplify && !optimizeLinesort && !optimizeReloop)
        optimizeSvg = false;
}

}  // namespace penloom
