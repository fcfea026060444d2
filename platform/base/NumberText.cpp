#include "platform/base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr int kMaxDecimals = 100;
constexpr std::size_t kMaxIntegerDigits = 309;

/// `std::from_chars` takes no plus sign.
std::string_view withoutPlusSign(std::string_view text) noexcept {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

/// Writes `value` by way of a whole number of its last decimal, which is several times faster and gives the same
/// digits. False, with nothing written, where that cannot be relied on.
bool appendFixedAsInteger(std::string& out, double value, int decimals) {
    const std::optional<std::int64_t> rounded = wholeDecimalUnits(value, decimals);
    if (!rounded)
        return false;
    // `decimals` is 1 to 6 here.
    constexpr std::int64_t kUnits[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000};
    const std::int64_t unit = kUnits[decimals];
    char buffer[32] = {'-'};
    char* const point = std::to_chars(buffer + (std::signbit(value) ? 1 : 0), buffer + 20, *rounded / unit).ptr;
    // Adding the unit keeps the fraction's leading zeros, behind a 1 that then gives way to the point.
    char* const end = std::to_chars(point, std::end(buffer), *rounded % unit + unit).ptr;
    *point = '.';
    out.append(buffer, static_cast<std::size_t>(end - buffer));
    return true;
}

}  // namespace

std::string formatNumber(double value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, std::end(buffer), value).ptr};
}

std::string formatFixed(double value, int decimals) {
    std::string text;
    appendFixed(text, value, decimals);
    return text;
}

void appendFixed(std::string& out, double value, int decimals) {
    if (appendFixedAsInteger(out, value, decimals))
        return;
    char buffer[kMaxIntegerDigits + kMaxDecimals + 2];
    const int precision = std::clamp(decimals, 0, kMaxDecimals);
    out.append(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, precision).ptr);
}

std::optional<double> consumeNumber(std::string_view& text) noexcept {
    const std::string_view digits = withoutPlusSign(text);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

std::optional<double> parseNumber(std::string_view text) noexcept {
    const auto value = consumeNumber(text);
    return text.empty() ? value : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text) noexcept {
    const std::string_view digits = withoutPlusSign(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

}  // namespace platform
