#pragma once

#include "platform/graphics/Path.h"
#include "platform/xml/XMLElement.h"

namespace penloom::svg {

/// The outline of a path or basic shape in its own user space; none for other elements and for invalid shapes.
[[nodiscard]] std::optional<platform::Path> shapePath(const platform::XMLElement& element);

/// Reads a "points" attribute; an odd last number is dropped.
[[nodiscard]] std::vector<platform::Point> parsePoints(std::string_view text);

}  // namespace penloom::svg
