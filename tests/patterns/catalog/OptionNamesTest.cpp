/*
 * Collects the texts of the option enumerations in groups and fails when one of them is still a
 * raw key instead of a readable label.
 */
#include "Penloom/patterns/catalog/OptionNames.h"

#include "Penloom/foundation/parameters/OptionLabels.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using testing::Each;
using testing::Not;
using testing::StartsWith;

// A missing text shows its key, which starts with the prefix of the enumeration's keys.
TEST(OptionNamesTest, EveryCaseOfTheEnginesOptionsHasAText) {
    // Each also accepts an empty list, so this matcher finds bad texts but not an enumeration that
    // yields no labels.
    const auto kAllTexts = Each(Not(StartsWith("Pattern.")));
    // The inner parentheses keep the commas between template arguments from splitting the macro's
    // arguments.
    EXPECT_THAT((optionLabels<ElementShape, SeedDistribution, FalloffType, NoiseStyle>()), kAllTexts);
    EXPECT_THAT((optionLabels<TrochoidType, CycloidType, SpiralType, KnotType>()), kAllTexts);
    EXPECT_THAT((optionLabels<MazeType, MazeAlgorithm, MazeRenderMode>()), kAllTexts);
    EXPECT_THAT((optionLabels<RecamanStepRule, RecamanLayout>()), kAllTexts);
    EXPECT_THAT((optionLabels<AttractorType, AttractorProjection, DifferentialGrowthType>()), kAllTexts);
    EXPECT_THAT((optionLabels<ConstantWidthType, CurveStitchType>()), kAllTexts);
    EXPECT_THAT((optionLabels<MoirePatternType>()), kAllTexts);
    EXPECT_THAT((optionLabels<WarpedGridType, WarpedGridWeaveKind>()), kAllTexts);
}

}  // namespace
}  // namespace penloom
