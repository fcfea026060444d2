/*
 * Turns the chosen solid into a flat line drawing. modelPolylines asks WireframeSolids for the
 * solid's lines in model space, generatePath projects them through a WireframeCamera, and the page
 * path is then fitted to the rectangle. The view direction is needed before projection, because
 * hidden lines are removed while the solid is built.
 */
#include "Penloom/engines/shapes/WireframeEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/PathFitting.h"
#include "Penloom/engines/shapes/WireframeCamera.h"
#include "Penloom/engines/shapes/WireframeSolids.h"

#include <cmath>
#include <numbers>

namespace penloom {

platform::Path WireframeEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled())
        return {};
    // Both angles are converted and tested even for the isometric projection, which then ignores
    // them; an infinite angle gives an empty path there too.
    const double azimuth = azimuthDegrees * std::numbers::pi / 180;
    const double elevation = elevationDegrees * std::numbers::pi / 180;
    // Angles too large for degrees to turn into radians give no view at all.
    if (!std::isfinite(azimuth) || !std::isfinite(elevation))
        return {};
    const std::vector<Polyline3> model = modelPolylines(azimuth, elevation, cancellation);
    // The hidden-line pass polls once per line and gives nothing when cancelled.
    if (cancellation.isCancelled())
        return {};
    // This must be the same choice of camera as in modelPolylines; otherwise lines would be hidden
    // for one viewpoint and drawn from another.
    const WireframeCamera camera =
        projection == WireframeProjection::isometric ? WireframeCamera::isometric() : WireframeCamera{azimuth, elevation};

    platform::Path path;
    for (const Polyline3& polyline : model) {
        // Calling front() on an empty polyline is undefined, so such lines are skipped.
        if (polyline.empty())
            continue;
        path.moveTo(camera.project(polyline.front()));
        for (std::size_t i = 1; i < polyline.size(); ++i)
            path.lineTo(camera.project(polyline[i]));
    }
    return finiteOrEmpty(fitPath(std::move(path), rect, kFitFraction));
}

std::vector<Polyline3> WireframeEngine::modelPolylines(double azimuth, double elevation,
                                                       const platform::CancellationToken& cancellation) const {
    // The view keeps its default value unless hidden lines are to be removed; it goes to every
    // solid either way.
    WireframeSolids::View view;
    if (removeHiddenLines) {
        view = (projection == WireframeProjection::isometric ? WireframeCamera::isometric()
                                                             : WireframeCamera{azimuth, elevation})
                   .viewDirection();
    }
    // Each form reads its own parameters only, so settings of the other forms have no effect.
    // There is no default label: a form value outside the enumerators reaches the empty result at
    // the end, and a new form needs its own case to draw anything.
    switch (form) {
        case WireframeForm::cube:
            return WireframeSolids::cube(cubeSubdivisions, cubeAspect, view, cancellation);
        case WireframeForm::sphere:
            return WireframeSolids::sphere(sphereLatitudes, sphereLongitudes, view, cancellation);
        case WireframeForm::torus:
            return WireframeSolids::torus(torusRings, torusSections, torusTubeRatio, view, cancellation);
        case WireframeForm::pyramid:
            return WireframeSolids::pyramid(pyramidSegments, pyramidHeightRatio, pyramidSubdivisions, view,
                                            cancellation);
        case WireframeForm::cone:
            return WireframeSolids::cone(coneMeridians, coneHeightRatio, coneSubdivisions, view, cancellation);
        case WireframeForm::cylinder:
            return WireframeSolids::cylinder(cylinderMeridians, cylinderHeightRatio, cylinderSubdivisions, view,
                                             cancellation);
        case WireframeForm::prism:
            return WireframeSolids::prism(prismSegments, prismHeightRatio, prismSubdivisions, view, cancellation);
        case WireframeForm::polyhedron:
            return WireframeSolids::polyhedron(polyhedronShape, view, cancellation);
    }
    return {};
}

}  // namespace penloom
