#pragma once

#include "platform/graphics/Point.h"

#include <variant>

namespace penloom {

/// A scroll or pinch over the canvas, as the platform reports it.
struct ScrollInput {
    platform::Point delta;  ///< Scroll units; positive y scrolls up.
    bool altHeld = false;
    bool controlHeld = false;
    bool shiftHeld = false;
    /// Whether the device scrolls in phases, as a touchpad and its momentum tail do; a plain wheel does not.
    bool hasPhase = false;
};

/// What a scroll asks the canvas to do.
namespace ScrollAction {
/// A step of the zoom where 1 is one percent; positive zooms in.
struct Zoom {
    double step = 0;
    bool operator==(const Zoom&) const = default;
};
struct Pan {
    platform::Point delta;
    bool operator==(const Pan&) const = default;
};
/// A turn of a wireframe by the scroll's deltas.
struct Rotate {
    platform::Point delta;
    bool shiftHeld = false;
    bool operator==(const Rotate&) const = default;
};
}  // namespace ScrollAction

using ScrollRequest = std::variant<ScrollAction::Zoom, ScrollAction::Pan, ScrollAction::Rotate>;

/// Alt turns (before anything else), Control zooms by the vertical delta, a touchpad pans and a plain wheel zooms.
/// Deltas pass unchanged.
[[nodiscard]] ScrollRequest classifyScroll(const ScrollInput& input) noexcept;
/// A pinch's magnification (0.05 for 5 %) as a zoom step.
[[nodiscard]] ScrollAction::Zoom classifyPinch(double magnification) noexcept;

}  // namespace penloom
