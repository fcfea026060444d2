#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

#include <cstdint>
#include <string>

namespace penloom {

class PatternConfig;

/// The rows of the constant-width section: the curve type, the sides slider with its count of sides, the smoothing
/// (not for the plain Reuleaux curve), the iterations and, for two or more of them, the decay. No variation row.
struct ConstantWidthSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
    /// The count of sides, 2 × `sidesIndex` + 3, saturated where it would not fit a 64-bit integer.
    [[nodiscard]] static std::string sidesText(std::int64_t sidesIndex);
};

}  // namespace penloom
