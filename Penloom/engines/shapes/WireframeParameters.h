#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The solid that a wireframe draws.
enum class WireframeForm { cube, sphere, torus, pyramid, cone, cylinder, prism, polyhedron };
constexpr auto caseNames(WireframeForm) {
    return platform::nameTable("cube", "sphere", "torus", "pyramid", "cone", "cylinder", "prism", "polyhedron");
}

/// Orthographic from the chosen azimuth and elevation, or the fixed isometric view.
enum class WireframeProjection { orthographic, isometric };
constexpr auto caseNames(WireframeProjection) {
    return platform::nameTable("orthographic", "isometric");
}

/// The regular polyhedra on offer.
enum class PolyhedronShape { octahedron, dodecahedron, icosahedron };
constexpr auto caseNames(PolyhedronShape) {
    return platform::nameTable("octahedron", "dodecahedron", "icosahedron");
}

/// What a wireframe configuration stores and its engine draws: the settings of every solid at once.
struct WireframeParameters {
    WireframeForm form = WireframeForm::cube;
    WireframeProjection projection = WireframeProjection::orthographic;
    double azimuthDegrees = 30;    ///< About the model's y axis: 0 looks from +z, 90 from −x.
    double elevationDegrees = 20;  ///< Above the model's x–z plane: 90 looks from +y.
    bool removeHiddenLines = true;
    std::int64_t cubeSubdivisions = 0;
    double cubeAspect = 1;  ///< Half depth over half width.
    std::int64_t sphereLatitudes = 8;
    std::int64_t sphereLongitudes = 12;
    std::int64_t torusRings = 24;
    std::int64_t torusSections = 12;
    double torusTubeRatio = 0.3;
    std::int64_t pyramidSegments = 4;
    double pyramidHeightRatio = 1.2;
    std::int64_t pyramidSubdivisions = 0;
    std::int64_t coneMeridians = 12;
    double coneHeightRatio = 1.4;
    std::int64_t coneSubdivisions = 3;
    std::int64_t cylinderMeridians = 12;
    double cylinderHeightRatio = 1.6;
    std::int64_t cylinderSubdivisions = 3;
    std::int64_t prismSegments = 6;
    double prismHeightRatio = 1.5;
    std::int64_t prismSubdivisions = 2;
    PolyhedronShape polyhedronShape = PolyhedronShape::icosahedron;

    bool operator==(const WireframeParameters&) const = default;
};

}  // namespace penloom
