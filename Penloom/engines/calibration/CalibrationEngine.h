#pragma once

#include "Penloom/engines/PatternEngine.h"

namespace penloom {

/// A figure of known size for checking a plotter: two 60 mm centre lines, two circles and four crosses.
/// It is centred in the rectangle and never scaled.
struct CalibrationEngine final : PatternEngine {
    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
