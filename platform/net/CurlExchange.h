#pragma once

#include "platform/net/HttpTransport.h"

#include <curl/curl.h>

#include <exception>
#include <memory>

namespace platform {

/// One request and its response on libcurl, without following redirects. Internal to `HttpTransport`.
class CurlExchange {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// The arguments must outlive the exchange.
    CurlExchange(const HttpRequest& request, const HttpStreamHandlers& handlers, const CancellationToken& cancellation);
    ~CurlExchange();

    /// Gives the response to the handlers, unless it is a redirect: then its head is returned instead.
    /// The request's total time-out counts from `start`.
    [[nodiscard]] std::optional<HttpResponseHead> run(TimePoint start);

private:
    template <void (CurlExchange::*receive)(std::string_view)>
    static std::size_t forward(char* bytes, std::size_t size, std::size_t count, void* exchange) noexcept;

    void configureConnection();
    void configureMethod();
    void configureHeaders();
    void receiveHeaderLine(std::string_view line);
    void receiveChunk(std::string_view chunk);
    void finishHead();
    void checkTimeouts(TimePoint start);
    [[nodiscard]] bool isRequestSent() const;
    [[nodiscard]] HttpTransportError lostExchange(HttpTransportError::Kind kind) const;
    CURLcode transfer(TimePoint start);

    const HttpRequest& request_;
    const HttpStreamHandlers& handlers_;
    const CancellationToken& cancellation_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};

    HttpResponseHead head_;
    bool isHeadComplete_ = false;
    bool isRedirected_ = false;
    std::size_t headerBytes_ = 0;
    curl_off_t uploadedBytes_ = 0;
    TimePoint lastActivity_ = std::chrono::steady_clock::now();
    std::exception_ptr failure_;  ///< Thrown inside a callback; exceptions must not cross libcurl's frames.
};

}  // namespace platform
