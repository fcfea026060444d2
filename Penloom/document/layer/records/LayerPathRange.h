#pragma once

#include <algorithm>

namespace penloom {

/// The stretch of a layer's path that is drawn, as fractions of the path's length.
struct LayerPathRange {
    double lower = 0;
    double upper = 1;

    /// The range between two bounds in either order, held to 0...1.
    [[nodiscard]] static constexpr LayerPathRange between(double a, double b) noexcept {
        return {std::clamp(std::min(a, b), 0.0, 1.0), std::clamp(std::max(a, b), 0.0, 1.0)};
    }

    [[nodiscard]] bool isWhole() const noexcept { return *this == LayerPathRange{}; }
    bool operator==(const LayerPathRange&) const = default;
};

}  // namespace penloom
