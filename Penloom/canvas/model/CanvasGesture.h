#pragma once

#include "Penloom/document/layer/Layer.h"
#include "platform/graphics/Point.h"

#include <string_view>

namespace penloom {

/// Where a drag began and where the pointer is now, in view points.
struct CanvasDrag {
    platform::Point startLocation;
    platform::Point location;

    [[nodiscard]] platform::Point translation() const noexcept { return location - startLocation; }
};

/// One drag on a handle or body of a box. Every change is computed from the values at the start of the drag and the
/// pointer, never from the previous change; the start values are taken at the first change.
class CanvasGesture {
public:
    virtual ~CanvasGesture() = default;

    virtual void change(const CanvasDrag& drag, bool shiftHeld) = 0;
    /// Names the undo step of the whole drag.
    [[nodiscard]] virtual std::string_view actionKey() const = 0;

    /// The layer whose transform alone the drag changes, which the canvas may draw moved from a picture; else null.
    [[nodiscard]] virtual LayerPtr movedLayer() const { return nullptr; }

    /// Whether the drag turns its box; the angle badge shows `currentRotation` meanwhile.
    [[nodiscard]] bool isRotating() const noexcept { return isRotating_; }
    /// Degrees, as last written.
    [[nodiscard]] double currentRotation() const noexcept { return currentRotation_; }

protected:
    bool isRotating_ = false;
    double currentRotation_ = 0;
};

/// Millimetres of the page for a distance of view points at `scale` view points per page point.
[[nodiscard]] inline double millimetresFromView(double viewPoints, double scale) noexcept {
    return viewPoints / scale * 25.4 / 72;
}

/// `degrees` brought into [0, 360).
[[nodiscard]] double normalizedDegrees(double degrees) noexcept;
/// The angle from `start` to `location` about `center`, in degrees, clockwise on the screen.
[[nodiscard]] double turnDegrees(platform::Point center, platform::Point start, platform::Point location) noexcept;

}  // namespace penloom
