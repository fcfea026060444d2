#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/patterns/simulation/AttractorConfig.h"

namespace penloom {

/// The rows of the attractor section: the mode switch, the system and projection pickers, then the detail and the
/// variation in design mode, or the step count and the coefficients that the shown system uses in formula mode.
struct AttractorSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);

    /// The configuration after choosing `type` in the system picker: the system's start values, the mode and
    /// projection kept. Choosing the current system starts it afresh too.
    [[nodiscard]] static AttractorConfig withSystem(const AttractorConfig& config, AttractorType type);
};

}  // namespace penloom
