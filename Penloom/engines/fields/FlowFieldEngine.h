#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/fields/FlowFieldParameters.h"

#include <memory>

namespace penloom {

/// Streamlines: particles start on a jittered grid and walk equal steps along a vector field.
struct FlowFieldEngine final : PatternEngine, FlowFieldParameters {
    /// Particles and steps beyond these draw nothing: they bound a drawing to five million points.
    static constexpr int kMaxParticleCount = 5000;
    static constexpr int kMaxStepCount = 1000;

    FlowFieldEngine() = default;
    explicit FlowFieldEngine(const FlowFieldParameters& parameters) : FlowFieldParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    struct Traces;

private:
    /// Every particle traced to `stepCount` steps, on from the steps of `earlier` where given; null when cancelled.
    [[nodiscard]] std::shared_ptr<const Traces> trace(const platform::Rect& rect, const Traces* earlier,
                                                      const platform::CancellationToken& cancellation) const;
    [[nodiscard]] platform::Path pathOf(const Traces& traces) const;
};

}  // namespace penloom
