#pragma once

#include "platform/base/ClosedRange.h"
#include "Penloom/engines/elements/ElementShape.h"

#include <cstdint>
#include <optional>

namespace penloom {

/// How a geometric packing places its shapes.
enum class GeometricPackingType : std::uint8_t { random, organic, apollonian };
constexpr auto caseNames(GeometricPackingType) {
    return platform::nameTable("random", "organic", "apollonian");
}

/// The outline that packed shapes stay inside.
enum class GeometricPackingContainer : std::uint8_t { rect, circle, triangle, square, pentagon, hexagon, star };
constexpr auto caseNames(GeometricPackingContainer) {
    return platform::nameTable("rect", "circle", "triangle", "square", "pentagon", "hexagon", "star");
}

/// How each packed shape is turned.
enum class GeometricRotationMode : std::uint8_t { off, random, optimized };
constexpr auto caseNames(GeometricRotationMode) {
    return platform::nameTable("off", "random", "optimized");
}

/// The four circles that an Apollonian gasket starts from.
enum class ApollonianStart : std::uint8_t { symmetric, asymmetric };
constexpr auto caseNames(ApollonianStart) {
    return platform::nameTable("symmetric", "asymmetric");
}

/// What a geometric packing engine draws from. Lengths are in points.
struct GeometricPackingParameters {
    GeometricPackingType type = GeometricPackingType::random;
    GeometricPackingContainer container = GeometricPackingContainer::rect;
    ElementShape shape = ElementShape::circle;  ///< A line is placed and drawn as a circle.
    GeometricRotationMode rotationMode = GeometricRotationMode::off;
    std::int64_t seed = 0;                      ///< Generator state by bit pattern.
    double minRadius = 5;
    double maxRadius = 40;
    int targetCount = 200;
    int maxAttempts = 500;                      ///< Random: failures in a row. Organic: child attempts in all.
    double gap = 2;                             ///< Clearance between shapes.
    int concentricRings = 0;                    ///< Smaller copies inside each shape.
    double concentricStep = 0;                  ///< Largest spacing between those copies.
    int maxDepth = 6;                           ///< Organic: generations below the seed shape.
    double branchScale = 0.8;                   ///< Organic: child radius bound over the parent's.
    int apollonianDepth = 4;
    ApollonianStart apollonianStart = ApollonianStart::symmetric;
    double apollonianMinRadiusRatio = 0.005;    ///< Smallest circle over the outer radius.
    std::optional<platform::ClosedRange<double>> radiusRankRange;  ///< Only shapes whose radius rank (0…1) lies in it are drawn.

    bool operator==(const GeometricPackingParameters&) const = default;
};

}  // namespace penloom
