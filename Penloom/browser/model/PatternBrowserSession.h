#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace penloom {

/// Carries a pick from the browser window to the part of a document window that asked for it. An opener leaves its
/// handler and keeps the returned request; when the request goes (its window closed), the handler goes with it, so a
/// later pick never edits a document nobody shows. Main thread only.
class PatternBrowserSession {
public:
    using Handler = std::function<void(PatternKind kind, std::int64_t presetIndex)>;

    /// Holds an opener's handler in the session while it lives.
    class [[nodiscard]] Request {
    public:
        Request() = default;
        Request(Request&& other) noexcept;
        /// Withdraws this request's own handler first.
        Request& operator=(Request&& other) noexcept;
        ~Request();
        /// Withdraws the handler if it still waits.
        void reset();

    private:
        friend class PatternBrowserSession;
        Request(PatternBrowserSession* session, std::shared_ptr<Handler> handler)
            : session_(session), handler_(std::move(handler)) {}
        PatternBrowserSession* session_ = nullptr;
        std::shared_ptr<Handler> handler_;
    };

    /// The one session of the program.
    [[nodiscard]] static PatternBrowserSession& shared();

    /// Replaces any waiting handler with `handler`, until a pick or until the request goes.
    Request open(Handler handler);
    /// `open`, then shows the browser window.
    Request openWindow(Handler handler);
    /// Shows the browser window; the application sets it, and until then `openWindow` only leaves the handler.
    void setWindowPresenter(std::function<void()> present) { present_ = std::move(present); }
    /// Whether a handler waits.
    [[nodiscard]] bool isWaiting() const noexcept { return handler_ != nullptr; }
    /// The browser window's pick: calls the waiting handler once, if any, and forgets it.
    void pick(PatternKind kind, std::int64_t presetIndex);

private:
    std::shared_ptr<Handler> handler_;
    std::function<void()> present_;
};

}  // namespace penloom
