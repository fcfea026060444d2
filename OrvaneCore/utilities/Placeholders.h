#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace orvane {

/// A text, integer or real number that fills one placeholder. Texts are viewed, not copied.
struct FormatArgument {
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}

    std::variant<std::string_view, std::int64_t, double> value;
};

/// Fills `%@`, `%d`, `%ld`, `%lld`, `%f`, `%.Nf`, their positional forms (`%2$@`) and `%%`, always with "." as the
/// decimal point. Safe for any format: a placeholder that is malformed or has no argument stays as written, and an
/// argument of another type than its placeholder is written in its own way.
[[nodiscard]] std::string fillPlaceholders(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace orvane
