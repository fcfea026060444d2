#pragma once

#include "OrvaneCore/networking/APIConfiguration.h"
#include "OrvaneCore/utilities/Data.h"
#include "platform/system/CancellationToken.h"

#include <functional>

namespace orvane {

/// Sends routes. Every call blocks until the answer is there, so make it from a background task.
/// Failures are `APIError`, `platform::HttpTransportError` or the error of the answer's reader.
class APIClient {
public:
    /// Takes the body of a successful answer; throws when it cannot make sense of it.
    using BodyDecoder = std::function<void(const std::string& body)>;

    virtual ~APIClient() = default;

    /// Succeeds when the server answers with a status from 200 to 299.
    void request(const APIConfiguration& route,
                 const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const {
        performRoute(route, nullptr, cancellation);
    }

    /// The answer as a `Result`, read by `orvane::decoded` with the route's key strategy.
    template <typename Result>
    [[nodiscard]] Result
    request(const APIConfiguration& route,
            const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const {
        std::optional<Result> result;
        const auto decode = [&](const std::string& body) {
            result.emplace(decoded<Result>(body, route.keyDecodingStrategy()));
        };
        performRoute(route, decode, cancellation);
        return std::move(result).value();
    }

    /// What both forms of `request` do. A `decode` that is not null must get the body, or the call must throw.
    virtual void performRoute(const APIConfiguration& route, const BodyDecoder& decode,
                              const platform::CancellationToken& cancellation) const = 0;
};

}  // namespace orvane
