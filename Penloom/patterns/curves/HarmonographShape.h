#pragma once

#include <array>
#include <string>
#include <string_view>

namespace penloom {

/// A musical interval: the ratio of a harmonograph's x frequency to its y frequency.
struct HarmonographShape {
    int xRatio;
    int yRatio;
    std::string_view name;

    /// The interval's name in the user's language with its ratio: "Perfect Fifth (2:3)".
    [[nodiscard]] std::string label() const;
};

/// The choices of the shape knob, the simplest first.
inline constexpr std::array<HarmonographShape, 10> kHarmonographShapes{{
    {1, 1, "unison"},
    {1, 2, "octave"},
    {2, 3, "perfectFifth"},
    {3, 4, "perfectFourth"},
    {4, 5, "majorThird"},
    {3, 5, "majorSixth"},
    {5, 7, "diminishedFifth"},
    {5, 6, "minorThird"},
    {5, 8, "minorSixth"},
    {4, 7, "minorSeventh"},
}};

/// The position of the first shape whose ratio is nearest to `ratio`.
[[nodiscard]] int nearestHarmonographShapeIndex(double ratio);

}  // namespace penloom
