#pragma once

#include <sched.h>

namespace test {

/// While it lives, the calling thread may run on one processor only, so that work which the program spreads over
/// the processors it may use runs on this thread alone.
class SingleProcessor {
public:
    SingleProcessor() {
        CPU_ZERO(&previous_);
        ::sched_getaffinity(0, sizeof(previous_), &previous_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &previous_)) {
                CPU_SET(cpu, &one);
                break;
            }
        ::sched_setaffinity(0, sizeof(one), &one);
    }
    ~SingleProcessor() { ::sched_setaffinity(0, sizeof(previous_), &previous_); }
    SingleProcessor(const SingleProcessor&) = delete;
    SingleProcessor& operator=(const SingleProcessor&) = delete;

private:
    cpu_set_t previous_;
};

}  // namespace test
