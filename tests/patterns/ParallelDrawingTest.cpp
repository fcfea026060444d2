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

}  // namespace
}  // namespace penloom
