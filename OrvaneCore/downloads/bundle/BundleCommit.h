#pragma once

#include "OrvaneCore/downloads/request/DownloadManifest.h"

#include <span>

namespace orvane {

/// A finished item of a bundle that waits in the staging folder.
struct StagedFile {
    DownloadManifest manifest;   ///< As requested, with the real destination.
    std::filesystem::path name;  ///< Relative to the staging folder, and later to the destination folder.
};

/// Moves all files to their destinations and gives the first one's new place. On failure every destination is left as
/// it was, including the files that had been replaced. Throws `DownloadError`.
[[nodiscard]] std::filesystem::path commitStagedFiles(const std::filesystem::path& stagingFolder,
                                                      std::span<const StagedFile> files);

}  // namespace orvane
