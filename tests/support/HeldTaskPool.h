#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace test {

/// Occupies every worker of the shared task pool from construction to destruction, so that work submitted meanwhile
/// waits instead of racing the test.
class HeldTaskPool {
public:
    HeldTaskPool();
    ~HeldTaskPool();

    HeldTaskPool(const HeldTaskPool&) = delete;
    HeldTaskPool& operator=(const HeldTaskPool&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t heldCount_ = 0;
    bool released_ = false;
};

}  // namespace test
