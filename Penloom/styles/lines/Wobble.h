#pragma once

#include "Penloom/geometry/Polyline.h"
#include "Penloom/styles/lines/LineParameters.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// The points that one wobble may add to its path, over all passes. Lines past it are drawn more coarsely.
inline constexpr double kMaxWobblePoints = 10'000'000;

/// The polyline with every segment divided evenly into pieces of at most `maxStep`, which must be positive. Repeated
/// points are dropped when anything is divided.
[[nodiscard]] Polyline resamplePolyline(const Polyline& polyline, double maxStep);

/// The path displaced sideways by a wave, as open polylines, with about `maxPoints` points at most. The wave runs on
/// from one subpath into the next. The path comes back unchanged when the amount is next to nothing or the call is
/// cancelled.
[[nodiscard]] platform::Path
applyWobble(const platform::Path& path, const WobbleParameters& parameters,
            const platform::CancellationToken& cancellation = platform::CancellationToken::never(),
            double maxPoints = kMaxWobblePoints);

/// One pass of `applyWobble` over a path that comes a part at a time: the wave and the budget of points run on from
/// each part into the next, so that the parts wobbled in turn are the path wobbled whole in one pass.
class WobbleRun {
public:
    explicit WobbleRun(const WobbleParameters& parameters, double maxPoints = kMaxWobblePoints);

    /// The next part, wobbled; incomplete once cancelled.
    [[nodiscard]] platform::Path next(const platform::Path& part, const platform::CancellationToken& cancellation);

private:
    WobbleStyle style_;
    double amplitude_;
    double radiansPerPoint_;
    double spareSamples_;
    double arcLength_ = 0;
};

}  // namespace penloom
