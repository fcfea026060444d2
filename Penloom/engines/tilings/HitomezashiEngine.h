#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/tilings/HitomezashiParameters.h"

#include <cstdint>
#include <vector>

namespace penloom {

/// Running stitches on a square grid: every grid line is a dashed line of one-cell stitches that starts on or off as a
/// 0/1 sequence says. The stitches are joined into open chains that end on the border and closed loops.
struct HitomezashiEngine final : PatternEngine, HitomezashiParameters {
    /// Most grid columns and rows, so that a document's density or a thin strip cannot ask for millions of cells.
    static constexpr std::int64_t kMaxColumns = 1000;
    static constexpr std::int64_t kMaxRows = 1000;

    HitomezashiEngine() = default;
    explicit HitomezashiEngine(const HitomezashiParameters& parameters) : HitomezashiParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The start values (0 or 1) of `count` lines; `axis` is 0 for the horizontal lines, 1 for the vertical ones.
    [[nodiscard]] static std::vector<int> sequence(std::int64_t count, int axis, HitomezashiType type,
                                                   std::int64_t period, std::int64_t seed);
    /// The first `length` symbols of the Fibonacci word 0, 1, 0, 0, 1, 0, 1, 0, ...
    [[nodiscard]] static std::vector<int> fibonacciWord(std::int64_t length);
};

}  // namespace penloom
