#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "tests/support/DrawingFromNothing.h"
#include "tests/support/HeavyContourFields.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/RangesCutFor.h"
#include "tests/support/SingleProcessor.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using testing::ValuesIn;

/// The kinds whose engines spread their work over the processors.
const PatternKind kSpreadingKinds[] = {
    PatternKind::wavyLines,    PatternKind::guilloche,          PatternKind::flowField,    PatternKind::quasicrystal,
    PatternKind::ridgeline,    PatternKind::differentialGrowth, PatternKind::multiTwisted, PatternKind::contourField,
    PatternKind::tessellation, PatternKind::crackPattern};

class ParallelDrawingTest : public testing::TestWithParam<PatternKind> {};

// Work spread over threads is joined in a fixed order and each part computed as on one thread, so the drawing is the
// same to the last bit however many processors there are. Work cut for several processors runs in several parts on the
// task pool's workers, which it has two of at least, so that it is compared on a machine of one processor too; and
// every drawing does all its work, as what a drawing keeps for the next would stand in for the runs compared.
TEST_P(ParallelDrawingTest, PresetsDrawTheSameOnOneProcessorAsOnMany) {
    const test::DrawingFromNothing fromNothing;
    const auto& presets = PatternConfigCodingRegistry::presets(GetParam());
    ASSERT_FALSE(presets.empty());
    for (std::size_t index = 0; index < presets.size(); ++index) {
        const platform::Path one = [&] {
            const test::SingleProcessor single;
            return test::draw(*presets[index]);
        }();
        EXPECT_TRUE(test::draw(*presets[index]) == one) << "preset " << index << ", the machine's processors";
        for (const std::size_t processors : {2u, 5u}) {
            const test::RangesCutFor several(processors);
            EXPECT_TRUE(test::draw(*presets[index]) == one)
                << "preset " << index << ", " << processors << " processors";
        }
    }
}

// Sixty levels, each a run of its own, over the densest fields the sliders reach.
TEST(ParallelHeavyDrawingTest, ContourFieldsAtTheSlidersEndsDrawTheSameOnOneProcessorAsOnMany) {
    const test::DrawingFromNothing fromNothing;
    for (const auto& config : test::contourFieldsAtTheSlidersEnds()) {
        SCOPED_TRACE(config->toJson().dump());
        const platform::Path one = [&] {
            const test::SingleProcessor single;
            return test::draw(*config);
        }();
        for (const std::size_t processors : {2u, 5u}) {
            const test::RangesCutFor several(processors);
            EXPECT_TRUE(test::draw(*config) == one) << processors << " processors";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ParallelDrawingTest, ValuesIn(kSpreadingKinds),
                         [](const auto& instance) { return std::string(platform::caseName(instance.param)); });

}  // namespace
}  // namespace penloom
