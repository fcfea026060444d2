#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

/// Keeps a handler connected to a `Signal` for as long as it lives. It may outlive the signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&&) noexcept = default;

    void disconnect() noexcept { handler_.reset(); }

private:
    template <typename...>
    friend class Signal;

    explicit Connection(std::shared_ptr<void> handler) : handler_(std::move(handler)) {}

    std::shared_ptr<void> handler_;
};

/// Calls its handlers in the order of connection, on the emitting thread. A handler may connect, disconnect or destroy
/// the signal's owner; one connected during an emission first hears the next.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Connection connect(Handler handler) const {
        // The connection owns a box around the handler, so a running handler survives its own disconnection while
        // the signal already sees it as gone.
        auto slot = std::make_shared<Slot>(std::make_shared<Handler>(std::move(handler)));
        const std::lock_guard lock(mutex_);
        std::erase_if(slots_, [](const auto& each) { return each.expired(); });
        slots_.push_back(slot);
        return Connection(std::move(slot));
    }

    void emit(Args... args) const {
        for (const auto& slot : currentSlots())
            if (const Slot handler = handlerOf(slot))
                (*handler)(args...);
    }

private:
    using Slot = std::shared_ptr<Handler>;

    static Slot handlerOf(const std::weak_ptr<Slot>& slot) {
        const auto box = slot.lock();
        return box ? *box : nullptr;
    }

    std::vector<std::weak_ptr<Slot>> currentSlots() const {
        const std::lock_guard lock(mutex_);
        return slots_;
    }

    mutable std::mutex mutex_;
    mutable std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace platform
