#pragma once

#include "Penloom/canvas/model/Viewport.h"
#include "platform/graphics/AffineTransform.h"

namespace penloom {

/// Where a page lies in a view. Three spaces meet here: page points run from the paper's top left corner, canvas
/// points are the same from the paper's centre, and view points are those of the widget.
struct CanvasGeometry {
    /// The backdrop left on each side of a fitted page, in view points.
    static constexpr double kFitBorder = 40;

    platform::Size viewSize;
    platform::Size pageSize;  ///< In points.
    Viewport viewport;

    /// The scale at which the page fits the view; not positive when the border leaves no room.
    [[nodiscard]] double fitScale() const noexcept;
    /// View points per page point.
    [[nodiscard]] double scale() const noexcept { return fitScale() * viewport.zoom; }
    /// The paper's top left corner in canvas points.
    [[nodiscard]] platform::Point pageOrigin() const noexcept { return {-pageSize.width / 2, -pageSize.height / 2}; }
    [[nodiscard]] platform::AffineTransform canvasToView() const noexcept;
    [[nodiscard]] platform::AffineTransform pageToView() const noexcept;
};

}  // namespace penloom
