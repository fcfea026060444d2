#pragma once

#include "OrvaneCore/documentation/sections/DocumentationSection.h"

#include <string_view>
#include <vector>

namespace orvane::DocumentationSectioner {

/// Cuts a page at every line that starts with one to six "#" and a space, also inside a code block. A blank preamble
/// is dropped.
[[nodiscard]] std::vector<DocumentationSection> sections(std::string_view text, std::string_view pageID);

/// One line of text without the marks of links, images, emphasis, code, tables and quotes.
[[nodiscard]] std::string plainText(std::string_view markdown);

}  // namespace orvane::DocumentationSectioner
