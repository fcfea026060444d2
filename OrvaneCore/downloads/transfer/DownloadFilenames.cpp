#include "OrvaneCore/downloads/transfer/DownloadFilenames.h"

#include "OrvaneCore/utilities/Strings.h"
#include "platform/net/URLPaths.h"
#include "platform/text/Unicode.h"

namespace orvane {

namespace {

/// A null character would cut the name short on its way to the file system.
bool isSafeComponent(std::string_view name) {
    return name != "." && name != ".." && name.find('\0') == name.npos;
}

std::optional<std::string> plainFilename(std::string_view text) {
    const std::string_view name = text.substr(text.rfind('/') + 1);
    return isSafeComponent(name) ? nilIfEmpty(platform::validUtf8(name)) : std::nullopt;
}

std::optional<std::string_view> textAfter(std::string_view text, std::string_view marker) {
    const std::size_t position = text.find(marker);
    return position == text.npos ? std::nullopt : std::optional(text.substr(position + marker.size()));
}

std::string_view textBefore(std::string_view text, char end) {
    return text.substr(0, text.find(end));
}

}  // namespace

std::optional<std::string> requestedFilename(const DownloadManifest& manifest) {
    if (!manifest.filename)
        return std::nullopt;
    std::filesystem::path path;
    for (const std::string_view component : split(*manifest.filename, '/')) {
        if (!isSafeComponent(component))
            return std::nullopt;
        if (!component.empty())
            path /= component;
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
