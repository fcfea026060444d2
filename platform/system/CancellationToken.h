#pragma once

#include <atomic>
#include <memory>

namespace platform {

/// Asks background work to stop. Copies share one flag; any thread may cancel or poll.
class CancellationToken {
public:
    /// A token for work that nobody will cancel.
    [[nodiscard]] static const CancellationToken& never() {
        static const CancellationToken token;
        return token;
    }

    void cancel() noexcept { flag_->store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool isCancelled() const noexcept { return flag_->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic<bool>> flag_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace platform
