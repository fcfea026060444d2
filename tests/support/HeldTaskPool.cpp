#include "tests/support/HeldTaskPool.h"

#include "platform/system/Processors.h"
#include "platform/system/TaskPool.h"

#include <algorithm>

namespace test {

namespace {

// The shared pool's own sizing.
std::size_t sharedWorkerCount() {
    return std::max<std::size_t>(2, platform::usableProcessorCount());
}

}  // namespace

HeldTaskPool::HeldTaskPool() {
    const std::size_t count = sharedWorkerCount();
    for (std::size_t i = 0; i < count; ++i)
        platform::TaskPool::shared().submit(platform::TaskPriority::userInitiated, [this] {
            std::unique_lock lock(mutex_);
            ++heldCount_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
            --heldCount_;
            changed_.notify_all();
        });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return heldCount_ == count; });
}

HeldTaskPool::~HeldTaskPool() {
    std::unique_lock lock(mutex_);
    released_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return heldCount_ == 0; });
}

}  // namespace test
