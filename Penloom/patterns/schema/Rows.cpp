/*
 * Builds the rows of the parameter form, one function per control, and joins lists of them. Keys
 * are turned into display texts when a row is made, so a row keeps the wording of that moment. The
 * functions set no visibility condition, which leaves a row always shown until `visibleWhen` adds
 * one.
 */
#include "Penloom/patterns/schema/Rows.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/config/RandomSource.h"

namespace penloom::rows {

using Row = ParameterDescriptor;

Row doubleSlider(std::string_view labelKey, FieldBinding<double> field, platform::ClosedRange<double> range,
                 std::string format) {
    return {Row::DoubleSlider{localizedString(labelKey), std::move(field), range, std::move(format)}};
}

Row intSlider(std::string_view labelKey, FieldBinding<std::int64_t> field, platform::ClosedRange<int> range,
              ConfigFunction<std::string> displayValue) {
    return {Row::IntSlider{localizedString(labelKey), std::move(field), range, std::move(displayValue)}};
}

Row variation(FieldBinding<std::int64_t> seed, std::string_view labelKey) {
    return intSlider(labelKey, std::move(seed), {0, RandomSource::kMaxSeed},
                     [](const PatternConfig&) { return std::string(); });
}

Row toggle(std::string_view labelKey, FieldBinding<bool> field) {
    return {Row::Toggle{localizedString(labelKey), std::move(field)}};
}

// `labels` are display texts already and are not looked up; their order must match the positions
// that `selectedIndex` reads and writes.
Row picker(std::string_view labelKey, std::vector<std::string> labels, FieldBinding<int> selectedIndex) {
    return {Row::Picker{localizedString(labelKey), std::move(labels), std::move(selectedIndex)}};
}

Row menuPicker(std::string_view labelKey, std::vector<std::string> labels, FieldBinding<int> selectedIndex) {
    // The inner braces fill the `Picker` base, which holds all of `MenuPicker`'s members.
    return {Row::MenuPicker{{localizedString(labelKey), std::move(labels), std::move(selectedIndex)}}};
}

Row intMinMax(std::string_view minLabelKey, std::string_view maxLabelKey, FieldBinding<std::int64_t> minField,
              FieldBinding<std::int64_t> maxField, platform::ClosedRange<int> bounds) {
    return {Row::IntMinMax{localizedString(minLabelKey), localizedString(maxLabelKey), std::move(minField),
                           std::move(maxField), bounds}};
}

Row divider() {
    return {Row::Divider{}};
}

Row sectionHeader(std::string_view titleKey) {
    return {Row::SectionHeader{localizedString(titleKey)}};
}

ParameterDescriptors joined(std::initializer_list<ParameterDescriptors> lists) {
    ParameterDescriptors all;
    // Elements of an initializer list are const, so the rows are copied. Order is kept: lists of
    // 1, 3 and 2 rows give 6, the third list starting at index 4.
    for (const ParameterDescriptors& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace penloom::rows
