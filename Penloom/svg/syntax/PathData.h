#pragma once

#include "platform/graphics/Path.h"

#include <optional>
#include <string_view>

namespace penloom::svg {

/// Reads a "d" attribute. An unknown command or an unreadable argument discards the whole path; anything but a letter
/// where a command is due ends it. Gives none for an empty path; throws `SVGParseError` past `kMaxPoints`.
[[nodiscard]] std::optional<platform::Path> parsePathData(std::string_view text);

}  // namespace penloom::svg
