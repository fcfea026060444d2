#pragma once

#include "platform/graphics/Point.h"

#include <array>
#include <cstdint>

namespace penloom {

/// Three indices into a point list; the order stays as created, and nothing depends on its orientation.
struct DelaunayTriangle {
    /// Two point indices, the lower first, so that an edge has one key whichever triangle it comes from.
    struct Edge {
        std::int32_t lowIndex = 0;
        std::int32_t highIndex = 0;

        [[nodiscard]] static constexpr Edge of(std::int32_t first, std::int32_t second) noexcept {
            return first < second ? Edge{first, second} : Edge{second, first};
        }
        [[nodiscard]] constexpr std::uint64_t key() const noexcept {
            return std::uint64_t(std::uint32_t(lowIndex)) << 32 | std::uint32_t(highIndex);
        }
        constexpr auto operator<=>(const Edge&) const = default;
    };

    std::int32_t vertexA = 0;
    std::int32_t vertexB = 0;
    std::int32_t vertexC = 0;

    /// (A, B), (B, C) and (C, A), in that order.
    [[nodiscard]] constexpr std::array<Edge, 3> edges() const noexcept {
        return {Edge::of(vertexA, vertexB), Edge::of(vertexB, vertexC), Edge::of(vertexC, vertexA)};
    }
    bool operator==(const DelaunayTriangle&) const = default;
};

/// The centre of the circle through three points; their centroid when they are (nearly) on one line.
[[nodiscard]] platform::Point circumcircleCenter(platform::Point a, platform::Point b, platform::Point c) noexcept;

}  // namespace penloom
