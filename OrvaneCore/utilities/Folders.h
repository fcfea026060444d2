#pragma once

#include <filesystem>

namespace orvane {

/// The absolute path with a leading "~" expanded, "." and ".." folded and symbolic links resolved.
[[nodiscard]] std::filesystem::path resolvedFileURL(const std::filesystem::path& path);

/// The resolved path of the folder `name` in `base`. With `createIfMissing` it is created, parents included, unless
/// something exists there. Throws `platform::FileError`.
[[nodiscard]] std::filesystem::path directoryURL(const std::filesystem::path& name, const std::filesystem::path& base,
                                                 bool createIfMissing);

/// The user's desktop folder.
[[nodiscard]] std::filesystem::path desktopURL();

/// Empties a folder. Stops at the first failure with a `platform::FileError`.
void removeDirectoryContents(const std::filesystem::path& folder);

}  // namespace orvane
