#pragma once

#include "Penloom/foundation/parameters/OptionLabels.h"
#include "Penloom/foundation/parameters/ParameterDescriptor.h"

#include <initializer_list>
#include <string_view>

/// Makes the rows of a form by hand, for what a declaration in a `ParameterTable` cannot say (computed fields,
/// pickers over lists, headers). Each looks its label up by key, and is identified by that key.
///
///     rows::doubleSlider("Inspector.Pattern.spinSpeedLabel", &HarmonographConfig::spinSpeed, {0.1, 5}, {2})
///         .visibleWhen([](const HarmonographConfig& config) { return config.spin > 0; })
namespace penloom::rows {

/// A slider whose number is shown with `format`.
[[nodiscard]] ParameterDescriptor doubleSlider(std::string_view labelKey, FieldBinding<double> field,
                                               platform::ClosedRange<double> range, NumberFormat format);
/// A slider over whole numbers that shows its number, or the text of `displayValue`.
[[nodiscard]] ParameterDescriptor intSlider(std::string_view labelKey, FieldBinding<std::int64_t> field,
                                            platform::ClosedRange<int> range,
                                            RecordFunction<std::string> displayValue = {});
/// A switch.
[[nodiscard]] ParameterDescriptor toggle(std::string_view labelKey, FieldBinding<bool> field);
/// A segmented choice among `labels`, which are display texts.
[[nodiscard]] ParameterDescriptor picker(std::string_view labelKey, std::vector<std::string> labels,
                                         FieldBinding<int> selectedIndex);
/// A pop-up choice among `labels`, which are display texts.
[[nodiscard]] ParameterDescriptor menuPicker(std::string_view labelKey, std::vector<std::string> labels,
                                             FieldBinding<int> selectedIndex);
/// A length in millimetres within `rangeMM`, shown in the display unit.
[[nodiscard]] ParameterDescriptor length(std::string_view labelKey, FieldBinding<double> fieldMM,
                                         platform::ClosedRange<double> rangeMM);
/// The two ends of a range of whole numbers.
[[nodiscard]] ParameterDescriptor intMinMax(std::string_view minLabelKey, std::string_view maxLabelKey,
                                            FieldBinding<std::int64_t> minField, FieldBinding<std::int64_t> maxField,
                                            platform::ClosedRange<int> bounds);
/// The two ends of a range of numbers shown with `format`.
[[nodiscard]] ParameterDescriptor minMax(std::string_view minLabelKey, std::string_view maxLabelKey,
                                         FieldBinding<double> minField, FieldBinding<double> maxField,
                                         platform::ClosedRange<double> bounds, NumberFormat format);
/// A separator line, identified by `id` among the form's rows.
[[nodiscard]] ParameterDescriptor divider(std::string_view id = "divider");
/// The title of the rows that follow.
[[nodiscard]] ParameterDescriptor sectionHeader(std::string_view titleKey);

/// The lists one after the other.
[[nodiscard]] ParameterDescriptors joined(std::initializer_list<ParameterDescriptors> lists);

/// A segmented choice among all cases of an enumeration.
template <platform::NamedEnum Enum, typename Record>
[[nodiscard]] ParameterDescriptor picker(std::string_view labelKey, Enum Record::*field) {
    return picker(labelKey, optionLabels<Enum>(), field);
}

/// A pop-up choice among all cases of an enumeration.
template <platform::NamedEnum Enum, typename Record>
[[nodiscard]] ParameterDescriptor menuPicker(std::string_view labelKey, Enum Record::*field) {
    return menuPicker(labelKey, optionLabels<Enum>(), field);
}

}  // namespace penloom::rows
