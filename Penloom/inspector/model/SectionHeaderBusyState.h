#pragma once

#include <chrono>

namespace penloom {

/// When a section header shows its spinner: only once the section has been busy for 0.15 s without a break, so that
/// quick recomputations do not flicker; it goes at once when the work ends. The owner runs the wait on its own timer:
/// `busyChanged` says whether to (re)start it, `waitEnded` is its expiry.
class SectionHeaderBusyState {
public:
    static constexpr std::chrono::milliseconds kDelay{150};

    /// Call when the header is first shown and whenever the busy state changes. True when the owner must start the
    /// wait now; any earlier wait counts as cancelled either way.
    [[nodiscard]] bool busyChanged(bool isBusy) noexcept {
        isWaiting_ = isBusy;
        if (!isBusy)
            showsSpinner_ = false;
        return isBusy;
    }
    /// The wait is over; shows the spinner unless the wait was cancelled meanwhile.
    void waitEnded() noexcept {
        if (isWaiting_)
            showsSpinner_ = true;
        isWaiting_ = false;
    }
    /// The header has gone: a pending wait shows nothing; the spinner keeps its state.
    void disappeared() noexcept { isWaiting_ = false; }

    [[nodiscard]] bool showsSpinner() const noexcept { return showsSpinner_; }
    [[nodiscard]] bool isWaiting() const noexcept { return isWaiting_; }

private:
    bool showsSpinner_ = false;
    bool isWaiting_ = false;
};

}  // namespace penloom
