#pragma once

#include "Penloom/foundation/LengthUnit.h"
#include "Penloom/inspector/model/ParameterControlModel.h"

namespace penloom {

/// A length stored in millimetres and shown, dragged and typed in a display unit: one fraction digit in millimetres,
/// two in centimetres and inches, the unit's symbol after the number. Clamping and rounding happen in the display unit;
/// a length that the rounding would make 0 keeps its unrounded value instead, so a small length survives an edit in
/// inches.
class LengthControl {
public:
    LengthControl(platform::ClosedRange<double> rangeMM, LengthUnit unit);

    [[nodiscard]] LengthUnit unit() const noexcept { return unit_; }
    /// The rules of the row, in the display unit.
    [[nodiscard]] const ParameterControlModel& control() const noexcept { return control_; }

    /// A stored length as the row shows it.
    [[nodiscard]] double shown(double millimeters) const { return fromMillimeters(millimeters, unit_); }
    /// A value of the row as a stored length, without the noise of the conversion: 0.07 cm stores 0.7 mm, not
    /// 0.7000000000000001.
    [[nodiscard]] double stored(double shownValue) const;

private:
    LengthUnit unit_;
    ParameterControlModel control_;
};

/// The number format of lengths in a unit: "12.3 mm", "1.00 in".
[[nodiscard]] NumberFormat lengthFormat(LengthUnit unit);

}  // namespace penloom
