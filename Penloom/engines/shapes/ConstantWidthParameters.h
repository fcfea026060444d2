#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The figure of a constant-width drawing.
enum class ConstantWidthType { reuleaux, meissner, truncated, star, petaled, wankel };
constexpr auto caseNames(ConstantWidthType) {
    return platform::nameTable("reuleaux", "meissner", "truncated", "star", "petaled", "wankel");
}

/// What a constant-width engine draws.
struct ConstantWidthParameters {
    ConstantWidthType type = ConstantWidthType::reuleaux;
    std::int64_t sides = 3;          ///< Odd and at least 3; anything else draws nothing.
    double rotation = 0;             ///< Degrees: the angle of vertex 0.
    double smoothing = 0;            ///< Corner treatment, taken within 0 to 1.
    std::int64_t iterations = 1;     ///< Nested outlines.
    double decay = 0.8;              ///< Scale from one nested outline to the next.
    std::int64_t totalSteps = 3600;  ///< Points of one outline, spread over its arcs.

    bool operator==(const ConstantWidthParameters&) const = default;
};

}  // namespace penloom
