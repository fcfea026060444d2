/*
 * Decodes percent-encoded paths and converts between file paths and file URLs, leaving the parsing
 * and encoding of URLs to URLComponents.
 */
#include "platform/net/URLPaths.h"

#include "platform/base/Error.h"
#include "platform/net/URLComponents.h"

#include <charconv>

namespace platform {

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Fewer than two hex digits stop the parse early: %4 at the end of the text and %4G both
        // consume one, so the result is none. Two digits are at most FF and fit the byte.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
        i += digits.size();
    }
    return bytes;
}

std::string lastPathComponent(const std::string& url) {
    std::string path = URLComponents::parse(url).value_or(URLComponents{}).percentEncodedPath;
    // For /a/b%2Fc/ the trailing slash goes first, then all before b%2Fc; decoding last keeps the
    // escaped slash inside the component. With slashes only, npos + 1 is 0 and nothing remains.
    path.erase(path.find_last_not_of('/') + 1);
    path.erase(0, path.rfind('/') + 1);
    return percentDecoded(path).value_or(path);
}

std::string fileURL(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        throw Error("The path \"" + path.string() + "\" has no file URL: " + error.message() + ".");
    URLComponents components;
    components.setPath(absolute.string());
    return "file://" + components.percentEncodedPath;
}

std::optional<std::filesystem::path> pathOfFileURL(const std::string& url) {
    const auto components = URLComponents::parse(url);
    if (!components || components->scheme != "file")
        return std::nullopt;
    const auto path = percentDecoded(components->percentEncodedPath);
    // A decoded %00 would cut the path short in system calls.
    if (!path || path->find('\0') != path->npos)
        return std::nullopt;
    return *path;
}

}  // namespace platform
