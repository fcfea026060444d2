#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the Halton section: the point count and the two bases. A base row writes only the prime on offer that
/// is nearest to its value, so a drag steps from prime to prime. The element rows are the element section's.
struct HaltonSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
