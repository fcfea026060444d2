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

/// `name` shortened to what the file system takes, keeping its extension; none when it is, or the shortening leaves,
/// an empty, "." or ".." part: a stem of mostly continuation bytes is cut back to its first bytes.
std::optional<std::string> fittingName(std::string_view name) {
    std::string fitted(name);
    if (name.size() > kMaxNameBytes) {
        const std::size_t dot = name.rfind('.');
        const bool hasExtension = dot != name.npos && dot > 0 && name.size() - dot <= kMaxExtensionBytes;
        const std::string_view extension = hasExtension ? name.substr(dot) : "";
        const std::string_view stem = name.substr(0, hasExtension ? dot : name.size());
        fitted = std::string(platform::utf8Prefix(stem, kMaxNameBytes - extension.size())) + std::string(extension);
    }
    if (fitted.empty() || !isSafeComponent(fitted))
        return std::nullopt;
    return fitted;
}

std::optional<std::string> plainFilename(std::string_view text) {
    const std::string_view name = text.substr(text.rfind('/') + 1);
    if (!isSafeComponent(name))
        return std::nullopt;
    std::optional<std::string> fitted = fittingName(platform::validUtf8(name));
    if (!fitted || isReservedFilename(*fitted))
        return std::nullopt;
    return fitted;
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
        if (component.empty())
            continue;
        // A folder of a reserved name would stand where the service keeps that file.
        const std::optional<std::string> fitted = fittingName(component);
        if (!fitted || isReservedFilename(*fitted))
            return std::nullopt;
        path /= *fitted;
    }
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
