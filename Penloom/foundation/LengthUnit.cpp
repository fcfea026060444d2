/*
 * Converts and formats lengths from one table of facts per unit. Model lengths are divided by the
 * unit's size for display and typed numbers are multiplied by it, so both directions use the same
 * factor.
 */
#include "Penloom/foundation/LengthUnit.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/foundation/NumberFormatter.h"
#include "Penloom/geometry/Units.h"

#include <fmt/format.h>

namespace penloom {
namespace {

struct UnitFacts {
    double millimeters;
    int fractionDigits;
    std::string_view nameKey;
};

// The enumerator's value is the index, so the rows must keep the order of `LengthUnit`. A value
// outside the enumeration makes `at` throw.
const UnitFacts& factsOf(LengthUnit unit) {
    static constexpr std::array kFacts{
        UnitFacts{1, 1, "Settings.General.unitMillimeters"},
        UnitFacts{10, 2, "Settings.General.unitCentimeters"},
        UnitFacts{kMillimetersPerInch, 2, "Settings.General.unitInches"},
    };
    return kFacts.at(static_cast<std::size_t>(unit));
}

}  // namespace

double millimetersPerUnit(LengthUnit unit) {
    return factsOf(unit).millimeters;
}

double fromMillimeters(double millimeters, LengthUnit unit) {
    return millimeters / millimetersPerUnit(unit);
}

double toMillimeters(double value, LengthUnit unit) {
    return value * millimetersPerUnit(unit);
}

int fractionDigits(LengthUnit unit) {
    return factsOf(unit).fractionDigits;
}

std::string formatSpecifier(LengthUnit unit) {
    return fmt::format("%.{}f {}", fractionDigits(unit), platform::caseName(unit));
}

// Converts before rounding, so the digits kept are those of the shown unit: 5 mm in centimetres is
// 0.5, written with two digits. The symbol is the stored case name and is not translated, unlike
// `localizedName`.
std::string formattedLength(double millimeters, LengthUnit unit) {
    const NumberFormatter& formatter = NumberFormatter::decimal(fractionDigits(unit));
    return fmt::format("{} {}", formatter.string(fromMillimeters(millimeters, unit)), platform::caseName(unit));
}

std::string localizedName(LengthUnit unit) {
    return localizedString(factsOf(unit).nameKey);
}

}  // namespace penloom
