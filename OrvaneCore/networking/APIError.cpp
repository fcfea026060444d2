/*
 * Gives request failures a readable message and a kind that callers can test. The free functions
 * at the end take any exception, so a handler can ask about a recovery action without knowing the
 * error's type.
 */
#include "OrvaneCore/networking/APIError.h"

#include <fmt/format.h>

namespace orvane {
namespace {

const char* describe(APIError::Kind kind) {
    using enum APIError::Kind;
    switch (kind) {
    case fetchDataUndefined:
        return "Define fetch data function by overriding LoadableStateViewModel's fetchData()";
    case jsonBodySerializationFailed:
        return "Failed to JSON serialize HTTP body of URL request.";
    case missingStub:
        return "No stub available for route.";
    case missingStubData:
        return "Expected JSON file to be specified. No stub data available";
    case missingStubJSONFile:
        return "The JSON file for the stubbed route is missing.";
    case missingUrl:
        return "The URL could not be constructed.";
    case noHTTPResponseBody:
        return "The HTTP response has no response body.";
    case noHTTPURLResponse:
        return "The response is not an HTTP URL response.";
    // These kinds share the general text below. An error built from a status code doesn't come
    // through here, as its constructor writes its own message.
    case statusCodeError:
    case unknownError:
        break;
    }
    return "An unknown error occurred.";
}

}  // namespace

APIError::APIError(Kind kind) : Error(describe(kind)), kind_(kind) {}

// The message tells only whether a body came; its content is available through `body()`.
APIError::APIError(HTTPStatusCode statusCode, std::optional<std::string> body)
    : Error(fmt::format("Received {} and an error with HTTP status code {}.)", body ? "data" : "no data",
                        statusCode.description())),
      kind_(Kind::statusCodeError), statusCode_(statusCode), body_(std::move(body)) {}

// The message is not compared. Two 404 errors with different bodies are unequal.
bool APIError::operator==(const APIError& other) const {
    return kind_ == other.kind_ && statusCode_ == other.statusCode_ && body_ == other.body_;
}

const APIError* apiError(const std::exception& error) {
    // Casting the pointer gives null for another type, where casting a reference would throw.
    return dynamic_cast<const APIError*>(&error);
}

std::optional<UserRecoveryAction> userRecoveryAction(const std::exception& error) {
    const APIError* failure = apiError(error);
    // Both checks are needed: the error may be of another type, or an `APIError` built from a kind
    // alone, which has no status code.
    return failure && failure->statusCode() ? failure->statusCode()->userRecoveryAction() : std::nullopt;
}

}  // namespace orvane
