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
