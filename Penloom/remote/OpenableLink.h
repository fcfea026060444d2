#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace penloom {

/// Whether `host` is a host name that every resolver takes, and takes as written: dot-separated labels of 1 to 63
/// letters, digits and inner hyphens, 253 characters in all at most, and a last label that is a number only in a
/// dotted quad such as "127.0.0.1".
[[nodiscard]] bool isPlainHostName(std::string_view host);

/// A web address that the program opens in the browser, taken apart once: the parts that decide whether a link is
/// shown are the parts that are opened, so that no reader of the text can see another host in it.
struct OpenableLink {
    std::string text;                          ///< As written.
    std::string scheme;                        ///< "http" or "https", lower case.
    std::string host;                          ///< Dot-separated labels of letters, digits and inner hyphens.
    std::optional<int> port = {};              ///< 0 to 65535.
    std::string path;                          ///< Percent-encoded; empty or starting with "/".
    std::optional<std::string> query = {};     ///< Percent-encoded, without the question mark.
    std::optional<std::string> fragment = {};  ///< Percent-encoded, without the "#".

    bool operator==(const OpenableLink&) const = default;
};

/// `text` taken apart when the program opens it, else none: http or https followed by "//", a plain host name (no
/// "%"-escape, no user name), an optional decimal port, and only characters that a URL holds unencoded (a "%" followed
/// by two hexadecimal digits, no "<", space, backslash or second "#").
[[nodiscard]] std::optional<OpenableLink> openableLink(std::string_view text);

}  // namespace penloom
