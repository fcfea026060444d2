/*
 * Turns a label key, a field binding and its limits into one `Row`: an id string copied from the
 * key, then the struct for that kind of row. Text is looked up while the row is being built, and
 * bindings, label lists and formats are moved in rather than copied. The functions share no state
 * and their calls may come in any order; `joined` then strings finished lists together.
 */
#include "Penloom/foundation/parameters/Rows.h"

#include "Penloom/foundation/Localization.h"

namespace penloom::rows {

using Row = ParameterDescriptor;

Row doubleSlider(std::string_view labelKey, FieldBinding<double> field, platform::ClosedRange<double> range,
                 NumberFormat format) {
    return {std::string(labelKey),
            Row::DoubleSlider{localizedString(labelKey), std::move(field), range, std::move(format)}};
}

Row intSlider(std::string_view labelKey, FieldBinding<std::int64_t> field, platform::ClosedRange<int> range,
              RecordFunction<std::string> displayValue) {
    return {std::string(labelKey),
            Row::IntSlider{localizedString(labelKey), std::move(field), range, std::move(displayValue)}};
}

Row toggle(std::string_view labelKey, FieldBinding<bool> field) {
    return {std::string(labelKey), Row::Toggle{localizedString(labelKey), std::move(field)}};
}

Row picker(std::string_view labelKey, std::vector<std::string> labels, FieldBinding<int> selectedIndex) {
    return {std::string(labelKey), Row::Picker{localizedString(labelKey), std::move(labels), std::move(selectedIndex)}};
}

Row menuPicker(std::string_view labelKey, std::vector<std::string> labels, FieldBinding<int> selectedIndex) {
    // The inner braces gather the three values into one initializer for `MenuPicker`, where
    // `Picker` takes them directly.
    return {std::string(labelKey),
            Row::MenuPicker{{localizedString(labelKey), std::move(labels), std::move(selectedIndex)}}};
}

Row length(std::string_view labelKey, FieldBinding<double> fieldMM, platform::ClosedRange<double> rangeMM) {
    // Field and range both go in as millimetres; nothing is converted at this point.
    return {std::string(labelKey), Row::Length{localizedString(labelKey), std::move(fieldMM), rangeMM}};
}

// Only the minimum's key becomes the id, so two rows with the same minimum label get the same id
// even if their maximum labels differ. The same holds for `minMax`.
Row intMinMax(std::string_view minLabelKey, std::string_view maxLabelKey, FieldBinding<std::int64_t> minField,
              FieldBinding<std::int64_t> maxField, platform::ClosedRange<int> bounds) {
    return {std::string(minLabelKey), Row::IntMinMax{localizedString(minLabelKey), localizedString(maxLabelKey),
                                                     std::move(minField), std::move(maxField), bounds}};
}

Row minMax(std::string_view minLabelKey, std::string_view maxLabelKey, FieldBinding<double> minField,
           FieldBinding<double> maxField, platform::ClosedRange<double> bounds, NumberFormat format) {
    return {std::string(minLabelKey), Row::MinMax{localizedString(minLabelKey), localizedString(maxLabelKey),
                                                  std::move(minField), std::move(maxField), bounds, std::move(format)}};
}

Row divider(std::string_view id) {
    // The id is used as given and never looked up as text. Separators made with the default
    // argument all get the same id, so pass distinct ones where rows must be told apart.
    return {std::string(id), Row::Divider{}};
}

Row sectionHeader(std::string_view titleKey) {
    return {std::string(titleKey), Row::SectionHeader{localizedString(titleKey)}};
}

// Keeps the order of the lists and of the rows in each, and drops no duplicates: lists of 2, 0 and
// 3 rows give 5. Rows are copied, because the elements of an initializer list are const.
ParameterDescriptors joined(std::initializer_list<ParameterDescriptors> lists) {
    ParameterDescriptors all;
    for (const ParameterDescriptors& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace penloom::rows
