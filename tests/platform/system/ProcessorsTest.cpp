#include "platform/system/Processors.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <thread>

namespace platform {
namespace {

TEST(ProcessorsTest, CountsTheCpusOfTheAffinityMask) {
    // On a thread of its own, so that narrowing the mask leaves the rest of the tests alone.
    std::thread([] {
        cpu_set_t mask;
        CPU_ZERO(&mask);
        ASSERT_EQ(sched_getaffinity(0, sizeof(mask), &mask), 0);
        EXPECT_EQ(usableProcessorCount(), static_cast<std::size_t>(CPU_COUNT(&mask)));

        int first = 0;
        while (!CPU_ISSET(first, &mask))
            ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
        EXPECT_EQ(usableProcessorCount(), 1U);
    }).join();
}

}  // namespace
}  // namespace platform
