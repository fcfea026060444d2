#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace penloom {

/// The whole of a file; none when it cannot be read, with the system's description of why in `failure`.
[[nodiscard]] std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::string& failure);

}  // namespace penloom
