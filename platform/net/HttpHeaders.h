#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Orders header names without regard to case.
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const noexcept;
};

/// Header fields by name; "etag" and "ETag" are the same key.
using HttpHeaders = std::map<std::string, std::string, HeaderNameLess>;

/// The value of one header field; none when it is absent.
[[nodiscard]] std::optional<std::string> headerValue(const HttpHeaders& headers, std::string_view name);

}  // namespace platform
