#pragma once

#include <filesystem>

namespace penloom {

/// The package that a user means by `path`, as an absolute path without links: the path itself, or the folder around a
/// "document.json".
[[nodiscard]] std::filesystem::path resolvedPackagePath(const std::filesystem::path& path);

/// Whether `path` is a folder named like a package.
[[nodiscard]] bool isPackage(const std::filesystem::path& path);

/// `path` with the package suffix appended, unless it ends in it.
[[nodiscard]] std::filesystem::path withPackageExtension(std::filesystem::path path);

}  // namespace penloom
