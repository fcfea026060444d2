#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

/// True when the response sends the client on to another address.
[[nodiscard]] bool isRedirect(const HttpResponseHead& response);

/// The request that follows a redirect. Throws `HttpTransportError` when the new address is not http or https.
[[nodiscard]] HttpRequest redirected(HttpRequest request, const HttpResponseHead& redirect);

}  // namespace platform
