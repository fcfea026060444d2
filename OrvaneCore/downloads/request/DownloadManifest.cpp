/*
 * Converts a download request to JSON and back, and hashes it for unordered containers. The two
 * directions spell out the same keys separately, so a key changed in one must change in the other.
 */
#include "OrvaneCore/downloads/request/DownloadManifest.h"

#include "OrvaneCore/downloads/request/URLDecoding.h"
#include "platform/base/Hash.h"
#include "platform/net/URLPaths.h"

namespace orvane {

using platform::JsonValue;

std::string DownloadManifest::expectedFilename() const {
    // A given filename comes back whole, so "maps/a.zip" keeps its sub-folder. Without one, a URL
    // ending in "/files/a.zip" gives "a.zip".
    return filename ? *filename : platform::lastPathComponent(url);
}

JsonValue DownloadManifest::toJson() const {
    // Headers form a nested object that is written even when empty, because `fromJson` reads
    // "headers" with `at` and not as an optional field.
    JsonValue fields = JsonValue::object();
    for (const auto& [name, value] : headers)
        fields.set(name, value);
    return JsonValue::object(
               {{"url", url}, {"destinationDirectory", platform::fileURL(destinationDirectory)}, {"headers", fields}})
        .setIfPresent("filename", filename)
        .setIfPresent("expectedChecksum", expectedChecksum)
        .setIfPresent("expectedSize", expectedSize)
        .setIfPresent("logicalIdentifier", logicalIdentifier);
}

DownloadManifest DownloadManifest::fromJson(const platform::JsonReader& json) {
    DownloadManifest manifest;
    manifest.url = decodeURL(json.at("url"));
    manifest.filename = json.optional<std::string>("filename");
    manifest.destinationDirectory = decodeFileURL(json.at("destinationDirectory"));
    manifest.expectedChecksum = json.optional<DownloadChecksum>("expectedChecksum");
    manifest.expectedSize = json.optional<std::int64_t>("expectedSize");
    for (const auto& [name, value] : json.at("headers").members())
        manifest.headers[name] = value.as<std::string>();
    manifest.logicalIdentifier = json.optional<std::string>("logicalIdentifier");
    return manifest;
}

}  // namespace orvane

std::size_t std::hash<orvane::DownloadManifest>::operator()(const orvane::DownloadManifest& manifest) const {
    // Covers the same fields as the defaulted `operator==`. `hash_value` agrees with path
    // equality, so equal manifests hash alike.
    std::size_t result =
        platform::combinedHash(manifest.url, manifest.filename, hash_value(manifest.destinationDirectory),
                               manifest.expectedChecksum, manifest.expectedSize);
    // A `std::map` iterates in key order, so equal headers enter the hash in the same sequence
    // whatever order they were added in.
    for (const auto& [name, value] : manifest.headers)
        result = platform::combinedHash(result, name, value);
    return platform::combinedHash(result, manifest.logicalIdentifier);
}
