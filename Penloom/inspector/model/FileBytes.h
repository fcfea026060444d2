#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace penloom {

/// The whole of a regular file of at most `maxBytes`; none when it cannot be read, is not a regular file (a pipe or
/// a device is never opened for reading) or is larger, with the system's description of why in `failure`. An empty
/// file reads as empty.
[[nodiscard]] std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::size_t maxBytes,
                                                       std::string& failure);

}  // namespace penloom
