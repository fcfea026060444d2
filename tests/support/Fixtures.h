#pragma once

#include <filesystem>
#include <string>

namespace test {

/// Where a file of tests/fixtures is.
[[nodiscard]] std::filesystem::path fixturePath(const std::filesystem::path& name);

/// The bytes of any file. Throws when it cannot be read.
[[nodiscard]] std::string contentsOf(const std::filesystem::path& path);

}  // namespace test
