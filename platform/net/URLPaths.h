#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The text with each "%XX" replaced by its byte; none when a sequence is incomplete.
[[nodiscard]] std::optional<std::string> percentDecoded(std::string_view text);

/// The decoded last component of a URL's path; empty when there is none. It may hold any byte, "/" included.
[[nodiscard]] std::string lastPathComponent(const std::string& url);

/// The "file:" URL of a path. Throws `Error` for a path without an absolute form, such as the empty one.
[[nodiscard]] std::string fileURL(const std::filesystem::path& path);

/// The path that a "file:" URL names; none for any other text.
[[nodiscard]] std::optional<std::filesystem::path> pathOfFileURL(const std::string& url);

}  // namespace platform
