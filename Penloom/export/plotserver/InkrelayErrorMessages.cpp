/*
 * Chooses the localized text for a failed plot server request from the exception's type and
 * contents. Both message functions end in message(), which tries the most specific cause first: an
 * HTTP status, an unusable address, a transport failure, then the caller's generic key. Sending
 * checks two cases ahead of that, a refused job and a lost answer, because they need advice of
 * their own.
 */
#include "Penloom/export/plotserver/InkrelayErrorMessages.h"

#include "OrvaneCore/networking/APIError.h"
#include "Penloom/foundation/Localization.h"
#include "platform/net/HttpTransportError.h"

namespace penloom {
using namespace orvane;
namespace {

std::string statusMessage(HTTPStatusCode status) {
    switch (status.value()) {
    case HTTPStatusCode::http401Unauthorized:
    case HTTPStatusCode::http403Forbidden:
        return localizedString("Settings.Inkrelay.errorUnauthorized");
    case HTTPStatusCode::http503ServiceUnavailable:
        return localizedString("Settings.Inkrelay.errorServiceUnavailable");
    default:
        // The code goes in as text, so a 404 shows the user "404".
        return localizedFormat("Settings.Inkrelay.errorStatusFormat%@", std::to_string(status.value()));
    }
}

std::string message(const std::exception& error, const std::string& hostname, std::string_view genericKey) {
    const APIError* failure = apiError(error);
    // A status means that the server answered, so it must not be reported as unreachable.
    if (failure && failure->statusCode())
        return statusMessage(*failure->statusCode());
    // InkrelayAPIRouter::urlRequest() throws this kind when the hostname yields no address, before
    // anything is sent.
    if (failure && failure->kind() == APIError::Kind::missingUrl)
        return localizedFormat("Settings.Inkrelay.errorBadHostFormat%@", hostname);
    // For a job, only requests that were not fully sent get here; sendErrorMessage() has already
    // taken the others.
    if (dynamic_cast<const platform::HttpTransportError*>(&error))
        return localizedFormat("Settings.Inkrelay.errorUnreachableFormat%@", hostname);
    return localizedString(genericKey);
}

}  // namespace

std::string connectionErrorMessage(const std::exception& error, const std::string& hostname) {
    return message(error, hostname, "Settings.Inkrelay.errorGeneric");
}

std::string sendErrorMessage(const std::exception& error, const std::string& hostname) {
    const APIError* failure = apiError(error);
    // A failure without a status compares unequal here and falls through to the later cases.
    if (failure && failure->statusCode() == HTTPStatusCode(HTTPStatusCode::http400BadRequest))
        return localizedString("Inspector.Document.inkrelaySendErrorBadRequest");
    // The server may have the job: sending it again could plot it twice.
    if (jobMayHaveArrived(error))
        return localizedFormat("Inspector.Document.inkrelaySendErrorNoAnswerFormat%@", hostname);
    return message(error, hostname, "Inspector.Document.inkrelaySendErrorGeneric");
}

bool jobMayHaveArrived(const std::exception& error) {
    const auto* lost = dynamic_cast<const platform::HttpTransportError*>(&error);
    // Any other exception type makes the cast null and the result false, including an error that
    // carries a status.
    return lost && lost->wasRequestSent();
}

}  // namespace penloom
