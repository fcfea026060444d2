#pragma once

#include "platform/net/HttpHeaders.h"

#include <string>

namespace platform {

/// What is known of a response before its body arrives.
struct HttpResponseHead {
    int status = 0;
    HttpHeaders headers = {};   ///< The values of a repeated field are joined by ", ".
    std::string finalUrl = {};  ///< The address that answered, after redirects.
};

/// A complete response.
struct HttpResponse : HttpResponseHead {
    std::string body = {};
};

}  // namespace platform
