/*
 * Checks how the subdivision section of the inspector adapts to the chosen shape: which cut rows
 * are visible, which motifs the menu lists, and what happens to a stored motif when the shape
 * changes. Each test builds a SubdivisionConfig in memory and passes it to the static functions of
 * SubdivisionSectionRows. Rows read and write the config through RecordView and RecordRef, so the
 * last test can drive a menu without a window.
 */
#include "Penloom/inspector/model/SubdivisionSectionRows.h"

#include "Penloom/patterns/tilings/SubdivisionConfig.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using enum SubdivisionShape;
using enum SubdivisionMotif;

// The row list is the same for every shape; each row decides against the config whether it shows.
// All fields but the shape keep their defaults, so differences between results come from the shape
// alone.
[[nodiscard]] std::vector<std::string> shownCutRows(SubdivisionShape shape) {
    SubdivisionConfig config;
    config.shape = shape;
    std::vector<std::string> ids;
    for (const ParameterDescriptor& row : SubdivisionSectionRows::cutRows())
        if (row.isVisible(RecordView(config)))
            ids.push_back(row.id);
    return ids;
}

TEST(SubdivisionSectionRowsTest, TheShapeDecidesWhichCutRowsShow) {
    const std::string balance = "Inspector.Pattern.subdivisionBalanceLabel";
    const std::string bias = "Inspector.Pattern.subdivisionOrientationBiasLabel";
    const std::string stop = "Inspector.Pattern.subdivisionStopChanceLabel";
    const struct {
        SubdivisionShape shape;
        std::vector<std::string> rows;
    } cases[] = {
        {rectangle, {balance, bias, stop}},
        {polygon, {balance, bias, stop}},
        {triangle, {balance, stop}},
        {quadtree, {stop}},
        {pinwheel, {stop}},
    };
    // Comparing whole vectors checks the order of the rows as well as their presence.
    for (const auto& entry : cases)
        EXPECT_EQ(shownCutRows(entry.shape), entry.rows) << platform::caseName(entry.shape);
}

TEST(SubdivisionSectionRowsTest, TheMotifMenuListsWhatTheShapeCanDraw) {
    for (const SubdivisionShape shape : platform::allCases<SubdivisionShape>()) {
        const bool leavesDiagonal = shape == triangle || shape == pinwheel;
        const std::vector<SubdivisionMotif> expected =
            leavesDiagonal ? std::vector{plain, cross} : std::vector{plain, diagonal, cross};
        EXPECT_EQ(SubdivisionSectionRows::motifs(shape), expected) << platform::caseName(shape);
    }
}

TEST(SubdivisionSectionRowsTest, AShapeThatLeavesTheMotifUnusedTurnsItPlain) {
    const struct {
        SubdivisionMotif motif;
        SubdivisionShape shape;
        SubdivisionMotif kept;
    } cases[] = {
        {diagonal, triangle, plain},     {diagonal, pinwheel, plain},    {cross, triangle, cross},
        {diagonal, rectangle, diagonal}, {diagonal, quadtree, diagonal},
    };
    for (const auto& entry : cases) {
        SubdivisionConfig config;
        config.motif = entry.motif;
        config.stopChance = 0.33;
        // Copied after the motif and stop chance are set, so the equality below also fails if
        // withShape touches any field besides shape and motif.
        SubdivisionConfig expected = config;
        expected.shape = entry.shape;
        expected.motif = entry.kept;
        EXPECT_EQ(SubdivisionSectionRows::withShape(config, entry.shape), expected) << platform::caseName(entry.shape);
    }
}

TEST(SubdivisionSectionRowsTest, TheMotifMenuSelectsByPositionInItsList) {
    SubdivisionConfig config;
    config.shape = triangle;
    config.motif = cross;
    // Held by value because menu below is a reference into this descriptor's control.
    const ParameterDescriptor motifRow = SubdivisionSectionRows::shapeRows(config).at(1);
    const auto& menu = std::get<ParameterDescriptor::MenuPicker>(motifRow.control);
    ASSERT_EQ(menu.optionLabels.size(), 2U);
    // The triangle's list is plain, cross, so cross sits at 1; in the three-entry list of a
    // rectangle it would sit at 2. Writing index 0 then stores plain.
    EXPECT_EQ(menu.selectedIndex.get(RecordView(config)), 1);
    menu.selectedIndex.set(RecordRef(config), 0);
    EXPECT_EQ(config.motif, plain);
    // A stored motif that the shape cannot draw selects nothing rather than another motif.
    config.motif = diagonal;
    EXPECT_EQ(menu.selectedIndex.get(RecordView(config)), -1);
}

}  // namespace
}  // namespace penloom
