/*
 * Checks the grid of position anchors without any widget: which anchor lies in which cell, the
 * title of each, and how strongly cells are highlighted as `selected` and `hovered` change.
 */
#include "Penloom/inspector/model/AnchorPicker.h"

#include <gtest/gtest.h>

#include <set>

namespace penloom {
namespace {

TEST(AnchorPickerTest, CellsLieWhereTheirAnchorsAreAndHaveTitles) {
    EXPECT_EQ(AnchorPicker::cell(0, 0), PositionAnchor::topLeft);
    EXPECT_EQ(AnchorPicker::cell(1, 1), PositionAnchor::center);
    // The row comes first and the column second: (2, 0) is the bottom left, where swapped
    // arguments would give the top right.
    EXPECT_EQ(AnchorPicker::cell(2, 0), PositionAnchor::bottomLeft);
    EXPECT_EQ(AnchorPicker::cell(2, 2), PositionAnchor::bottomRight);
    // A set drops duplicates, so nine entries at the end mean nine different titles.
    std::set<std::string_view> keys;
    for (const PositionAnchor anchor : AnchorPicker::kCells)
        keys.insert(AnchorPicker::titleKey(anchor));
    EXPECT_EQ(keys.size(), 9U);
    EXPECT_EQ(AnchorPicker::titleKey(PositionAnchor::topRight), "Inspector.Style.positionTopRight");
}

TEST(AnchorPickerTest, SelectionAndHoverHighlightIndependently) {
    AnchorPicker model;
    for (const PositionAnchor anchor : AnchorPicker::kCells) {
        EXPECT_FALSE(model.isActive(anchor));
        EXPECT_EQ(model.highlightOpacity(anchor), 0);
    }
    model.selected = PositionAnchor::center;
    model.hovered = PositionAnchor::center;
    // Selection outranks hover. A cell that is both gets 0.25, not the sum with the 0.15 of a cell
    // that is merely hovered.
    EXPECT_EQ(model.highlightOpacity(PositionAnchor::center), 0.25);
    model.hovered = PositionAnchor::top;
    EXPECT_EQ(model.highlightOpacity(PositionAnchor::center), 0.25);
    EXPECT_EQ(model.highlightOpacity(PositionAnchor::top), 0.15);
    EXPECT_TRUE(model.isActive(PositionAnchor::top));
    EXPECT_FALSE(model.isSelected(PositionAnchor::top));
    // Ending the hover leaves the selection alone, so the centre stays active.
    model.hovered.reset();
    EXPECT_FALSE(model.isActive(PositionAnchor::top));
    EXPECT_TRUE(model.isActive(PositionAnchor::center));
}

}  // namespace
}  // namespace penloom
