/*
 * Keeps at most one waiting handler, shared between the session and its request, with the shared
 * pointer itself marking which request the handler belongs to.
 */
#include "Penloom/browser/model/PatternBrowserSession.h"

#include <utility>

namespace penloom {

// The source is left without a session, so its destructor does not withdraw the handler that has
// moved here.
PatternBrowserSession::Request::Request(Request&& other) noexcept
    : session_(std::exchange(other.session_, nullptr)), handler_(std::move(other.handler_)) {}

PatternBrowserSession::Request& PatternBrowserSession::Request::operator=(Request&& other) noexcept {
    if (this != &other) {
        reset();
        session_ = std::exchange(other.session_, nullptr);
        handler_ = std::move(other.handler_);
    }
    return *this;
}

PatternBrowserSession::Request::~Request() {
    reset();
}

void PatternBrowserSession::Request::reset() {
    // After a second open the session holds another pointer, so the first request leaves the newer
    // handler alone when it goes. Assigning a new request over an old one relies on this too, as
    // open runs before the old one is reset.
    if (session_ && handler_ && session_->handler_ == handler_)
        session_->handler_.reset();
    session_ = nullptr;
    handler_.reset();
}

PatternBrowserSession& PatternBrowserSession::shared() {
    static PatternBrowserSession session;
    return session;
}

PatternBrowserSession::Request PatternBrowserSession::open(Handler handler) {
    handler_ = std::make_shared<Handler>(std::move(handler));
    return {this, handler_};
}

PatternBrowserSession::Request PatternBrowserSession::openWindow(Handler handler) {
    // The handler is in place before the window shows, so a pick made during the presenting
    // already finds it.
    Request request = open(std::move(handler));
    if (present_)
        present_();
    return request;
}

void PatternBrowserSession::pick(PatternKind kind, std::int64_t presetIndex) {
    // Cleared before the call, so that a handler that opens the browser again keeps its new request.
    const std::shared_ptr<Handler> handler = std::exchange(handler_, nullptr);
    if (handler && *handler)
        (*handler)(kind, presetIndex);
}

}  // namespace penloom
