#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/foundation/parameters/RecordRef.h"
#include "Penloom/inspector/model/RenderStyleBinding.h"

#include <optional>

namespace penloom {

/// The parameter rows of the render-style editor: for the kind of a part, one row per parameter of its record,
/// declared once in a `ParameterTable` of that record. Lengths are millimetres.
class RenderStyleRows {
public:
    /// The rows of the part's kind in `style`, bound to its record; none for a kind without parameters.
    [[nodiscard]] static ParameterDescriptors rows(const RenderStyle& style, RenderStylePart part);
    /// The record of the part, as the rows read it; none for a kind without parameters.
    [[nodiscard]] static std::optional<RecordView> record(const RenderStyle& style, RenderStylePart part);
    [[nodiscard]] static std::optional<RecordRef> record(RenderStyle& style, RenderStylePart part);
};

}  // namespace penloom
