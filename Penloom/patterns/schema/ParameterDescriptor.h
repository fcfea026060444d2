#pragma once

#include "Penloom/patterns/schema/FieldBinding.h"
#include "platform/base/ClosedRange.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace penloom {

/// One row of the generic parameter form: a control and the field that it edits. Labels are display texts, not keys.
/// Rows.h has the functions that make them.
struct ParameterDescriptor {
    /// A slider with a number field.
    struct DoubleSlider {
        std::string label;
        FieldBinding<double> field;
        platform::ClosedRange<double> range;
        std::string format;  ///< C-style format of one number, perhaps with a unit sign: "%.1f°".
    };

    /// A slider over whole numbers.
    struct IntSlider {
        std::string label;
        FieldBinding<std::int64_t> field;
        platform::ClosedRange<int> range;
        ConfigFunction<std::string> displayValue;  ///< When present, its text stands in place of the number field.

        /// Writes the whole number in `range` nearest to a slider's position, halves away from zero.
        void setNearest(PatternConfig& config, double position) const;
    };

    /// A switch.
    struct Toggle {
        std::string label;
        FieldBinding<bool> field;
    };

    /// A segmented choice.
    struct Picker {
        std::string label;
        std::vector<std::string> optionLabels;
        FieldBinding<int> selectedIndex;  ///< Position in `optionLabels`. Setting it may change several fields.
    };

    /// A choice in a pop-up menu.
    struct MenuPicker : Picker {};

    /// A pair of whole numbers, the first not above the second.
    struct IntMinMax {
        std::string minLabel;
        std::string maxLabel;
        FieldBinding<std::int64_t> minField;
        FieldBinding<std::int64_t> maxField;
        platform::ClosedRange<int> bounds;
    };

    /// A separator line.
    struct Divider {};

    /// The title of the rows that follow.
    struct SectionHeader {
        std::string title;
    };

    std::variant<DoubleSlider, IntSlider, Toggle, Picker, MenuPicker, IntMinMax, Divider, SectionHeader> control;
    ConfigFunction<bool> visibility = {};  ///< Absent for a row that is always shown.

    /// Whether the form shows the row for `config`.
    [[nodiscard]] bool isVisible(const PatternConfig& config) const { return !visibility || visibility(config); }
    /// This row, shown only while `condition` holds.
    [[nodiscard]] ParameterDescriptor visibleWhen(ConfigFunction<bool> condition) &&;
};

/// Rows in the order in which they are shown.
using ParameterDescriptors = std::vector<ParameterDescriptor>;

}  // namespace penloom
