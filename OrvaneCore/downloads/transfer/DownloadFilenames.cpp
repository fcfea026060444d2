#include "OrvaneCore/downloads/transfer/DownloadFilenames.h"

#include "OrvaneCore/downloads/storage/DefaultResumeStore.h"
#include "OrvaneCore/downloads/storage/DownloadManifestTracker.h"
#include "OrvaneCore/utilities/Strings.h"
#include "platform/base/TextExcerpt.h"
#include "platform/net/URLPaths.h"
#include "platform/system/Files.h"
#include "platform/text/Unicode.h"

namespace orvane {

namespace {

/// What file systems take as one name, in bytes (NAME_MAX).
constexpr std::size_t kMaxNameBytes = 255;
/// A longer ending is no extension worth keeping when a name is shortened.
constexpr std::size_t kMaxExtensionBytes = 32;

/// A null character would cut the name short on its way to the file system.
bool isSafeComponent(std::string_view name) {
    return name != "." && name != ".." && name.find('\0') == name.npos;
}

/// `name` shortened to what the file system takes, keeping its extension.
std::string fittingName(std::string name) {
    if (name.size() <= kMaxNameBytes)
        return name;
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != name.npos && dot > 0 && name.size() - dot <= kMaxExtensionBytes;
    const std::string extension = hasExtension ? name.substr(dot) : "";
    const std::string_view stem = std::string_view(name).substr(0, hasExtension ? dot : name.size());
    return std::string(platform::utf8Prefix(stem, kMaxNameBytes - extension.size())) + extension;
}

std::optional<std::string> plainFilename(std::string_view text) {
    const std::string_view name = text.substr(text.rfind('/') + 1);
    if (!isSafeComponent(name) || isReservedFilename(name))
        return std::nullopt;
    return nilIfEmpty(fittingName(platform::validUtf8(name)));
}

std::optional<std::string_view> textAfter(std::string_view text, std::string_view marker) {
    const std::size_t position = text.find(marker);
    return position == text.npos ? std::nullopt : std::optional(text.substr(position + marker.size()));
}

std::string_view textBefore(std::string_view text, char end) {
    return text.substr(0, text.find(end));
}

}  // namespace

bool isReservedFilename(std::string_view name) {
    return name == DownloadManifestTracker::kFilename || platform::isTemporarySiblingName(name) ||
           DefaultResumeStore::isOwnFilename(name);
}

std::optional<std::string> requestedFilename(const DownloadManifest& manifest) {
    if (!manifest.filename)
        return std::nullopt;
    std::filesystem::path path;
    for (const std::string_view component : split(*manifest.filename, '/')) {
        if (!isSafeComponent(component))
            return std::nullopt;
        if (!component.empty())
            path /= fittingName(std::string(component));
    }
    if (isReservedFilename(path.filename().string()))
        return std::nullopt;
    return nilIfEmpty(path.string());
}

std::optional<std::string> contentDispositionFilename(const platform::HttpHeaders& headers) {
    const std::string header = platform::headerValue(headers, "Content-Disposition").value_or("");
    if (const auto extended = textAfter(header, "filename*=UTF-8''")) {
        const auto name = platform::percentDecoded(textBefore(*extended, ';'));
        return name && platform::validUtf8(*name) == *name ? plainFilename(*name) : std::nullopt;
    }
    const std::string_view value = platform::trimmed(textAfter(header, "filename=").value_or(""));
    return plainFilename(value.starts_with('"') ? textBefore(value.substr(1), '"') : textBefore(value, ';'));
}

std::optional<std::string> urlFilename(const std::string& url) {
    return plainFilename(platform::lastPathComponent(url));
}

}  // namespace orvane
