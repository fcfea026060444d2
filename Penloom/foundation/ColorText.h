#pragma once

#include "platform/graphics/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace penloom {

/// "#RRGGBBAA" in upper case, the form in which the model stores colours. Components are truncated: 0.5 is "7F".
[[nodiscard]] std::string hexString(const platform::Color& color);

/// Reads six (opaque) or eight hexadecimal digits in either case, with or without "#"; none for any other text.
[[nodiscard]] std::optional<platform::Color> colorFromHex(std::string_view text);

}  // namespace penloom
