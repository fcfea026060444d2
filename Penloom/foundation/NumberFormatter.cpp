/*
 * Wraps ICU's number formatting. The constructor fixes locale, precision, rounding and sign rules
 * once, and `string` applies them to each number. Copies share the same constant rules, and
 * `decimal` keeps one formatter per digit count.
 */
#include "Penloom/foundation/NumberFormatter.h"

#include <fmt/format.h>
#include <unicode/numberformatter.h>

#include <map>
#include <mutex>

namespace penloom {

// Defined here so that the header needs no ICU types.
struct NumberFormatter::Rules {
    icu::number::LocalizedNumberFormatter formatter;
};

const NumberFormatter& NumberFormatter::decimal(int fractionDigits) {
    static std::mutex mutex;
    static std::map<int, NumberFormatter> formatters;
    const auto locale = orvane::Locale::current(orvane::Locale::Category::numbers);
    const std::scoped_lock lock(mutex);
    // Builds a formatter only for a digit count not seen before; otherwise the locale passed is
    // ignored. Map nodes stay in place and none is erased, so the returned reference outlives the
    // lock.
    return formatters.try_emplace(fractionDigits, locale, fractionDigits, fractionDigits).first->second;
}

// Ties go to the even digit: with two digits, 0.125 gives 0.12 and 0.375 gives 0.38.
NumberFormatter::NumberFormatter(const orvane::Locale& locale, int minimumFractionDigits, int maximumFractionDigits)
    : rules_(std::make_shared<const Rules>(
          Rules{icu::number::NumberFormatter::withLocale(icu::Locale(locale.identifier.c_str()))
                    .precision(icu::number::Precision::minMaxFraction(minimumFractionDigits, maximumFractionDigits))
                    .roundingMode(UNUM_ROUND_HALFEVEN)
                    .grouping(UNUM_GROUPING_OFF)
                    .sign(UNUM_SIGN_NEGATIVE)})) {}

std::string NumberFormatter::string(double number) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = rules_->formatter.formatDouble(number, status).toString(status);
    // One status covers both calls, since ICU does nothing once it holds a failure. The fallback
    // ignores the locale and the digit limits.
    if (U_FAILURE(status))
        return fmt::format("{}", number);
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace penloom
