/*
 * Answers a form's questions about its rows without keeping any state: which are visible, whether
 * they can be updated in place, and which list a mode uses.
 */
#include "Penloom/inspector/model/SchemaFormModel.h"

#include "Penloom/patterns/config/ConfigEdits.h"

namespace penloom {

// The positions ascend and index the full list, not the shown one: with the second of three rows
// hidden the result is 0, 2.
std::vector<std::size_t> SchemaFormModel::visibleRows(const ParameterDescriptors& descriptors, RecordView record) {
    std::vector<std::size_t> shown;
    shown.reserve(descriptors.size());
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        if (descriptors[i].isVisible(record))
            shown.push_back(i);
    }
    return shown;
}

std::vector<std::string> SchemaFormModel::rowIds(const ParameterDescriptors& descriptors) {
    std::vector<std::string> ids;
    ids.reserve(descriptors.size());
    for (const ParameterDescriptor& descriptor : descriptors) {
        // The number is the control's alternative in the variant. A picker "style" at alternative
        // 1 with four options becomes "style#1/4".
        std::string id = descriptor.id + '#' + std::to_string(descriptor.control.index());
        // A choice with another number of options needs other buttons.
        if (const auto* picker = std::get_if<ParameterDescriptor::Picker>(&descriptor.control))
            id += '/' + std::to_string(picker->optionLabels.size());
        ids.push_back(std::move(id));
    }
    return ids;
}

// The reference points into `schema`, which must outlive its use.
const ParameterDescriptors& SchemaFormModel::activeDescriptors(const ParameterSchema& schema, ParameterMode mode) {
    return mode == ParameterMode::formula ? schema.formulaDescriptors : schema.designDescriptors;
}

PatternConfigPtr SchemaFormModel::switchedMode(const PatternConfig& config, ParameterMode mode) {
    return switchedToMode(config, mode);
}

}  // namespace penloom
