#pragma once

#include "Penloom/patterns/schema/ParameterDescriptor.h"

namespace penloom {

/// Everything the generic parameter form shows for a configuration.
struct ParameterSchema {
    bool showsModeSwitcher = false;           ///< May depend on the variant, so ask again after choosing one.
    ParameterDescriptors variantDescriptors;  ///< The type pickers, between the mode switch and the parameters.
    ParameterDescriptors designDescriptors;   ///< Shown in design mode.
    ParameterDescriptors formulaDescriptors;  ///< Shown in formula mode.
    ParameterDescriptors sharedDescriptors;   ///< Shown last, in both modes.

    /// The rows of a mode in the form's order, those that are hidden at the moment included.
    [[nodiscard]] ParameterDescriptors descriptors(ParameterMode mode) const;
};

}  // namespace penloom
