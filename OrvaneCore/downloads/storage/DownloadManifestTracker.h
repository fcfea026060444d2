#pragma once

#include "OrvaneCore/downloads/request/DownloadManifest.h"

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

/// Remembers, in each destination folder, the downloads that ended under another name than expected. Any thread.
class DownloadManifestTracker {
public:
    static constexpr const char* kFilename = ".download-manifest.json";

    DownloadManifestTracker() = delete;

    /// Does nothing when the two names are the same. An unreadable file is replaced. Throws `platform::FileError`.
    static void recordCompletion(const std::string& sourceURL, const std::string& expectedFilename,
                                 const std::string& actualFilename, const std::filesystem::path& folder);

    /// The same for a request. A failure is ignored: the download is complete without its record.
    static void tryRecordCompletion(const DownloadManifest& manifest, const std::string& actualFilename);

    /// The name recorded for a URL, if any.
    [[nodiscard]] static std::optional<std::string> actualFilename(const std::string& sourceURL,
                                                                   const std::filesystem::path& folder);
};

}  // namespace orvane
