#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the wavy-lines section: noise style, line and sample counts, then amplitude, frequency, flow, the
/// octaves for every style but Worley, and the variation row.
struct WavyLinesSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
