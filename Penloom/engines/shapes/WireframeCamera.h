#pragma once

#include "Penloom/engines/shapes/Vector3.h"
#include "platform/graphics/Point.h"

namespace penloom {

/// An orthographic view of a wireframe's model: turned about the model's y axis by the azimuth, then tilted by the
/// elevation; angles in radians.
struct WireframeCamera {
    double azimuth = 0;
    double elevation = 0;

    /// atan(1/√2): the elevation at which the three axes of the model look equally long.
    [[nodiscard]] static double isometricElevation();
    /// The fixed isometric view: azimuth π/4 at the isometric elevation.
    [[nodiscard]] static WireframeCamera isometric();

    /// The unit vector from the model towards the viewer, the depth axis of the view.
    [[nodiscard]] Vector3 viewDirection() const;
    /// The page point of a model point; the model's +y goes up the page (towards smaller page y).
    [[nodiscard]] platform::Point project(Vector3 point) const;
};

}  // namespace penloom
