#pragma once

#include "OrvaneCore/utilities/Locale.h"

#include <memory>
#include <string>

namespace penloom {

/// Writes numbers for people: in a locale's notation, rounded half to even, without digit grouping.
class NumberFormatter {
public:
    /// The shared formatter for exactly `fractionDigits` digits, in the locale that was current when it was made.
    [[nodiscard]] static const NumberFormatter& decimal(int fractionDigits);

    /// Zeros beyond `minimumFractionDigits` are dropped.
    NumberFormatter(const orvane::Locale& locale, int minimumFractionDigits, int maximumFractionDigits);

    /// The number as text. A value that rounds to zero has no minus sign.
    [[nodiscard]] std::string string(double number) const;

private:
    struct Rules;
    std::shared_ptr<const Rules> rules_;
};

}  // namespace penloom
