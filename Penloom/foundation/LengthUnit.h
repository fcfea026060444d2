#pragma once

#include "platform/base/EnumNames.h"

#include <string>

namespace penloom {

/// The unit in which lengths are shown and typed. The model itself is in millimetres.
enum class LengthUnit { millimeters, centimeters, inches };

/// The stored names, which are also the units' symbols.
constexpr auto caseNames(LengthUnit) {
    return platform::nameTable("mm", "cm", "in");
}

/// The size of the unit.
[[nodiscard]] double millimetersPerUnit(LengthUnit unit);
/// A model length as the number to show in `unit`.
[[nodiscard]] double fromMillimeters(double millimeters, LengthUnit unit);
/// A number typed in `unit` as a model length.
[[nodiscard]] double toMillimeters(double value, LengthUnit unit);

/// How many fraction digits a length has in this unit.
[[nodiscard]] int fractionDigits(LengthUnit unit);
/// The format of a number that is already in this unit, such as "%.1f mm".
[[nodiscard]] std::string formatSpecifier(LengthUnit unit);
/// A model length for a label, in the user's notation: "21.00 cm".
[[nodiscard]] std::string formattedLength(double millimeters, LengthUnit unit);
/// The unit's name for pickers.
[[nodiscard]] std::string localizedName(LengthUnit unit);

}  // namespace penloom
