#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// How the city is fitted to the rectangle.
enum class CityscapeZoomMode : std::uint8_t {
    fit,   ///< The whole city inside the rectangle.
    fill,  ///< The city covers the rectangle and is cut at its edges.
};
constexpr auto caseNames(CityscapeZoomMode) {
    return platform::nameTable("fit", "fill");
}

/// A group of the lines of a city, drawn alone so that each group can be plotted with its own pen.
enum class CityscapeElement : std::uint8_t { all, walls, roofs, doors, windows, hatching };
constexpr auto caseNames(CityscapeElement) {
    return platform::nameTable("all", "walls", "roofs", "doors", "windows", "hatching");
}

/// Which side's faces are hatched.
enum class CityscapeHatchingSide : std::uint8_t { none, left, right };
constexpr auto caseNames(CityscapeHatchingSide) {
    return platform::nameTable("none", "left", "right");
}

/// One set of hatch lines, or a second set at +90 degrees.
enum class CityscapeHatchingStyle : std::uint8_t { parallel, crosshatch };
constexpr auto caseNames(CityscapeHatchingStyle) {
    return platform::nameTable("parallel", "crosshatch");
}

/// A roof style chosen by weight; its orientation follows from the footprint.
enum class CityscapeRoofStyle : std::uint8_t { flat, gabled, shed, hipped, pyramid };
constexpr auto caseNames(CityscapeRoofStyle) {
    return platform::nameTable("flat", "gabled", "shed", "hipped", "pyramid");
}

/// A door's place along its wall.
enum class CityscapeDoorPosition : std::uint8_t { left, center, right };
constexpr auto caseNames(CityscapeDoorPosition) {
    return platform::nameTable("left", "center", "right");
}

// The weight mixes steer the random choices of the layout. Weights are relative and need not add up to 1; a negative
// weight, or one that is not a number, counts as 0.

/// Weights of the footprints; `oneByOne` above 0 also lets a block that does not fit fall back to one cell.
struct CityscapeFootprintMix {
    double oneByOne = 1;
    double twoByOne = 0.4;  ///< Either orientation.
    double twoByTwo = 0.3;
    double threeByThree = 0.1;

    bool operator==(const CityscapeFootprintMix&) const = default;
};

/// Weights of the roof styles.
struct CityscapeRoofMix {
    double flat = 0.4;
    double gabled = 0.4;
    double hipped = 0.2;
    double pyramid = 0.2;
    double shed = 0.2;

    bool operator==(const CityscapeRoofMix&) const = default;
};

/// Weights of the door positions (the first three) and door kinds (the last two; both 0 means no doors).
struct CityscapeDoorMix {
    double left = 0.3;
    double center = 1;
    double right = 0.3;
    double single = 1;
    double doubleDoor = 0.3;  ///< Kept under "double".

    bool operator==(const CityscapeDoorMix&) const = default;
};

/// Weights of the windows of one cell of a wall, and the chance that a cell draws its own instead of the
/// building's default.
struct CityscapeWindowMix {
    double none = 0.2;
    double left = 0.3;
    double right = 0.3;
    double both = 1;
    double diversity = 0.3;  ///< 0 … 1.

    bool operator==(const CityscapeWindowMix&) const = default;
};

/// Hatching of the faces of one side of every building.
struct CityscapeHatching {
    CityscapeHatchingSide side = CityscapeHatchingSide::right;
    CityscapeHatchingStyle style = CityscapeHatchingStyle::parallel;
    double angle = 45;     ///< Degrees, on the page.
    double spacing = 1.5;  ///< Millimetres between lines, whatever the zoom.

    bool operator==(const CityscapeHatching&) const = default;
};

/// What a cityscape configuration stores and its engine draws. Counts are taken as they stand; the engine clamps
/// them.
struct CityscapeParameters {
    std::int64_t gridSize = 10;  ///< Cells per side of the square grid.
    std::int64_t minHeight = 1;  ///< Floors.
    std::int64_t maxHeight = 5;  ///< Floors; below `minHeight` it counts as `minHeight`.
    double buildingSpacing = 0.3;  ///< 0 … 2: b leaves the fraction b ÷ (b + 1) of each footprint free.
    double skipProbability = 0.1;  ///< The chance that a free cell stays empty.
    CityscapeZoomMode zoomMode = CityscapeZoomMode::fit;
    CityscapeFootprintMix footprintMix;
    CityscapeRoofMix roofMix;
    CityscapeDoorMix doorMix;
    CityscapeWindowMix windowMix;
    CityscapeHatching hatching;
    std::int64_t seed = 42;  ///< Taken by its bit pattern.
    CityscapeElement elementFilter = CityscapeElement::all;

    bool operator==(const CityscapeParameters&) const = default;
};

}  // namespace penloom
