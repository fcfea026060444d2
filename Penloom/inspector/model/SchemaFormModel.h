#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/patterns/config/PatternConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <string>
#include <vector>

namespace penloom {


/// Which rows a generic form shows for a configuration, and what a switch of its parameter view writes.
struct SchemaFormModel {
    /// The positions in `descriptors` of the rows shown for `record`. Hidden rows keep their fields.
    [[nodiscard]] static std::vector<std::size_t> visibleRows(const ParameterDescriptors& descriptors, RecordView record);
    /// The rows' identities, which tell whether a form can update its rows in place: a row's id, its control and, for a
    /// segmented choice, its number of options.
    [[nodiscard]] static std::vector<std::string> rowIds(const ParameterDescriptors& descriptors);

    /// The rows of the active view, without the type pickers and the shared rows.
    [[nodiscard]] static const ParameterDescriptors& activeDescriptors(const ParameterSchema& schema,
                                                                       ParameterMode mode);
    /// The configuration after the user's switch to `mode`: its values carried over from the other view. Only a
    /// switch made with the mode switch converts; a mode brought back by undo or reset is shown as it is.
    [[nodiscard]] static PatternConfigPtr switchedMode(const PatternConfig& config, ParameterMode mode);
};

}  // namespace penloom
