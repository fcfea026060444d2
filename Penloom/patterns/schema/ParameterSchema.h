#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/patterns/config/ParameterMode.h"

namespace penloom {

/// What edits a kind's parameters in the inspector.
enum class PatternEditor {
    schemaForm,        ///< The generic form, from the schema's rows.
    dedicatedSection,  ///< A section of the kind's own; the schema's rows, if any, are those it reuses.
};

/// Everything the generic parameter form shows for a configuration.
struct ParameterSchema {
    PatternEditor editor = PatternEditor::schemaForm;
    bool showsModeSwitcher = false;           ///< May depend on the variant, so ask again after choosing one.
    ParameterDescriptors variantDescriptors;  ///< The type pickers, between the mode switch and the parameters.
    ParameterDescriptors designDescriptors;   ///< Shown in design mode.
    ParameterDescriptors formulaDescriptors;  ///< Shown in formula mode.
    ParameterDescriptors sharedDescriptors;   ///< Shown last, in both modes.

    /// The schema of a kind that its own inspector section edits.
    [[nodiscard]] static ParameterSchema dedicatedSection() { return {.editor = PatternEditor::dedicatedSection}; }

    /// The rows of a mode in the form's order, those that are hidden at the moment included.
    [[nodiscard]] ParameterDescriptors descriptors(ParameterMode mode) const;
};

}  // namespace penloom
