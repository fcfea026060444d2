#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/shapes/Vector3.h"
#include "Penloom/engines/shapes/WireframeParameters.h"

#include <vector>

namespace penloom {

/// One solid drawn as a wireframe, seen orthographically from the azimuth and elevation or in the isometric view,
/// with or without the lines that it hides; centred and scaled to 0.92 of the rectangle. The builders bound every
/// count to `WireframeSolids::kMaxCount` and every height ratio, keeping the record's values as they are.
struct WireframeEngine final : PatternEngine, WireframeParameters {
    /// The share of the rectangle that the drawing fills.
    static constexpr double kFitFraction = 0.92;

    WireframeEngine() = default;
    explicit WireframeEngine(const WireframeParameters& parameters) : WireframeParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The solid's model polylines, hidden parts removed when `removeHiddenLines` is set; angles in radians.
    [[nodiscard]] std::vector<Polyline3> modelPolylines(double azimuth, double elevation,
                                                        const platform::CancellationToken& cancellation) const;
};

}  // namespace penloom
