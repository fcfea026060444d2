/*
 * Turns a route's overridable parts into an HTTP request, and into a short description for logs.
 * The description builds the same request to obtain its address, so whatever fails the request
 * also shows there as "no url".
 */
#include "OrvaneCore/networking/APIConfiguration.h"

#include "OrvaneCore/networking/APIError.h"
#include "OrvaneCore/utilities/Data.h"

#include <fmt/format.h>

namespace orvane {

platform::HttpRequest APIConfiguration::urlRequest(const platform::URLComponents& urlComponents) const {
    const auto url = urlComponents.url();
    if (!url)
        throw APIError(APIError::Kind::missingUrl);

    platform::HttpRequest request{.url = *url,
                                  .method = std::string(platform::caseName(method())),
                                  .headers = headers(),
                                  .body = httpBody(),
                                  .idleTimeout = timeoutInterval()};
    // Raw bytes win: `jsonBody()` is not even asked when `httpBody()` gives a value, be it an
    // empty string.
    if (!request.body) {
        if (const auto json = jsonBody())
            request.body = serializedData(*json);
    }
    return request;
}

std::string APIConfiguration::longDescription(const platform::URLComponents& urlComponents) const {
    constexpr std::size_t kMaxShownBodyBytes = 1023;

    std::string urlText = "no url";
    std::string bodyText;
    try {
        // The body is taken before the address, so it still appears when building the request
        // throws. A body of 1024 bytes or more is left out, as is one that comes from
        // `jsonBody()`.
        if (const auto body = httpBody(); body && body->size() <= kMaxShownBodyBytes)
            bodyText = ":\n" + prettyPrintedJSONString(*body);
        urlText = platform::withoutCredentials(urlRequest(urlComponents).url);
    } catch (const platform::Error&) {
        // Sending the request reports the failure.
    }
    return fmt::format("{} {}{}(Route: {})", platform::caseName(method()), urlText, bodyText, name());
}

std::string serializedData(const platform::JsonValue& value) {
    try {
        return value.dump();
    } catch (const platform::JsonError&) {
        throw APIError(APIError::Kind::jsonBodySerializationFailed);
    }
}

}  // namespace orvane
