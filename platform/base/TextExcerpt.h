#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// The longest start of UTF-8 `text` of at most `maxBytes` that cuts no character in two.
[[nodiscard]] std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) noexcept;

/// `text` itself when it has at most `maxBytes`, else its start and its end around "…", within about `maxBytes`:
/// the end of a file name shows its extension. For error texts, which a name from outside could otherwise flood.
[[nodiscard]] std::string excerpt(std::string_view text, std::size_t maxBytes = 64);

}  // namespace platform
