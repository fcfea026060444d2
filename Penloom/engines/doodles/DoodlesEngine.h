#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/doodles/DoodleShape.h"
#include "Penloom/engines/doodles/DoodlesParameters.h"

namespace penloom {

/// Doodles of a pack in the cells of a grid, each picked, sized, turned, mirrored and shifted at random; row by row.
///
/// The split fields choose only which drawn cells show: the random numbers of every cell stay the same, so the
/// drawings of all classes together make the undivided one.
struct DoodlesEngine final : PatternEngine, DoodlesParameters {
    /// A grid that could need more points than this, were every cell to get the pack's largest doodle, draws nothing.
    static constexpr double kMaxPointCount = 4'000'000;

    DoodleShape::Pack doodles;  ///< Never null.

    DoodlesEngine() : doodles(DoodleShape::pack()) {}
    DoodlesEngine(const DoodlesParameters& parameters, DoodleShape::Pack pack)
        : DoodlesParameters(parameters), doodles(std::move(pack)) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
