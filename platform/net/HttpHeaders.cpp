#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace platform {

bool HeaderNameLess::operator()(std::string_view left, std::string_view right) const noexcept {
    // Not std::tolower: header names are ASCII whatever the user's locale says.
    const auto lowered = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::lexicographical_compare(left, right, {}, lowered, lowered);
}

std::optional<std::string> headerValue(const HttpHeaders& headers, std::string_view name) {
    const auto field = headers.find(name);
    return field == headers.end() ? std::nullopt : std::optional(field->second);
}

}  // namespace platform
