#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One `name=value` pair of a query, not percent-encoded.
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value = {};

    bool operator==(const URLQueryItem&) const = default;
};

/// An absolute URL taken apart.
struct URLComponents {
    std::string scheme = {};
    std::string userInfo = {};  ///< "user" or "user:password", percent-encoded; usually empty.
    std::string host = {};
    std::optional<int> port = {};
    std::string percentEncodedPath = {};
    std::string percentEncodedQuery = {};  ///< Without the question mark.
    std::string fragment = {};

    /// None when the text is not an absolute URL.
    [[nodiscard]] static std::optional<URLComponents> parse(const std::string& text);
    /// The absolute form of a possibly relative reference found at `base`; none when either is malformed.
    [[nodiscard]] static std::optional<std::string> resolve(const std::string& reference, const std::string& base);

    /// Sets the path, percent-encoding what needs it.
    void setPath(const std::string& path);
    /// Replaces the query; an empty list removes it.
    void setQueryItems(const std::vector<URLQueryItem>& items);

    /// True for the schemes http and https.
    [[nodiscard]] bool isHttp() const { return scheme == "http" || scheme == "https"; }
    /// The URL text; none when the components make no valid URL.
    [[nodiscard]] std::optional<std::string> url() const;

    bool operator==(const URLComponents&) const = default;
};

/// The URL without any user name and password, for logs.
[[nodiscard]] std::string withoutCredentials(const std::string& url);

}  // namespace platform
