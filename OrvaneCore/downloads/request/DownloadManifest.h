#pragma once

#include "OrvaneCore/downloads/request/DownloadChecksum.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace orvane {

/// One file to download.
struct DownloadManifest {
    std::string url;                                        ///< Absolute.
    std::optional<std::string> filename = {};               ///< May name a sub-folder. None: the server decides.
    std::filesystem::path destinationDirectory = {};        ///< Receives the finished file.
    std::optional<DownloadChecksum> expectedChecksum = {};  ///< Checked as the checksum policy says.
    std::optional<std::int64_t> expectedSize = {};          ///< Bytes; used when the server names no size.
    std::map<std::string, std::string> headers = {};        ///< Sent with every request.
    std::optional<std::string> logicalIdentifier = {};      ///< The caller's own label.

    /// `filename`, else the last path component of `url`. For comparing only: it may not be safe as a path.
    [[nodiscard]] std::string expectedFilename() const;

    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static DownloadManifest fromJson(const platform::JsonReader& json);
    bool operator==(const DownloadManifest&) const = default;
};

}  // namespace orvane

template <>
struct std::hash<orvane::DownloadManifest> {
    std::size_t operator()(const orvane::DownloadManifest& manifest) const;
};
