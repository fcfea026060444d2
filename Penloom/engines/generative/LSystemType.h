#pragma once

#include "Penloom/engines/generative/TurtleInterpreter.h"
#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The built-in Lindenmayer systems.
enum class LSystemType : std::uint8_t {
    kochSnowflake,
    dragonCurve,
    hilbertCurve,
    sierpinskiTriangle,
    gosperCurve,
    pentadendrite,
    penroseTiling,
    levyCCurve,
    tree,
    fern,
};
constexpr auto caseNames(LSystemType) {
    return platform::nameTable("kochSnowflake", "dragonCurve", "hilbertCurve", "sierpinskiTriangle", "gosperCurve",
                               "pentadendrite", "penroseTiling", "levyCCurve", "tree", "fern");
}

/// The start string of `type`.
[[nodiscard]] const std::string& lSystemAxiom(LSystemType type);
/// The rewrite rules of `type`.
[[nodiscard]] const LSystemRules& lSystemRules(LSystemType type);
/// The alternatives of the stochastic variant of `type`; empty for the types that have none.
[[nodiscard]] const LSystemAlternatives& lSystemAlternatives(LSystemType type);
/// The most rewriting passes that an engine of `type` makes, whatever a document asks for.
[[nodiscard]] int lSystemIterationCap(LSystemType type);
/// The passes that randomising and adopting `type` set.
[[nodiscard]] int lSystemDefaultIterations(LSystemType type);
/// The turning angle in degrees that randomising and adopting `type` start from.
[[nodiscard]] double lSystemDefaultAngle(LSystemType type);

}  // namespace penloom
