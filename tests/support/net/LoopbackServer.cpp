/*
 * Serves HTTP or HTTPS on a loopback port from a background thread, so that tests can talk to a
 * real peer. Catch-all patterns lead into one dispatcher, which records the request and looks up
 * its handler by path under the mutex, then runs the handler unlocked. Handlers may therefore be
 * added or replaced while the server runs. Destruction has to release stalled handlers before it
 * can stop the server and join the thread.
 */
#include "tests/support/net/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace test {
namespace {

constexpr const char* kLoopbackAddress = "127.0.0.1";
constexpr int kNotFound = 404;
constexpr long kCertificateLifetimeSeconds = 3600;
constexpr time_t kSocketTimeoutSeconds = 120;  ///< Generous: the machine running the tests may be very busy.

// The certificate names itself as issuer and is signed with its own key, so a client that checks
// it against its trusted authorities rejects the connection.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopbackAddress), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateLifetimeSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // OpenSSL takes its own references to both objects, so the local owners can release theirs on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(Security security)
    : server_(security == Security::plain ? std::make_unique<httplib::Server>() : makeSelfSignedServer()) {
    const Handler dispatcher = std::bind_front(&LoopbackServer::dispatch, this);
    server_->Get(".*", dispatcher).Post(".*", dispatcher).Put(".*", dispatcher);
    server_->Patch(".*", dispatcher).Delete(".*", dispatcher);
    server_->set_read_timeout(kSocketTimeoutSeconds).set_write_timeout(kSocketTimeoutSeconds);
    server_->set_keep_alive_timeout(kSocketTimeoutSeconds);
    // The default options allow port sharing, which could hand a request to the server of a parallel test.
    server_->set_socket_options([](socket_t) {});

    // Binding happens before the thread starts, so the port is known and the origin complete by
    // the time the constructor returns.
    const int port = server_->bind_to_any_port(kLoopbackAddress);
    if (port < 0)
        throw std::runtime_error("The loopback server could not bind a port.");
    origin_ = std::string(security == Security::plain ? "http://" : "https://") + kLoopbackAddress + ":" +
              std::to_string(port);
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that is not running yet has no effect.
    while (!server_->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Changing the flag under the mutex keeps a handler in stall() from missing the wake-up
        // between its check and its wait.
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    stopping_.notify_all();
    // The listening thread ends only after its running handlers do, so a handler still stalled
    // here would make the join below hang.
    server_->stop();
    listener_.join();
}

void LoopbackServer::handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(mutex_);
    handlers_[path] = std::move(handler);
}

void LoopbackServer::answer(const std::string& path, int status, std::string body, platform::HttpHeaders headers) {
    handle(path, [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.body = body;
        response.headers.insert(headers.begin(), headers.end());
    });
}

void LoopbackServer::neverAnswer(const std::string& path, std::function<void()> onArrival) {
    handle(path, [this, onArrival](const httplib::Request&, httplib::Response&) {
        if (onArrival)
            onArrival();
        stall();
    });
}

void LoopbackServer::stall() {
    std::unique_lock lock(mutex_);
    // Waiting releases the mutex, so other requests are still dispatched. The predicate covers
    // spurious wake-ups and a stop that came before the wait.
    stopping_.wait(lock, [this] { return isStopping_; });
}

std::vector<LoopbackServer::ReceivedRequest> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::dispatch(const httplib::Request& request, httplib::Response& response) {
    // The handler is copied out so that it runs without the lock: stall() and handle() lock the
    // same non-recursive mutex and would deadlock otherwise.
    Handler handler;
    {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // The lookup uses the path without its query, so a handler at "/a" also serves "/a?b=1",
        // while the recorded target keeps the query.
        if (const auto entry = handlers_.find(request.path); entry != handlers_.end())
            handler = entry->second;
    }
    if (handler)
        handler(request, response);
    else
        response.status = kNotFound;
}

}  // namespace test
