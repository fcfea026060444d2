#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// How a cell is split.
enum class SubdivisionShape { rectangle, quadtree, triangle, polygon, pinwheel };
constexpr auto caseNames(SubdivisionShape) {
    return platform::nameTable("rectangle", "quadtree", "triangle", "polygon", "pinwheel");
}

/// How each final cell is cut before it is drawn.
enum class SubdivisionMotif { plain, diagonal, cross };
constexpr auto caseNames(SubdivisionMotif) {
    return platform::nameTable("plain", "diagonal", "cross");
}

/// Whether the split balance changes the shape's cuts.
[[nodiscard]] constexpr bool usesBalance(SubdivisionShape shape) noexcept {
    return shape != SubdivisionShape::quadtree && shape != SubdivisionShape::pinwheel;
}

/// Whether the orientation bias changes the shape's cuts.
[[nodiscard]] constexpr bool usesOrientationBias(SubdivisionShape shape) noexcept {
    return shape == SubdivisionShape::rectangle || shape == SubdivisionShape::polygon;
}

/// Whether the motif changes cells of the shape: the diagonal leaves the triangles of two shapes whole.
[[nodiscard]] constexpr bool isAvailable(SubdivisionMotif motif, SubdivisionShape shape) noexcept {
    return !(motif == SubdivisionMotif::diagonal &&
             (shape == SubdivisionShape::triangle || shape == SubdivisionShape::pinwheel));
}

/// What a subdivision configuration stores and its engine draws.
struct SubdivisionParameters {
    SubdivisionShape shape = SubdivisionShape::rectangle;
    double minSizeMM = 6;          ///< Smallest cell size; below 1 pt counts as 1 pt.
    double maxSizeMM = 40;         ///< Largest cell size; at least twice the smallest.
    double splitBalance = 0.6;     ///< 0…1: how far a cut may stray from the middle (and a polygon's cut tilt).
    double orientationBias = 0.7;  ///< 0…1: chance that a cut goes across the longer side.
    double stopChance = 0.2;       ///< 0…1: chance that a cell below the largest size is not split further.
    double gapMM = 1.5;            ///< Gap between neighbouring pieces.
    SubdivisionMotif motif = SubdivisionMotif::plain;
    std::int64_t seed = 0;  ///< The generator's first state, taken by its bit pattern.

    bool operator==(const SubdivisionParameters&) const = default;
};

}  // namespace penloom
