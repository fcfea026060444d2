#pragma once

#include "Penloom/geometry/PolygonOperations.h"
#include "Penloom/styles/Marks.h"
#include "Penloom/styles/fills/FillParameters.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// The rings of one shape from the outside in: the shape itself, shrunk by `boundaryInset`, and up to 1000 insets
/// `spacing` points apart.
[[nodiscard]] std::vector<Polygon>
concentricRings(const Polygon& shape, double spacing, double boundaryInset,
                const platform::CancellationToken& cancellation = platform::CancellationToken::never());

/// Fills each closed shape with separate rings, or with one `spiral` stroke through them. Stops with what it has
/// drawn when it is cancelled or its rings have 600,000 points. Given a `sink`, it hands it the strokes of each shape
/// instead of keeping them, and stops once it answers true.
[[nodiscard]] platform::Path
concentricFill(const platform::Path& path, bool spiral, const FillParameters& parameters,
               const platform::CancellationToken& cancellation = platform::CancellationToken::never(),
               const StrokeSink* sink = nullptr);

}  // namespace penloom
