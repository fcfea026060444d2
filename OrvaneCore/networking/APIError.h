#pragma once

#include "OrvaneCore/networking/HTTPStatusCode.h"
#include "platform/base/Error.h"

namespace orvane {

/// A failure of the request layer. Failures of the connection itself are `platform::HttpTransportError`s.
class APIError : public platform::Error {
public:
    enum class Kind {
        statusCodeError,
        fetchDataUndefined,
        jsonBodySerializationFailed,
        missingStub,
        missingStubData,
        missingStubJSONFile,
        missingUrl,
        noHTTPResponseBody,
        noHTTPURLResponse,
        unknownError,
    };

    /// An error without a status code.
    explicit APIError(Kind kind);
    /// A `statusCodeError`: the server answered with a status that is not a success.
    APIError(HTTPStatusCode statusCode, std::optional<std::string> body);

    [[nodiscard]] Kind kind() const noexcept { return kind_; }  ///< What went wrong.
    /// The status of a `statusCodeError`.
    [[nodiscard]] std::optional<HTTPStatusCode> statusCode() const noexcept { return statusCode_; }
    /// The response body of a `statusCodeError`.
    [[nodiscard]] const std::optional<std::string>& body() const noexcept { return body_; }

    bool operator==(const APIError& other) const;

private:
    Kind kind_;
    std::optional<HTTPStatusCode> statusCode_;
    std::optional<std::string> body_;
};

/// The error as an `APIError`; null when it is of another type.
[[nodiscard]] const APIError* apiError(const std::exception& error);

/// What the user can do about a `statusCodeError`; none for every other error.
[[nodiscard]] std::optional<UserRecoveryAction> userRecoveryAction(const std::exception& error);

}  // namespace orvane
