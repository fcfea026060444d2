/*
 * Sorts scroll input into turning, zooming or panning, where the first match wins: Alt goes before
 * Control, and input without a phase zooms.
 */
#include "Penloom/canvas/model/ScrollWheelBridge.h"

namespace penloom {

ScrollRequest classifyScroll(const ScrollInput& input) noexcept {
    if (input.altHeld)
        return ScrollAction::Rotate{input.delta, input.shiftHeld};
    if (input.controlHeld || !input.hasPhase)
        return ScrollAction::Zoom{input.delta.y};
    return ScrollAction::Pan{input.delta};
}

ScrollAction::Zoom classifyPinch(double magnification) noexcept {
    // A magnification of 0.05 becomes a zoom of 5.
    return {magnification * 100};
}

}  // namespace penloom
