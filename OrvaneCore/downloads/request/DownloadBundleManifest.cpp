/*
 * Writes bundles and their items to JSON, reads them back under the same keys, and hashes the same
 * fields that their comparison uses.
 */
#include "OrvaneCore/downloads/request/DownloadBundleManifest.h"

#include "platform/base/Hash.h"

namespace orvane {

using platform::JsonValue;

JsonValue DownloadBundleItem::toJson() const {
    return JsonValue::object({{"manifest", manifest}}).setIfPresent("expectedSizeOverride", expectedSizeOverride);
}

DownloadBundleItem DownloadBundleItem::fromJson(const platform::JsonReader& json) {
    // The values fill the members in the order of their declaration, so the two orders must stay
    // the same.
    return {json.required<DownloadManifest>("manifest"), json.optional<std::int64_t>("expectedSizeOverride")};
}

JsonValue DownloadBundleManifest::toJson() const {
    return JsonValue::object({{"items", items}}).setIfPresent("logicalIdentifier", logicalIdentifier);
}

DownloadBundleManifest DownloadBundleManifest::fromJson(const platform::JsonReader& json) {
    return {json.required<std::vector<DownloadBundleItem>>("items"), json.optional<std::string>("logicalIdentifier")};
}

}  // namespace orvane

std::size_t std::hash<orvane::DownloadBundleItem>::operator()(const orvane::DownloadBundleItem& item) const {
    return platform::combinedHash(item.manifest, item.expectedSizeOverride);
}

std::size_t std::hash<orvane::DownloadBundleManifest>::operator()(const orvane::DownloadBundleManifest& bundle) const {
    // Starts from the number of items and folds them in by position: for A and B it takes 2, then
    // A, then B, then the label. Order matters here as it does in the comparison.
    std::size_t result = bundle.items.size();
    for (const orvane::DownloadBundleItem& item : bundle.items)
        result = platform::combinedHash(result, item);
    return platform::combinedHash(result, bundle.logicalIdentifier);
}
