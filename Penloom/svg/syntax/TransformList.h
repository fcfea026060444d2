#pragma once

#include "platform/graphics/AffineTransform.h"

#include <string_view>

namespace penloom::svg {

/// Reads a "transform" attribute; its last entry acts on a point first. Unknown entries are skipped, and one without
/// an opening parenthesis ends the list.
[[nodiscard]] platform::AffineTransform parseTransform(std::string_view text);

}  // namespace penloom::svg
