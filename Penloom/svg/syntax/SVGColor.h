#pragma once

#include "platform/graphics/Color.h"

#include <optional>
#include <string_view>

namespace penloom::svg {

/// Reads a hexadecimal colour, an "rgb(…)" colour or one of ten basic names; the result is always opaque.
[[nodiscard]] std::optional<platform::Color> parseColor(std::string_view text);

}  // namespace penloom::svg
