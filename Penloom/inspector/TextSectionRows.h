#pragma once

#include "Penloom/inspector/model/TextSectionModel.h"

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QWidget;

namespace penloom {

class LengthParameterControl;
class ParameterControl;
class SegmentedControl;

/// The rows that the text section's groups are made of, each reading and writing one field of the layer's text through
/// the model. Every row commits after its last write, so no change waits for another control's commit.
namespace text_rows {

/// A number row over `range` with `fractionDigits` and an optional unit suffix.
ParameterControl* number(TextSectionModel& model, std::string_view labelKey, double TextConfig::*field,
                         platform::ClosedRange<double> range, int fractionDigits, std::string unit = {});
/// A length row, edited in millimetres and shown in the display unit.
LengthParameterControl* length(TextSectionModel& model, std::string_view labelKey, double TextConfig::*field,
                               platform::ClosedRange<double> rangeMM);
/// A check box over a Boolean field.
QCheckBox* toggle(TextSectionModel& model, std::string_view labelKey, bool TextConfig::*field);
/// A segmented picker over options labelled by display-name keys; `index` reads the chosen one, `choose` stores one.
SegmentedControl* segments(TextSectionModel& model, const std::vector<std::string>& optionKeys,
                           std::function<int(const TextConfig&)> index, std::function<void(TextConfig&, int)> choose);
/// The display-name keys of an enumeration's cases, in declaration order: `keyPrefix` + case name.
template <typename Enum>
std::vector<std::string> optionKeys(std::string_view keyPrefix) {
    std::vector<std::string> keys;
    for (const auto name : caseNames(Enum{}))
        keys.push_back(std::string(keyPrefix) + std::string(name));
    return keys;
}
/// A label above a control, as one widget.
QWidget* labelled(std::string_view labelKey, QWidget* control);

}  // namespace text_rows
}  // namespace penloom
