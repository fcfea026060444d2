#pragma once

#include "platform/graphics/Point.h"

namespace penloom {

/// The zoom and pan of one document window. The default value fits the page into the view.
struct Viewport {
    static constexpr double kMinZoom = 0.05;
    static constexpr double kMaxZoom = 30;

    double zoom = 1;          ///< Multiplies the fit scale.
    platform::Point pan;      ///< The page's centre from the view's centre, in view points.
    double lastZoom = 1;      ///< The committed zoom.
    platform::Point lastPan;  ///< The committed pan.

    /// The centred page at one view point per page point, even beyond the zoom limits.
    [[nodiscard]] static Viewport actualSize(double fitScale) noexcept;
    /// The viewport shown at `progress` from 0 to 1 of an animation.
    [[nodiscard]] static Viewport between(const Viewport& from, const Viewport& to, double progress) noexcept;

    /// One step of the zoom commands; the page's centre stays where it is.
    [[nodiscard]] Viewport zoomedIn() const noexcept;
    [[nodiscard]] Viewport zoomedOut() const noexcept;
    /// A step of the wheel or of a pinch.
    [[nodiscard]] Viewport zoomedByPercent(double step) const noexcept;
    /// Moved by `delta` view points, without limit.
    [[nodiscard]] Viewport pannedBy(platform::Point delta) const noexcept;

    bool operator==(const Viewport&) const = default;
};

}  // namespace penloom
