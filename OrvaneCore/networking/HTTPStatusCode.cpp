/*
 * Turns a status code into a printable name and into advice for the user. The name comes from a
 * table whose entries spell their own numbers, so a lookup parses the entries and needs no second
 * column of integers. The advice takes two steps: a switch picks a kind of recovery, with its own
 * text where the kind needs one, and the suggestion is that action's sentence. No state is kept,
 * and a code without a name or a case still gets an answer: a generic name, or none for the
 * advice.
 */
#include "OrvaneCore/networking/HTTPStatusCode.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace orvane {
namespace {

/// Each name carries its code, so the names alone make the table.
constexpr std::string_view kStandardNames[] = {
    "http100Continue",
    "http101SwitchingProtocols",
    "http102Processing",
    "http103EarlyHints",
    "http200OK",
    "http201Created",
    "http202Accepted",
    "http203NonAuthoritativeInformation",
    "http204NoContent",
    "http205ResetContent",
    "http206PartialContent",
    "http207MultiStatus",
    "http208AlreadyReported",
    "http226IMUsed",
    "http300MultipleChoices",
    "http301MovedPermanently",
    "http302Found",
    "http303SeeOther",
    "http304NotModified",
    "http305Unused",
    "http306Unused",
    "http307TemporaryRedirect",
    "http308PermanentRedirect",
    "http400BadRequest",
    "http401Unauthorized",
    "http402PaymentRequired",
    "http403Forbidden",
    "http404NotFound",
    "http405MethodNotAllowed",
    "http406NotAcceptable",
    "http407ProxyAuthenticationRequired",
    "http408RequestTimeout",
    "http409Conflict",
    "http410Gone",
    "http411LengthRequired",
    "http412PreconditionFailed",
    "http413ContentTooLarge",
    "http414URITooLong",
    "http415UnsupportedMediaType",
    "http416RangeNotSatisfiable",
    "http417ExpectationFailed",
    "http418IamATeapot",
    "http421MisdirectedRequest",
    "http422UnprocessableContent",
    "http423Locked",
    "http424FailedDependency",
    "http425TooEarly",
    "http426UpgradeRequired",
    "http428PreconditionRequired",
    "http429TooManyRequests",
    "http431RequestHeaderFieldsTooLarge",
    "http451UnavailableForLegalReasons",
    "http500InternalServerError",
    "http501NotImplemented",
    "http502BadGateway",
    "http503ServiceUnavailable",
    "http504GatewayTimeout",
    "http505HTTPVersionNotSupported",
    "http506VariantAlsoNegotiates",
    "http507InsufficientStorage",
    "http508LoopDetected",
    "http511NetworkAuthenticationRequired",
};

// Reads the number out of a table entry: the prefix goes first, then `from_chars` takes digits and
// stops at the first letter, so "http404NotFound" gives 404. Every entry must therefore start with
// four letters followed by its digits; an entry without digits would leave the code at 0.
int codeInName(std::string_view name) {
    name.remove_prefix(std::string_view("http").size());
    int code = 0;
    std::from_chars(name.data(), name.data() + name.size(), code);
    return code;
}

}  // namespace

std::string HTTPStatusCode::description() const {
    // A linear search that parses entries until one equals the value. Code 404 finds its entry and
    // returns that text, while 599 matches nothing and becomes "httpOther(599)". A code added to
    // the enum but not to the table would print in that second form too, since nothing ties the
    // two together at compile time.
    const auto* name = std::ranges::find(kStandardNames, value_, codeInName);
    return name != std::end(kStandardNames) ? std::string(*name) : "httpOther(" + std::to_string(value_) + ")";
}

std::optional<UserRecoveryAction> HTTPStatusCode::userRecoveryAction() const {
    using enum UserRecoveryAction::Kind;
    // The labels are unscoped enumerators, which convert to the plain integer, so a code built
    // from an `int` takes the same path as a named one.
    switch (value_) {
    case http401Unauthorized:
        return UserRecoveryAction{signIn};
    case http511NetworkAuthenticationRequired:
        return UserRecoveryAction{networkLogin};
    case http407ProxyAuthenticationRequired:
        return UserRecoveryAction{switchNetwork};
    case http426UpgradeRequired:
    case http505HTTPVersionNotSupported:
        return UserRecoveryAction{updateApp};
    case http408RequestTimeout:
    case http409Conflict:
    case http421MisdirectedRequest:
    case http425TooEarly:
    case http429TooManyRequests:
    case http500InternalServerError:
    case http502BadGateway:
    case http503ServiceUnavailable:
    case http504GatewayTimeout:
        return UserRecoveryAction{retry};
    case http403Forbidden:
    case http405MethodNotAllowed:
    case http406NotAcceptable:
    case http411LengthRequired:
    case http412PreconditionFailed:
    case http416RangeNotSatisfiable:
    case http417ExpectationFailed:
    case http423Locked:
    case http424FailedDependency:
    case http428PreconditionRequired:
    case http431RequestHeaderFieldsTooLarge:
    case http451UnavailableForLegalReasons:
    case http506VariantAlsoNegotiates:
    case http507InsufficientStorage:
    case http508LoopDetected:
        return UserRecoveryAction{unrecoverable};
    // From here on the kind alone says too little, so each action carries its own text, which
    // `localizedDescription()` returns as it stands.
    case http402PaymentRequired:
        return UserRecoveryAction{fixInput, "Update your subscription or payment method and try again."};
    case http404NotFound:
        return UserRecoveryAction{fixInput, "The item may no longer exist. Refresh and try again."};
    case http410Gone:
        return UserRecoveryAction{fixInput, "This item was removed. Choose a different item."};
    case http413ContentTooLarge:
        return UserRecoveryAction{fixInput, "The file is too large. Choose a smaller file and try again."};
    case http414URITooLong:
        return UserRecoveryAction{fixInput,
                                  "The request is too long. Simplify the search or pasted link and try again."};
    case http415UnsupportedMediaType:
        return UserRecoveryAction{fixInput, "Unsupported file type. Choose a supported format and try again."};
    case http422UnprocessableContent:
        return UserRecoveryAction{fixInput, "Some fields look invalid. Review your entries and try again."};
    // Informational, success and redirection codes end here, as do errors without a case, such as
    // 400, 418 and 501. None differs from `unrecoverable`, which does produce a sentence.
    default:
        return std::nullopt;
    }
}

std::optional<std::string> HTTPStatusCode::userRecoverySuggestion() const {
    // None passes through; a status of 503 becomes `retry` and then the sentence for `retry`.
    if (const auto action = userRecoveryAction())
        return action->localizedDescription();
    return std::nullopt;
}

}  // namespace orvane
