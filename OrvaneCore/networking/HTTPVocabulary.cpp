/*
 * Writes and reads headers by enum case, with the case's wire text as the key.
 */
#include "OrvaneCore/networking/HTTPVocabulary.h"

namespace orvane {

void setHeader(platform::HttpHeaders& headers, HTTPHeaderField field, std::optional<std::string_view> value) {
    const std::string name(platform::caseName(field));
    // None and an empty string differ: an empty value leaves the field present, while none erases
    // it.
    if (value)
        headers[name] = *value;
    else
        headers.erase(name);
}

void setHeader(platform::HttpHeaders& headers, HTTPHeaderField field, ContentType type) {
    setHeader(headers, field, platform::caseName(type));
}

std::optional<std::string> headerValue(const platform::HttpResponseHead& response, HTTPHeaderField field) {
    return platform::headerValue(response.headers, platform::caseName(field));
}

}  // namespace orvane
