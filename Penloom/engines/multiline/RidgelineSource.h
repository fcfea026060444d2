#pragma once

#include "Penloom/engines/fields/Noise.h"
#include "Penloom/engines/multiline/RidgelineDataAsset.h"

namespace penloom {

/// Where the heights of a ridgeline's rows come from, in the order that pickers list them.
enum class RidgelineSourceKind : std::uint8_t { noise, pulses, waves, randomWalk, custom };
constexpr auto caseNames(RidgelineSourceKind) {
    return platform::nameTable("noise", "pulses", "waves", "randomWalk", "custom");
}

/// A source of rows: noise of a style, pulses, waves, a random walk, or an imported table.
struct RidgelineSource {
    RidgelineSourceKind kind = RidgelineSourceKind::noise;
    NoiseStyle style = NoiseStyle::perlin;  ///< Only for `noise`.
    RidgelineDataAsset asset;               ///< Only for `custom`.

    [[nodiscard]] static RidgelineSource noise(NoiseStyle style) { return {.kind = RidgelineSourceKind::noise, .style = style}; }
    [[nodiscard]] static RidgelineSource custom(RidgelineDataAsset asset) {
        return {.kind = RidgelineSourceKind::custom, .asset = std::move(asset)};
    }

    /// The same case, and for noise the same style, for custom the same asset; other payloads take no part.
    bool operator==(const RidgelineSource& other) const noexcept {
        return kind == other.kind && (kind != RidgelineSourceKind::noise || style == other.style) &&
               (kind != RidgelineSourceKind::custom || asset == other.asset);
    }
};

}  // namespace penloom
