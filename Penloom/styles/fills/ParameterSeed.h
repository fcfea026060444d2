#pragma once

#include <cstdint>
#include <initializer_list>

namespace penloom {

/// A generator state for a fill's parameters. It depends on nothing else, so a fill keeps its jitter or dots on every
/// redraw and export, and when its document is reopened.
[[nodiscard]] std::uint64_t parameterSeed(std::initializer_list<double> parameters);

}  // namespace penloom
