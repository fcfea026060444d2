/*
 * Takes URLs apart, resolves references and puts URLs together again, with libcurl's parser as the
 * judge of what is valid. Parsing keeps path and query percent-encoded, and the setters encode
 * plain text into the same fields, so building the text only joins them. The result is parsed once
 * more before it is returned.
 */
#include "platform/net/URLComponents.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace platform {
namespace {

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// Sets the whole URL, or resolves a reference against the URL already held.
bool assign(const ParsedUrl& url, const std::string& text, unsigned flags = 0) {
    // c_str would end at an embedded NUL, and libcurl would judge only the text before it. Schemes
    // that libcurl does not support are accepted here, so callers must check the scheme
    // themselves.
    return text.find('\0') == text.npos &&
           curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | flags) == CURLUE_OK;
}

std::string part(const ParsedUrl& url, CURLUPart which) {
    char* text = nullptr;
    // A missing part leaves text null and so gives an empty string; otherwise libcurl allocated
    // it, and owner frees it after the copy is made.
    curl_url_get(url.get(), which, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

std::string percentEncoded(std::string_view text, std::string_view alsoAllowed = {}) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string result;
    for (const char c : text) {
        // Works byte by byte: a two-byte UTF-8 letter becomes two escapes, and a percent sign
        // becomes %25, so text that is already encoded would be encoded twice.
        if (unreserved.find(c) != text.npos || alsoAllowed.find(c) != text.npos)
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

}  // namespace

std::optional<URLComponents> URLComponents::parse(const std::string& text) {
    const ParsedUrl url(curl_url(), curl_url_cleanup);
    if (!assign(url, text))
        return std::nullopt;

    URLComponents components{.scheme = part(url, CURLUPART_SCHEME),
                             .userInfo = part(url, CURLUPART_USER),
                             .host = part(url, CURLUPART_HOST),
                             .percentEncodedPath = part(url, CURLUPART_PATH),
                             .percentEncodedQuery = part(url, CURLUPART_QUERY),
                             .fragment = part(url, CURLUPART_FRAGMENT)};
    if (const std::string password = part(url, CURLUPART_PASSWORD); !password.empty())
        components.userInfo += ":" + password;
    // libcurl has checked the port, so stoi gets only digits in range.
    if (const std::string port = part(url, CURLUPART_PORT); !port.empty())
        components.port = std::stoi(port);
    return components;
}

std::optional<std::string> URLComponents::resolve(const std::string& reference, const std::string& base) {
    const ParsedUrl url(curl_url(), curl_url_cleanup);
    // Servers do send raw spaces in a Location header.
    if (!assign(url, base) || !assign(url, reference, CURLU_ALLOW_SPACE | CURLU_URLENCODE))
        return std::nullopt;
    return part(url, CURLUPART_URL);
}

void URLComponents::setPath(const std::string& path) {
    percentEncodedPath = percentEncoded(path, "/:@!$&'()*+,;=");
}

void URLComponents::setQueryItems(const std::vector<URLQueryItem>& items) {
    std::vector<std::string> pairs;
    // No value gives a bare name, an empty one a trailing equals sign: a without a value and b
    // with 1&2 give a&b=1%262.
    for (const URLQueryItem& item : items)
        pairs.push_back(percentEncoded(item.name) +
                        (item.value ? fmt::format("={}", percentEncoded(*item.value)) : ""));
    percentEncodedQuery = fmt::format("{}", fmt::join(pairs, "&"));
}

std::optional<std::string> URLComponents::url() const {
    // A path without its leading slash would run into the host name.
    if (!percentEncodedPath.empty() && !percentEncodedPath.starts_with('/'))
        return std::nullopt;

    std::string text = scheme + "://" + (userInfo.empty() ? "" : userInfo + "@") + host;
    if (port)
        text += fmt::format(":{}", *port);
    text += percentEncodedPath;
    if (!percentEncodedQuery.empty())
        text += "?" + percentEncodedQuery;
    if (!fragment.empty())
        text += "#" + fragment;

    // Parsing again catches a host that holds a delimiter: a host of a/b would be reread as a,
    // with the rest in the path, and gives none.
    const auto reread = parse(text);
    return reread && reread->host == host ? std::optional(text) : std::nullopt;
}

std::string withoutCredentials(const std::string& url) {
    auto components = URLComponents::parse(url);
    if (!components)
        return url;
    // Without user info, url writes no @ either.
    components->userInfo.clear();
    return components->url().value_or("");
}

}  // namespace platform
