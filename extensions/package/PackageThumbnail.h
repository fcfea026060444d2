#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace penloom::extensions {

inline constexpr std::size_t kMaxThumbnailBytes = 128 << 20;

/// The bytes of a package's "thumbnail.pdf", unexamined. None when the file is missing, unreadable, empty, larger
/// than `kMaxThumbnailBytes` or a symbolic link, which could show any file of the user's.
[[nodiscard]] std::optional<std::string> readPackageThumbnail(const std::filesystem::path& package);

/// The one-page PDF that stands in for a package without a thumbnail.
[[nodiscard]] std::string makePlaceholderPDF();

/// The PDF that pictures a package: its thumbnail, or else the placeholder.
[[nodiscard]] std::string providePreview(const std::filesystem::path& package);

}  // namespace penloom::extensions
