/*
 * Describes the plot server's requests: two GET queries and a POST that submits a job. The
 * presence of a form decides the method, content type, body and timeout, so the factory functions
 * differ only in name, path and form. The address comes from the user's hostname: makeURLString()
 * completes the text, makeURL() checks it, and urlRequest() throws when the check fails.
 */
#include "Penloom/export/plotserver/api/InkrelayAPIRouter.h"

#include "OrvaneCore/networking/APIError.h"
#include "OrvaneCore/utilities/Strings.h"

namespace penloom {
using namespace orvane;
using platform::URLComponents;
namespace {

constexpr APIConfiguration::Seconds kQueryTimeout{10};
constexpr APIConfiguration::Seconds kJobTimeout{30};

}  // namespace

InkrelayAPIRouter::InkrelayAPIRouter(std::string name, std::string path, std::string hostname, std::string apiKey,
                                     std::optional<MultipartFormBody> form)
    : name_(std::move(name)), path_(std::move(path)), hostname_(std::move(hostname)), apiKey_(std::move(apiKey)),
      form_(std::move(form)) {}

InkrelayAPIRouter InkrelayAPIRouter::getVersion(std::string hostname, std::string apiKey) {
    return {"getVersion", "/api/v1/version", std::move(hostname), std::move(apiKey)};
}

InkrelayAPIRouter InkrelayAPIRouter::getSettings(std::string hostname, std::string apiKey) {
    return {"getSettings", "/api/v1/settings", std::move(hostname), std::move(apiKey)};
}

InkrelayAPIRouter InkrelayAPIRouter::submitJob(std::string hostname, std::string apiKey, MultipartFormBody form) {
    return {"submitJob", "/api/v1/jobs", std::move(hostname), std::move(apiKey), std::move(form)};
}

std::optional<std::string> InkrelayAPIRouter::makeURLString(std::string_view hostname, std::string_view path) {
    auto base = trimmedNonEmpty(hostname);
    if (!base)
        return std::nullopt;
    if (base->find("://") == std::string::npos)
        base->insert(0, "http://");
    // The route paths begin with a slash, so keeping this one would double it.
    if (base->ends_with('/'))
        base->pop_back();
    return base->append(path);
}

std::optional<URLComponents> InkrelayAPIRouter::makeURL(std::string_view hostname, std::string_view path) {
    // Checked without the path too: after a bare "http://", the path's first segment would pass for the host.
    const auto base = makeURLString(hostname, "");
    if (!base || base->find_first_of("?#") != std::string::npos || !URLComponents::parse(*base))
        return std::nullopt;
    const auto url = URLComponents::parse(*base + std::string(path));
    return url && url->isHttp() ? url : std::nullopt;
}

MultipartFormBody InkrelayAPIRouter::makeSubmitJobBody(const std::filesystem::path& fileURL,
                                                       const std::string& filename,
                                                       const DTO::InkrelayJobMetadata& metadata) {
    // The key strategy applies to the metadata part, where "paperSize" goes out as "paper_size".
    return MultipartFormBody::build(
        {MultipartFormBody::Json{"metadata", metadata, KeyEncodingStrategy::convertToSnakeCase},
         MultipartFormBody::File{"file", filename, "image/svg+xml", fileURL}});
}

HTTPMethod InkrelayAPIRouter::method() const {
    return form_ ? HTTPMethod::post : HTTPMethod::get;
}

platform::HttpHeaders InkrelayAPIRouter::headers() const {
    // A server that needs no key gets no key header, rather than an empty one.
    platform::HttpHeaders headers;
    if (!apiKey_.empty())
        headers.emplace("X-API-Key", apiKey_);
    setHeader(headers, HTTPHeaderField::accept, ContentType::json);
    // The boundary has to be the one that build() used in the body, or the server could not split
    // the parts.
    if (form_)
        setHeader(headers, HTTPHeaderField::contentType, "multipart/form-data; boundary=" + form_->boundary);
    return headers;
}

std::optional<std::string> InkrelayAPIRouter::httpBody() const {
    // Copies the whole body, SVG included, on each call.
    return form_ ? std::optional(form_->body) : std::nullopt;
}

APIConfiguration::Seconds InkrelayAPIRouter::timeoutInterval() const {
    // A job uploads a whole drawing, so it gets 30 seconds where a query gets 10.
    return form_ ? kJobTimeout : kQueryTimeout;
}

platform::HttpRequest InkrelayAPIRouter::urlRequest(const URLComponents&) const {
    const auto url = makeURL(hostname_, path_);
    if (!url)
        throw APIError(APIError::Kind::missingUrl);
    // The qualified call reaches the base class version; an unqualified one would call this
    // override again without end.
    return APIConfiguration::urlRequest(*url);
}

}  // namespace penloom
