#include "Penloom/remote/OpenableLink.h"

#include <algorithm>
#include <charconv>
#include <iterator>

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

/// A label that an IPv4 reader takes for a number: decimal digits (octal with a leading 0) or "0x" and hex digits.
bool isNumericLabel(std::string_view label) {
    if (label.size() >= 2 && label[0] == '0' && (label[1] == 'x' || label[1] == 'X'))
        return std::ranges::all_of(label.substr(2), isHexDigit);
    return !label.empty() && std::ranges::all_of(label, isAsciiDigit);
}

/// Four decimal labels of 0 to 255 without leading zeros: the one spelling of an IPv4 address that every reader
/// takes for the same address as written.
bool isDottedQuad(std::string_view host) {
    int labels = 0;
    for (std::size_t start = 0;; ++labels) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > 3 || !std::ranges::all_of(label, isAsciiDigit) ||
            (label.size() > 1 && label[0] == '0') || (label.size() == 3 && label > "255"))
            return false;
        if (end == host.size())
            return labels == 3;
        start = end + 1;
    }
}

}  // namespace

bool isPlainHostName(std::string_view host) {
    if (host.empty() || host.size() > 253)
        return false;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, end - start);
        if (!isHostLabel(label))
            return false;
        // A host that ends in a number is read as an IPv4 address by the opener, which takes "017" as octal,
        // "0x7f.1" and "2130706433" for 127.0.0.1: only a dotted quad reads there as it is checked here.
        if (end == host.size())
            return !isNumericLabel(label) || isDottedQuad(host);
        start = end + 1;
    }
}

std::optional<OpenableLink> openableLink(std::string_view text) {
    // Any character that a URL does not hold unencoded, a space or control character before the scheme among them,
    // refuses the text.
    if (!hasOnlyURLCharacters(text))
        return std::nullopt;
    OpenableLink link{.text = std::string(text)};
    // Without a colon the scheme is the whole text, which is neither http nor https.
    const std::size_t colon = text.find(':');
    std::ranges::transform(text.substr(0, colon), std::back_inserter(link.scheme),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    // "https:example.com" and "https:/example.com" name a host to some readers and none to others.
    std::string_view rest = text.substr(colon + 1);
    if ((link.scheme != "http" && link.scheme != "https") || !rest.starts_with("//"))
        return std::nullopt;
    rest.remove_prefix(2);

    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    rest.remove_prefix(authority.size());
    if (authority.find('@') != std::string_view::npos)
        return std::nullopt;
    const std::size_t portColon = authority.find(':');
    const std::string_view host = authority.substr(0, portColon);
    if (!isPlainHostName(host))
        return std::nullopt;
    link.host = std::string(host);
    if (portColon != std::string_view::npos) {
        const std::string_view digits = authority.substr(portColon + 1);
        int port = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (digits.empty() || digits.size() > 5 || !std::ranges::all_of(digits, isAsciiDigit) || error != std::errc() ||
            end != digits.data() + digits.size() || port > 65535)
            return std::nullopt;
        link.port = port;
    }

    const std::size_t fragment = rest.find('#');
    if (fragment != std::string_view::npos) {
        link.fragment = std::string(rest.substr(fragment + 1));
        rest = rest.substr(0, fragment);
    }
    const std::size_t query = rest.find('?');
    if (query != std::string_view::npos) {
        link.query = std::string(rest.substr(query + 1));
        rest = rest.substr(0, query);
    }
    link.path = std::string(rest);
    return link;
}

}  // namespace penloom
