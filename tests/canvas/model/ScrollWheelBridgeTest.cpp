/*
 * Checks how a scroll or a pinch becomes a request to rotate, zoom or pan, by comparing whole
 * requests.
 */
#include "Penloom/canvas/model/ScrollWheelBridge.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {
using namespace ScrollAction;

TEST(ScrollWheelBridgeTest, ModifiersDecideBeforeTheDevice) {
    struct Case {
        ScrollInput input;
        ScrollRequest request;
    };
    const platform::Point delta{3, -7};
    // Alt wins over Control, and Shift merely sets the rotation's flag. Without Alt or Control,
    // `hasPhase` decides: with it the whole delta pans, without it the vertical part, -7, is the
    // zoom step.
    for (const auto& [input, request] : {
             Case{{.delta = delta, .altHeld = true, .controlHeld = true}, Rotate{delta, false}},
             Case{{.delta = delta, .altHeld = true, .shiftHeld = true, .hasPhase = true}, Rotate{delta, true}},
             Case{{.delta = delta, .controlHeld = true, .hasPhase = true}, Zoom{-7}},
             Case{{.delta = delta, .hasPhase = true}, Pan{delta}},
             Case{{.delta = delta}, Zoom{-7}},
             Case{{.delta = delta, .shiftHeld = true}, Zoom{-7}},
         }) {
        EXPECT_EQ(classifyScroll(input), request);
    }
}

TEST(ScrollWheelBridgeTest, PinchesZoomOnTheWheelsScale) {
    // The magnification times 100 is the step, sign included: -0.1 gives -10.
    EXPECT_DOUBLE_EQ(classifyPinch(-0.1).step, -10);
    EXPECT_DOUBLE_EQ(classifyPinch(0.05).step, 5);
}

}  // namespace
}  // namespace penloom
