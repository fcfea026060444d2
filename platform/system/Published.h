#pragma once

#include "platform/system/Signal.h"

#include <utility>

namespace platform {

/// A value that tells its observers when it changes. Main thread only.
template <typename Value>
class Published {
public:
    using Handler = std::function<void(const Value&)>;

    explicit Published(Value initial = {}) : value_(std::move(initial)) {}

    [[nodiscard]] const Value& value() const noexcept { return value_; }

    /// Stores the value. Nobody is told when it equals the present one.
    void set(Value value) {
        if (value == value_)
            return;
        value_ = std::move(value);
        changed_.emit(value_);
    }

    /// Calls `handler` after every change.
    Connection onChange(Handler handler) const { return changed_.connect(std::move(handler)); }

    /// Calls `handler` with the present value at once, and then after every change.
    Connection subscribe(Handler handler) const {
        handler(value_);
        return onChange(std::move(handler));
    }

private:
    Value value_;
    Signal<const Value&> changed_;
};

}  // namespace platform
