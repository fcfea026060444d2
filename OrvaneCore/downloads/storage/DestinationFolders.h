#pragma once

#include <filesystem>

namespace orvane {

/// Creates the folders of `filename`, a name relative to the download folder `folder`, following no link below
/// `folder`: one that the user has made inside the download folder could lead anywhere. `folder` itself may be a link.
/// Throws `platform::FileError`.
void createFoldersBelow(const std::filesystem::path& folder, const std::filesystem::path& filename);

}  // namespace orvane
