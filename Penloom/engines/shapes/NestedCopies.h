#pragma once

#include "platform/graphics/Angle.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

#include <cmath>
#include <cstdint>

namespace penloom {

/// Most nested copies a shape engine draws; a document may ask for more.
inline constexpr std::int64_t kMaxNestedCopies = 100;

/// Adds `copies` open subpaths of `steps` segments each, the outermost first: copy k holds the points centre +
/// scale·decay^k·`pointAt(φ)` for φ = 2π·i / steps, i = 0 … steps, so it ends where it starts. Samples that are not
/// finite are left out, so that a copy joins the neighbours of a gap. Returns false once cancelled.
template <typename PointAt>
bool addNestedCopies(platform::Path& path, std::int64_t copies, double scale, double decay, int steps,
                     platform::Point centre, const platform::CancellationToken& cancellation, PointAt pointAt) {
    for (std::int64_t k = 0; k < copies; ++k) {
        if (cancellation.isCancelled())
            return false;
        const double factor = scale * std::pow(decay, static_cast<double>(k));
        bool started = false;
        for (int i = 0; i <= steps; ++i) {
            const platform::Point offset = pointAt(platform::kTwoPi * i / steps);
            const platform::Point point = centre + factor * offset;
            if (!point.isFinite())
                continue;
            if (started) {
                path.lineTo(point);
            } else {
                path.moveTo(point);
                started = true;
            }
        }
    }
    return true;
}

}  // namespace penloom
