/*
 * Carries out one HTTP exchange with libcurl on the calling thread. The constructor checks the
 * request and sets up the handles; run then drives the transfer in short steps, between which it
 * looks for cancellation and time-outs. libcurl hands header lines and body chunks to forward,
 * which passes them to member functions that gather the head and call the handlers. An exception
 * thrown there is kept in failure_ and thrown again by run, as it must not pass through C code. A
 * redirect ends the transfer early, and run returns its head instead of giving it to the handlers.
 */
#include "platform/net/CurlExchange.h"

#include "platform/net/Redirect.h"
#include "platform/net/URLComponents.h"
#include "platform/system/Bundle.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using Kind = HttpTransportError::Kind;

constexpr int kPollIntervalMilliseconds = 20;  ///< How soon a cancellation or time-out is noticed.
// Counted over the whole exchange, with interim heads and trailers included.
constexpr std::size_t kMaxHeaderBytes = 256 * 1024;
constexpr long kFirstFinalStatus = 200;

void initializeCurlOnce() {
    // A static local is initialized once even when several threads arrive together, and before any
    // of them goes on to create a handle.
    [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

// Accepts visible ASCII without ":" and ";". A blank would split the request line, and the two
// signs have a meaning of their own in libcurl's header lines.
bool isToken(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~' && c != ':' && c != ';'; });
}

// A line break in a value would begin another header field, and a NUL would cut the line short
// when it is passed as a C string.
bool isSingleLine(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For text of blanks only, npos is held to the size and everything is removed; below, npos + 1
    // wraps to 0 and gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Whether a host name lies under "invalid", which no name server may resolve.
bool isUnderInvalid(std::string_view host) {
    // A fully qualified name may end in a dot: "a.invalid." counts like "a.invalid".
    if (host.ends_with('.'))
        host.remove_suffix(1);
    constexpr std::string_view top = "invalid";
    // The character before the suffix must be a dot, so "a.invalid" matches and "notinvalid" does
    // not.
    if (host.size() < top.size() || (host.size() > top.size() && host[host.size() - top.size() - 1] != '.'))
        return false;
    return std::ranges::equal(host.substr(host.size() - top.size()), top,
                              [](char a, char b) { return (a | 0x20) == b; });
}

Kind kindOf(CURLcode code) {
    switch (code) {
    case CURLE_URL_MALFORMAT:
        return Kind::invalidRequest;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_PROXY:
        return Kind::noConnection;
    case CURLE_OPERATION_TIMEDOUT:
        return Kind::timedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return Kind::tlsFailure;
    case CURLE_UNSUPPORTED_PROTOCOL:  // An answer without a status line.
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
        return Kind::invalidResponse;
    default:
        // Also covers the write error that forward provokes, which is why run looks at failure_
        // and isRedirected_ before it uses this mapping.
        return Kind::connectionLost;
    }
}

}  // namespace

CurlExchange::CurlExchange(const HttpRequest& request, const HttpStreamHandlers& handlers,
                           const CancellationToken& cancellation)
    : request_(request), handlers_(handlers), cancellation_(cancellation), head_{.finalUrl = request.url} {
    initializeCurlOnce();
    easy_.reset(curl_easy_init());
    multi_.reset(curl_multi_init());
    if (!easy_ || !multi_)
        throw std::bad_alloc();

    // If one of these steps throws, the destructor does not run. That is fine only because the
    // easy handle joins the multi handle as the very last step.
    configureConnection();
    configureMethod();
    configureHeaders();
    curl_easy_setopt(easy_.get(), CURLOPT_HEADERFUNCTION, &forward<&CurlExchange::receiveHeaderLine>);
    // libcurl keeps this address for the callbacks, so the object must not move while the handle
    // is in use.
    curl_easy_setopt(easy_.get(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_.get(), CURLOPT_WRITEFUNCTION, &forward<&CurlExchange::receiveChunk>);
    curl_easy_setopt(easy_.get(), CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_.get(), easy_.get());
}

CurlExchange::~CurlExchange() {
    // The handles must be separated before either is freed, and members are destroyed only after
    // this body.
    curl_multi_remove_handle(multi_.get(), easy_.get());
}

void CurlExchange::configureConnection() {
    const auto address = URLComponents::parse(request_.url);
    if (!address || !address->isHttp())
        throw HttpTransportError(Kind::invalidRequest);
    // Such a name is known not to resolve, yet asking can wait long for a name server that does not answer.
    if (isUnderInvalid(address->host))
        throw HttpTransportError(Kind::noConnection);

    curl_easy_setopt(easy_.get(), CURLOPT_URL, request_.url.c_str());
    // The first option checks the certificate chain, the second with the value 2 that the
    // certificate belongs to the host.
    curl_easy_setopt(easy_.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals, which would affect the whole process and its other
    // threads.
    curl_easy_setopt(easy_.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise a proxy's answer to CONNECT would reach receiveHeaderLine and mix its fields with
    // the server's.
    curl_easy_setopt(easy_.get(), CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Without this, giving up waits for a name lookup that hangs.
    curl_easy_setopt(easy_.get(), CURLOPT_QUICK_EXIT, 1L);
    // A proxy named in the environment cannot reach this machine's loopback interface.
    if (address->host == "127.0.0.1" || address->host == "localhost" || address->host == "[::1]")
        curl_easy_setopt(easy_.get(), CURLOPT_PROXY, "");
}

void CurlExchange::configureMethod() {
    if (!isToken(request_.method))
        throw HttpTransportError(Kind::invalidRequest);
    if (request_.method == "HEAD") {
        // This also tells libcurl to expect no body; with only the method name changed it would
        // wait for one. Returning here means that a body in the request is not sent.
        curl_easy_setopt(easy_.get(), CURLOPT_NOBODY, 1L);
        return;
    }
    // Replaces only the word in the request line, so it still holds after POSTFIELDS below
    // switches libcurl to POST.
    curl_easy_setopt(easy_.get(), CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    // Servers expect a length with these methods, even a length of zero.
    if (request_.body || request_.method == "POST" || request_.method == "PUT" || request_.method == "PATCH") {
        const std::string_view body = request_.body ? std::string_view(*request_.body) : "";
        // With an explicit size the body may contain NUL bytes. libcurl does not copy the body, so
        // it must stay in place until the transfer ends.
        curl_easy_setopt(easy_.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy_.get(), CURLOPT_POSTFIELDS, body.data());
    }
}

void CurlExchange::configureHeaders() {
    const auto append = [this](const std::string& line) {
        curl_slist* lines = curl_slist_append(headerLines_.get(), line.c_str());
        if (!lines)
            throw std::bad_alloc();
        // Later calls return the same first node, and resetting to that would free the list still
        // in use.
        if (!headerLines_)
            headerLines_.reset(lines);
    };
    // For libcurl "Name;" sends an empty field and "Name:" suppresses one it would add by itself.
    for (const auto& [name, value] : request_.headers) {
        if (!isToken(name) || !isSingleLine(value))
            throw HttpTransportError(Kind::invalidRequest);
        append(value.empty() ? name + ";" : name + ": " + value);
    }
    const std::string product = std::string(Bundle::kName).append("/").append(Bundle::version());
    // libcurl copies this string, so the local variable may go.
    curl_easy_setopt(easy_.get(), CURLOPT_USERAGENT, product.c_str());  // Gives way to the request's own field.
    // With a body libcurl would add a form content type, and for larger bodies an Expect field
    // that makes it wait for the server's consent.
    for (const std::string name : {"Content-Type", "Expect"}) {
        if (!request_.headers.contains(name))
            append(name + ":");
    }
    // Unlike strings, the list is not copied, so a member has to own it.
    curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headerLines_.get());
}

// Adapts a member function to libcurl's C callback; the bytes have no terminating NUL.
template <void (CurlExchange::*receive)(std::string_view)>
std::size_t CurlExchange::forward(char* bytes, std::size_t size, std::size_t count, void* exchange) noexcept {
    auto& self = *static_cast<CurlExchange*>(exchange);
    try {
        (self.*receive)({bytes, size * count});
    } catch (...) {
        self.failure_ = std::current_exception();
    }
    // Stamped afterwards: the time a handler takes is not the server's silence.
    self.lastActivity_ = std::chrono::steady_clock::now();
    // The error value makes libcurl abort the transfer. For a redirect this spares reading a body
    // that nobody receives.
    return self.failure_ || self.isRedirected_ ? CURL_WRITEFUNC_ERROR : size * count;
}

void CurlExchange::receiveHeaderLine(std::string_view line) {
    headerBytes_ += line.size();
    if (headerBytes_ > kMaxHeaderBytes)
        throw HttpTransportError(Kind::responseTooLarge);
    if (isHeadComplete_)
        return;  // A trailer.

    // The empty line ends a head. A status line falls through both branches, because what precedes
    // a colon in it contains blanks and is no token.
    if (withoutBlanks(line).empty()) {
        finishHead();
    } else if (const auto colon = line.find(':'); colon != line.npos && isToken(line.substr(0, colon))) {
        const std::string_view value = withoutBlanks(line.substr(colon + 1));
        // try_emplace leaves an existing field alone, so a repeated one is joined: "a" and then
        // "b" become "a, b".
        const auto [field, isNew] = head_.headers.try_emplace(std::string(line.substr(0, colon)), value);
        if (!isNew)
            field->second.append(", ").append(value);
    }
}

void CurlExchange::finishHead() {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // A 103 with its own fields is dropped here, and isHeadComplete_ stays false so that the next
    // lines start afresh.
    if (status < kFirstFinalStatus) {
        head_.headers.clear();  // An interim response: the real one follows.
        return;
    }
    head_.status = static_cast<int>(status);
    isHeadComplete_ = true;
    isRedirected_ = isRedirect(head_);
    if (!isRedirected_ && handlers_.onHead)
        handlers_.onHead(head_);
}

void CurlExchange::receiveChunk(std::string_view chunk) {
    if (!isHeadComplete_)
        throw HttpTransportError(Kind::invalidResponse);
    // One turn of the transfer loop can bring many chunks.
    if (cancellation_.isCancelled())
        throw HttpTransportError(Kind::cancelled);
    if (handlers_.onChunk)
        handlers_.onChunk(chunk);
}

void CurlExchange::checkTimeouts(TimePoint start) {
    const TimePoint now = std::chrono::steady_clock::now();
    curl_off_t uploaded = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_SIZE_UPLOAD_T, &uploaded);
    // exchange stores the new count and returns the old one; a difference means that the upload
    // moved, which counts as activity like received bytes do.
    if (std::exchange(uploadedBytes_, uploaded) != uploaded)
        lastActivity_ = now;
    if (now - lastActivity_ > request_.idleTimeout || (request_.totalTimeout && now - start > *request_.totalTimeout))
        throw lostExchange(Kind::timedOut);
}

bool CurlExchange::isRequestSent() const {
    long headBytes = 0;
    curl_off_t bodyBytes = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_REQUEST_SIZE, &headBytes);
    curl_easy_getinfo(easy_.get(), CURLINFO_SIZE_UPLOAD_T, &bodyBytes);
    const std::size_t expected = request_.body ? request_.body->size() : 0;
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    // Without a body, the sent head alone is enough.
    return headBytes > 0 && bodyBytes >= 0 && static_cast<std::size_t>(bodyBytes) >= expected;
}

HttpTransportError CurlExchange::lostExchange(Kind kind) const {
    // The flag is set only when the whole request had gone out, so that the server may already
    // have acted on it.
    return HttpTransportError(kind, (kind == Kind::timedOut || kind == Kind::connectionLost) && isRequestSent());
}

CURLcode CurlExchange::transfer(TimePoint start) {
    while (!cancellation_.isCancelled()) {
        int count = 0;
        if (curl_multi_perform(multi_.get(), &count) != CURLM_OK)
            throw lostExchange(Kind::connectionLost);
        // Looked at before the time limits, so a transfer that has just finished is not reported
        // as timed out.
        if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count))
            return done->data.result;
        checkTimeouts(start);
        // Returns early when a socket is ready; the interval only bounds the wait.
        curl_multi_poll(multi_.get(), nullptr, 0, kPollIntervalMilliseconds, nullptr);
    }
    throw HttpTransportError(Kind::cancelled);
}

std::optional<HttpResponseHead> CurlExchange::run(TimePoint start) {
    const CURLcode result = transfer(start);
    // The order matters: a stored exception and a redirect both show up as a write error in
    // result, which would otherwise be reported as a lost connection.
    if (failure_)
        std::rethrow_exception(failure_);
    if (isRedirected_)
        return head_;
    if (result != CURLE_OK)
        throw lostExchange(kindOf(result));
    // libcurl may report success after interim heads only, which is no answer.
    if (!isHeadComplete_)
        throw lostExchange(Kind::connectionLost);
    // The handlers have received the complete response, so there is nothing left to return.
    return std::nullopt;
}

}  // namespace platform
