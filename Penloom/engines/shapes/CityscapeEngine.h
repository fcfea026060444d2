#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/shapes/CityscapeParameters.h"
#include "Penloom/engines/shapes/Vector3.h"

#include <vector>

namespace penloom {

/// A small city on a square grid seen from above at an isometric angle, with the lines that nearer buildings cover
/// left out. The engine lays the picture out against the rectangle itself (fit or fill); every visible piece of a
/// line is a subpath of its own.
class CityscapeEngine final : public PatternEngine, public CityscapeParameters {
public:
    /// The largest grid drawn: 3600 cells, whose occlusion tests stay within a second.
    static constexpr std::int64_t kMaxGridSize = 60;
    /// The most floors a building is given; each floor adds a row of windows.
    static constexpr std::int64_t kMaxFloors = 50;
    /// The finest hatching drawn, in millimetres.
    static constexpr double kMinHatchSpacing = 0.1;

    explicit CityscapeEngine(const CityscapeParameters& parameters) : CityscapeParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The isometric projection of a model point onto the plane, before scaling; greater heights give smaller y.
    [[nodiscard]] static platform::Point project(Vector3 point) noexcept;

    /// The groups of lines that a drawing of every group holds, walls first; empty unless `elementFilter` is all.
    /// A layer split by element makes one layer of each.
    [[nodiscard]] static std::vector<CityscapeElement> elementGroups(const CityscapeParameters& parameters);
};

}  // namespace penloom
