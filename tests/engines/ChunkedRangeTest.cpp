#include "Penloom/engines/ChunkedRange.h"
#include "platform/system/Processors.h"
#include "tests/support/RangesCutFor.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

// The comparisons of drawings cut for one processor and for several rest on the assumed processors taking effect:
// a range is cut for them, whatever the machine has, and for the machine's own again once the setting is left.
TEST(ChunkedRangeTest, RangesAreCutForTheAssumedProcessors) {
    constexpr std::size_t kIndicesToCut = 10'000;
    constexpr std::size_t kRunsPerProcessor = 4;
    struct Case {
        std::size_t processors, runs, runsOfAThousand;
    };
    // One run on one processor, on the calling thread; else four a processor, unless they would be too short.
    for (const Case& cut : {Case{1, 1, 1}, {2, 8, 8}, {5, 20, 10}, {64, 256, 10}}) {
        SCOPED_TRACE(cut.processors);
        const test::RangesCutFor assumed(cut.processors);
        EXPECT_EQ(ChunkedRange::assumedProcessors(), cut.processors);
        const ChunkedRange range = ChunkedRange::of(kIndicesToCut, 1, kRunsPerProcessor);
        EXPECT_EQ(range.count, kIndicesToCut);
        EXPECT_EQ(range.chunks, cut.runs);
        EXPECT_EQ(ChunkedRange::of(kIndicesToCut, 1000, kRunsPerProcessor).chunks, cut.runsOfAThousand);
    }
    EXPECT_EQ(ChunkedRange::assumedProcessors(), 0u);
    EXPECT_EQ(ChunkedRange::of(kIndicesToCut, 1, kRunsPerProcessor).chunks,
              ChunkedRange::of(kIndicesToCut, 1, kRunsPerProcessor, platform::usableProcessorCount()).chunks);
}

}  // namespace
}  // namespace penloom
