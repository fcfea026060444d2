/*
 * Recognises redirects and turns the request just answered into the next one. The new address is
 * resolved against the old one, and both are parsed to decide which headers may go along. The
 * status and the method then decide whether the body does.
 */
#include "platform/net/Redirect.h"

#include "platform/net/HttpTransportError.h"
#include "platform/net/URLComponents.h"

#include <set>

namespace platform {
namespace {

enum RedirectStatus { movedPermanently = 301, found = 302, seeOther = 303, temporary = 307, permanent = 308 };

/// Listed by what is harmless rather than by what is secret: a key can travel under any header name.
bool mayLeaveOrigin(std::string_view headerName) {
    static const std::set<std::string_view, HeaderNameLess> harmless{
        "Accept",       "Accept-Encoding", "Accept-Language", "Cache-Control",
        "Content-Type", "If-Range",        "Range",           "User-Agent"};
    return harmless.contains(headerName);
}

/// The same origin, or its upgrade from http to https on the standard ports.
bool isSameServer(const URLComponents& from, const URLComponents& to) {
    if (from.host != to.host || from.port != to.port)
        return false;
    // A step from http to https passes when neither address names a port; with port 8080 in both
    // it does not, nor does a step down from https to http.
    return from.scheme == to.scheme || (!from.port && to.scheme == "https");
}

bool continuesAsGet(const std::string& method, int status) {
    // After 303 a PUT or DELETE becomes a GET too; after 301 or 302 only a POST does, and 307 and
    // 308 keep method and body.
    if (status == seeOther)
        return method != "HEAD";
    return method == "POST" && (status == movedPermanently || status == found);
}

}  // namespace

bool isRedirect(const HttpResponseHead& response) {
    static const std::set<int> statuses{movedPermanently, found, seeOther, temporary, permanent};
    return statuses.contains(response.status) && response.headers.contains("Location");
}

HttpRequest redirected(HttpRequest request, const HttpResponseHead& redirect) {
    // Check with isRedirect first: without a Location field, at throws std::out_of_range.
    const auto target = URLComponents::resolve(redirect.headers.at("Location"), request.url);
    const auto from = URLComponents::parse(request.url);
    const auto to = target ? URLComponents::parse(*target) : std::nullopt;
    if (!from || !to || !to->isHttp())
        throw HttpTransportError(HttpTransportError::Kind::invalidResponse);

    request.url = *target;
    if (!isSameServer(*from, *to))
        std::erase_if(request.headers, [](const auto& field) { return !mayLeaveOrigin(field.first); });
    if (continuesAsGet(request.method, redirect.status)) {
        request.method = "GET";
        request.body.reset();
        // These two described the body that was just dropped.
        request.headers.erase("Content-Type");
        request.headers.erase("Content-Length");
    }
    return request;
}

}  // namespace platform
