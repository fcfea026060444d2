#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the field-grid section: noise style and element, the rotate switch for elements other than the circle,
/// columns and rows, frequency and (but for Worley noise) octaves, the size pair and the variation row.
struct FieldGridSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
