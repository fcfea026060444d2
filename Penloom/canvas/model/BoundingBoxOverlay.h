#pragma once

#include "Penloom/document/layer/Layer.h"
#include "platform/graphics/Color.h"

#include <array>
#include <optional>
#include <span>

/// The box and handles of a selected layer or mask, in canvas points: what is drawn and what is hit-tested.
namespace penloom::BoundingBoxOverlay {

using Quad = std::array<platform::Point, 4>;

/// The inside of every handle.
inline constexpr platform::Color handleFillColor = platform::Color::white();

/// Where the handles of one box are.
struct HandleLayout {
    Quad corners;                    ///< Top left, top right, bottom right, bottom left before rotation.
    Quad midpoints;                  ///< Top, right, bottom, left before rotation.
    platform::Point rotationHandle;  ///< The knob's centre, beyond the top edge.
    platform::Point center;          ///< The pivot.
    double rotation = 0;             ///< Degrees.
    platform::Size edgeLengthsMM;    ///< Scaled but not rotated.
    bool showsMidpointHandles = false;
};

/// None for a layer that is hidden or has no content. `origin` is the paper's top left corner in canvas points and
/// `scale` is view points per page point.
[[nodiscard]] std::optional<HandleLayout> handleLayout(const Layer& layer, const platform::Rect& drawableRect,
                                                       platform::Point origin, double scale);
/// The layout of a mask, which always has one.
[[nodiscard]] HandleLayout maskHandleLayout(const LayerMask& mask, double scale);
/// The closed outline through four corners, or the ellipse inside them; empty for any other number of points.
[[nodiscard]] platform::Path outlinePath(std::span<const platform::Point> corners, bool isEllipse);

}  // namespace penloom::BoundingBoxOverlay
