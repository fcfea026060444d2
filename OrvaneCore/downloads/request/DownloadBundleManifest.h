#pragma once

#include "OrvaneCore/downloads/request/DownloadManifest.h"

#include <vector>

namespace orvane {

/// One member of a bundle.
struct DownloadBundleItem {
    DownloadManifest manifest;
    std::optional<std::int64_t> expectedSizeOverride = {};  ///< Kept for the caller; the service does not read it.

    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static DownloadBundleItem fromJson(const platform::JsonReader& json);
    bool operator==(const DownloadBundleItem&) const = default;
};

/// Several files that are downloaded as one unit and committed together.
struct DownloadBundleManifest {
    std::vector<DownloadBundleItem> items;
    std::optional<std::string> logicalIdentifier = {};  ///< The caller's own label.

    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static DownloadBundleManifest fromJson(const platform::JsonReader& json);
    bool operator==(const DownloadBundleManifest&) const = default;
};

}  // namespace orvane

template <>
struct std::hash<orvane::DownloadBundleItem> {
    std::size_t operator()(const orvane::DownloadBundleItem& item) const;
};

template <>
struct std::hash<orvane::DownloadBundleManifest> {
    std::size_t operator()(const orvane::DownloadBundleManifest& bundle) const;
};
