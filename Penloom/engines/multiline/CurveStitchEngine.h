#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/multiline/CurveStitchParameters.h"

#include <vector>

namespace penloom {

/// One straight stitch, in the abstract units of a figure.
struct StitchSegment {
    platform::Point start;
    platform::Point end;

    bool operator==(const StitchSegment&) const = default;
};

/// String-art figures: families of straight segments whose envelopes show curves, each segment its own subpath, the
/// whole fitted into the rectangle. Draws no random numbers.
struct CurveStitchEngine final : PatternEngine, CurveStitchParameters {
    CurveStitchEngine() = default;
    explicit CurveStitchEngine(const CurveStitchParameters& parameters) : CurveStitchParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The segments of the figure of `type`, in drawing order; empty once cancelled.
    [[nodiscard]] std::vector<StitchSegment> segments(const platform::CancellationToken& cancellation) const;

    /// Vertex k at `radius` · (cos(a + 2πk/n), sin(a + 2πk/n)), with at least 3 vertices.
    [[nodiscard]] static std::vector<platform::Point> regularPolygonVertices(std::int64_t count, double startAngle,
                                                                             double radius);
};

}  // namespace penloom
