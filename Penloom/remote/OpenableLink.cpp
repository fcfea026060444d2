#include "Penloom/remote/OpenableLink.h"

#include "platform/net/URLComponents.h"

#include <algorithm>

namespace penloom {
namespace {

bool isAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// Unreserved characters and the delimiters other than the brackets, which belong to IPv6 hosts alone.
bool isURLCharacter(char c) {
    return isAsciiAlpha(c) || isAsciiDigit(c) ||
           std::string_view("-._~:/?#@!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool hasOnlyURLCharacters(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
                return false;
            i += 2;
        } else if (!isURLCharacter(text[i])) {
            return false;
        }
    }
    const std::size_t fragment = text.find('#');
    return fragment == std::string_view::npos || text.find('#', fragment + 1) == std::string_view::npos;
}

bool isHostLabel(std::string_view label) {
    return !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-' &&
           std::ranges::all_of(label, [](char c) { return isAsciiAlpha(c) || isAsciiDigit(c) || c == '-'; });
}

bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > 253)
        return false;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        if (!isHostLabel(host.substr(start, end - start)))
            return false;
        if (end == host.size())
            return true;
        start = end + 1;
    }
}

}  // namespace

bool hasURLScheme(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isAsciiAlpha(text.front()))
        return false;
    return std::ranges::all_of(text.substr(0, colon), [](char c) {
        return isAsciiAlpha(c) || isAsciiDigit(c) || c == '+' || c == '-' || c == '.';
    });
}

std::optional<std::string> openableLink(const std::string& text) {
    if (!hasOnlyURLCharacters(text))
        return std::nullopt;
    const auto components = platform::URLComponents::parse(text);
    if (!components || !components->isHttp() || !components->userInfo.empty() || !isHostName(components->host))
        return std::nullopt;
    // The parser takes "https:example.com" and "https:/example.com" as well; a link is written in full.
    const std::string_view rest = std::string_view(text).substr(components->scheme.size() + 1);
    if (!rest.starts_with("//"))
        return std::nullopt;
    return text;
}

}  // namespace penloom
