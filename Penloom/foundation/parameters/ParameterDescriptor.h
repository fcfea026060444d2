#pragma once

#include "Penloom/foundation/parameters/FieldBinding.h"
#include "Penloom/foundation/parameters/NumberFormat.h"
#include "platform/base/ClosedRange.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace penloom {

/// One row of a generic parameter form: a control and the field of a record that it edits. Labels are display
/// texts, not keys. Rows.h has the functions that make them; `ParameterTable` makes them from declarations.
struct ParameterDescriptor {
    /// A slider with a number field.
    struct DoubleSlider {
        std::string label;
        FieldBinding<double> field;
        platform::ClosedRange<double> range;
        NumberFormat format;
    };

    /// A slider over whole numbers.
    struct IntSlider {
        std::string label;
        FieldBinding<std::int64_t> field;
        platform::ClosedRange<int> range;
        RecordFunction<std::string> displayValue;  ///< When present, its text stands in place of the number field.

        /// Writes the whole number in `range` nearest to a slider's position, halves away from zero.
        void setNearest(RecordRef record, double position) const;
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

    /// A length held in millimetres, shown, dragged and typed in the display unit.
    struct Length {
        std::string label;
        FieldBinding<double> fieldMM;
        platform::ClosedRange<double> rangeMM;
    };

    /// A pair of whole numbers, the first not above the second.
    struct IntMinMax {
        std::string minLabel;
        std::string maxLabel;
        FieldBinding<std::int64_t> minField;
        FieldBinding<std::int64_t> maxField;
        platform::ClosedRange<int> bounds;
    };

    /// A pair of numbers shown with `format`, the first not above the second.
    struct MinMax {
        std::string minLabel;
        std::string maxLabel;
        FieldBinding<double> minField;
        FieldBinding<double> maxField;
        platform::ClosedRange<double> bounds;
        NumberFormat format;
    };

    /// A separator line.
    struct Divider {};

    /// The title of the rows that follow.
    struct SectionHeader {
        std::string title;
    };

    /// Names the row among the rows of its form, so that a form can update it in place: the parameter's name for
    /// rows made from a declaration, the label key otherwise.
    std::string id;
    std::variant<DoubleSlider, IntSlider, Toggle, Picker, MenuPicker, IntMinMax, Divider, SectionHeader, Length, MinMax>
        control;
    RecordFunction<bool> visibility = {};  ///< Absent for a row that is always shown.

    /// Whether the form shows the row for `record`.
    [[nodiscard]] bool isVisible(RecordView record) const { return !visibility || visibility(record); }
    /// This row, shown only while `condition` holds.
    [[nodiscard]] ParameterDescriptor visibleWhen(RecordFunction<bool> condition) &&;
    /// This row under another identity, for a form that shows two rows of one parameter.
    [[nodiscard]] ParameterDescriptor identifiedAs(std::string rowId) &&;
};

/// Rows in the order in which they are shown.
using ParameterDescriptors = std::vector<ParameterDescriptor>;

}  // namespace penloom
