/*
 * Checks what the L-system section offers for each type and what a change of type does to a
 * configuration. The menu sorts the types into titled groups, each type has its own skew range and
 * variation setting, and choosing a type resets some values while it carries the others over.
 */
#include "Penloom/inspector/model/LSystemSectionRows.h"

#include "Penloom/patterns/generative/LSystemConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace penloom {
namespace {

using enum LSystemType;

TEST(LSystemSectionRowsTest, TheMenuListsEveryTypeOnceInItsGroup) {
    // The groups are joined in menu order, so the comparison below catches a missing type, a
    // repeated one and a changed order.
    std::vector<LSystemType> listed;
    std::vector<std::string_view> titles;
    for (const auto& group : LSystemSectionRows::menuGroups()) {
        titles.push_back(group.titleKey);
        listed.insert(listed.end(), group.types.begin(), group.types.end());
    }
    EXPECT_EQ(titles, (std::vector<std::string_view>{
                          "Inspector.Pattern.lSystemGroupFractalCurves", "Inspector.Pattern.lSystemGroupSpaceFilling",
                          "Inspector.Pattern.lSystemGroupRecursive", "Inspector.Pattern.lSystemGroupBotanical"}));
    // Lévy third and Gosper fourth among the curves, against the order of the enumeration.
    EXPECT_EQ(listed, (std::vector{kochSnowflake, dragonCurve, levyCCurve, gosperCurve, hilbertCurve,
                                   sierpinskiTriangle, pentadendrite, penroseTiling, tree, fern}));
}

TEST(LSystemSectionRowsTest, EachTypeHasItsSkewAndVariationRows) {
    // An empty skew means that the type has no skew range at all, which differs from a range of
    // zero width.
    const struct {
        LSystemType type;
        std::optional<platform::ClosedRange<double>> skew;
        bool hasVariation;
    } cases[] = {
        {kochSnowflake, std::nullopt, false},
        {dragonCurve, std::nullopt, false},
        {hilbertCurve, std::nullopt, false},
        {sierpinskiTriangle, std::nullopt, false},
        {gosperCurve, std::nullopt, false},
        {pentadendrite, std::nullopt, true},
        {penroseTiling, std::nullopt, false},
        {levyCCurve, std::nullopt, false},
        {tree, platform::ClosedRange<double>{-3, 3}, true},
        {fern, platform::ClosedRange<double>{-30, 30}, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(platform::caseName(entry.type));
        EXPECT_EQ(LSystemSectionRows::skewRange(entry.type), entry.skew);
        EXPECT_EQ(LSystemSectionRows::hasVariation(entry.type), entry.hasVariation);
    }
}

TEST(LSystemSectionRowsTest, ANewTypeStartsFromItsIterationsAndAngleAndKeepsTheRest) {
    LSystemConfig config;
    config.type = dragonCurve;
    // Iterations and angle differ from every value expected below, so a value carried over by
    // mistake would show.
    config.iterations = 12;
    config.angle = 90;
    // Lies outside the tree's range of -3 to 3, so limiting it would give 3 and fail the test.
    config.skew = 12.5;
    config.seed = 77;
    config.bracketDepthRange = platform::ClosedRange<std::int64_t>{1, 2};
    // The variable hides the enumerator of the same name from its own initialiser onwards, hence
    // the qualified LSystemType::tree.
    const LSystemConfig tree = LSystemSectionRows::withType(config, LSystemType::tree);
    EXPECT_EQ(tree.type, LSystemType::tree);
    EXPECT_EQ(tree.iterations, 4);
    EXPECT_EQ(tree.angle, 25);
    EXPECT_EQ(tree.skew, 12.5);  // not brought into the tree's range
    EXPECT_EQ(tree.seed, 77);
    EXPECT_EQ(tree.bracketDepthRange, config.bracketDepthRange);
    EXPECT_EQ(LSystemSectionRows::withType(config, pentadendrite).angle, 72);
    // The dragon curve's 12 iterations give way to 4 here too.
    EXPECT_EQ(LSystemSectionRows::withType(config, kochSnowflake).iterations, 4);
}

}  // namespace
}  // namespace penloom
