#pragma once

#include "platform/base/EnumNames.h"
#include "platform/net/HttpResponse.h"

// The words of HTTP that routes use. `platform::caseName` gives a case's text on the wire.
namespace orvane {

enum class HTTPMethod { delete_, get, head, patch, post, put };
constexpr auto caseNames(HTTPMethod) {
    return platform::nameTable("DELETE", "GET", "HEAD", "PATCH", "POST", "PUT");
}

enum class HTTPScheme { http, https };
constexpr auto caseNames(HTTPScheme) {
    return platform::nameTable("http", "https");
}

enum class HTTPHeaderField { accept, acceptLanguage, authorization, contentLength, contentType, userAgent };
constexpr auto caseNames(HTTPHeaderField) {
    return platform::nameTable("Accept", "Accept-Language", "Authorization", "Content-Length", "Content-Type",
                               "User-Agent");
}

enum class ContentType { json, text, formUrlencoded, multipartFormData };
constexpr auto caseNames(ContentType) {
    return platform::nameTable("application/json", "text/plain", "application/x-www-form-urlencoded",
                               "multipart/form-data");
}

/// Sets a header field, or removes it for none.
void setHeader(platform::HttpHeaders& headers, HTTPHeaderField field, std::optional<std::string_view> value);
/// Sets a header field to a content type.
void setHeader(platform::HttpHeaders& headers, HTTPHeaderField field, ContentType type);

/// The response's value for a header field; none when it is absent.
[[nodiscard]] std::optional<std::string> headerValue(const platform::HttpResponseHead& response, HTTPHeaderField field);

}  // namespace orvane
