#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/SingleProcessor.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using testing::ValuesIn;

/// The kinds whose engines spread their work over the processors.
const PatternKind kSpreadingKinds[] = {PatternKind::wavyLines, PatternKind::guilloche,    PatternKind::flowField,
                                      PatternKind::quasicrystal, PatternKind::ridgeline, PatternKind::differentialGrowth,
                                      PatternKind::multiTwisted, PatternKind::contourField};

class ParallelDrawingTest : public testing::TestWithParam<PatternKind> {};

// Work spread over threads is joined in a fixed order and each part computed as on one thread, so the drawing is the
// same to the last bit however many processors there are.
TEST_P(ParallelDrawingTest, PresetsDrawTheSameOnOneProcessorAsOnMany) {
    const auto& presets = PatternConfigCodingRegistry::presets(GetParam());
    ASSERT_FALSE(presets.empty());
    for (std::size_t index = 0; index < presets.size(); ++index) {
        const platform::Path many = test::draw(*presets[index]);
        const test::SingleProcessor single;
        EXPECT_TRUE(test::draw(*presets[index]) == many) << "preset " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(, ParallelDrawingTest, ValuesIn(kSpreadingKinds),
                         [](const auto& instance) { return std::string(platform::caseName(instance.param)); });

/// The kinds whose engines cut their work into the shared runs of a range.
const PatternKind kCuttingKinds[] = {PatternKind::wavyLines,    PatternKind::guilloche,  PatternKind::flowField,
                                     PatternKind::quasicrystal, PatternKind::ridgeline,  PatternKind::multiTwisted,
                                     PatternKind::contourField, PatternKind::tessellation};

/// While it lives, ranges are cut for `processors` processors, however many the machine has.
class RangesCutFor {
public:
    explicit RangesCutFor(std::size_t processors) { ChunkedRange::assumeProcessors(processors); }
    ~RangesCutFor() { ChunkedRange::assumeProcessors(0); }
    RangesCutFor(const RangesCutFor&) = delete;
    RangesCutFor& operator=(const RangesCutFor&) = delete;
};

class CutDrawingTest : public testing::TestWithParam<PatternKind> {};

// The same on a machine of any size, one processor too: the runs of several processors are drawn on the task pool's
// workers, which it has two of at least.
TEST_P(CutDrawingTest, PresetsDrawTheSameInTheRunsOfSeveralProcessorsAsInOne) {
    const auto& presets = PatternConfigCodingRegistry::presets(GetParam());
    ASSERT_FALSE(presets.empty());
    for (std::size_t index = 0; index < presets.size(); ++index) {
        const platform::Path one = [&] {
            const RangesCutFor single(1);
            return test::draw(*presets[index]);
        }();
        for (const std::size_t processors : {2u, 5u}) {
            const RangesCutFor several(processors);
            EXPECT_TRUE(test::draw(*presets[index]) == one) << "preset " << index << ", " << processors << " processors";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, CutDrawingTest, ValuesIn(kCuttingKinds),
                         [](const auto& instance) { return std::string(platform::caseName(instance.param)); });

}  // namespace
}  // namespace penloom
