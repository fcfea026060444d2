/*
 * Wraps the integer of an HTTP status so that it can be named, compared, placed in a class of
 * codes and turned into advice. A value comes from a named constant or from a plain integer; both
 * end up as the same stored number, with no check of its range. The ranges are constants to be
 * tested against `value()`, while the text and the recovery advice are worked out from the number
 * on each call.
 */
#pragma once

#include "OrvaneCore/networking/UserRecoveryAction.h"

#include <optional>
#include <string>

namespace orvane {

/// The status of an HTTP response: any integer, the standard ones with a name.
class HTTPStatusCode {
public:
    /// The standard codes.
    enum Standard {
        // These values must agree with the digits in the names, because `description()` finds a
        // name by parsing its text. A new constant needs an entry in that table as well, or it
        // prints in the "httpOther" form.
        http100Continue = 100,
        http101SwitchingProtocols = 101,
        http102Processing = 102,
        http103EarlyHints = 103,
        http200OK = 200,
        http201Created = 201,
        http202Accepted = 202,
        http203NonAuthoritativeInformation = 203,
        http204NoContent = 204,
        http205ResetContent = 205,
        http206PartialContent = 206,
        http207MultiStatus = 207,
        http208AlreadyReported = 208,
        http226IMUsed = 226,
        http300MultipleChoices = 300,
        http301MovedPermanently = 301,
        http302Found = 302,
        http303SeeOther = 303,
        http304NotModified = 304,
        http305Unused = 305,
        http306Unused = 306,
        http307TemporaryRedirect = 307,
        http308PermanentRedirect = 308,
        http400BadRequest = 400,
        http401Unauthorized = 401,
        http402PaymentRequired = 402,
        http403Forbidden = 403,
        http404NotFound = 404,
        http405MethodNotAllowed = 405,
        http406NotAcceptable = 406,
        http407ProxyAuthenticationRequired = 407,
        http408RequestTimeout = 408,
        http409Conflict = 409,
        http410Gone = 410,
        http411LengthRequired = 411,
        http412PreconditionFailed = 412,
        http413ContentTooLarge = 413,
        http414URITooLong = 414,
        http415UnsupportedMediaType = 415,
        http416RangeNotSatisfiable = 416,
        http417ExpectationFailed = 417,
        http418IamATeapot = 418,
        http421MisdirectedRequest = 421,
        http422UnprocessableContent = 422,
        http423Locked = 423,
        http424FailedDependency = 424,
        http425TooEarly = 425,
        http426UpgradeRequired = 426,
        http428PreconditionRequired = 428,
        http429TooManyRequests = 429,
        http431RequestHeaderFieldsTooLarge = 431,
        http451UnavailableForLegalReasons = 451,
        http500InternalServerError = 500,
        http501NotImplemented = 501,
        http502BadGateway = 502,
        http503ServiceUnavailable = 503,
        http504GatewayTimeout = 504,
        http505HTTPVersionNotSupported = 505,
        http506VariantAlsoNegotiates = 506,
        http507InsufficientStorage = 507,
        http508LoopDetected = 508,
        http511NetworkAuthenticationRequired = 511,
    };

    /// A closed range of codes.
    struct Range {
        // Both ends belong to the range. If `first` exceeds `last`, it contains nothing.
        int first;
        int last;

        [[nodiscard]] constexpr bool contains(int code) const noexcept { return first <= code && code <= last; }
    };

    // The five ranges meet without overlapping: 299 is a success and 300 a redirection. They take
    // in unnamed codes too, but a value below 100 or above 599 lies in none of them.
    static constexpr Range kInformational{100, 199};
    static constexpr Range kSuccess{200, 299};
    static constexpr Range kRedirection{300, 399};
    static constexpr Range kClientError{400, 499};
    static constexpr Range kServerError{500, 599};

    // Implicit, so that a named constant can stand where a status is expected, as in `status ==
    // HTTPStatusCode::http404NotFound`.
    constexpr HTTPStatusCode(Standard code) noexcept : value_(code) {}
    // Explicit, so that a bare integer does not become a status unnoticed: `status == 404` does
    // not compile. Zero and negative numbers are stored as they are.
    constexpr explicit HTTPStatusCode(int statusCode) noexcept : value_(statusCode) {}

    /// The integer code.
    [[nodiscard]] constexpr int value() const noexcept { return value_; }
    /// "http404NotFound" for a standard code, "httpOther(599)" for any other.
    [[nodiscard]] std::string description() const;
    /// What the user can do about this status; none when there is nothing to suggest.
    [[nodiscard]] std::optional<UserRecoveryAction> userRecoveryAction() const;
    /// The text of `userRecoveryAction()`.
    [[nodiscard]] std::optional<std::string> userRecoverySuggestion() const;

    // Compares the stored integers, so `HTTPStatusCode(404)` equals a status made from
    // `http404NotFound`.
    bool operator==(const HTTPStatusCode&) const = default;

private:
    int value_;
};

}  // namespace orvane
