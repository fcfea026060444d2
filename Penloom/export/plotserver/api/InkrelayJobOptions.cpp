/*
 * Couples the optimisation switch with its four steps in both directions, except that turning a
 * step on never turns the switch on.
 */
#include "Penloom/export/plotserver/api/InkrelayJobOptions.h"

namespace penloom {

void InkrelayJobOptions::setOptimizeSvg(bool isOn) {
    optimizeSvg = isOn;
    if (isOn)
        optimizeSvgLinemerge = optimizeSvgLinesimplify = optimizeSvgLinesort = optimizeSvgReloop = true;
}

void InkrelayJobOptions::setOptimizeStep(bool InkrelayJobOptions::*step, bool isOn) {
    this->*step = isOn;
    if (!optimizeSvgLinemerge && !optimizeSvgLinesimplify && !optimizeSvgLinesort && !optimizeSvgReloop)
        optimizeSvg = false;
}

}  // namespace penloom
