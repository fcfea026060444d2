#pragma once

#include "OrvaneCore/networking/APIStub.h"
#include "OrvaneCore/networking/HTTPVocabulary.h"
#include "OrvaneCore/utilities/JsonKeys.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/URLComponents.h"

namespace orvane {

/// A route: everything that belongs to one endpoint. A subclass overrides what differs from the defaults.
class APIConfiguration {
public:
    using Seconds = platform::HttpRequest::Seconds;

    virtual ~APIConfiguration() = default;

    [[nodiscard]] virtual HTTPMethod method() const = 0;  ///< The request method.
    [[nodiscard]] virtual std::string path() const = 0;   ///< Used when there is no usable `urlString()`.
    [[nodiscard]] virtual std::string name() const = 0;   ///< Names the route in logs.

    /// The complete address of the endpoint.
    [[nodiscard]] virtual std::optional<std::string> urlString() const { return std::nullopt; }
    /// The query of the address.
    [[nodiscard]] virtual std::vector<platform::URLQueryItem> queryItems() const { return {}; }
    /// All header fields; no content type is added for the route.
    [[nodiscard]] virtual platform::HttpHeaders headers() const { return {}; }
    /// Sent as compact JSON when there is no `httpBody()`.
    [[nodiscard]] virtual std::optional<platform::JsonValue> jsonBody() const { return std::nullopt; }
    /// The body's bytes. Throwing fails the request before anything is sent.
    [[nodiscard]] virtual std::optional<std::string> httpBody() const { return std::nullopt; }
    /// How long the server may stay silent.
    [[nodiscard]] virtual Seconds timeoutInterval() const { return Seconds(60); }
    /// A canned answer for an `APIStubClient`.
    [[nodiscard]] virtual std::optional<APIStub> stub() const { return std::nullopt; }
    /// How the keys of the answer relate to the keys its reader asks for.
    [[nodiscard]] virtual KeyDecodingStrategy keyDecodingStrategy() const {
        return KeyDecodingStrategy::useDefaultKeys;
    }

    /// The request for this route at the given address. Throws `APIError`.
    [[nodiscard]] virtual platform::HttpRequest urlRequest(const platform::URLComponents& urlComponents) const;
    /// Method, address, a short body and the route's name, for logs. Never shows a header and never throws.
    [[nodiscard]] virtual std::string longDescription(const platform::URLComponents& urlComponents) const;
};

/// The value as compact JSON. Throws `APIError` (`jsonBodySerializationFailed`).
[[nodiscard]] std::string serializedData(const platform::JsonValue& value);

}  // namespace orvane
