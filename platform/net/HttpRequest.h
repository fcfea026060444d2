#pragma once

#include "platform/net/HttpHeaders.h"

#include <chrono>
#include <optional>
#include <string>

namespace platform {

/// One HTTP request and how long to wait for it.
struct HttpRequest {
    using Seconds = std::chrono::duration<double>;

    std::string url;  ///< Absolute, http or https.
    std::string method = "GET";
    HttpHeaders headers = {};
    std::optional<std::string> body = {};
    Seconds idleTimeout{60};                   ///< The longest time without a byte sent or received.
    std::optional<Seconds> totalTimeout = {};  ///< The longest time for everything, redirects included.

    bool operator==(const HttpRequest&) const = default;
};

}  // namespace platform
