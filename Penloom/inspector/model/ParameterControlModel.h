#pragma once

#include "Penloom/foundation/parameters/NumberFormat.h"
#include "platform/base/ClosedRange.h"

#include <optional>
#include <string>
#include <string_view>

namespace penloom {

/// How a numeric row shows a value and turns slider positions and typed texts into values to write. The slider and the
/// field have different rules: a slider position is rounded but not clamped again (the slider cannot leave its range),
/// a typed number is clamped and rounded.
struct ParameterControlModel {
    platform::ClosedRange<double> range;
    NumberFormat format;       ///< Its fraction digits are those that writes keep; `unit` follows the number.
    bool isInteger = false;    ///< Whole numbers, halves away from zero; shown without a unit.
    bool keepsNonZero = false; ///< A rounding never turns a non-zero value into 0 (lengths shown in a coarse unit).
    /// Where typed numbers are clamped when they may go beyond the slider, as values that other tools make can.
    std::optional<platform::ClosedRange<double>> entryRange = std::nullopt;

    /// The text of the number field: "12.3 mm", "-4".
    [[nodiscard]] std::string displayText(double value) const;
    /// The smallest change that writes keep: 1 for whole numbers, 0.01 for two decimals.
    [[nodiscard]] double smallestChange() const;
    /// The value that a slider position writes.
    [[nodiscard]] double sliderValue(double position) const;
    /// The value that a typed text writes; none when the text holds no number. Whole numbers are rounded, then clamped
    /// (7.6 in 1…5 gives 5); other numbers clamped, then rounded. The clamp is to `entryRange` when there is one.
    [[nodiscard]] std::optional<double> typedValue(std::string_view text) const;

    bool operator==(const ParameterControlModel&) const = default;

private:
    [[nodiscard]] double rounded(double value) const;
};

}  // namespace penloom
