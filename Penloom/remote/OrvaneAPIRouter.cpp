/*
 * Routes one feedback post: the address comes from the remote settings, the body from the stored
 * payload. Building a request checks the address first, and only then hands over to the base
 * class. The token header depends on that same setting, so a changed address affects both.
 */
#include "Penloom/remote/OrvaneAPIRouter.h"

#include "OrvaneCore/networking/APIError.h"
#include "platform/base/Overloaded.h"

#include "Penloom/foundation/AppLoggingService.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/remote/RemoteSettings.h"

namespace penloom {

std::optional<std::string> OrvaneAPIRouter::urlString() const {
    return RemoteSettings::urlStringFeedbackAPI();
}

platform::HttpHeaders OrvaneAPIRouter::headers() const {
    using orvane::HTTPHeaderField;
    platform::HttpHeaders fields;
    setHeader(fields, HTTPHeaderField::accept, orvane::ContentType::json);
    setHeader(fields, HTTPHeaderField::contentType, orvane::ContentType::json);
    // A downloaded configuration may move the feedback address; only the maker's server (or a loopback one) is
    // trusted with the user's token.
    if (const auto token = AppSettings::apiUserToken(); token && RemoteSettings::mayReceiveCredentials(*urlString()))
        setHeader(fields, HTTPHeaderField::authorization, "Bearer " + *token);
    return fields;
}

std::optional<std::string> OrvaneAPIRouter::httpBody() const {
    try {
        // The two overloads cover both alternatives of the payload; a further alternative would
        // not compile until it gets an overload here.
        return std::visit(platform::Overloaded{[](const DTO::Feedback& record) { return record.encoded(); },
                                               [](const platform::JsonValue& value) { return value.dump(); }},
                          feedback_);
    } catch (const platform::JsonError& error) {
        AppLoggingService::shared().error(std::string("Can't encode feedback: ") + error.what(),
                                          orvane::LoggingCategory::networking());
        // A bare rethrow keeps the original exception and its type, so the caller can still tell
        // an encoding failure from a network one.
        throw;
    }
}

platform::HttpRequest OrvaneAPIRouter::urlRequest(const platform::URLComponents& urlComponents) const {
    // Checked before any request exists: an unusable address ends in missingUrl and nothing is
    // built. The logged address has its credentials removed.
    if (!RemoteSettings::isUsableFeedbackAddress(*urlString())) {
        AppLoggingService::shared().error("No usable feedback address: " + platform::withoutCredentials(*urlString()),
                                          orvane::LoggingCategory::networking());
        throw orvane::APIError(orvane::APIError::Kind::missingUrl);
    }
    return APIConfiguration::urlRequest(urlComponents);
}

}  // namespace penloom
