#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace penloom {

/// Whether `text` starts with a URL scheme and its colon ("https:", "mailto:"): a link, whether or not it is opened.
[[nodiscard]] bool hasURLScheme(std::string_view text);

/// `text` when the program opens it in the browser, else none. Both the decision to show a link and the address that
/// is opened come from here, so that no link is shown that opening would refuse: http or https, a host of
/// dot-separated labels of letters, digits and inner hyphens, no user name, and only characters that a URL holds
/// unencoded (a "%" followed by two hexadecimal digits, no "<", space, backslash or second "#").
[[nodiscard]] std::optional<std::string> openableLink(const std::string& text);

}  // namespace penloom
