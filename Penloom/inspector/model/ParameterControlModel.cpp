/*
 * Converts between the values of a numeric row and the texts and slider positions the user works
 * with. Slider positions and typed fractional numbers share one rounding helper; typed whole
 * numbers are rounded separately, because their clamp comes last.
 */
#include "Penloom/inspector/model/ParameterControlModel.h"

#include "Penloom/inspector/model/TypedNumber.h"
#include "platform/base/Conversion.h"
#include "platform/base/Rounding.h"

#include <algorithm>
#include <cmath>

namespace penloom {

std::string ParameterControlModel::displayText(double value) const {
    if (isInteger) {
        // The cast gives nothing for a value that fits no long long, which is then shown as a dash
        // or an infinity sign.
        if (const auto whole = platform::checkedCast<long long>(std::round(value)))
            return std::to_string(*whole);
        return std::isnan(value) ? "–" : (value < 0 ? "-∞" : "∞");
    }
    return format.text(value);
}

double ParameterControlModel::rounded(double value) const {
    const double result =
        isInteger ? std::round(value) : platform::roundedToDecimals(value, std::max(format.fractionDigits, 0));
    // With `keepsNonZero`, 0.004 at two decimals stays 0.004 instead of becoming 0.
    return keepsNonZero && result == 0 && value != 0 ? value : result;
}

double ParameterControlModel::smallestChange() const {
    return isInteger ? 1 : std::pow(10.0, -std::max(format.fractionDigits, 0));
}

double ParameterControlModel::sliderValue(double position) const {
    return rounded(position);
}

std::optional<double> ParameterControlModel::typedValue(std::string_view text) const {
    const auto number = parseTypedNumber(text);
    if (!number)
        return std::nullopt;
    const platform::ClosedRange<double>& limits = entryRange.value_or(range);
    if (isInteger)
        return limits.clamp(std::round(*number));
    return rounded(limits.clamp(*number));
}

}  // namespace penloom
