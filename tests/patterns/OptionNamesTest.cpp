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
    EXPECT_THAT((optionLabels<ElementShape, SeedDistribution, TrochoidType, CycloidType, MazeType, MazeAlgorithm,
                              MazeRenderMode, FalloffType, NoiseStyle, WarpedGridType, WarpedGridWeaveKind>()),
                Each(Not(StartsWith("Pattern."))));
}

}  // namespace
}  // namespace penloom
