#pragma once

#include "Penloom/engines/ChunkedRange.h"

#include <cstddef>

namespace test {

/// While it lives, the work of engines is cut for `processors` processors, however many the machine has: cut for
/// several, it runs in several parts on the task pool, which has two workers at least, also on one processor.
class RangesCutFor {
public:
    explicit RangesCutFor(std::size_t processors) { penloom::ChunkedRange::assumeProcessors(processors); }
    ~RangesCutFor() { penloom::ChunkedRange::assumeProcessors(0); }
    RangesCutFor(const RangesCutFor&) = delete;
    RangesCutFor& operator=(const RangesCutFor&) = delete;
};

}  // namespace test
