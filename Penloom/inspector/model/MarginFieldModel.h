#pragma once

#include "Penloom/foundation/LengthUnit.h"

#include <optional>
#include <string>
#include <string_view>

namespace penloom {

/// The rules of a page margin's field, in millimetres shown in a display unit. A typed margin has no upper limit and
/// no rounding; the stepper moves by one shown digit within 0 to 100 mm.
struct MarginFieldModel {
    static constexpr double kStepperLimitMM = 100;

    LengthUnit unit = LengthUnit::millimeters;

    /// "12.5 mm", "0.49 in".
    [[nodiscard]] std::string text(double millimeters) const;
    /// The margin that a typed text stands for: 0 for a negative or zero number, none without a number.
    [[nodiscard]] std::optional<double> typedValue(std::string_view text) const;
    /// One stepper click: 1 mm, 0.1 cm or 0.1 in.
    [[nodiscard]] double stepMM() const;
    /// The margin after `clicks` stepper clicks (negative: down), held to 0 to 100 mm.
    [[nodiscard]] double stepped(double millimeters, int clicks) const;
};

}  // namespace penloom
