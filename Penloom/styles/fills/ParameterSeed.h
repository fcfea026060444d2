#pragma once

#include <cstdint>
#include <initializer_list>

namespace penloom {

/// A generator state for a fill's parameters. It is keyed once per run of the program: a fill keeps its jitter or
/// dots on every redraw and export, and has others after a restart.
[[nodiscard]] std::uint64_t parameterSeed(std::initializer_list<double> parameters);

}  // namespace penloom
