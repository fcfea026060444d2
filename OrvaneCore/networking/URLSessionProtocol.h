#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/system/CancellationToken.h"

namespace orvane {

/// What a client sends its requests through.
class URLSessionProtocol {
public:
    virtual ~URLSessionProtocol() = default;

    /// Blocks until the whole response, of any status, has arrived. Throws `platform::HttpTransportError`.
    [[nodiscard]] virtual platform::HttpResponse data(const platform::HttpRequest& request,
                                                      const platform::CancellationToken& cancellation) const = 0;
};

}  // namespace orvane
